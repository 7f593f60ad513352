/*
 * Builds Detour tile data from every compressed layer on several threads, then adds the results to
 * the nav mesh on the calling thread alone. The tiles are listed up front, and each worker claims
 * an index and writes only the result slot of that index, so the slots need no lock and the
 * joining order does not depend on timing. The compressor and the mesh process are shared by all
 * workers, so both must tolerate concurrent calls.
 */
#include "engine/navigation/nav_tiles.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace engine::nav {
namespace {

constexpr int kMaxLayersPerTile = 32;

/// One layer's finished tile: Detour's bytes, or none for a layer with nothing walkable.
struct BuiltTile {
    // Allocated by Detour. The mesh owns it once `addTile` succeeds; until then it must be
    // released with `dtFree`.
    unsigned char* data = nullptr;
    int size = 0;
    bool failed = false;
};

/// The scratch of one layer's build, freed however it ends.
struct Scratch {
    // Each layer has its own allocator, so workers share no scratch memory. It outlives the
    // destructor body, which still frees through it.
    dtTileCacheAlloc alloc;
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* polys = nullptr;
    ~Scratch() {
        dtFreeTileCacheLayer(&alloc, layer);
        dtFreeTileCacheContourSet(&alloc, contours);
        dtFreeTileCachePolyMesh(&alloc, polys);
    }
};

BuiltTile BuildLayer(const dtCompressedTile& tile, const dtTileCacheParams& p, dtTileCacheCompressor& codec,
                     dtTileCacheMeshProcess& process) {
    BuiltTile out;
    Scratch s;
    // Whole cells, rounded down: a climb of 0.5 with cells 0.2 high gives 2.
    const int climbCells = static_cast<int>(p.walkableClimb / p.ch);
    // Each step reads what the one before produced, so the order is fixed and the first failure
    // skips the rest.
    if (dtStatusFailed(dtDecompressTileCacheLayer(&s.alloc, &codec, tile.data, tile.dataSize, &s.layer)) ||
        dtStatusFailed(dtBuildTileCacheRegions(&s.alloc, *s.layer, climbCells)) ||
        !(s.contours = dtAllocTileCacheContourSet(&s.alloc)) ||
        dtStatusFailed(
            dtBuildTileCacheContours(&s.alloc, *s.layer, climbCells, p.maxSimplificationError, *s.contours)) ||
        !(s.polys = dtAllocTileCachePolyMesh(&s.alloc)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&s.alloc, *s.contours, *s.polys))) {
        out.failed = true;
        return out;
    }
    // An empty layer is a success without data, which the joining loop passes over.
    if (s.polys->npolys == 0) return out;
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = s.polys->verts;
    params.vertCount = s.polys->nverts;
    params.polys = s.polys->polys;
    params.polyAreas = s.polys->areas;
    params.polyFlags = s.polys->flags;
    params.polyCount = s.polys->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = p.walkableHeight;
    params.walkableRadius = p.walkableRadius;
    params.walkableClimb = p.walkableClimb;
    params.tileX = tile.header->tx;
    params.tileY = tile.header->ty;
    params.tileLayer = tile.header->tlayer;
    params.cs = p.cs;
    params.ch = p.ch;
    params.buildBvTree = false;
    dtVcopy(params.bmin, tile.header->bmin);
    dtVcopy(params.bmax, tile.header->bmax);
    // Must run before the tile is created, because the areas and flags it may change are copied
    // into the tile data.
    process.process(&params, s.polys->areas, s.polys->flags);
    out.failed = !dtCreateNavMeshData(&params, &out.data, &out.size);
    return out;
}

}  // namespace

bool BuildAllTiles(const dtTileCache& cache, dtNavMesh& mesh, dtTileCacheCompressor& codec,
                   dtTileCacheMeshProcess& process, int tilesX, int tilesZ, int threads) {
    std::vector<const dtCompressedTile*> order;
    dtCompressedTileRef refs[kMaxLayersPerTile];
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) {
            const int n = cache.getTilesAt(x, z, refs, kMaxLayersPerTile);
            for (int i = 0; i < n; ++i)
                if (const dtCompressedTile* t = cache.getTileByRef(refs[i])) order.push_back(t);
        }

    std::vector<BuiltTile> built(order.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < order.size(); i = next++)
            built[i] = BuildLayer(*order[i], *cache.getParams(), codec, process);
    };
    std::vector<std::thread> pool;
    // The caller is one of the workers: 8 threads for 3 layers starts 2 more, and no layers starts
    // none.
    const int workers = std::clamp(threads, 1, std::max(1, static_cast<int>(order.size())));
    for (int i = 1; i < workers; ++i) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();

    bool ok = true;
    for (BuiltTile& b : built) {
        if (b.failed) ok = false;
        if (!b.data) continue;
        // After the first failure the remaining tiles are freed instead of added, while those
        // already joined stay in the mesh.
        if (!ok || dtStatusFailed(mesh.addTile(b.data, b.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(b.data);
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine::nav
