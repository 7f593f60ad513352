/*
 * Turns the city layout into a navigation mesh and a map picture on disk, and gives the running
 * program its mesh. BakeCity writes both products and then a digest of the layout; CityNavMesh
 * loads the stored mesh only when that digest matches the current layout, and otherwise bakes one
 * in memory. Both paths use the same geometry and settings, so a stored mesh and a fresh one start
 * from the same input. The loaded mesh is shared by the whole program.
 */
#include "content/city/city_bake.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/city/city_map.h"
#include "content/city/mesh_writer.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_types.h"
#include "engine/platform/png_file.h"

namespace Content::City {

namespace {

constexpr uint64_t FnvOffset = 1469598103934665603ull, FnvPrime = 1099511628211ull;

// A running hash: each byte is XORed in before the multiplication, so the order of the Add calls
// counts as much as the values. Changing either constant or the order makes the stored digests
// stale.
struct Digest {
    uint64_t Value = FnvOffset;
    void Add(const void* data, size_t bytes) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < bytes; i++) Value = (Value ^ p[i]) * FnvPrime;
    }
    // Hashes the float's bytes, with no tolerance: the smallest change in a value gives another
    // digest, and 0 and -0 differ.
    void Add(float f) { Add(&f, sizeof f); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Rect& r) { Add(r.Min.x), Add(r.Min.y), Add(r.Max.x), Add(r.Max.y); }
};

/// Bumped when the bake's own output changes for the same layout.
constexpr uint64_t BakeFormat = 1;

void AddBox(MeshWriter& w, const SolidBox& s) {
    Vec3 x = s.Rotation * Vec3(s.Half.x, 0, 0), y = s.Rotation * Vec3(0, s.Half.y, 0),
         z = s.Rotation * Vec3(0, 0, s.Half.z);
    // n reaches from the box's centre to the face, and u and v span it. Opposite faces pass u and
    // v in the same order, so n has to tell QuadFacing which way the face looks.
    auto face = [&](Vec3 n, Vec3 u, Vec3 v) {
        Vec3 c = s.Centre + n;
        w.QuadFacing(c - u - v, c - u + v, c + u + v, c + u - v, n, Vec3(1));
    };
    face(y, x, z), face(-y, x, z), face(x, y, z), face(-x, y, z), face(z, x, y), face(-z, x, y);
}

void AddSurface(MeshWriter& w, const Surface& s) {
    const Rect& r = s.Area;
    // A Rect's y is the world's z. Height is asked for at each corner, so a sloping surface
    // becomes one sloping quad.
    auto at = [&](float x, float z) { return Vec3(x, s.HeightAt({x, z}), z); };
    w.Quad(at(r.Min.x, r.Max.y), at(r.Max.x, r.Max.y), at(r.Max.x, r.Min.y), at(r.Min.x, r.Min.y), Vec3(1));
}

// False when the file is missing, empty or not hexadecimal. Callers test this before they compare,
// so their starting value of 0 is not taken for a stored digest.
bool ReadDigest(const std::filesystem::path& file, uint64_t& out) {
    std::ifstream in(file);
    return bool(in >> std::hex >> out);
}

}  // namespace

uint64_t LayoutDigest(const Layout& layout) {
    Digest d;
    // The format number goes in first, so raising it outdates stored bakes even when the layout is
    // unchanged.
    d.Add(&BakeFormat, sizeof BakeFormat);
    for (const Surface& s : layout.Ground) d.Add(s.Area), d.Add(s.Height), d.Add(s.Rise), d.Add(float(s.Kind));
    for (const Surface& s : layout.Decks) d.Add(s.Area), d.Add(s.Height), d.Add(s.Rise);
    for (const auto* solids : {&layout.Solids, &layout.PlacedSolids})
        for (const SolidBox& s : *solids) d.Add(s.Centre), d.Add(s.Half), d.Add(&s.Rotation, sizeof s.Rotation);
    // The navigation geometry does not read buildings, yet a new wall or roof colour changes the
    // digest and so renews both products.
    for (const Building& b : layout.Buildings) d.Add(b.Footprint), d.Add(b.Top), d.Add(b.Wall), d.Add(b.RoofColour);
    return d.Value;
}

