/*
 * Draws one camera's view and, where needed, runs it through full-screen passes on its way to the
 * target. Render picks the framebuffer, then Gather culls renderers into an opaque and a blended
 * list, PrepareFrame works out what all programs share, and DrawItems draws each list, with the
 * sky between them. Programs are built on first use and cached. m_shadowsOn, m_frameState and
 * m_renderStamp carry state from one step to the next, so Render must set the first and
 * PrepareFrame the other two before anything is drawn. Geometry built on the CPU goes through one
 * shared set of stream buffers. All of it needs a current GL context.
 */
#include "engine/render/world_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_items.h"
#include "engine/render/full_screen_pass.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_maps.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Each kind of texture keeps its own unit, so the shadow maps and projector picture bound once in
// PrepareFrame survive the material binds between draws. Custom passes count upward from the last
// one.
constexpr int kMainUnit = 0, kStaticShadowUnit = 1, kMoverShadowUnit = 2, kProjectorUnit = 3, kLayersUnit = 4,
              kFirstCustomUnit = 5;
// Must not exceed the 4 entries of FrameState's pointPos and pointColor, which PrepareFrame fills
// up to this count.
constexpr int kMaxPointLights = 4;

// Put in front of every custom shader's source, which therefore must not declare these names again
// and writes its result to o_color. RunPasses points _MainTex at the picture being processed.
constexpr std::string_view kCustomPrelude = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 o_color;
)";

std::string FragmentFor(ShadingModel model) {
    switch (model) {
        case ShadingModel::Lit:
            return std::string(shaders::kSurfaceInputs) + std::string(shaders::kLighting) +
                   std::string(shaders::kLitFragment);
        case ShadingModel::Facade:
            return std::string(shaders::kSurfaceInputs) + std::string(shaders::kLighting) +
                   std::string(shaders::kFacadeFragment);
        case ShadingModel::Water:
            return std::string(shaders::kSurfaceInputs) + std::string(shaders::kWaterFragment);
        // Unlit and Particle both land here, as does any model without a case of its own.
        default:
            return std::string(shaders::kUnlitFragment);
    }
}

// Models outside this list keep the shadow bit of their key at 0, so they share one program
// whether shadows are on or off.
bool UsesShadows(ShadingModel model) {
    return model == ShadingModel::Lit || model == ShadingModel::Water || model == ShadingModel::Facade;
}

const Vec4 kCream{0.93f, 0.86f, 0.74f, 1.0f};  ///< f7efdf in linear light: the trim that ties the city together

constexpr float kGlintTurn = 72.0f * kDeg2Rad;   ///< most the sun's glint is turned toward the view
constexpr float kGlintHeight = 6.0f * kDeg2Rad;  ///< highest the glint stands: a low sun's long path on the water

/// Where water reflects the sun from: the sun turned toward the view and lowered, so the sea sparkles in most
/// views rather than only when the player looks into the sun.
Vec3 GlintDirection(Vec3 sunDir, Vec3 forward) {
    // Yaw is measured from +z toward +x, the same convention the returned vector is rebuilt with.
    const float sunYaw = std::atan2(sunDir.x, sunDir.z);
    float turn = 0;
    // A view straight up or down has no heading, so the glint then keeps the sun's own yaw.
    // Otherwise remainder takes the short way round: sun at 170 degrees and view at -170 differ by
    // -340, which becomes a turn of 20.
    if (forward.x * forward.x + forward.z * forward.z > 1e-6f)
        turn = std::remainder(std::atan2(forward.x, forward.z) - sunYaw, 2 * kPi);
    const float yaw = sunYaw + std::clamp(turn, -kGlintTurn, kGlintTurn);
    // Only the upper side is limited: a sun at 40 degrees glints from 6, one at 3 degrees stays at
    // 3. The clamp keeps asin from returning NaN when rounding pushes y just past 1.
    const float height = std::min(std::asin(std::clamp(sunDir.y, -1.0f, 1.0f)), kGlintHeight);
    return {std::sin(yaw) * std::cos(height), std::sin(height), std::cos(yaw) * std::cos(height)};
}

