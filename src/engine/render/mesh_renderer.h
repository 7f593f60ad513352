#pragma once
// Components that draw meshes. A renderer draws its object's mesh with shared materials (one per submesh; the
// last repeats) on the object's layer. Static renderers throw their shadows into the cached map and may be merged
// into per-sector batches; moving ones are drawn into a small map of their own each frame.
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/vertex_layout.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class SceneObject;

class Renderer : public Component {
public:
    bool CastShadows = true;
    bool ReceiveShadows = true;
    bool IsStatic = false;  ///< never moves: cached shadows, sector batches
    Vec2 TextureOffset{0};  ///< added to the materials' offset for this renderer alone
    int SortingOrder = 0;   ///< among blended renderers, higher draws later
    Vec4 Tint{1};           ///< multiplies the material colour for this renderer alone

    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { m_materials = std::move(materials); }
    /// Material for a submesh: the last one repeats; null when there is none.
    Material* MaterialFor(int submesh) const;

    virtual Bounds WorldBounds() const = 0;
    /// Renderers without a mesh (particles, lines, trails, sprites, text) build world-space triangles per picture.
    virtual bool BuildsGeometry() const { return false; }
    virtual void BuildGeometry(const Camera& /*camera*/, DynamicGeometry& /*out*/) {}
    /// Frame number of the last picture that drew it, -1 when never drawn.
    int64_t LastDrawnFrame() const { return m_lastDrawn; }
    void MarkDrawn(int64_t frame) { m_lastDrawn = frame; }

    /// Enabled renderers whose objects are active, in the order they were enabled.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<Material>> m_materials;
    int64_t m_lastDrawn = -1;

private:
    size_t m_registered = 0;  ///< its place in the list of all, while enabled
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<Material>> materials);

    const std::shared_ptr<engine::Mesh>& Mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<engine::Mesh> mesh) { m_mesh = std::move(mesh); }
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<engine::Mesh> m_mesh;
};

/// A mesh bent by bones, which are scene objects. Mesh and materials can be swapped on the same bones.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int kMaxBones = 48;  ///< uniform room on small phones

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                        std::vector<Ref<SceneObject>> bones);

    const std::shared_ptr<engine::Mesh>& Mesh() const { return m_mesh; }
    /// Keeps the bones; takes bind poses from the mesh, or from the bones as they stand now.
    void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    const std::vector<Ref<SceneObject>>& Bones() const { return m_bones; }
    /// Extra room around the bones' box for the skin, metres.
    float BoundsMargin = 0.5f;

    Bounds WorldBounds() const override;
    /// Skin matrices for this frame as drawn between physics steps: bone world * bind pose, relative to the
    /// object. For the renderer; game logic reads the bones themselves.
    const std::vector<Mat4>& SkinMatrices();

private:
    void CaptureBindPoses();

    std::shared_ptr<engine::Mesh> m_mesh;
    std::vector<Ref<SceneObject>> m_bones;
    std::vector<Mat4> m_bindPoses;
    std::vector<Mat4> m_skin;
};

}  // namespace engine
