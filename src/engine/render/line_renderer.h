#pragma once
// Lines through points, a band facing the camera (ropes, beams, debug lines), and trails left behind a moving
// object for a while (swooshes, tyre streaks).
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();
    std::vector<Vec3> Positions;
    bool UseWorldSpace = true;  ///< false: positions are in the object's space and move with it
    float StartWidth = 0.1f;    ///< metres
    float EndWidth = 0.1f;
    Vec4 StartColor{1};
    Vec4 EndColor{1};

    void SetPositions(std::vector<Vec3> positions) { Positions = std::move(positions); }
    /// The points in world space as drawn.
    std::vector<Vec3> WorldPositions() const;

    Bounds WorldBounds() const override;
    bool BuildsGeometry() const override { return true; }
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;

private:
    std::vector<RibbonPoint> Points() const;
};

class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    float Time = 0.5f;        ///< seconds a point stays
    float StartWidth = 0.3f;  ///< metres, at the object
    float EndWidth = 0.0f;    ///< at the oldest point
    Vec4 StartColor{1};
    Vec4 EndColor{1, 1, 1, 0};
    float MinVertexDistance = 0.1f;  ///< metres between recorded points
    bool Emitting = true;            ///< false: the trail stops growing and fades away

    void Clear() { m_points.clear(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    Bounds WorldBounds() const override;
    bool BuildsGeometry() const override { return true; }
    void BuildGeometry(const Camera& camera, DynamicGeometry& out) override;

protected:
    void OnEnable() override;
    void LateFrameStep() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::vector<RibbonPoint> Points() const;
    std::vector<Point> m_points;
};

}  // namespace engine