// Null for renderers of any other kind, which Gather then treats as one submesh at level 0. The
// pointer is borrowed; the renderer keeps the mesh.
Mesh* MeshOf(Renderer& r) {
    if (auto* m = dynamic_cast<MeshRenderer*>(&r)) return m->Mesh().get();
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&r)) return s->Mesh().get();
    return nullptr;
}

}  // namespace

WorldPass::WorldPass()
    : m_sky(std::make_unique<GlProgram>("sky", shaders::kScreenVertex, shaders::kSkyFragment)),
      m_copy(std::make_unique<GlProgram>("copy", shaders::kScreenVertex, shaders::kCopyFragment)),
      m_smooth(std::make_unique<GlProgram>("edge smoothing", shaders::kScreenVertex, shaders::kSmoothFragment)),
      m_shadows(std::make_unique<ShadowMaps>()) {
    // Holds no attribute arrays. The sky and the full-screen passes draw three vertices with it,
    // so their positions have to come from the vertex shader.
    glGenVertexArrays(1, &m_emptyVao);
    glGenVertexArrays(1, &m_dynamicVao);
    glGenBuffers(1, &m_dynamicVbo);
    glGenBuffers(1, &m_dynamicIbo);
    // The vertex array records the index buffer bound while it is bound, and BindVertexLayout ties
    // the attributes to the current array buffer. Both buffers must therefore be bound before the
    // layout, and the vertex array before all of them.
    glBindVertexArray(m_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_dynamicIbo);
    BindVertexLayout();
    glBindVertexArray(0);
}

WorldPass::~WorldPass() {
    glDeleteVertexArrays(1, &m_emptyVao);
    glDeleteVertexArrays(1, &m_dynamicVao);
    glDeleteBuffers(1, &m_dynamicVbo);
    glDeleteBuffers(1, &m_dynamicIbo);
}

// ---------------------------------------------------------------- programs

const GlProgram& WorldPass::ProgramFor(ShadingModel model, bool skinned, bool textured) {
    const bool shadows = m_shadowsOn && UsesShadows(model);
    // The three low bits are the variant flags and the model sits above them, so no two
    // combinations collide. A model of value 2, textured and shadowed but not skinned, gives 16 +
    // 4 + 1 = 21.
    const int key = static_cast<int>(model) * 8 + (textured ? 4 : 0) + (skinned ? 2 : 0) + (shadows ? 1 : 0);
    auto& slot = m_programs[key];
    if (!slot) {
        std::string defines;
        if (skinned) defines += "#define SKINNED\n";
        if (shadows) defines += "#define SHADOWS\n";
        if (textured) defines += "#define TEXTURED\n";
        // The defines come before the common text because the preprocessor applies them only to
        // what follows.
        defines += shaders::kWorldCommon;
        slot = std::make_unique<GlProgram>("world", shaders::kWorldVertex, FragmentFor(model), defines);
    }
    return *slot;
}

// Each Shader object is compiled once. A program that failed stays in the cache, so it is not
// compiled again every frame, and the null result makes RunPasses fall back to a plain copy.
const GlProgram* WorldPass::CustomProgram(const Shader& shader) {
    auto& slot = m_custom[&shader];
    if (!slot) {
        const std::string fragment = std::string(kCustomPrelude) + shader.Source();
        slot = std::make_unique<GlProgram>(shader.Name(), shaders::kScreenVertex, fragment);
    }
    return slot->Valid() ? slot.get() : nullptr;
}

// ---------------------------------------------------------------- one camera

