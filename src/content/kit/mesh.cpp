/*
 * Places, joins and binds triangle soups, then turns a finished soup into indexed engine data.
 * Transform and Bind change corners in place, so they belong before ToMeshData, which copies the
 * corners out and keeps no link to the mesh. Equal corners are found there through a hash map
 * keyed on the packed vertex fields. SplitByFinish stays with soups and returns unwelded meshes.
 */
#include "content/kit/mesh.h"

#include <cstring>
#include <unordered_map>

namespace Content::Kit {

using engine::Quat;
using engine::Vec3;
using engine::Vec4;

void Transform(Mesh& mesh, const Vec3& at, const Quat& turn, float scale) {
    for (Vertex& v : mesh.corners) {
        v.p = at + turn * (v.p * scale);
        // Uniform scale does not change directions, so normals are only turned and keep their
        // length.
        v.n = turn * v.n;
    }
}

void Add(Mesh& out, Mesh part, const Vec3& at, const Quat& turn, float scale) {
    // The part came in by value, so the caller's mesh stays as it was.
    Transform(part, at, turn, scale);
    out.Append(part);
}

void Bind(Mesh& mesh, int bone) {
    for (Vertex& v : mesh.corners) v.skin = {bone, bone, 0};
}

namespace {

// The fields that make two corners one vertex, packed so that they hash and compare as bytes.
struct WeldKey {
    // Floats alone leave no padding bytes to upset the hash or memcmp. A field missing here would
    // let corners that differ only in it merge.
    float values[15];
    bool operator==(const WeldKey& o) const { return std::memcmp(values, o.values, sizeof values) == 0; }
};
struct WeldHash {
    size_t operator()(const WeldKey& k) const {
        size_t h = 1469598103934665603ull;
        const auto* bytes = reinterpret_cast<const unsigned char*>(k.values);
        for (size_t i = 0; i < sizeof k.values; i++) h = (h ^ bytes[i]) * 1099511628211ull;
        return h;
    }
};
WeldKey KeyOf(const Vertex& v) {
    // +0.0f keeps -0 and 0 one vertex.
    return {{v.p.x + 0.0f, v.p.y + 0.0f, v.p.z + 0.0f, v.n.x + 0.0f, v.n.y + 0.0f, v.n.z + 0.0f, v.paint.rgb.x,
             v.paint.rgb.y, v.paint.rgb.z, v.paint.gloss, v.paint.glow, v.ao, float(v.skin.a), float(v.skin.b),
             v.skin.t}};
}

}  // namespace

engine::MeshData ToMeshData(const Mesh& mesh, std::string name, bool skinned) {
    engine::MeshData out;
    out.name = std::move(name);
    std::unordered_map<WeldKey, uint32_t, WeldHash> seen;
    seen.reserve(mesh.corners.size());
    out.indices.reserve(mesh.corners.size());
    for (const Vertex& v : mesh.corners) {
        // The index is the vertex count before the push: corners A B C A C D give indices 0 1 2 0
        // 2 3 and four vertices.
        auto [it, fresh] = seen.try_emplace(KeyOf(v), uint32_t(out.positions.size()));
        if (fresh) {
            out.positions.push_back(v.p);
            out.normals.push_back(v.n);
            out.colors.push_back(Vec4{v.paint.rgb, v.ao});
            if (skinned) {
                // Bones 2 and 5 with t 0.25 get weights 0.75 and 0.25; at t 1 bone 5 takes all.
                bool one = v.skin.a == v.skin.b || v.skin.t <= 0;
                bool other = v.skin.t >= 1;
                int first = other ? v.skin.b : v.skin.a;
                out.bones.push_back(engine::BoneIndices(first, one || other ? first : v.skin.b, 0, 0));
                out.weights.push_back(one || other ? Vec4{1, 0, 0, 0} : Vec4{1 - v.skin.t, v.skin.t, 0, 0});
            }
        }
        out.indices.push_back(it->second);
    }
    return out;
}

std::vector<FinishedPart> SplitByFinish(const Mesh& mesh) {
    std::vector<FinishedPart> parts;
    for (size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
        // The first corner's paint decides for the whole triangle.
        const Paint& p = mesh.corners[i].paint;
        auto part = std::find_if(parts.begin(), parts.end(),
                                 [&](const FinishedPart& f) { return f.gloss == p.gloss && f.glow == p.glow; });
        if (part == parts.end()) part = parts.insert(parts.end(), FinishedPart{p.gloss, p.glow, {}});
        part->mesh.Triangle(mesh.corners[i], mesh.corners[i + 1], mesh.corners[i + 2]);
    }
    return parts;
}

}  // namespace Content::Kit
