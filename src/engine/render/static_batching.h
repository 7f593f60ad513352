#pragma once
// Still meshes merged into one mesh per sector, material and layer: far fewer draws for a city of small parts,
// and each sector can carry its own far detail levels.
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer;
class SceneObject;

struct StaticBatchOptions {
    float sectorSize = 64.0f;                     ///< metres of a square sector on the ground
    std::vector<Mesh::DetailLevel> detailLevels;  ///< simplified versions of each batch, from these distances
};

/// Merges the enabled still renderers (IsStatic) below `root` whose tint and texture offset are plain. The
/// originals are switched off; the batches become children of `root`. Returns the batches made.
std::vector<MeshRenderer*> CombineStaticMeshes(SceneObject& root, const StaticBatchOptions& options = {});

}  // namespace engine