void WorldPass::Render(Camera& camera, uint32_t target) {
    m_camera = &camera;
    camera.MutableStats() = {};
    const QualityPreset& quality = RenderSettings::Quality();
    const Vec4 rect = camera.PixelRect();
    // Cameras that draw into a texture are not smoothed. RunPasses repeats this test, and the two
    // must agree.
    const bool smooth = quality.edgeSmoothing && !camera.TargetTexture;
    const bool throughPicture = smooth || !camera.Passes().empty();
    const Vec2i size{static_cast<int>(rect.z), static_cast<int>(rect.w)};

    Light* sun = RenderSettings::ActiveSun();
    // Set before any program is chosen, since ProgramFor, PrepareFrame and SetFrameUniforms all
    // read it.
    m_shadowsOn = camera.DrawShadows && sun && sun->CastsShadows;
    // The shadows follow the player's view, even when a map or mirror camera draws first.
    const Camera* main = Camera::Main();
    // Done before the framebuffer, viewport and clear state are set below, so nothing the update
    // binds carries over into this picture.
    if (m_shadowsOn) m_shadows->Update(main ? *main : camera, *sun, quality, Time::FrameCount());

    uint32_t fbo = target;
    Vec4 drawRect = rect;
    if (throughPicture) {
        if (!m_picture) m_picture = RenderTexture::Create("camera picture", size.x, size.y, true);
        m_picture->Resize(size.x, size.y);
        fbo = m_picture->Framebuffer();
        // The intermediate picture starts at its own corner, and rect is applied only by the last
        // pass. With a rect of {960, 0, 960, 540} the world is drawn at {0, 0, 960, 540} and lands
        // at x = 960 in the target.
        drawRect = {0, 0, rect.z, rect.w};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(GLint(drawRect.x), GLint(drawRect.y), GLsizei(drawRect.z), GLsizei(drawRect.w));
    // glClear ignores the viewport but obeys the scissor. Without it, a camera covering part of
    // the target would wipe the parts drawn by others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(drawRect.x), GLint(drawRect.y), GLsizei(drawRect.z), GLsizei(drawRect.w));
    // Clearing depth also obeys the depth mask, so a mask left off by earlier drawing would leave
    // old depths in place.
    glDepthMask(GL_TRUE);
    switch (camera.Clear) {
        case CameraClear::Color: {
            const Vec4 c = camera.BackgroundColor;
            glClearColor(c.x, c.y, c.z, c.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Colour is left alone in both cases: DrawSky later fills the pixels no opaque surface
        // covered, and a depth-only camera draws over what is already there.
        case CameraClear::Sky:
        case CameraClear::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }

    std::vector<Item> opaque, blended;
    Gather(camera, opaque, blended);
    PrepareFrame(camera);
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass as well, so something lying exactly on the far plane still shows over a
    // cleared depth buffer.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the world is left-handed: front faces wind clockwise
    DrawItems(camera, opaque, false);
    // After the opaque items, so the depth test skips sky pixels they hide. Before the blended
    // ones, which write no depth and would be painted over by a later sky.
    if (camera.Clear == CameraClear::Sky) DrawSky(camera);
    DrawItems(camera, blended, true);
    if (!camera.TargetTexture) DrawDebugLines(camera);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    if (throughPicture) RunPasses(camera, *m_picture, target, rect);
    glDisable(GL_SCISSOR_TEST);
    m_camera = nullptr;
}

// Fills both lists with one item per submesh that has a material, and marks the renderers that
// gave at least one as drawn this frame.
void WorldPass::Gather(Camera& camera, std::vector<Item>& opaque, std::vector<Item>& blended) {
    const FogSettings& fog = RenderSettings::Fog();
    const float detail = RenderSettings::Quality().detailScale;
    // Beyond the end of the fog everything is fog colour: drawing it would change nothing.
    const float reach = fog.enabled && !camera.Orthographic ? std::min(camera.FarClip, fog.end) : camera.FarClip;
    const Vec3 eye = camera.Owner().Position();
    const int64_t frame = Time::FrameCount();
    for (Renderer* r : Renderer::All()) {
        if (!camera.CullingMask.Contains(r->Owner().Layer())) continue;
        const Bounds b = r->WorldBounds();
        if (!camera.SeesBounds(b)) continue;
        // An orthographic view reaches as deep as its far plane, however far aside a thing lies.
        const float distance = camera.Orthographic ? std::fabs(glm::dot(b.center - eye, camera.Owner().Forward()))
                                                   : glm::length(b.center - eye);
        // Uses the near side of the bounding sphere: at distance 120 with extents of length 30 and
        // a reach of 100, the near side is at 90 and the thing is kept.
        if (distance - glm::length(b.extents) > reach) continue;
        Mesh* mesh = MeshOf(*r);
        if (mesh && !mesh->DrawnAt(distance, detail)) continue;
        const int level = mesh ? mesh->LevelFor(distance, detail) : 0;
        const int submeshes = mesh ? mesh->SubmeshCount() : 1;
        bool any = false;
        for (int s = 0; s < submeshes; ++s) {
            Material* m = r->MaterialFor(s);
            if (!m) continue;
            any = true;
            // The tint counts too: an opaque material on a renderer faded to alpha 0.5 has to be
            // sorted and blended with the rest.
            const bool isBlended = m->IsBlended() || r->Tint.w < 1.0f || m->Model() == ShadingModel::Particle;
            (isBlended ? blended : opaque).push_back({r, s, level, distance, m});
        }
        if (any) {
            r->MarkDrawn(frame);
            ++camera.MutableStats().renderers;
        }
    }
    // Near things first, so the depth test rejects what lies behind them before it is shaded.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Explicit order wins over distance, and only then do far items go first. The stable sort
    // keeps equal items, such as submeshes of one renderer, in the order they were gathered, so
    // they do not swap between frames.
    std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
        if (a.renderer->SortingOrder != b.renderer->SortingOrder)
            return a.renderer->SortingOrder < b.renderer->SortingOrder;
        if (a.material->RenderQueueOffset != b.material->RenderQueueOffset)
            return a.material->RenderQueueOffset < b.material->RenderQueueOffset;
        return a.distance > b.distance;
    });
}

void WorldPass::PrepareFrame(const Camera& camera) {
    // Marks all uniforms of the previous picture as out of date. Counting starts at 1, so the 0 of
    // a new entry in m_programStamp matches no picture.
    ++m_renderStamp;
    FrameState& f = m_frameState;
    const FogSettings& fog = RenderSettings::Fog();
    f.viewProj = camera.DrawnViewProjection();
    f.eye = camera.DrawnEye();
    // Fog is air between the eye and the world; a map camera looks straight down from far above, and fogging
    // by that distance faded its picture into a disc.
    const bool fogged = fog.enabled && !camera.Orthographic;
    f.fog = Vec4{fog.start, fog.end, fogged ? 1.0f : 0.0f, 0.0f};
    // Follows fog.enabled rather than fogged, as DrawSky does for its horizon, so far geometry and
    // sky fade to the same colour.
    f.fogColor = fog.enabled ? fog.color : RenderSettings::HorizonColor();
    const Light* sun = RenderSettings::ActiveSun();
    // Points toward the sun, against the light's travel. Without a sun it is straight up with
    // black light, so the vector stays usable.
    f.sunDir = sun ? -Normalized(sun->Direction()) : Vec3{0, 1, 0};
    f.sunColor = sun ? sun->Color * sun->Intensity : Vec3{0};
    f.glintDir = GlintDirection(f.sunDir, camera.Owner().Forward());

    // The nearest point lights to the eye light everything this picture draws.
    std::vector<const Light*> points;
    for (const Light* l : Light::All())
        if (l->Type != LightType::Directional && l->Intensity > 0) points.push_back(l);
    std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
        // Ranked by distance to the edge of the light's reach: a lamp 30 away with range 25 scores
        // 5 and comes before one 10 away with range 2, which scores 8.
        return glm::length(a->Position() - f.eye) - a->Range < glm::length(b->Position() - f.eye) - b->Range;
    });
    f.pointCount = std::min<int>(kMaxPointLights, static_cast<int>(points.size()));
    for (int i = 0; i < f.pointCount; ++i) {
        // The range travels in w and is floored so that it is not zero in the shader.
        f.pointPos[i] = Vec4(points[i]->Position(), std::max(points[i]->Range, 0.01f));
        f.pointColor[i] = Vec4(points[i]->Color * points[i]->Intensity, 0.0f);
    }

    const Projector* projector = Projector::Active();
    // With no projector or no picture, the matrix is identity and the colour, with the strength in
    // w, is zero.
    f.projector = projector && projector->Picture ? projector->ViewProjection() : Mat4{1};
    f.projectorColor = projector && projector->Picture ? Vec4(projector->Color, Clamp01(projector->Strength)) : Vec4{0};

    // Texture units shared by every program of this picture.
    if (m_shadowsOn) m_shadows->Bind(kStaticShadowUnit, kMoverShadowUnit);
    if (projector && projector->Picture) {
        glActiveTexture(GL_TEXTURE0 + kProjectorUnit);
        glBindTexture(GL_TEXTURE_2D, projector->Picture->Bind());
    }
    // Later code binds its main texture on unit 0, so that unit is left active here and after each
    // detour to another one.
    glActiveTexture(GL_TEXTURE0);
}

