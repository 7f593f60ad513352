#pragma once
// A figure put into a scene: its skeleton of bone objects and a skinned renderer on them.
#include "content/kit/body/skeleton.h"
#include "content/kit/model.h"
#include "engine/render/mesh_renderer.h"

namespace Content::Kit {

/// The figure's skinned mesh, bone i of the rig order, with its bind poses. Built per call: share the result.
/// detail adds simplified far versions; plain simplification thins the limbs badly, so none is the default.
Model FigureModel(const Figure& figure, std::string name, const std::vector<engine::Mesh::DetailLevel>& detail = {});

struct DressedFigure {
    SkeletonObjects skeleton;
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
};
/// Adds "metarig" under root and a skinned renderer on root. With a far model (same rig), a detail switch too.
DressedFigure Dress(engine::SceneObject& root, const Figure& figure, const Model& model, const Model* far = nullptr);

}  // namespace Content::Kit
