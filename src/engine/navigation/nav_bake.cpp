// Baking: triangle soups become compressed tile-cache layers, tile by tile, side by side on a few threads.
#include <DetourCommon.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/navigation/nav_codec.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

namespace {
constexpr uint32_t kFileMagic = 0x4D4E5753;  // "SWNM"
// Must change whenever the layout written by Serialize changes, the fields of Params included,
// because Deserialize copies raw bytes and accepts just this number.
constexpr uint32_t kFileVersion = 1;
constexpr int kBorderPadding = 3;  ///< cells beyond the erosion radius, so tiles join without seams

/// All source triangles in world space, with their Recast area ids.
struct Soup {
    // x, y, z in a row for each vertex, so vertex i starts at i * 3.
    std::vector<float> verts;
    // Three vertex numbers per triangle, counted over the whole soup and not per mesh.
    std::vector<int> tris;
    std::vector<uint8_t> areas;
    // Starts inside out, so the first vertex sets both corners.
    Vec3 min{1e30f}, max{-1e30f};
};

// Appends the sources one after another, moved to world space, and stops at the first inconsistent
// mesh with the reason in error. Sources without a mesh are skipped; if that leaves no triangles,
// the call fails too.
bool Gather(const std::vector<NavBakeSource>& sources, float maxSlope, Soup& soup, std::string& error) {
    // A slope test by cosine: with maxSlope 45 a unit normal needs y >= 0.707.
    const float minUp = std::cos(maxSlope * kDeg2Rad);
    for (const auto& src : sources) {
        if (!src.mesh) continue;
        const MeshData& m = *src.mesh;
        if (!src.triangleAreas.empty() && src.triangleAreas.size() != m.TriangleCount()) {
            error = "the mesh '" + m.name + "' has " + std::to_string(src.triangleAreas.size()) +
                    " triangle areas for " + std::to_string(m.TriangleCount()) + " triangles";
            return false;
        }
        // Mesh indices start at 0 for each source, so they are shifted by the vertices already
        // gathered: with 100 in the soup, index 2 becomes 102.
        const int base = static_cast<int>(soup.verts.size() / 3);
        for (const Vec3& p : m.positions) {
            Vec3 w = Vec3(src.transform * Vec4(p, 1));
            soup.verts.insert(soup.verts.end(), {w.x, w.y, w.z});
            soup.min = glm::min(soup.min, w);
            soup.max = glm::max(soup.max, w);
        }
        for (size_t t = 0; t < m.TriangleCount(); ++t) {
            uint32_t i0 = m.indices[t * 3], i1 = m.indices[t * 3 + 1], i2 = m.indices[t * 3 + 2];
            // Must come before the positions are read below, since the indices are taken from the
            // mesh as they are.
            if (i0 >= m.VertexCount() || i1 >= m.VertexCount() || i2 >= m.VertexCount()) {
                error = "the mesh '" + m.name + "' has an index past its vertices";
                return false;
            }
            int area = src.triangleAreas.empty() ? src.area : src.triangleAreas[t];
            Vec3 a = m.positions[i0], b = m.positions[i1], c = m.positions[i2];
            Vec3 wa = Vec3(src.transform * Vec4(a, 1)), wb = Vec3(src.transform * Vec4(b, 1)),
                 wc = Vec3(src.transform * Vec4(c, 1));
            // Clockwise seen from the front gives the front normal with this cross product.
            Vec3 n = glm::cross(wb - wa, wc - wa);
            float len = glm::length(n);
            // Triangles that fail this test stay in the soup: steep walls and degenerate faces
            // still block, they just carry no walkable area. The range check on area also keeps
            // the id below within what was declared for areas.
            bool walkable =
                len > 0 && n.y / len >= minUp && area != kNavNotWalkableArea && area >= 0 && area < kNavAreaCount;
            soup.tris.insert(soup.tris.end(),
                             {base + static_cast<int>(i0), base + static_cast<int>(i1), base + static_cast<int>(i2)});
            // Recast ids are our areas plus one; 0 is solid but not walkable.
            soup.areas.push_back(walkable ? static_cast<uint8_t>(area + 1) : RC_NULL_AREA);
        }
    }
    if (soup.tris.empty()) {
        error = "there are no triangles to bake";
        return false;
    }
    return true;
}

// One tile's work order. It owns neither the soup nor the triangle list, so both must outlive the
// call to BakeTile.
struct TileJob {
    rcConfig cfg;
    int tx, tz;
    const Soup* soup;
    // Triangle numbers into the soup, not vertex indices.
    const std::vector<int>* triangles;
};

// Turns the triangles of one tile into compressed layers: voxelise, filter, erode by the agent's
// radius, split into layers, compress. It reads shared data and writes just its own result, so
// workers can run it side by side. When a Recast step fails the list comes back empty, which Bake
// treats like a tile with nothing to walk on.
std::vector<NavMeshData::Layer> BakeTile(const TileJob& job) {
    std::vector<NavMeshData::Layer> out;
    rcContext ctx(false);
    const rcConfig& cfg = job.cfg;
    const Soup& soup = *job.soup;

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = nullptr;
    rcHeightfieldLayerSet* lset = nullptr;
    // Captures the pointers by reference, so it frees whatever has been allocated by the time it
    // runs; the ones still null are ignored by Recast.
    auto cleanup = [&] {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeHeightfieldLayerSet(lset);
    };
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        cleanup();
        return out;
    }
    // Copies the tile's indices and areas but keeps the soup's vertex array whole, so the indices
    // need no renumbering.
    std::vector<int> tris;
    std::vector<uint8_t> areas;
    tris.reserve(job.triangles->size() * 3);
    for (int t : *job.triangles) {
        tris.insert(tris.end(), {soup.tris[t * 3], soup.tris[t * 3 + 1], soup.tris[t * 3 + 2]});
        areas.push_back(soup.areas[t]);
    }
    rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3), tris.data(), areas.data(),
                         static_cast<int>(areas.size()), *hf, cfg.walkableClimb);
    // The order counts. Low obstacles next to walkable ground become walkable first, so kerbs and
    // steps survive; then spans beside a drop higher than the climb are removed, and last those
    // without headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    chf = rcAllocCompactHeightfield();
    lset = rcAllocHeightfieldLayerSet();
    // Runs left to right and stops at the first failure. Erosion has to precede the layer split,
    // because the layers copy the areas as they stand then.
    if (!chf || !lset || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) {
        cleanup();
        return out;
    }
    nav::TileCodec codec;
    // A tile has several layers where walkable floors overlap, such as a bridge above a road; they
    // share tx and tz and differ in the layer index.
    for (int i = 0; i < lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = job.tx;
        // Detour's second tile coordinate runs along world z.
        header.ty = job.tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        // A layer that cannot be compressed is dropped and the others keep their index, so the
        // layer numbers of a tile may have a gap.
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            continue;
        out.push_back({job.tx, job.tz, i, std::vector<uint8_t>(data, data + size)});
        // The buffer was allocated by Detour and must go back through dtFree; the layer above
        // holds its own copy.
        dtFree(data);
    }
    cleanup();
    return out;
}

