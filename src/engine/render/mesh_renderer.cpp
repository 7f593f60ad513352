#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/drawn_move.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A disabled renderer leaves a hole that the next look at the list closes up, in order: a junction's lamps go
/// out all at once, and closing each gap at once moved the whole list once for every lamp.
struct RendererList {
    std::vector<Renderer*> renderers;
    size_t holes = 0;
};

RendererList& Registry() {
    static RendererList list;
    return list;
}

const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Registry() = {}; });
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- renderer

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return m_materials.empty() ? none : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty())
        m_materials.push_back(std::move(material));
    else
        m_materials.front() = std::move(material);
}

Material* Renderer::MaterialFor(int submesh) const {
    if (m_materials.empty()) return nullptr;
    return m_materials[std::min<size_t>(std::max(submesh, 0), m_materials.size() - 1)].get();
}

const std::vector<Renderer*>& Renderer::All() {
    RendererList& list = Registry();
    if (list.holes > 0) {
        std::erase(list.renderers, nullptr);
        for (size_t i = 0; i < list.renderers.size(); ++i) list.renderers[i]->m_registered = i;
        list.holes = 0;
    }
    return list.renderers;
}

void Renderer::OnEnable() {
    RendererList& list = Registry();
    m_registered = list.renderers.size();
    list.renderers.push_back(this);
}

void Renderer::OnDisable() {
    RendererList& list = Registry();
    if (m_registered < list.renderers.size() && list.renderers[m_registered] == this) {
        list.renderers[m_registered] = nullptr;
        ++list.holes;
    }
}

// ---------------------------------------------------------------- mesh renderer

MeshRenderer::MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material)
    : m_mesh(std::move(mesh)) {
    m_materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<Material>> materials)
    : m_mesh(std::move(mesh)) {
    m_materials = std::move(materials);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_mesh) return {};
    return m_mesh->LocalBounds().Transformed(Owner().LocalToWorld());
}

// ---------------------------------------------------------------- skinned mesh renderer

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                                         std::vector<Ref<SceneObject>> bones)
    : m_mesh(std::move(mesh)), m_bones(std::move(bones)) {
    m_materials.push_back(std::move(material));
    if (m_bones.size() > kMaxBones)
        Log::Error("skinned mesh with {} bones; only {} are used", m_bones.size(), kMaxBones);
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_bindPoses.clear();
}

void SkinnedMeshRenderer::CaptureBindPoses() {
    if (m_mesh && m_mesh->Data().bindPoses.size() >= m_bones.size()) {
        m_bindPoses = m_mesh->Data().bindPoses;
        return;
    }
    // No authored rest pose: the bones as they stand now are the rest pose, in the renderer's space.
    const Mat4 rootToWorld = Owner().LocalToWorld();
    m_bindPoses.clear();
    for (const auto& bone : m_bones)
        m_bindPoses.push_back(bone ? glm::inverse(bone->LocalToWorld()) * rootToWorld : Mat4{1});
}

const std::vector<Mat4>& SkinnedMeshRenderer::SkinMatrices() {
    if (m_bindPoses.size() != m_bones.size()) CaptureBindPoses();
    // Relative to the root as drawn, to each bone as drawn: a ragdoll's bones with bodies of their own glide
    // between physics steps like any other body, and bones carried by the root cancel its ease.
    const Mat4 worldToRoot = glm::inverse(DrawnLocalToWorld(Owner()));
    const size_t count = std::min<size_t>(m_bones.size(), kMaxBones);
    m_skin.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const SceneObject* bone = m_bones[i].TryGet();
        m_skin[i] = bone ? worldToRoot * DrawnLocalToWorld(*bone) * m_bindPoses[i] : Mat4{1};
    }
    return m_skin;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds b;
    for (const auto& bone : m_bones)
        if (const SceneObject* o = bone.TryGet()) b.Encapsulate(o->Position());
    if (b.Empty()) {
        if (!m_mesh) return {};
        return m_mesh->LocalBounds().Transformed(Owner().LocalToWorld());
    }
    b.extents += Vec3{BoundsMargin};
    return b;
}

}  // namespace engine
