#pragma once
// The sun's shadows in two maps. The still world's map is large and kept: it is redrawn only when the view moves
// far, the sun turns or the set of still casters changes, and then over several frames into a second map, so that
// no frame pays for all of it. Moving casters get a small map around the viewer drawn every frame. Software
// rasterisers pay per triangle, so the costly map must not be redrawn often.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class GlProgram;
class Light;
struct QualityPreset;
class Renderer;

class ShadowMaps {
public:
    static constexpr int64_t kRedrawTrianglesPerFrame = 40'000;  ///< share of a still-map redraw done each frame

    ShadowMaps();
    ~ShadowMaps();

    /// Redraws what must be redrawn for this viewer; does nothing twice in one frame.
    void Update(const Camera& viewer, const Light& sun, const QualityPreset& quality, int64_t frame);
    /// Binds both depth textures to the units.
    void Bind(int staticUnit, int moverUnit) const;
    /// Lookups from world to map space.
    const Mat4& ToStatic() const { return m_static.lookup; }
    const Mat4& ToMover() const { return m_mover.lookup; }
    /// Completed redraws of the still world's map.
    int64_t StaticRedraws() const { return m_staticRedraws; }
    bool StaticRedrawPending() const { return m_pending; }

private:
    struct Map {
        uint32_t texture = 0, framebuffer = 0;
        int size = 0;
        Vec3 center{0};
        Vec3 sunDir{0};
        float radius = 0;
        Mat4 viewProj{1}, lookup{1};
        bool valid = false;
        size_t casterCount = 0;
    };
    void Allocate(Map& map, int size);
    void Aim(Map& map, const Vec3& center, const Vec3& sunDir, float radius);
    void BeginDrawing(const Map& map, bool clear);
    void EndDrawing();
    bool Reaches(const Map& map, const Renderer& r) const;
    std::vector<Ref<Renderer>> Casters(const Map& map, bool still) const;
    int64_t DrawCasters(const std::vector<Ref<Renderer>>& casters, size_t& cursor, int64_t budget);

    std::unique_ptr<GlProgram> m_rigid, m_skinned;
    Map m_static, m_back, m_mover;
    std::vector<Ref<Renderer>> m_pendingCasters;
    size_t m_cursor = 0;
    bool m_pending = false;
    int64_t m_frame = -1;
    int64_t m_staticRedraws = 0;
};

}  // namespace engine