// Appends the raw bytes of v, so T must be trivially copyable and the file follows this machine's
// byte order and struct padding.
template <class T>
void Put(std::vector<uint8_t>& out, const T& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
}

// Counterpart of Put. On too few bytes it returns false and leaves both at and v untouched, so
// reads can be chained with ||.
template <class T>
bool Take(const std::vector<uint8_t>& in, size_t& at, T& v) {
    if (at + sizeof(T) > in.size()) return false;
    std::memcpy(&v, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}
}  // namespace

// Counts whole tiles, so x and z can lie beyond the bounds given to Bake: 33 m of ground with 16 m
// tiles ends at 48 m.
Vec3 NavMeshData::BoundsMax() const {
    float tile = m_params.tileSize * m_params.cellSize;
    return {m_origin.x + m_params.tilesX * tile, m_params.heightMax, m_origin.z + m_params.tilesZ * tile};
}

// Bakes in four stages: gather the sources into one soup, derive the grid from the agent and the
// settings, sort the triangles into tiles, and let workers bake the tiles before their layers are
// collected. On failure it returns null and fills error when one was passed; report is written on
// success and left alone otherwise.
std::shared_ptr<NavMeshData> NavMeshData::Bake(const std::vector<NavBakeSource>& sources,
                                               const NavBakeSettings& settings, std::string* error,
                                               NavBakeReport* report) {
    const auto started = std::chrono::steady_clock::now();
    std::string why;
    auto fail = [&](std::string message) -> std::shared_ptr<NavMeshData> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    const NavAgentType* agent = NavAgentTypes::Find(settings.agentTypeID);
    if (!agent) return fail("there is no agent type " + std::to_string(settings.agentTypeID));
    // The upper limit also keeps the layer's width and height within the single bytes of the tile
    // header.
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 16 || settings.tileSize > 250)
        return fail("cell sizes must be positive and tiles 16 to 250 cells");
    Soup soup;
    if (!Gather(sources, agent->maxSlope, soup, why)) return fail(why);

    Vec3 bmin = settings.boundsFromSources ? soup.min : settings.boundsMin;
    Vec3 bmax = settings.boundsFromSources ? soup.max : settings.boundsMax;
    bmin.y -= 1.0f;  // room for the voxels of the lowest floor
    // Leaves headroom above the highest floor for the agent to stand on it.
    bmax.y += agent->height;
    if (bmax.x <= bmin.x || bmax.z <= bmin.z) return fail("the bake bounds are empty");

    rcConfig base{};
    base.cs = settings.cellSize;
    base.ch = settings.cellHeight;
    base.walkableSlopeAngle = agent->maxSlope;
    // Rounding goes against the agent, so the mesh does not promise room that is not there. With
    // 0.2 m cells in height, 1.7 m of height becomes 9 cells and a 0.5 m step becomes 2; with 0.3
    // m cells across, a 0.4 m radius becomes 2.
    base.walkableHeight = static_cast<int>(std::ceil(agent->height / base.ch));
    base.walkableClimb = static_cast<int>(std::floor(agent->stepHeight / base.ch));
    base.walkableRadius = static_cast<int>(std::ceil(agent->radius / base.cs));
    base.maxEdgeLen = static_cast<int>(12.0f / base.cs);
    base.maxSimplificationError = settings.maxEdgeError;
    base.maxVertsPerPoly = 6;
    base.tileSize = settings.tileSize;
    // Erosion eats inward from the edge of the voxel grid, so a tile needs neighbouring ground at
    // least as wide as the radius. With a tile of 64 and a radius of 2 cells the border is 5 and
    // the grid 74 across.
    base.borderSize = base.walkableRadius + kBorderPadding;
    base.width = base.tileSize + base.borderSize * 2;
    base.height = base.tileSize + base.borderSize * 2;

    const float tileWorld = base.tileSize * base.cs;
    // Rounded up, so the last tile may stick out past the bounds.
    const int tilesX = static_cast<int>(std::ceil((bmax.x - bmin.x) / tileWorld));
    const int tilesZ = static_cast<int>(std::ceil((bmax.z - bmin.z) / tileWorld));
    const float pad = base.borderSize * base.cs;

    // Each tile rasterises the triangles that reach it, border included.
    std::vector<std::vector<int>> bins(static_cast<size_t>(tilesX) * tilesZ);
    const int triCount = static_cast<int>(soup.areas.size());
    for (int t = 0; t < triCount; ++t) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &soup.verts[soup.tris[t * 3 + k] * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // Widened by the border: with 16 m tiles and a 1.25 m pad, a triangle from 17 to 18 m
        // gives floor(15.75 / 16) = 0 to floor(19.25 / 16) = 1 and lands in both tiles. A triangle
        // outside the bounds ends up with an empty range and is left out.
        int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - pad - bmin.x) / tileWorld)));
        int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi[0] + pad - bmin.x) / tileWorld)));
        int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - pad - bmin.z) / tileWorld)));
        int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi[1] + pad - bmin.z) / tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) bins[static_cast<size_t>(z) * tilesX + x].push_back(t);
    }

    // Sized before the threads start and not resized while they run, so each worker can write its
    // own slot without a lock.
    std::vector<std::vector<Layer>> results(bins.size());
    std::atomic<size_t> nextTile{0};
    auto worker = [&] {
        // The atomic counter hands out each tile once, and a worker that finishes early simply
        // takes the next, which evens out heavy and light tiles.
        for (size_t i = nextTile++; i < bins.size(); i = nextTile++) {
            if (bins[i].empty()) continue;
            // Undoes z * tilesX + x from the binning: with 4 tiles across, bin 9 is x=1, z=2.
            TileJob job{base, static_cast<int>(i % tilesX), static_cast<int>(i / tilesX), &soup, &bins[i]};
            // The box includes the border on both sides and must match cfg.width and cfg.height,
            // which were computed with it.
            job.cfg.bmin[0] = bmin.x + job.tx * tileWorld - pad;
            job.cfg.bmin[1] = bmin.y;
            job.cfg.bmin[2] = bmin.z + job.tz * tileWorld - pad;
            job.cfg.bmax[0] = bmin.x + (job.tx + 1) * tileWorld + pad;
            job.cfg.bmax[1] = bmax.y;
            job.cfg.bmax[2] = bmin.z + (job.tz + 1) * tileWorld + pad;
            results[i] = BakeTile(job);
        }
    };
    const int threads = std::clamp(settings.threads, 1, 16);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works as well; with threads at 1 no other thread is
    // created.
    for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    // Joining comes before the results are read, and before bins and soup, which the workers use
    // by reference, go away.
    for (auto& t : pool) t.join();

    auto data = std::make_shared<NavMeshData>();
    data->m_agentType = settings.agentTypeID;
    data->m_origin = bmin;
    Params& p = data->m_params;
    p.cellSize = base.cs;
    p.cellHeight = base.ch;
    p.tileSize = base.tileSize;
    p.walkableHeight = agent->height;
    p.walkableRadius = agent->radius;
    p.walkableClimb = agent->stepHeight;
    p.maxEdgeError = settings.maxEdgeError;
    p.tilesX = tilesX;
    p.tilesZ = tilesZ;
    p.heightMin = bmin.y;
    p.heightMax = bmax.y;
    size_t bytes = 0;
    for (auto& tile : results)  // in tile order, whatever the threads did first
        for (auto& layer : tile) {
            // Read before the move, which empties the layer.
            bytes += layer.data.size();
            data->m_layers.push_back(std::move(layer));
        }
    if (data->m_layers.empty()) return fail("no surface is walkable for agent type '" + agent->name + "'");
    if (report) {
        report->tilesX = tilesX;
        report->tilesZ = tilesZ;
        report->layers = data->LayerCount();
        report->triangles = triCount;
        report->bytes = bytes;
        report->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    return data;
}

