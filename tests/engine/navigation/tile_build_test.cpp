// A loaded mesh's tiles are built side by side; they must come out as the tile cache builds them one by one,
// byte for byte and with the same references, or paths and carving would differ from run to run.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/navigation/nav_codec.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_tiles.h"

using namespace engine;

namespace {

// Connects the tile cache to the engine's own packing. A negative size from Pack or Unpack means
// failure; it is still written to outSize, so only the status tells whether the size can be used.
struct Codec final : dtTileCacheCompressor {
    int maxCompressedSize(const int size) override { return nav::PackedBound(size); }
    dtStatus compress(const unsigned char* in, const int size, unsigned char* out, const int capacity,
                      int* outSize) override {
        *outSize = nav::Pack(in, size, out, capacity);
        return *outSize < 0 ? DT_FAILURE : DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* in, const int size, unsigned char* out, const int capacity,
                        int* outSize) override {
        *outSize = nav::Unpack(in, size, out, capacity);
        return *outSize < 0 ? DT_FAILURE : DT_SUCCESS;
    }
};

/// Marks every polygon with its area as its flag, so the process shows in the bytes.
struct Flags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        // Adding 1 keeps the flag of area 0 from being 0, which Detour's default query filter
        // would never match; area 5 becomes 6.
        for (int i = 0; i < params->polyCount; ++i) flags[i] = static_cast<unsigned short>(1 + areas[i]);
    }
};

// Each call adds four vertices of its own, so quads at different heights share none and can lie
// above one another as separate surfaces.
void AddQuad(MeshData& mesh, float x0, float z0, float x1, float z1, float y) {
    auto base = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

/// A tile cache and an empty mesh for `data`, as a load sets them up.
struct Loaded {
    // The cache keeps pointers to the codec, flags and allocator given to init. They are declared
    // before it so that they are destroyed after it, and moving a Loaded would leave those
    // pointers behind.
    Codec codec;
    Flags flags;
    dtTileCacheAlloc alloc;
    // Detour allocates these objects with its own allocator, so they need its matching free
    // functions and not delete.
    std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> cache{dtAllocTileCache(), dtFreeTileCache};
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{dtAllocNavMesh(), dtFreeNavMesh};

    explicit Loaded(const NavMeshData& data) {
        const auto& p = data.GetParams();
        dtTileCacheParams tc{};
        const Vec3 origin = data.BoundsMin();
        // Copies three floats starting at x, which relies on Vec3 holding x, y and z next to each
        // other.
        std::memcpy(tc.orig, &origin.x, sizeof(tc.orig));
        tc.cs = p.cellSize;
        tc.ch = p.cellHeight;
        tc.width = tc.height = p.tileSize;
        tc.walkableHeight = p.walkableHeight;
        tc.walkableRadius = p.walkableRadius;
        tc.walkableClimb = p.walkableClimb;
        tc.maxSimplificationError = p.maxEdgeError;
        tc.maxTiles = 1024;
        tc.maxObstacles = 16;
        EXPECT_TRUE(dtStatusSucceed(cache->init(&tc, &alloc, &codec, &flags)));
        dtNavMeshParams np{};
        std::memcpy(np.orig, tc.orig, sizeof(np.orig));
        // Tile size is counted in cells in the cache but in world units in the mesh, hence the
        // product. If the two disagreed, tiles would be placed wrongly.
        np.tileWidth = np.tileHeight = p.tileSize * p.cellSize;
        // With 32-bit references, 1024 tiles take 10 bits and 4096 polygons 12, leaving 10 for the
        // salt. That is the least Detour's init accepts, so neither limit can be raised alone.
        np.maxTiles = 1024;
        np.maxPolys = 1 << 12;
        EXPECT_TRUE(dtStatusSucceed(mesh->init(&np)));
        for (const auto& layer : data.Layers()) {
            // The cache takes over the buffer through the free-data flag and releases it with
            // dtFree, so it must come from dtAlloc. A copy also lets two Loaded objects be filled
            // from the same data.
            auto* bytes = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.data.size()), DT_ALLOC_PERM));
            std::memcpy(bytes, layer.data.data(), layer.data.size());
            EXPECT_TRUE(dtStatusSucceed(
                cache->addTile(bytes, static_cast<int>(layer.data.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr)));
        }
    }
};