void WorldPass::SetFrameUniforms(const GlProgram& p) {
    // Uniforms stay with their program: each program is told once per picture.
    uint64_t& stamp = m_programStamp[&p];
    if (stamp == m_renderStamp) return;
    stamp = m_renderStamp;
    const FrameState& f = m_frameState;
    // The program must already be in use; both callers call Use first.
    p.Set("u_viewProj", f.viewProj);
    p.Set("u_eye", f.eye);
    p.Set("u_fog", f.fog);
    p.Set("u_fogColor", f.fogColor);
    p.Set("u_sunDir", f.sunDir);
    p.Set("u_sunColor", f.sunColor);
    p.Set("u_glintDir", f.glintDir);
    p.Set("u_skyLight", RenderSettings::SkyColor());
    p.Set("u_bounceLight", RenderSettings::BounceColor());
    p.Set("u_time", static_cast<float>(Time::GameTime()));
    p.Set("u_mainTex", kMainUnit);
    if (m_shadowsOn) {
        p.Set("u_staticShadow", kStaticShadowUnit);
        p.Set("u_moverShadow", kMoverShadowUnit);
        p.Set("u_toStaticShadow", m_shadows->ToStatic());
        p.Set("u_toMoverShadow", m_shadows->ToMover());
    }
    p.Set("u_pointCount", f.pointCount);
    p.SetArray("u_pointPos", f.pointPos, f.pointCount);
    p.SetArray("u_pointColor", f.pointColor, f.pointCount);
    p.Set("u_projector", f.projector);
    p.Set("u_projectorTex", kProjectorUnit);
    p.Set("u_projectorColor", f.projectorColor);
}

