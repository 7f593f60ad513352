#pragma once
// The kit's working mesh: a soup of triangles whose corners carry paint, occlusion and two bone weights.
// Builders append to it; ToMeshData welds it into the engine's indexed mesh once the model is finished.
#include <string>
#include <vector>

#include "content/kit/palette.h"
#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace Content::Kit {

/// Two bones a vertex: t is the share of b (0 rides a alone).
struct Skin {
    int a = 0;
    int b = 0;
    float t = 0;
    bool operator==(const Skin&) const = default;
};

struct Vertex {
    engine::Vec3 p{0};
    engine::Vec3 n{0, 1, 0};
    Paint paint;
    float ao = 1;  ///< baked occlusion, 1 open .. 0 shut
    Skin skin;
};

/// Three corners a triangle, clockwise seen from the front (left-handed).
struct Mesh {
    std::vector<Vertex> corners;

    size_t TriangleCount() const { return corners.size() / 3; }
    bool Empty() const { return corners.empty(); }
    void Append(const Mesh& other) { corners.insert(corners.end(), other.corners.begin(), other.corners.end()); }
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c) { corners.insert(corners.end(), {a, b, c}); }
};

/// Places a part: scaled, turned, then moved.
void Transform(Mesh& mesh, const engine::Vec3& at, const engine::Quat& turn = engine::kIdentity, float scale = 1);
/// Appends a transformed copy of part.
void Add(Mesh& out, Mesh part, const engine::Vec3& at = engine::Vec3{0}, const engine::Quat& turn = engine::kIdentity,
         float scale = 1);
/// Every corner bound to one bone.
void Bind(Mesh& mesh, int bone);

/// Welds equal corners into an indexed mesh. Colours are linear RGB with occlusion in alpha. Bones are written when
/// skinned is true (two per vertex).
engine::MeshData ToMeshData(const Mesh& mesh, std::string name, bool skinned = false);

/// The parts of a mesh that share one finish (gloss and glow), for a renderer with a material per finish.
struct FinishedPart {
    float gloss = 0;
    float glow = 0;
    Mesh mesh;
};
std::vector<FinishedPart> SplitByFinish(const Mesh& mesh);

}  // namespace Content::Kit
