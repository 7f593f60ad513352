/*
 * Merges the still meshes below a root into fewer, larger ones to save draw calls. Each submesh is
 * sorted into a group by floor sector, layer, material and shadow flags, and its vertices are
 * rewritten into the root's space. Afterwards the source renderers are disabled and each group
 * becomes a child object with one mesh. Sources are disabled, not removed, so their objects remain
 * in the scene.
 */
#include "engine/render/static_batching.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Holds what a single renderer can have just one value of, so submeshes may merge when all six
// fields match. Materials compare by address, not by content.
struct Key {
    int sectorX, sectorZ, layer;
    const Material* material;
    bool castShadows, receiveShadows;
    auto Tie() const { return std::tie(sectorX, sectorZ, layer, material, castShadows, receiveShadows); }
    bool operator<(const Key& o) const { return Tie() < o.Tie(); }
};

struct Group {
    std::shared_ptr<Material> material;
    MeshData data;
};

// Tint and texture offset belong to a renderer, not to its vertices, so a mesh with its own values
// would lose them in a batch and stays separate.
bool Batchable(const MeshRenderer& r) {
    return r.IsStatic && r.IsActiveAndEnabled() && r.Mesh() && !r.Mesh()->Data().Empty() &&
           r.Mesh()->Data().VertexCount() > 0 && r.Tint == Vec4{1} && r.TextureOffset == Vec2{0};
}

void AppendSubmesh(MeshData& out, const MeshData& in, const Mesh::Range& range, const Mat4& toBatch) {
    // Normals need the inverse transpose under uneven scale: stretching x by 2 turns (1, 1, 0)
    // into (0.5, 1, 0) before normalising, which still stands upright on the surface.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(toBatch)));
    // Copies just the vertices this range uses and keeps shared ones shared. If out already holds
    // 100 positions, the first new vertex gets index 100, and later uses of the same source index
    // find it here.
    std::map<uint32_t, uint32_t> remap;
    for (uint32_t i = range.first; i < range.first + range.count; ++i) {
        const uint32_t source = in.indices[i];
        auto [it, fresh] = remap.try_emplace(source, static_cast<uint32_t>(out.positions.size()));
        if (fresh) {
            out.positions.push_back(Vec3(toBatch * Vec4(in.positions[source], 1.0f)));
            // Missing attributes get defaults, so the four vertex arrays grow together and stay
            // the same length.
            out.normals.push_back(
                Normalized(normalMatrix * (source < in.normals.size() ? in.normals[source] : Vec3{0, 1, 0})));
            out.colors.push_back(source < in.colors.size() ? in.colors[source] : Vec4{1});
            out.uvs.push_back(source < in.uvs.size() ? in.uvs[source] : Vec2{0});
        }
        out.indices.push_back(it->second);
    }
}

}  // namespace

std::vector<MeshRenderer*> CombineStaticMeshes(SceneObject& root, const StaticBatchOptions& options) {
    // The lower limit of one keeps a zero or negative option from breaking the division below.
    const float sector = std::max(options.sectorSize, 1.0f);
    const Mat4 worldToRoot = root.WorldToLocal();
    std::map<Key, Group> groups;
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* r : root.GetAllInChildren<MeshRenderer>()) {
        if (!Batchable(*r)) continue;
        // The centre of the whole renderer decides its sector, so a mesh across a border is not
        // cut.
        const Vec3 c = r->WorldBounds().center;
        const Mesh& mesh = *r->Mesh();
        const Mat4 toBatch = worldToRoot * r->Owner().LocalToWorld();
        for (int s = 0; s < mesh.SubmeshCount(); ++s) {
            Material* m = r->MaterialFor(s);
            if (!m) continue;
            // Floor matters below zero: with sectors of 20, x = -5 gives -1, while a plain cast
            // would give 0 and merge it with the sector from 0 to 20.
            const Key key{static_cast<int>(std::floor(c.x / sector)),
                          static_cast<int>(std::floor(c.z / sector)),
                          r->Owner().Layer(),
                          m,
                          r->CastShadows,
                          r->ReceiveShadows};
            Group& g = groups[key];
            // The key holds a raw pointer, so the group takes shared ownership for the batch. The
            // index is capped at the last slot: submesh 3 with two materials takes slot 1.
            if (!g.material) g.material = r->SharedMaterials()[std::min<size_t>(s, r->SharedMaterials().size() - 1)];
            AppendSubmesh(g.data, mesh.Data(), mesh.IndexRange(0, s), toBatch);
        }
        merged.push_back(r);
    }
    // Disabled renderers fail Batchable, so a later call does not merge the same sources twice.
    for (MeshRenderer* r : merged) r->SetEnabled(false);

    std::vector<MeshRenderer*> batches;
    for (auto& [key, group] : groups) {
        group.data.name = "Static batch " + std::to_string(key.sectorX) + "," + std::to_string(key.sectorZ);
        // The vertices are in the root's space, so the child must keep an identity local transform
        // to appear in the right place. The name is read here before the data is moved into the
        // mesh.
        auto& object = root.AddChild(group.data.name);
        object.SetLayer(key.layer);
        auto mesh = Mesh::Create(std::move(group.data));
        if (!options.detailLevels.empty()) mesh->BuildDetailLevels(options.detailLevels);
        auto& batch = object.Add<MeshRenderer>(std::move(mesh), group.material);
        batch.IsStatic = true;
        batch.CastShadows = key.castShadows;
        batch.ReceiveShadows = key.receiveShadows;
        batches.push_back(&batch);
    }
    return batches;
}

}  // namespace engine