NavigationGeometry BuildNavigationGeometry(const Layout& layout) {
    // Land and sea are written apart so that the land triangles come first and the sea triangles
    // form one run at the end, which is how the areas are told apart.
    MeshWriter walk, water;
    for (const Surface& s : layout.Ground) AddSurface(walk, s);
    for (const Surface& s : layout.Decks) AddSurface(walk, s);
    for (const SolidBox& s : layout.Solids) AddBox(walk, s);
    for (const SolidBox& s : layout.PlacedSolids) AddBox(walk, s);
    // The sea's surface, so swimmers and boats have a mesh marked as water.
    for (const Rect& r : layout.Water)
        water.Quad({r.Min.x, SeaLevel, r.Max.y}, {r.Max.x, SeaLevel, r.Max.y}, {r.Max.x, SeaLevel, r.Min.y},
                   {r.Min.x, SeaLevel, r.Min.y}, Vec3(1));
    NavigationGeometry out;
    out.Mesh = walk.Finish("CityNavigation");
    // Must run before the sea is appended, while the triangle count is still that of the land
    // alone.
    out.Areas.assign(out.Mesh.TriangleCount(), uint8_t(engine::kNavWalkableArea));
    engine::MeshData sea = water.Finish("Sea");
    // Taken before the sea's vertices go in. With 400 land vertices, sea index 2 becomes 402.
    uint32_t base = uint32_t(out.Mesh.positions.size());
    out.Mesh.positions.insert(out.Mesh.positions.end(), sea.positions.begin(), sea.positions.end());
    out.Mesh.normals.insert(out.Mesh.normals.end(), sea.normals.begin(), sea.normals.end());
    out.Mesh.colors.insert(out.Mesh.colors.end(), sea.colors.begin(), sea.colors.end());
    out.Mesh.uvs.insert(out.Mesh.uvs.end(), sea.uvs.begin(), sea.uvs.end());
    for (uint32_t i : sea.indices) out.Mesh.indices.push_back(base + i);
    // resize fills only the new entries: with 100 land and 20 sea triangles, 0 to 99 stay walkable
    // and 100 to 119 become water.
    out.Areas.resize(out.Mesh.TriangleCount(), uint8_t(engine::kNavWaterArea));
    return out;
}

namespace {

// The digest does not cover these settings, so a change here needs a higher BakeFormat, or stored
// meshes still count as current.
engine::NavBakeSettings CitySettings() {
    engine::NavBakeSettings settings;
    settings.cellSize = 0.4f;
    settings.boundsFromSources = false;
    settings.boundsMin = {IslandMinX - 40, SeaBedY, IslandMinZ - 40};
    settings.boundsMax = {IslandMaxX + 40, RoofLimitY, IslandMaxZ + 40};
    return settings;
}

std::shared_ptr<engine::NavMeshData> BakeNavMesh(const Layout& layout, std::string* error,
                                                 engine::NavBakeReport* report) {
    NavigationGeometry geometry = BuildNavigationGeometry(layout);
    engine::NavBakeSource source(geometry.Mesh);
    source.triangleAreas = geometry.Areas;
    return engine::NavMeshData::Bake({source}, CitySettings(), error, report);
}

}  // namespace

std::string BakedFolder() {
    std::error_code failed;
    // Linux's link to the running program. If it cannot be read, the error code is set instead of
    // an exception thrown, and the relative name is used from the working directory.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string("baked") : (exe.parent_path() / "baked").string();
}

std::shared_ptr<const engine::NavMeshData> CityNavMesh() {
    // The lambda runs once, on the first call, and C++ makes other threads wait for it. A later
    // bake on disk is not noticed until the program restarts.
    static const std::shared_ptr<const engine::NavMeshData> mesh = [] {
        const Layout& layout = CityLayout();
        const std::filesystem::path dir(BakedFolder());
        uint64_t stored = 0;
        if (ReadDigest(dir / DigestFile, stored) && stored == LayoutDigest(layout)) {
            std::ifstream in(dir / NavMeshFile, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that does not deserialize falls through to the bake below.
            if (auto loaded = engine::NavMeshData::Deserialize(bytes))
                return std::shared_ptr<const engine::NavMeshData>(loaded);
        }
        // No bake beside the program (a test, a fresh checkout): bake in memory; it takes a second or two.
        return std::shared_ptr<const engine::NavMeshData>(BakeNavMesh(layout, nullptr, nullptr));
    }();
    return mesh;
}

BakeResult BakeCity(const std::string& folder, bool force) {
    namespace fs = std::filesystem;
    const auto started = std::chrono::steady_clock::now();
    const Layout& layout = CityLayout();
    const uint64_t digest = LayoutDigest(layout);
    const fs::path dir(folder);
    uint64_t stored = 0;
    // The digest alone is not enough: deleting either product also brings on a new bake.
    if (!force && ReadDigest(dir / DigestFile, stored) && stored == digest && fs::exists(dir / NavMeshFile) &&
        fs::exists(dir / MapPictureFile))
        return {true, true, "city bake up to date"};
    std::error_code made;
    // A failure here is not reported at once; it shows when the first file cannot be written.
    fs::create_directories(dir, made);

    std::string error;
    engine::NavBakeReport report;
    auto nav = BakeNavMesh(layout, &error, &report);
    if (!nav) return {false, false, "navigation bake failed: " + error};
    {
        std::vector<uint8_t> bytes = nav->Serialize();
        std::ofstream out(dir / NavMeshFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return {false, false, "cannot write " + (dir / NavMeshFile).string()};
    }
    const Kit::Image& map = CityMap();
    if (!engine::WritePngFile((dir / MapPictureFile).string(), map.Width(), map.Height(), map.Pixels()))
        return {false, false, "cannot write " + (dir / MapPictureFile).string()};
    {
        // Written last on purpose. After a layout change, a failure above leaves the old digest in
        // place, so the next run bakes again rather than taking half-made products for current
        // ones.
        std::ofstream out(dir / DigestFile);
        out << std::hex << digest << '\n';
        if (!out) return {false, false, "cannot write " + (dir / DigestFile).string()};
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return {true, false,
            "city baked in " + std::to_string(seconds) + " s: " + std::to_string(report.triangles) +
                " navigation triangles, " + std::to_string(report.layers) + " layers"};
}

}  // namespace Content::City