// Writes magic, version, agent type, origin, params and layer count, then per layer its tile,
// index, byte size and bytes. Deserialize reads the same fields in the same order and with the
// same types, so both must change together.
std::vector<uint8_t> NavMeshData::Serialize() const {
    std::vector<uint8_t> out;
    Put(out, kFileMagic);
    Put(out, kFileVersion);
    Put(out, m_agentType);
    Put(out, m_origin);
    Put(out, m_params);
    Put(out, static_cast<uint32_t>(m_layers.size()));
    for (const Layer& l : m_layers) {
        Put(out, l.tx);
        Put(out, l.tz);
        Put(out, l.index);
        Put(out, static_cast<uint32_t>(l.data.size()));
        out.insert(out.end(), l.data.begin(), l.data.end());
    }
    return out;
}

// Rebuilds what Serialize wrote, checking each read against the end of the buffer. On failure it
// returns null, and the half-filled object is released with it.
std::shared_ptr<NavMeshData> NavMeshData::Deserialize(const std::vector<uint8_t>& in, std::string* error) {
    auto fail = [&](const char* why) -> std::shared_ptr<NavMeshData> {
        if (error) *error = why;
        return nullptr;
    };
    size_t at = 0;
    uint32_t magic = 0, version = 0, count = 0;
    auto data = std::make_shared<NavMeshData>();
    if (!Take(in, at, magic) || magic != kFileMagic) return fail("not a navigation mesh");
    if (!Take(in, at, version) || version != kFileVersion) return fail("a navigation mesh of another version");
    if (!Take(in, at, data->m_agentType) || !Take(in, at, data->m_origin) || !Take(in, at, data->m_params) ||
        !Take(in, at, count))
        return fail("a truncated navigation mesh");
    const Params& p = data->m_params;
    // The tile range check below and the tile arithmetic in BoundsMax depend on these being
    // positive.
    if (p.cellSize <= 0 || p.cellHeight <= 0 || p.tileSize <= 0 || p.tilesX <= 0 || p.tilesZ <= 0)
        return fail("a navigation mesh with impossible sizes");
    // The count is not used to reserve memory, so one that is too large just runs into the end of
    // the data and fails as truncated.
    for (uint32_t i = 0; i < count; ++i) {
        Layer l;
        uint32_t size = 0;
        // The last test runs after size has been read and makes sure the layer's bytes are there
        // before they are copied.
        if (!Take(in, at, l.tx) || !Take(in, at, l.tz) || !Take(in, at, l.index) || !Take(in, at, size) ||
            at + size > in.size())
            return fail("a truncated navigation mesh");
        if (l.tx < 0 || l.tz < 0 || l.tx >= p.tilesX || l.tz >= p.tilesZ) return fail("a tile outside the mesh");
        l.data.assign(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + size));
        at += size;
        data->m_layers.push_back(std::move(l));
    }
    return data;
}

std::shared_ptr<NavMeshData> NavMeshData::ReadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    // Reads the reason into a local string, so it can be joined with the path, as in "level.nav is
    // a truncated navigation mesh", and works when error is null.
    auto data = Deserialize(bytes, &why);
    if (!data && error) *error = path + " is " + why;
    return data;
}

bool NavMeshData::WriteFile(const std::string& path, std::string* error) const {
    std::vector<uint8_t> bytes = Serialize();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that could not be opened ignores the write and stays failed, so a bad path is
    // reported here too.
    if (!out && error) *error = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace engine
