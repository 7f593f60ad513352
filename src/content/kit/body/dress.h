#pragma once
// A figure put into a scene: its skeleton of bone objects and a skinned renderer on them.
#include "content/kit/body/skeleton.h"
#include "content/kit/model.h"
#include "engine/render/mesh_renderer.h"

namespace Content::Kit {

/// Far versions: half the triangles from 18 m, a quarter from 40 m (ten people are a third of a frame).
inline const std::vector<engine::Mesh::DetailLevel> kFigureDetail{{18, 0.5f}, {40, 0.25f}};

/// The figure's skinned mesh, bone i of the rig order, with its bind poses and far versions. Built per call: share
/// the result.
Model FigureModel(const Figure& figure, std::string name,
                  const std::vector<engine::Mesh::DetailLevel>& detail = kFigureDetail);

struct DressedFigure {
    SkeletonObjects skeleton;
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
};
/// Adds "metarig" under root and a skinned renderer on root.
DressedFigure Dress(engine::SceneObject& root, const Figure& figure, const Model& model);

}  // namespace Content::Kit
