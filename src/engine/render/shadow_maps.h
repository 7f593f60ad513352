#pragma once
// The sun's shadows in two maps. The still world's map is large, drawn only when the view moves far, the sun
// turns or the set of still casters changes; moving casters get a small map around the viewer drawn every frame.
// Software rasterisers pay per triangle, so the costly map is kept.
#include <cstdint>
#include <memory>

#include "engine/math/math.h"

namespace engine {

class Camera;
class GlProgram;
class Light;
struct QualityPreset;
class Renderer;

class ShadowMaps {
public:

    ShadowMaps();
    ~ShadowMaps();

    /// Redraws what must be redrawn for this viewer; does nothing twice in one frame.
    void Update(const Camera& viewer, const Light& sun, const QualityPreset& quality, int64_t frame);
    /// Binds both depth textures to the units and returns the lookups from world to map space.
    void Bind(int staticUnit, int moverUnit) const;
    const Mat4& ToStatic() const { return m_static.lookup; }
    const Mat4& ToMover() const { return m_mover.lookup; }
    int64_t StaticRedraws() const { return m_staticRedraws; }
    /// Forces the still world's map to be drawn again (the world was rebuilt).
    void Invalidate() { m_static.valid = false; }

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
    void Draw(Map& map, bool stillCasters);

    std::unique_ptr<GlProgram> m_rigid, m_skinned;
    Map m_static, m_mover;
    int64_t m_frame = -1;
    int64_t m_staticRedraws = 0;
};

}  // namespace engine