void WorldPass::SetMaterialUniforms(const GlProgram& p, const Material& m, const Renderer& r) const {
    // The renderer's tint and texture offset are combined with the material's here, so many
    // renderers can share one material and still differ.
    p.Set("u_color", m.Color() * r.Tint);
    const Vec2 offset = m.TextureOffset + r.TextureOffset;
    p.Set("u_uvTransform", Vec4{m.TextureScale.x, m.TextureScale.y, offset.x, offset.y});
    p.Set("u_emission", m.GetVector(MaterialSlot::Emission, Vec4{0}));
    p.Set("u_gloss", m.GetFloat(MaterialSlot::Gloss, 0.0f));
    p.Set("u_cutoff", m.GetFloat(MaterialSlot::Cutoff, 0.0f));
    p.Set("u_distanceField", m.GetFloat("_DistanceField", 0.0f));
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    // A material without a texture gets plain white, so the sampler does not read whatever the
    // previous draw left on the unit.
    const auto& tex = m.MainTexture() ? m.MainTexture() : Texture::White();
    glBindTexture(GL_TEXTURE_2D, tex->Bind());
    if (m.Model() == ShadingModel::Facade) {
        p.Set("u_layers", kLayersUnit);
        p.Set("u_layer", m.GetFloat(MaterialSlot::Layer));
        p.Set("u_trim", m.GetVector(MaterialSlot::Trim, kCream));
        p.Set("u_accent", m.GetVector(MaterialSlot::Accent, Vec4{0.6f, 0.1f, 0.05f, 1.0f}));
        p.Set("u_glassGlow", m.GetVector(MaterialSlot::GlassGlow, Vec4{0}));
        glActiveTexture(GL_TEXTURE0 + kLayersUnit);
        // The array target is bound only for textures with more than one layer.
        if (const auto& layers = m.GetTexture(MaterialSlot::Layers); layers && layers->Layers() > 1)
            glBindTexture(GL_TEXTURE_2D_ARRAY, layers->Bind());
        glActiveTexture(GL_TEXTURE0);
    }
}

