#pragma once
// A mesh on the CPU side: what the content kit builds, the renderer uploads and mesh colliders read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

using BoneIndices = glm::u8vec4;

/// A run of the index list drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;       ///< empty, or one per position
    std::vector<Vec4> colors;        ///< linear RGBA; the alpha channel carries baked occlusion where a shader wants it
    std::vector<Vec2> uvs;           ///< empty, or one per position
    std::vector<BoneIndices> bones;  ///< empty for rigid meshes
    std::vector<Vec4> weights;       ///< one per position when bones is not empty
    std::vector<uint32_t> indices;   ///< triangles, clockwise seen from the front (left-handed)
    std::vector<SubMesh> submeshes;  ///< empty: one submesh of all indices
    std::vector<Mat4>
        bindPoses;  ///< per bone: mesh space to bone space at rest; empty takes the bones' pose when bound

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    bool Skinned() const { return !bones.empty(); }
    bool Empty() const { return indices.empty(); }
};

}  // namespace engine
