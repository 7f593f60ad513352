/*
 * Groups a mesh's triangles by finish and pairs each group with a shared material. BuildModel gets
 * the engine data and the finish list from ToFinishedMeshData, then asks MaterialFor for one
 * material per finish in the same order. KeyOf serves both as the sort order of the groups and as
 * the key of the material cache.
 */
#include "content/kit/model.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "fmt/core.h"

namespace Content::Kit {

namespace {

// Glowing parts are lit by their own colour, so they split by colour too; others only by gloss.
Paint FinishOf(const Paint& p) { return p.glow > 0 ? p : Paint{engine::Vec3{1}, p.gloss, 0}; }
// Glow leads, so a glossy part without glow still sorts before a matte glowing one.
std::tuple<float, float, float, float, float> KeyOf(const Paint& f) {
    return {f.glow, f.gloss, f.rgb.x, f.rgb.y, f.rgb.z};
}

}  // namespace

engine::MeshData ToFinishedMeshData(const Mesh& mesh, std::string name, bool skinned, std::vector<Paint>& finishes) {
    std::vector<std::pair<Paint, Mesh>> groups;
    for (size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
        Paint f = FinishOf(mesh.corners[i].paint);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == f; });
        if (it == groups.end()) it = groups.insert(groups.end(), {f, Mesh{}});
        it->second.Triangle(mesh.corners[i], mesh.corners[i + 1], mesh.corners[i + 2]);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return KeyOf(a.first) < KeyOf(b.first); });
    Mesh ordered;
    std::vector<engine::SubMesh> submeshes;
    finishes.clear();
    for (const auto& [finish, part] : groups) {
        // Start and count are in corners and must be taken before the append: groups of 6 and 3
        // corners give {0, 6} and {6, 3}.
        submeshes.push_back({uint32_t(ordered.corners.size()), uint32_t(part.corners.size())});
        ordered.Append(part);
        finishes.push_back(finish);
    }
    engine::MeshData data = ToMeshData(ordered, std::move(name), skinned);
    data.submeshes = std::move(submeshes);  // welding keeps the corner order, so index runs match the groups
    return data;
}

std::shared_ptr<engine::Material> MaterialFor(const Paint& finish) {
    static std::mutex guard;
    static std::map<std::tuple<float, float, float, float, float>, std::shared_ptr<engine::Material>> shared;
    // Held through creation, so two threads asking for a new finish get one material.
    std::lock_guard lock(guard);
    auto& m = shared[KeyOf(finish)];
    if (!m) {
        m = engine::Material::Create(fmt::format("kit gloss {:.2f} glow {:.2f}", finish.gloss, finish.glow));
        if (finish.gloss > 0) m->SetFloat(engine::MaterialSlot::Gloss, finish.gloss * kGlossToMaterial);
        if (finish.glow > 0)
            m->SetVector(engine::MaterialSlot::Emission, engine::Vec4{finish.rgb * finish.glow * kGlowToEmission, 0});
    }
    return m;
}

Model BuildModel(const Mesh& mesh, std::string name) {
    std::vector<Paint> finishes;
    // This call fills finishes, so the loop over them has to come after it.
    Model model{engine::Mesh::Create(ToFinishedMeshData(mesh, std::move(name), false, finishes)), {}};
    for (const Paint& f : finishes) model.materials.push_back(MaterialFor(f));
    return model;
}

}  // namespace Content::Kit