TEST(TileBuild, TilesBuiltSideBySideEqualTheCachesOwnBuildByteForByte) {
    // Ground across several tiles with a deck above part of it: tiles of one layer and of two.
    MeshData ground;
    AddQuad(ground, -30, -30, 30, 30, 0);
    AddQuad(ground, -10, -25, 12, 25, 3);
    NavBakeSettings settings;
    settings.tileSize = 24;
    std::string error;
    auto data = NavMeshData::Bake({NavBakeSource(ground)}, settings, &error);
    ASSERT_TRUE(data) << error;
    const auto& p = data->GetParams();
    // These two checks make sure the scene is worth comparing: several tiles, and at least one
    // with more than a single layer.
    ASSERT_GT(p.tilesX * p.tilesZ, 4);
    ASSERT_GT(data->LayerCount(), p.tilesX * p.tilesZ) << "some tiles hold the deck as a second layer";

    Loaded one(*data), sideBySide(*data);
    // A tile's reference includes the slot it was given, and slots follow the order of adding. The
    // build of all tiles must therefore add them in this same order, whatever order it finishes
    // them in.
    for (int z = 0; z < p.tilesZ; ++z)
        for (int x = 0; x < p.tilesX; ++x) one.cache->buildNavMeshTilesAt(x, z, one.mesh.get());
    ASSERT_TRUE(nav::BuildAllTiles(*sideBySide.cache, *sideBySide.mesh, sideBySide.codec, sideBySide.flags, p.tilesX,
                                   p.tilesZ, 4));

    const dtNavMesh& a = *one.mesh;
    const dtNavMesh& b = *sideBySide.mesh;
    int tiles = 0;
    for (int i = 0; i < a.getMaxTiles(); ++i) {
        const dtMeshTile* ta = a.getTile(i);
        const dtMeshTile* tb = b.getTile(i);
        // Slots are compared by index, so a tile that landed in another slot fails here even if
        // its bytes are right.
        ASSERT_EQ(ta->header != nullptr, tb->header != nullptr) << "tile " << i;
        if (!ta->header) continue;
        ++tiles;
        EXPECT_EQ(a.getTileRef(ta), b.getTileRef(tb));
        // The sizes must match first, because memcmp reads that many bytes from both tiles.
        ASSERT_EQ(ta->dataSize, tb->dataSize) << "tile " << i;
        EXPECT_EQ(std::memcmp(ta->data, tb->data, static_cast<size_t>(ta->dataSize)), 0) << "tile " << i;
    }
    // Without this, two empty meshes would pass, since the loop would skip every slot.
    EXPECT_GE(tiles, data->LayerCount());
}

TEST(TileBuild, ADamagedLayerFailsTheBuild) {
    MeshData ground;
    AddQuad(ground, -10, -10, 10, 10, 0);
    auto data = NavMeshData::Bake({NavBakeSource(ground)}, NavBakeSettings{});
    ASSERT_TRUE(data);
    Loaded loaded(*data);
    // Cut the packed bytes to one behind the header: the layer no longer unpacks.
    auto* tile = const_cast<dtCompressedTile*>(loaded.cache->getTile(0));
    ASSERT_TRUE(tile->header);
    // dataSize counts the header, rounded up to 4 bytes, together with the packed grid, so adding
    // 1 leaves a single packed byte.
    tile->dataSize = dtAlign4(sizeof(dtTileCacheLayerHeader)) + 1;
    // One layer that cannot be unpacked must make the whole build report failure, and not leave a
    // quiet hole in the mesh.
    EXPECT_FALSE(nav::BuildAllTiles(*loaded.cache, *loaded.mesh, loaded.codec, loaded.flags, data->GetParams().tilesX,
                                    data->GetParams().tilesZ, 2));
}

}  // namespace
