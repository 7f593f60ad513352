#pragma once
// Inside the navigation service: a loaded mesh on its tile cache, and what the immediate and the sliced path
// queries share. Only the service's own sources include this.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <string>

#include "engine/navigation/nav_codec.h"
#include "engine/navigation/nav_system.h"

namespace engine::nav {

inline constexpr int kMaxPathPolys = 4096;
inline constexpr int kQueryNodes = 32768;  ///< enough for a path across a 1 km city

/// Poly flags are the area's mask bit, so a query's area mask is its include flags.
struct AreaFlags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

dtQueryFilter MakeFilter(const NavQueryFilter& f);
inline Vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace engine::nav

namespace engine {

struct NavigationSystem::Instance {
    NavDataHandle handle = 0;
    NavMeshDataRef data;
    nav::TileCodec codec;
    nav::AreaFlags flags;
    dtTileCacheAlloc alloc;
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;

    ~Instance() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        dtFreeTileCache(cache);
    }
    bool Overlaps(const Vec3& lo, const Vec3& hi) const {
        Vec3 a = data->BoundsMin(), b = data->BoundsMax();
        return lo.x <= b.x && hi.x >= a.x && lo.z <= b.z && hi.z >= a.z && lo.y <= b.y && hi.y >= a.y;
    }
    bool Load(std::string& error);
};

/// Where a path starts and ends on one mesh: what both kinds of search need before they run.
struct NavigationSystem::PathEnds {
    Instance* instance = nullptr;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start{0}, end{0};
    dtQueryFilter filter;
};

/// A plan asked of the service and searched a slice a frame; its ends are found again when a change of the
/// mesh broke the search.
struct NavigationSystem::PathRequest {
    NavPathTicket ticket = 0;
    Vec3 from{0}, to{0};
    NavQueryFilter query;
    PathEnds ends;  ///< no instance while they are to be found again
    bool searching = false;
    int restarts = 0;
    NavPathRequestState state = NavPathRequestState::Pending;
    NavPath path;
};

}  // namespace engine
