#pragma once
// A kit mesh made drawable: one submesh a finish, each with a shared lit material that carries its gloss and glow.
#include <memory>
#include <string>
#include <vector>

#include "content/kit/mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Content::Kit {

struct Model {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;  ///< one a submesh
};

inline constexpr float kGlossToMaterial = 0.3f;  ///< the lit shader's gloss is stronger than a paint's
inline constexpr float kGlowToEmission = 0.9f;   ///< share of a glowing paint's colour added as light

/// The engine's mesh data with a submesh per finish (matte parts first); finishes receives each submesh's paint
/// finish (rgb is only meaningful for glowing parts).
engine::MeshData ToFinishedMeshData(const Mesh& mesh, std::string name, bool skinned, std::vector<Paint>& finishes);
/// The material for a finish, shared by every model that uses it.
std::shared_ptr<engine::Material> MaterialFor(const Paint& finish);
Model BuildModel(const Mesh& mesh, std::string name);

}  // namespace Content::Kit
