/*
 * Draws the sun's depth maps and hands them to the shaders with their lookup matrices. Update is
 * the entry point and works once per frame number: it sizes the textures, aims a map with Aim,
 * gathers renderers with Casters, then draws them between BeginDrawing and EndDrawing. A still-map
 * redraw outlives a single call, so its caster list, cursor and pending flag are kept as members
 * while m_static goes on serving lookups. When the list is done the two maps are swapped whole,
 * which keeps texture and matrix together. Bind and the lookup getters therefore belong after
 * Update in a frame.
 */
#include "engine/render/shadow_maps.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_items.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shaders.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The mover map spans 36 metres across, twice this radius.
constexpr float kMoverRadius = 18.0f;       ///< metres of the movers' map around the viewer
// With a shadow distance of 100 metres the still map is redrawn after the wanted centre has
// drifted more than 30 metres.
constexpr float kStaticRedrawShare = 0.3f;  ///< the still map is redrawn once the view moved this share of its radius
// The cosine corresponds to a turn of about 0.8 degrees.
constexpr float kSunTurnCosine = 0.9999f;   ///< smaller turns of the sun keep the still map
constexpr float kDepthReach = 300.0f;       ///< metres toward the sun that casters may stand
constexpr int64_t kUnlimited = INT64_MAX;

// Uses the same tests as Casters for still renderers but leaves out Reaches, so the count does not
// depend on where the viewer stands. Otherwise every step of the camera could change it and mark
// the map stale.
size_t StillCasterCount() {
    size_t n = 0;
    for (Renderer* r : Renderer::All())
        if (r->IsStatic && r->CastShadows && !r->BuildsGeometry()) ++n;
    return n;
}

// Gives the cost that DrawCasters charges to its budget. A renderer of another type, or one
// without a mesh, costs 0.
int64_t Triangles(Renderer& r) {
    if (auto* m = dynamic_cast<MeshRenderer*>(&r))
        return m->Mesh() ? static_cast<int64_t>(m->Mesh()->TriangleCount()) : 0;
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&r))
        return s->Mesh() ? static_cast<int64_t>(s->Mesh()->TriangleCount()) : 0;
    return 0;
}

}  // namespace

// Both programs share the same vertex and fragment bodies; the skinned one differs by the define
// put before the common text.
ShadowMaps::ShadowMaps()
    : m_rigid(
          std::make_unique<GlProgram>("shadow", shaders::kWorldVertex, shaders::kDepthFragment, shaders::kWorldCommon)),
      m_skinned(std::make_unique<GlProgram>("shadow skinned", shaders::kWorldVertex, shaders::kDepthFragment,
                                            std::string("#define SKINNED\n") + std::string(shaders::kWorldCommon))) {}

// The GL names are deleted here, so the context that made them must still be current.
ShadowMaps::~ShadowMaps() {
    for (Map* m : {&m_static, &m_back, &m_mover}) {
        if (m->texture) glDeleteTextures(1, &m->texture);
        if (m->framebuffer) glDeleteFramebuffers(1, &m->framebuffer);
    }
}

// Does nothing when the size already fits. Storage from glTexStorage2D is immutable, so a new size
// needs a new texture rather than a resize, and the map loses its valid flag because its contents
// are gone.
void ShadowMaps::Allocate(Map& map, int size) {
    if (map.size == size && map.texture) return;
    if (map.texture) glDeleteTextures(1, &map.texture);
    if (map.framebuffer) glDeleteFramebuffers(1, &map.framebuffer);
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of the depth. Linear filtering of
    // a depth texture depends on this mode in GLES 3; without it the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    map.size = size;
    map.valid = false;
}

// Sets the matrices and remembers the centre, sun direction and radius they came from, which
// Update later compares to judge staleness and Reaches uses to pick casters. It must run before
// Casters and BeginDrawing for the same map.
void ShadowMaps::Aim(Map& map, const Vec3& center, const Vec3& sunDir, float radius) {
    map.center = center;
    map.sunDir = sunDir;
    map.radius = radius;
    // A sun almost straight overhead would be parallel to the y axis and leave the view matrix
    // undefined, so z serves as up there.
    const Vec3 up = std::abs(sunDir.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Mat4 view = glm::lookAtLH(center + sunDir * kDepthReach, center, up);
    // The eye sits 300 metres toward the sun and the depth range is 600, so the map covers 300
    // metres on either side of its centre.
    const Mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, kDepthReach * 2.0f);
    map.viewProj = proj * view;
    // Moves clip coordinates from -1..1 to 0..1 for texture lookup: -1 becomes 0, 0 becomes 0.5
    // and 1 stays 1.
    const Mat4 toTexture = glm::translate(Mat4{1}, Vec3{0.5f}) * glm::scale(Mat4{1}, Vec3{0.5f});
    map.lookup = toTexture * map.viewProj;
}

