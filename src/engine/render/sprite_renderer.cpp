/*
 * Turns sprites and world text into coloured quads appended to a DynamicGeometry each time
 * BuildGeometry is called. Both renderers reduce to PlaneQuad, which takes an origin, two scaled
 * axes and a rectangle in that plane. Each holds its own clone of the sprite material, because the
 * texture is set on the material. Text gets its glyphs from one process-wide layout function,
 * installed through SetTextLayout, and caches the result until the string changes.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/default_materials.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The function-local static is built on first use, so the hook is ready even for calls made during
// static initialisation.
TextLayoutFunction& LayoutHook() {
    static TextLayoutFunction hook;
    return hook;
}

// The initialiser runs at program start and registers a reset that empties the hook, releasing
// whatever the function captured.
const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { LayoutHook() = nullptr; });
    return true;
}();

// Clamps before scaling, so a tint above one cannot wrap around; adding 0.5 rounds to nearest,
// turning 0.5 into 128 and 1 into 255.
glm::u8vec4 Pack(const Vec4& c) {
    auto u = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {u(c.x), u(c.y), u(c.z), u(c.w)};
}

// A quad in a plane (origin, x axis, y axis), seen from both sides.
void PlaneQuad(DynamicGeometry& out, const Vec3& origin, const Vec3& ax, const Vec3& ay, const Vec2& min,
               const Vec2& max, const Vec4& uv, const glm::u8vec4& color) {
    const Vec3 normal = Normalized(glm::cross(ax, ay));
    auto v = [&](float x, float y, float u, float w) {
        GpuVertex g{};
        g.position = origin + ax * x + ay * y;
        g.normal = normal;
        g.color = color;
        g.uv = {u, w};
        return g;
    };
    const GpuVertex a = v(min.x, min.y, uv.x, uv.y), b = v(min.x, max.y, uv.x, uv.w), c = v(max.x, max.y, uv.z, uv.w),
                    d = v(max.x, min.y, uv.z, uv.y);
    out.AddQuad(a, b, c, d);
    // Swapping b and d reverses the winding, so one of the two quads survives back-face culling
    // from either side. Both keep the same normal.
    out.AddQuad(a, d, c, b);
}

// Setting a texture on the shared default would change it for every other user, hence the clone.
std::shared_ptr<Material> OwnCopy(const std::shared_ptr<Material>& shared, const char* name) {
    auto m = shared->Clone(name);
    return m;
}

}  // namespace

void SetTextLayout(TextLayoutFunction layout) { LayoutHook() = std::move(layout); }

// ---------------------------------------------------------------- sprites

SpriteRenderer::SpriteRenderer() {
    m_own = OwnCopy(DefaultMaterials::Sprite(), "Sprite");
    SetSharedMaterial(m_own);
    CastShadows = false;
}

SpriteRenderer::SpriteRenderer(Sprite sprite) : SpriteRenderer() { Picture = std::move(sprite); }

Material* SpriteRenderer::TextureMaterial() { return SharedMaterial().get(); }

Bounds SpriteRenderer::WorldBounds() const {
    // The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0) runs from (-1, 0)
    // to (1, 1). BuildGeometry uses the same formula, and the two must agree or culling would use
    // the wrong box.
    const Vec2 lo = -Picture.pivot * Picture.size, hi = (Vec2{1} - Picture.pivot) * Picture.size;
    return Bounds::FromMinMax(Vec3(lo, -0.01f), Vec3(hi, 0.01f)).Transformed(Owner().LocalToWorld());
}

void SpriteRenderer::BuildGeometry(const Camera&, DynamicGeometry& out) {
    // Writes to the material only when the texture differs; a null picture texture leaves the
    // previous one in place.
    if (Material* m = TextureMaterial(); m && Picture.texture && m->MainTexture() != Picture.texture)
        m->SetMainTexture(Picture.texture);
    const SceneObject& o = Owner();
    const Vec3 scale = o.LossyScale();
    const Vec3 ax = o.Right() * scale.x, ay = o.Up() * scale.y;
    Vec4 uv = Picture.uv;
    // Flipping swaps texture coordinates rather than corners, so the quad's shape, winding and
    // bounds stay the same.
    if (FlipX) std::swap(uv.x, uv.z);
    if (FlipY) std::swap(uv.y, uv.w);
    const Vec2 lo = -Picture.pivot * Picture.size, hi = (Vec2{1} - Picture.pivot) * Picture.size;
    PlaneQuad(out, o.Position(), ax, ay, lo, hi, uv, Pack(Color * Tint));
}

// ---------------------------------------------------------------- text

TextRenderer::TextRenderer() {
    m_own = OwnCopy(DefaultMaterials::Sprite(), "Text");
    SetSharedMaterial(m_own);
    CastShadows = false;
}

// Lays out again only when Text differs from the string of the last layout, and updates the
// material's atlas in the same step so glyph coordinates and texture match. Without a hook the
// layout is empty and BuildGeometry draws nothing.
const TextLayout& TextRenderer::Layout() {
    if (!m_hasLayout || m_laidOut != Text) {
        m_layout = LayoutHook() ? LayoutHook()(Text) : TextLayout{};
        m_laidOut = Text;
        m_hasLayout = true;
        if (Material* m = SharedMaterial().get()) {
            m->SetMainTexture(m_layout.atlas);
            m->SetFloat("_DistanceField", m_layout.distanceField ? 1.0f : 0.0f);
        }
    }
    return m_layout;
}

Bounds TextRenderer::WorldBounds() const {
    // The text's size is known only once laid out; a box of its character count is close enough for culling.
    const float half = Size * (0.5f + 0.35f * static_cast<float>(Text.size()));
    const Vec3 s = glm::abs(Owner().LossyScale());
    // The largest scale serves for each axis, because text that faces the camera may turn any way.
    return {Owner().Position(), Vec3{half * std::max({s.x, s.y, s.z})}};
}

void TextRenderer::BuildGeometry(const Camera& camera, DynamicGeometry& out) {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return;
    const SceneObject& o = Owner();
    const Vec3 scale = o.LossyScale() * Size;
    Vec3 right = o.Right(), up = o.Up();
    // Facing the camera replaces the axes alone; position and scale still come from the object.
    if (FaceCamera) {
        right = camera.Owner().Right();
        up = camera.Owner().Up();
    }
    const Vec3 ax = right * scale.x, ay = up * scale.y;
    // Subtracting the middle of the text box centres it on the object: a box from (0, 0) to (4, 1)
    // is shifted by (-2, -0.5).
    const Vec2 centre = (layout.min + layout.max) * 0.5f;
    const glm::u8vec4 color = Pack(Color * Tint);
    for (const TextGlyph& g : layout.glyphs)
        PlaneQuad(out, o.Position(), ax, ay, g.min - centre, g.max - centre, g.uv, color);
}

}  // namespace engine