void WorldPass::ApplyState(const Material& m, bool blended) {
    if (m.DoubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    // Goes by the list being drawn, not by the material, because a tint can put an opaque material
    // among the blended items.
    if (!blended) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    // Blended surfaces are tested against depth but do not write it, so one does not cut out
    // another behind it.
    glDepthMask(GL_FALSE);
    // Additive light adds to the colour and leaves the target's alpha as it was. Ordinary blending
    // accumulates alpha: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (m.Blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WorldPass::DrawItems(Camera& camera, std::vector<Item>& items, bool blended) {
    const GlProgram* current = nullptr;
    auto& stats = camera.MutableStats();
    for (Item& item : items) {
        Renderer& r = *item.renderer;
        const bool skinned = dynamic_cast<SkinnedMeshRenderer*>(&r) != nullptr;
        // Renderers that build geometry count as textured from the start, since their picture may
        // only appear during BuildGeometry, after the program is chosen. Until then they sample
        // white.
        const bool textured = item.material->MainTexture() != nullptr || r.BuildsGeometry();
        const GlProgram& p = ProgramFor(item.material->Model(), skinned, textured);
        if (!p.Valid()) continue;
        if (&p != current) {
            p.Use();
            SetFrameUniforms(p);
            current = &p;
        }
        if (r.BuildsGeometry()) {
            // Built first: building may give the material its picture (a sprite's new texture), which must be
            // bound for this draw, not the next.
            m_geometry.Clear();
            r.BuildGeometry(camera, m_geometry);
            SetMaterialUniforms(p, *item.material, r);
            ApplyState(*item.material, blended);
            // Built geometry brings both windings where it is two-sided; culling keeps blends from doubling.
            glEnable(GL_CULL_FACE);
            DrawBuilt(camera, p);
            continue;
        }
        SetMaterialUniforms(p, *item.material, r);
        ApplyState(*item.material, blended);
        stats.triangles += DrawRendererSubmesh(r, p, item.level, item.submesh);
        ++stats.drawCalls;
    }
}

void WorldPass::UploadBuilt() {
    // The vertex array comes first because the index buffer binding belongs to it; binding the
    // index buffer under another one would change that one instead. It stays bound for the
    // caller's draw.
    glBindVertexArray(m_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    // Respecifies the whole store each time, so the driver can hand out new memory while earlier
    // draws still read the old data.
    glBufferData(GL_ARRAY_BUFFER, m_geometry.vertices.size() * sizeof(GpuVertex), m_geometry.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_dynamicIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_geometry.indices.size() * sizeof(uint32_t), m_geometry.indices.data(),
                 GL_STREAM_DRAW);
}

void WorldPass::DrawBuilt(Camera& camera, const GlProgram& program) {
    if (m_geometry.indices.empty()) return;
    UploadBuilt();
    // Built vertices are already in world space, so the model matrix left by an earlier mesh has
    // to be replaced by identity.
    program.Set("u_model", Mat4{1});
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
    auto& stats = camera.MutableStats();
    stats.triangles += static_cast<int64_t>(m_geometry.indices.size() / 3);
    ++stats.drawCalls;
}

// Draws all segments in one call, tested against depth but not writing it. It reuses m_geometry,
// whose earlier contents have already been uploaded and drawn.
void WorldPass::DrawDebugLines(Camera& camera) {
    const auto& lines = DebugLines::Current();
    if (lines.empty()) return;
    m_geometry.Clear();
    for (const DebugLines::Segment& l : lines)
        for (const Vec3& p : {l.from, l.to}) {
            GpuVertex v{};
            v.position = p;
            // Clamped before the cast, since converting an out-of-range float to a byte is
            // undefined. The fraction is dropped, so 0.5 becomes 127.
            v.color = {static_cast<uint8_t>(Clamp01(l.color.x) * 255), static_cast<uint8_t>(Clamp01(l.color.y) * 255),
                       static_cast<uint8_t>(Clamp01(l.color.z) * 255), static_cast<uint8_t>(Clamp01(l.color.w) * 255)};
            // No vertex is shared: two segments give indices 0, 1, 2, 3, which GL_LINES reads in
            // pairs.
            m_geometry.indices.push_back(static_cast<uint32_t>(m_geometry.vertices.size()));
            m_geometry.vertices.push_back(v);
        }
    const GlProgram& p = ProgramFor(ShadingModel::Unlit, false, false);
    p.Use();
    SetFrameUniforms(p);
    p.Set("u_fog", Vec4{0});  // debug lines stay readable through fog
    m_programStamp[&p] = 0;   // so the next user of this program gets the fog back
    // SetMaterialUniforms is not called here, and unlit meshes without a texture use this same
    // program, so their last colour, texture transform and cutoff would otherwise tint or cut the
    // lines.
    p.Set("u_color", Vec4{1});
    p.Set("u_uvTransform", Vec4{1, 1, 0, 0});
    p.Set("u_cutoff", 0.0f);
    p.Set("u_distanceField", 0.0f);
    p.Set("u_model", Mat4{1});
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, Texture::White()->Bind());
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    UploadBuilt();
    glDrawElements(GL_LINES, static_cast<GLsizei>(m_geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++camera.MutableStats().drawCalls;
}

void WorldPass::DrawSky(const Camera& camera) {
    if (!m_sky->Valid()) return;
    const FogSettings& fog = RenderSettings::Fog();
    // Going through Mat3 drops the translation, so the sky turns with the camera but does not
    // shift as it moves. The inverse then takes screen positions back to view directions.
    const Mat4 rotationOnly = Mat4(Mat3(camera.ViewMatrix()));
    m_sky->Use();
    m_sky->Set("u_unproject", glm::inverse(camera.ProjectionMatrix() * rotationOnly));
    m_sky->Set("u_zenith", RenderSettings::ZenithColor());
    m_sky->Set("u_horizon", fog.enabled ? fog.color : RenderSettings::HorizonColor());
    const Light* sun = RenderSettings::ActiveSun();
    m_sky->Set("u_sunDir", sun ? -Normalized(sun->Direction()) : Vec3{0, 1, 0});
    m_sky->Set("u_sunColor", sun ? sun->Color * sun->Intensity : Vec3{0});
    const auto& sky = RenderSettings::Sky();
    const auto& panorama = sky ? sky->MainTexture() : nullptr;
    m_sky->Set("u_hasPanorama", panorama ? 1.0f : 0.0f);
    m_sky->Set("u_rotation", sky ? sky->GetFloat(MaterialSlot::Rotation) * kDeg2Rad : 0.0f);
    m_sky->Set("u_panorama", kMainUnit);
    const RidgeSettings& ridge = RenderSettings::Ridge();
    // The height in degrees is passed as a sine, which compares directly with the y of a unit
    // direction: 30 degrees becomes 0.5.
    m_sky->Set("u_ridge", Vec4(ridge.color, std::sin(std::max(ridge.height, 0.0f) * kDeg2Rad)));
    // The sea is drawn out to the fog's end or the far clip; seen from above, it stops short of the horizon.
    const float reach = fog.enabled ? std::min(fog.end, camera.FarClip) : camera.FarClip;
    // The angle below the horizontal at which the sea ends: an eye 100 up with a reach of 1000
    // gives about 5.7 degrees. An eye below zero counts as zero, and the reach is at least 1.
    const float dip = std::atan2(std::max(camera.Owner().Position().y, 0.0f), std::max(reach, 1.0f));
    // The centre goes as sine and cosine and the half width as a cosine, so the span can be tested
    // with a dot product and no angle wraps round. A half width of 60 degrees becomes 0.5.
    m_sky->Set("u_ridgeSpan", Vec4(std::sin(ridge.centre * kDeg2Rad), std::cos(ridge.centre * kDeg2Rad),
                                   std::cos(std::clamp(ridge.halfWidth, 1.0f, 179.0f) * kDeg2Rad), std::sin(dip)));
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, panorama ? panorama->Bind() : Texture::White()->Bind());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// ---------------------------------------------------------------- passes over the picture

void WorldPass::RunPasses(Camera& camera, RenderTexture& picture, uint32_t target, const Vec4& rect) {
    const bool smooth = RenderSettings::Quality().edgeSmoothing && !camera.TargetTexture;
    // A copy, so a BeforePass that changes the camera's list does not disturb the count and
    // indices used here.
    const std::vector<FullScreenPass*> passes = camera.Passes();
    // Two passes and smoothing make three steps: picture to m_pingPong, m_pingPong back to
    // picture, picture to the target.
    const int steps = static_cast<int>(passes.size()) + (smooth ? 1 : 0);
    const Vec2i size{picture.Width(), picture.Height()};
    if (!m_pingPong) m_pingPong = RenderTexture::Create("camera pass", size.x, size.y, false);
    m_pingPong->Resize(size.x, size.y);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_emptyVao);
    RenderTexture* source = &picture;
    // Runs at least once: with no steps, the single round uses m_copy, so the picture still
    // reaches the target.
    for (int step = 0; step < std::max(steps, 1); ++step) {
        const bool last = step >= steps - 1;
        // Reading a texture while drawing into it is undefined, so the two pictures swap roles.
        // Overwriting the first is fine once the step before has read it.
        RenderTexture* next = source == &picture ? m_pingPong.get() : &picture;
        const Vec4 r = last ? rect : Vec4{0, 0, float(size.x), float(size.y)};
        glBindFramebuffer(GL_FRAMEBUFFER, last ? target : next->Framebuffer());
        glViewport(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
        glScissor(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));

        const GlProgram* program = m_copy.get();
        FullScreenPass* pass = step < static_cast<int>(passes.size()) ? passes[step] : nullptr;
        Material* material = pass ? pass->PassMaterial.get() : nullptr;
        if (pass) {
            // Called before the material's values are read below, so what it sets there takes
            // effect in this same step.
            pass->BeforePass(size);
            if (material && material->CustomShader)
                if (const GlProgram* custom = CustomProgram(*material->CustomShader)) program = custom;
        } else if (steps > 0) {
            program = m_smooth.get();
        }
        program->Use();
        program->Set("_MainTex", kMainUnit);
        program->Set("u_texel", Vec2{1.0f / size.x, 1.0f / size.y});
        program->Set("u_origin", Vec2{r.x, r.y});
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, source->Bind());
        // Only a pass whose custom program is in use gets here. One without a shader, or with a
        // failed one, stays a plain copy and the chain goes on.
        if (material && program != m_copy.get()) {
            int unit = kFirstCustomUnit;
            for (const auto& [name, value] : material->Floats()) program->Set(name, value);
            for (const auto& [name, value] : material->Vectors()) program->Set(name, value);
            for (const auto& [name, texture] : material->Textures()) {
                // The main texture is skipped because _MainTex already holds the previous step's
                // result. The others take units 5, 6 and so on in turn.
                if (name == MaterialSlot::MainTexture) continue;
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, texture->Bind());
                program->Set(name, unit++);
            }
            glActiveTexture(GL_TEXTURE0);
        }
        glDrawArrays(GL_TRIANGLES, 0, 3);
        source = next;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