void ShadowMaps::Update(const Camera& viewer, const Light& sun, const QualityPreset& quality, int64_t frame) {
    // A second call with the same frame number returns here even if it brings another viewer.
    if (frame == m_frame) return;
    m_frame = frame;
    const Vec3 toSun = -Normalized(sun.Direction());
    const Vec3 eye = viewer.Owner().Position();
    const Vec3 ahead = Normalized(Flat(viewer.Owner().Forward()));

    // --- the still world: kept, redrawn in slices into the back map, then swapped in
    if (m_static.size != quality.staticShadowSize) m_pending = false;  // a new size starts over
    // A changed size clears the valid flag of m_static, which makes the map stale below and has it
    // drawn in one go.
    Allocate(m_static, quality.staticShadowSize);
    Allocate(m_back, quality.staticShadowSize);
    const float radius = quality.shadowDistance;
    // Centred on the ground ahead: a map centred on a high eye would fall beside the view, away from the sun.
    const Vec3 wanted = Flat(eye) + ahead * radius * 0.5f;
    const size_t casters = StillCasterCount();
    const bool stale = !m_static.valid || glm::length(Flat(wanted - m_static.center)) > radius * kStaticRedrawShare ||
                       glm::dot(toSun, m_static.sunDir) < kSunTurnCosine || m_static.radius != radius ||
                       casters != m_static.casterCount;
    // While a redraw is pending, further staleness is ignored, so the target keeps the aim it
    // started with. The test runs again on the next frame after the swap.
    if (stale && !m_pending) {
        Map& target = m_static.valid ? m_back : m_static;
        Aim(target, wanted, toSun, radius);
        target.casterCount = casters;
        // The list is fixed at the start of the redraw, so m_cursor stays meaningful between
        // frames.
        m_pendingCasters = Casters(target, true);
        m_cursor = 0;
        m_pending = true;
        // Clears once, before the first slice. Later slices pass false, or they would wipe what
        // earlier frames drew.
        BeginDrawing(target, true);
        EndDrawing();
    }
    if (m_pending) {
        // Without a map yet the whole world is drawn now; a replacement is spread over frames.
        Map& target = m_static.valid ? m_back : m_static;
        BeginDrawing(target, false);
        DrawCasters(m_pendingCasters, m_cursor, m_static.valid ? kRedrawTrianglesPerFrame : kUnlimited);
        EndDrawing();
        if (m_cursor >= m_pendingCasters.size()) {
            // The flag must be set before the swap: it travels with the struct, and afterwards
            // target refers to the old map.
            target.valid = true;
            if (&target == &m_back) std::swap(m_static, m_back);
            m_pending = false;
            m_pendingCasters.clear();
            ++m_staticRedraws;
        }
    }

    // --- movers: a small map every frame. Snapping the centre to whole texels keeps edges from crawling.
    Allocate(m_mover, quality.moverShadowSize);
    // At a size of 1024 a texel is 36 / 1024, about 0.035 metres. The centre lies 7.2 metres ahead
    // of the eye before it is snapped.
    const float texel = 2.0f * kMoverRadius / static_cast<float>(m_mover.size);
    Aim(m_mover, glm::floor((eye + ahead * (kMoverRadius * 0.4f)) / texel) * texel, toSun, kMoverRadius);
    m_mover.valid = true;
    size_t cursor = 0;
    BeginDrawing(m_mover, true);
    DrawCasters(Casters(m_mover, false), cursor, kUnlimited);
    EndDrawing();
}

// Measures the distance from the sun's axis through the map centre, ignoring the part along the
// sun. The factor 1.42 is just above the square root of two, since the map is a square whose
// corners lie that much farther out than its radius. The length of the extents stands for the box
// as a sphere, so the test may accept a little too much.
bool ShadowMaps::Reaches(const Map& map, const Renderer& r) const {
    const Bounds b = r.WorldBounds();
    if (b.Empty()) return false;
    // Only casters whose box reaches the map's column toward the sun.
    const Vec3 offset = b.center - map.center;
    const Vec3 across = offset - map.sunDir * glm::dot(offset, map.sunDir);
    return glm::length(across) <= map.radius * 1.42f + glm::length(b.extents);
}

std::vector<Ref<Renderer>> ShadowMaps::Casters(const Map& map, bool still) const {
    std::vector<Ref<Renderer>> out;
    for (Renderer* r : Renderer::All())
        if (r->CastShadows && r->IsStatic == still && !r->BuildsGeometry() && Reaches(map, *r)) out.emplace_back(r);
    return out;
}

void ShadowMaps::BeginDrawing(const Map& map, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, map.size, map.size);
    // glClear obeys both the scissor and the depth mask, so these two must be set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces throw shadows: thin walls and open shells cast from either side.
    glDisable(GL_CULL_FACE);
    // Pushes stored depths slightly away from the sun, more on steep slopes, so that lit surfaces
    // do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 2.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const GlProgram* p : {m_rigid.get(), m_skinned.get()}) {
        p->Use();
        p->Set("u_viewProj", map.viewProj);
        p->Set("u_uvTransform", Vec4{1, 1, 0, 0});
    }
}

// Undoes the offset, colour mask and culling changes; the framebuffer, viewport and depth state
// stay as BeginDrawing left them.
void ShadowMaps::EndDrawing() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// The budget is checked before each caster, so the last one may overshoot: with 39,999 of 40,000
// spent, a mesh of 5,000 triangles is still drawn whole. The cursor is advanced in place and tells
// the caller where to resume.
int64_t ShadowMaps::DrawCasters(const std::vector<Ref<Renderer>>& casters, size_t& cursor, int64_t budget) {
    int64_t drawn = 0;
    for (; cursor < casters.size() && drawn < budget; ++cursor) {
        Renderer* r = casters[cursor].TryGet();
        // The list may be several frames old, so a caster can have gone or been disabled since; it
        // is skipped at no cost.
        if (!r || !r->IsActiveAndEnabled()) continue;
        DrawCasterDepth(*r, *m_rigid, *m_skinned);
        drawn += Triangles(*r);
    }
    return drawn;
}

void ShadowMaps::Bind(int staticUnit, int moverUnit) const {
    glActiveTexture(GL_TEXTURE0 + staticUnit);
    glBindTexture(GL_TEXTURE_2D, m_static.texture);
    glActiveTexture(GL_TEXTURE0 + moverUnit);
    glBindTexture(GL_TEXTURE_2D, m_mover.texture);
    // Leaves unit 0 active for code that binds textures without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
