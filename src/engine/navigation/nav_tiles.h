#pragma once
// Building a loaded mesh's tiles from its compressed layers. The tile cache builds them one by one on the calling
// thread, a third of a second for the city; the layers are independent, so they are worked side by side and only
// joined into the mesh one by one, in the cache's own order, so tile and polygon references stay the same.
// Private to this folder.
class dtTileCache;
class dtNavMesh;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine::nav {

/// Builds every tile of `cache` (tilesX by tilesZ) into `mesh` as the cache's own build would, on up to `threads`
/// threads. The cache must have no obstacles yet. False when a layer is damaged or a tile cannot be joined.
bool BuildAllTiles(const dtTileCache& cache, dtNavMesh& mesh, dtTileCacheCompressor& codec,
                   dtTileCacheMeshProcess& process, int tilesX, int tilesZ, int threads);

}  // namespace engine::nav
