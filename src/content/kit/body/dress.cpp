/*
 * Turns a figure into a skinned model, then puts such a model on a scene object. FigureModel
 * writes one bind pose per bone in rig order and Dress passes the renderer its bones in the
 * skeleton's order, so the two orders have to match or the skin deforms with the wrong joints.
 */
#include "content/kit/body/dress.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/body/detail_switch.h"

namespace Content::Kit {

Model FigureModel(const Figure& figure, std::string name, const std::vector<engine::Mesh::DetailLevel>& detail) {
    std::vector<Paint> finishes;
    engine::MeshData data = ToFinishedMeshData(figure.mesh, std::move(name), true, finishes);
    // Every bone is unturned at rest, so mesh space to bone space is a move to the joint.
    for (int i = 0; i < kBoneCount; i++)
        data.bindPoses.push_back(glm::translate(engine::Mat4{1}, -figure.joints[size_t(i)]));
    Model model{engine::Mesh::Create(std::move(data)), {}};
    if (!detail.empty()) model.mesh->BuildDetailLevels(detail);
    // Materials keep the order of finishes, which is filled together with the mesh data above.
    for (const Paint& f : finishes) model.materials.push_back(MaterialFor(f));
    return model;
}

DressedFigure Dress(engine::SceneObject& root, const Figure& figure, const Model& model, const Model* far) {
    DressedFigure out;
    out.skeleton = BuildSkeleton(root, figure);
    std::vector<engine::Ref<engine::SceneObject>> bones(out.skeleton.bones.begin(), out.skeleton.bones.end());
    out.renderer = root.Add<engine::SkinnedMeshRenderer>(model.mesh,
                                                         model.materials.empty() ? nullptr : model.materials[0], bones);
    out.renderer->SetSharedMaterials(model.materials);
    if (far && far->mesh) {
        // The switch starts as showing near, which agrees with the renderer just set up from
        // model.
        auto& swap = root.Add<FigureDetailSwitch>();
        swap.NearModel = model;
        swap.FarModel = *far;
        swap.Renderer = out.renderer;
    }
    return out;
}

}  // namespace Content::Kit
