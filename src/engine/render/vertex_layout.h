#pragma once
// The vertex formats meshes are uploaded in, and the attribute slots the shaders read.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;  ///< colour and, in alpha, baked occlusion
    Vec2 uv;
    glm::u8vec4 bones{0};
    glm::u8vec4 weights{0};
};

/// A rigid mesh's corner: no bones, and the normal in bytes, at 28 bytes to GpuVertex's 44. The city is a million.
struct RigidVertex {
    Vec3 position;
    glm::i8vec4 normal;  ///< xyz of the unit normal times 127
    glm::u8vec4 color;
    Vec2 uv;
};

/// Triangles rebuilt for each picture (particles, lines, trails, sprites), in world space.
struct DynamicGeometry {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// A quad of four corners in order round its edge.
    void AddQuad(const GpuVertex& a, const GpuVertex& b, const GpuVertex& c, const GpuVertex& d);
};

namespace Attribute {
inline constexpr uint32_t Position = 0, Normal = 1, Color = 2, Uv = 3, Bones = 4, Weights = 5;
}

/// Points the bound vertex array's attributes at GpuVertex fields of the bound array buffer.
void BindVertexLayout();
/// The same for RigidVertex fields; the bones read as the first, wholly.
void BindRigidVertexLayout();

}  // namespace engine
