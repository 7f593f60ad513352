#pragma once
// A view of the world. Enabled cameras draw every frame in depth order (lowest first), each seeing only the layers
// of its culling mask; a camera with a target texture draws there instead of on screen. A disabled camera draws
// only when asked (`Render`), and its texture keeps that picture.
//
// "Screen" points are window pixels with the origin at the bottom left; "viewport" points run 0..1 across the
// camera's own rectangle and carry the signed distance in front of the camera as z.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

enum class CameraClear {
    Sky,    ///< the sky (or the fog colour where fog hides the horizon)
    Color,  ///< BackgroundColor
    Depth,  ///< keeps the picture below, clears depth: a camera drawn over another
    Nothing,
};

class FullScreenPass;

class Camera : public Component {
public:
    float FieldOfView = 60.0f;  ///< vertical, degrees
    float NearClip = 0.3f;      ///< metres
    float FarClip = 1000.0f;    ///< metres
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  ///< half the view's height, metres
    float Depth = 0.0f;             ///< drawing order: lower first
    LayerMask CullingMask = LayerMask::Everything();
    CameraClear Clear = CameraClear::Sky;
    Vec4 BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Vec4 Viewport{0, 0, 1, 1};  ///< x, y, width, height as fractions of the target
    std::shared_ptr<RenderTexture> TargetTexture;
    bool DrawShadows = true;  ///< false for map and interface cameras
    /// The view is drawn shifted as this object is drawn between physics steps: a camera that follows the hero
    /// or a car would otherwise judder against it.
    Ref<SceneObject> DrawnWith;

    /// The enabled camera tagged "MainCamera", else null.
    static Camera* Main();
    /// Enabled cameras in drawing order.
    static std::vector<Camera*> AllInDrawOrder();

    /// Draws this camera now into its target (or the screen), whether enabled or not; false when nothing draws.
    bool Render();
    /// Reads the last picture of the target texture (or of the screen) as top-first RGBA rows.
    std::vector<uint8_t> ReadPixels(Vec2i& size) const;

    // --- geometry
    /// Pixel size of what the camera draws into.
    Vec2i TargetSize() const;
    /// x, y, width, height in target pixels (bottom-left origin). On screen this lies inside the 16:9 picture.
    Vec4 PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    /// The eye and the view as drawn (see DrawnWith).
    Vec3 DrawnEye() const;
    Mat4 DrawnViewProjection() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;
    /// True when any part of the box lies inside the view volume.
    bool SeesBounds(const Bounds& worldBounds) const;

    // --- full-screen passes, run in order over this camera's picture
    void AddPass(FullScreenPass& pass);
    void RemovePass(FullScreenPass& pass);
    const std::vector<FullScreenPass*>& Passes() const { return m_passes; }

    /// Renderers and triangles this camera drew in its last picture (culling is tested through these).
    struct DrawStats {
        int renderers = 0;
        int64_t triangles = 0;
        int drawCalls = 0;
    };
    const DrawStats& LastStats() const { return m_stats; }
    DrawStats& MutableStats() { return m_stats; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<FullScreenPass*> m_passes;
    DrawStats m_stats;
};

}  // namespace engine
