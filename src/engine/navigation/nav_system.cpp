// Loaded meshes on Detour's tile cache: rebuilding tiles where obstacles carve, and the path queries.
#include "engine/navigation/nav_system.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_instance.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_tiles.h"
#include "engine/scene/ref_list.h"

namespace engine {

using namespace nav;

// Nearest hands polygon references out as uint32_t, and kRefBits shares out 32 bits, so a Detour
// build with 64-bit references must not compile here.
static_assert(sizeof(dtPolyRef) == sizeof(uint32_t));

namespace {
constexpr int kMaxCorners = 512;
constexpr int kMaxObstacles = 1024;
constexpr int kRefBits = 22;           ///< tile and polygon bits of a 32-bit reference
constexpr int kMaxCarveUpdates = 256;  ///< tile-cache updates per carving pass
constexpr int kMaxTileThreads = 8;     ///< threads that build a loaded mesh's tiles

// hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
// thread.
int TileThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxTileThreads); }

// The smallest number of bits that can index v things: 5 gives 3, 8 gives 3, and 1 or less gives
// 0.
int Log2Ceil(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

/// Half extents of the box in which a point counts as on the mesh for an agent.
Vec3 AgentExtents(int agentType) {
    // An unknown agent type falls back to 0.4 m radius and 1.8 m height, so the box reaches 1.3 m
    // sideways and 1.8 m up and down.
    const NavAgentType* a = NavAgentTypes::Find(agentType);
    float r = a ? a->radius : 0.4f, h = a ? a->height : 1.8f;
    return {r * 2 + 0.5f, h, r * 2 + 0.5f};
}
}  // namespace

// The tile cache calls this for a tile's polygons before they become navigation mesh data. Areas
// are stored one higher than the engine's numbers, because Detour keeps 0 for "no area": engine
// area 2 is stored as 3 and gets flag 4. Code that reads an area back must subtract one.
void nav::AreaFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = kNavWalkableArea + 1;
        int area = polyAreas[i] - 1;
        // A polygon whose flags are 0 matches no include mask, so queries pass it by.
        polyFlags[i] = area >= 0 && area < kNavAreaCount ? static_cast<unsigned short>(1u << area) : 0;
    }
}

// Costs are set at a + 1 to match the shifted areas that AreaFlags stores. The mask is cut to 16
// bits, the width of Detour's polygon flags.
dtQueryFilter nav::MakeFilter(const NavQueryFilter& f) {
    dtQueryFilter q;
    q.setIncludeFlags(static_cast<unsigned short>(f.areaMask & 0xFFFF));
    q.setExcludeFlags(0);
    for (int a = 0; a < kNavAreaCount; ++a) q.setAreaCost(a + 1, f.AreaCost(a));
    return q;
}

// One obstacle's shape with the Detour obstacles made from it, at most one per loaded mesh. The
// shape is kept so that a mesh added later can be carved too.
struct NavigationSystem::Carving {
    uint64_t id = 0;
    NavCarveShape shape;
    std::vector<std::pair<NavDataHandle, dtObstacleRef>> refs;
};

// Builds the cache, the mesh, its tiles and the query, in that order, since each needs the ones
// before it. A failure returns at once with whatever was allocated; the Instance destructor frees
// it.
bool NavigationSystem::Instance::Load(std::string& error) {
    const auto& p = data->GetParams();
    const int layers = data->LayerCount();
    const int tileBits = std::max(1, Log2Ceil(layers));
    // Leaves at least 8 bits to number the polygons of a tile, which allows up to 16384 layers.
    if (tileBits > kRefBits - 8) {
        error = "too many tiles for one mesh";
        return false;
    }
    dtTileCacheParams tc{};
    const Vec3 origin = data->BoundsMin();
    dtVcopy(tc.orig, &origin.x);
    tc.cs = p.cellSize;
    tc.ch = p.cellHeight;
    tc.width = p.tileSize;
    tc.height = p.tileSize;
    tc.walkableHeight = p.walkableHeight;
    tc.walkableRadius = p.walkableRadius;
    tc.walkableClimb = p.walkableClimb;
    tc.maxSimplificationError = p.maxEdgeError;
    tc.maxTiles = 1 << tileBits;
    tc.maxObstacles = kMaxObstacles;
    cache = dtAllocTileCache();
    // The cache keeps pointers to these three members, so an Instance must stay at its address
    // while loaded. The destructor's body frees the cache before the members themselves go.
    if (!cache || dtStatusFailed(cache->init(&tc, &alloc, &codec, &flags))) {
        error = "the tile cache did not start";
        return false;
    }
    dtNavMeshParams np{};
    dtVcopy(np.orig, tc.orig);
    np.tileWidth = p.tileSize * p.cellSize;
    np.tileHeight = p.tileSize * p.cellSize;
    np.maxTiles = 1 << tileBits;
    // Tiles and polygons share the 22 bits, and the other 10 hold the salt by which Detour spots
    // stale references. With 300 layers, 9 bits go to tiles and 13 to polygons, so a tile holds up
    // to 8192; 16 bits is the cap.
    np.maxPolys = 1 << std::min(16, kRefBits - tileBits);
    mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&np))) {
        error = "the navigation mesh did not start";
        return false;
    }
    for (const auto& layer : data->Layers()) {
        // addTile reads the header straight from the bytes, so they must be long enough to hold
        // one.
        if (layer.data.size() < sizeof(dtTileCacheLayerHeader)) {
            error = "a damaged tile";
            return false;
        }
        // On success the cache owns this copy and releases it with dtFree, so it has to come from
        // dtAlloc. When addTile fails, ownership stays here.
        auto* bytes = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.data.size()), DT_ALLOC_PERM));
        std::memcpy(bytes, layer.data.data(), layer.data.size());
        dtCompressedTileRef ref = 0;
        if (dtStatusFailed(
                cache->addTile(bytes, static_cast<int>(layer.data.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            dtFree(bytes);
            error = "a damaged tile";
            return false;
        }
    }
    if (!nav::BuildAllTiles(*cache, *mesh, codec, flags, p.tilesX, p.tilesZ, TileThreads())) {
        error = "a damaged tile";
        return false;
    }
    // Immediate queries run on this object. Sliced searches use m_sliceQuery instead, because a
    // query in between would wipe the search state they carry from frame to frame.
    query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, kQueryNodes))) {
        error = "the mesh query did not start";
        return false;
    }
    return true;
}

NavigationSystem::NavigationSystem() = default;
// The sliced query is made by the first search that needs it, so it may still be null here, which
// Detour's free function accepts.
NavigationSystem::~NavigationSystem() { dtFreeNavMeshQuery(m_sliceQuery); }

NavigationSystem& NavigationSystem::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetModule<NavigationSystem>()) return *s;
    return e.AddModule<NavigationSystem>();
}

// Never creates the service, unlike Get. Callers that withdraw or cancel something use this one,
// so teardown does not bring the service back and works without a current engine.
NavigationSystem* NavigationSystem::TryGet() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetModule<NavigationSystem>() : nullptr;
}

// ---------------------------------------------------------------- meshes

NavDataHandle NavigationSystem::AddData(NavMeshDataRef data) {
    // A handle of 0 means nothing was loaded, both here and after a failed Load.
    if (!data) return 0;
    auto inst = std::make_unique<Instance>();
    inst->data = std::move(data);
    std::string error;
    if (!inst->Load(error)) {
        Log::Error("navigation mesh not loaded: {}", error);
        return 0;
    }
    // The handle must be set before the carvings are applied, because CarveInto stores it beside
    // each obstacle reference.
    inst->handle = m_nextHandle++;
    for (auto& c : m_carvings) CarveInto(*inst, c);
    m_instances.push_back(std::move(inst));
    // Carving is merely queued so far; this rebuilds the touched tiles before the caller can query
    // the new mesh.
    UpdateCarving();
    return m_instances.back()->handle;
}

void NavigationSystem::RemoveData(NavDataHandle handle) {
    // References to the mesh go before the mesh does. Its obstacles need no removal one by one,
    // since they die with its tile cache.
    for (auto& c : m_carvings) std::erase_if(c.refs, [handle](auto& r) { return r.first == handle; });
    for (auto& r : m_requests)
        if (r.ends.instance && r.ends.instance->handle == handle) {
            // The request holds a raw pointer to the instance, and a running search still refers
            // to its mesh. Clearing both makes BeginSearch find the ends again on the meshes that
            // remain.
            r.ends.instance = nullptr;
            r.searching = false;
        }
    std::erase_if(m_instances, [handle](auto& i) { return i->handle == handle; });
}

int NavigationSystem::LoadedCount() const { return static_cast<int>(m_instances.size()); }

// ---------------------------------------------------------------- carving

void NavigationSystem::CarveInto(Instance& inst, Carving& c) {
    const NavCarveShape& s = c.shape;
    // For a box this is the half diagonal, which covers it at any yaw: half extents of 3 and 4
    // reach 5. For a cylinder it is the radius.
    float reach = s.box ? glm::length(Vec2(s.halfExtents.x, s.halfExtents.z)) : s.halfExtents.x;
    Vec3 lo = s.center - Vec3(reach, s.halfExtents.y, reach), hi = s.center + Vec3(reach, s.halfExtents.y, reach);
    if (!inst.Overlaps(lo, hi)) return;
    dtObstacleRef ref = 0;
    auto add = [&] {
        if (s.box) return inst.cache->addBoxObstacle(&s.center.x, &s.halfExtents.x, s.yawRadians, &ref);
        // Detour places a cylinder by its foot and full height: centre at 2 m and half height 1 m
        // give a foot at 1 m and a height of 2 m.
        Vec3 foot = s.center - Vec3(0, s.halfExtents.y, 0);
        return inst.cache->addObstacle(&foot.x, s.halfExtents.x, s.halfExtents.y * 2, &ref);
    };
    dtStatus st = add();
    // A full queue is worth a retry, as updating empties it. Running out of obstacle slots reports
    // another status and goes straight to the warning.
    if (dtStatusFailed(st) && dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
        // The request queue is full: let the cache catch up, then ask again.
        for (int i = 0; i < kMaxCarveUpdates; ++i) {
            bool done = false;
            inst.cache->update(0, inst.mesh, &done);
            if (done) break;
        }
        st = add();
    }
    if (dtStatusFailed(st)) {
        Log::Warning("a navigation obstacle could not carve (the mesh holds {} at most)", kMaxObstacles);
        return;
    }
    // Stored by handle rather than pointer, so Uncarve looks the mesh up afresh.
    c.refs.emplace_back(inst.handle, ref);
}

uint64_t NavigationSystem::Carve(const NavCarveShape& shape) {
    Carving c;
    c.id = m_nextCarve++;
    c.shape = shape;
    for (auto& inst : m_instances) CarveInto(*inst, c);
    // Kept even when it touched no mesh, so that AddData can apply it to one loaded later.
    m_carvings.push_back(std::move(c));
    return m_carvings.back().id;
}

void NavigationSystem::Uncarve(uint64_t id) {
    auto it = std::find_if(m_carvings.begin(), m_carvings.end(), [id](const Carving& c) { return c.id == id; });
    if (it == m_carvings.end()) return;
    // Removal is queued like adding; the tiles get their surface back in a later update.
    for (auto& [handle, ref] : it->refs)
        for (auto& inst : m_instances)
            if (inst->handle == handle) inst->cache->removeObstacle(ref);
    m_carvings.erase(it);
}

void NavigationSystem::UpdateCarving() {
    // An update rebuilds at most one tile, so a mesh gets up to 256 per call. Work beyond that
    // stays queued in the cache for the next call.
    for (auto& inst : m_instances)
        for (int i = 0; i < kMaxCarveUpdates; ++i) {
            bool done = false;
            inst->cache->update(0, inst->mesh, &done);
            if (done) break;
        }
}

// ---------------------------------------------------------------- queries

NavigationSystem::Instance* NavigationSystem::Nearest(const Vec3& point, const NavQueryFilter& filter,
                                                      const Vec3& extents, uint32_t& ref, Vec3& onMesh) {
    // Looks through all meshes of the agent type and keeps the one whose surface is closest; on a
    // tie the earlier one stays. `ref` and `onMesh` are written just when a mesh is found, so
    // callers must test the result before using them.
    dtQueryFilter q = MakeFilter(filter);
    Instance* best = nullptr;
    float bestDistance = FLT_MAX;
    for (auto& inst : m_instances) {
        if (inst->data->AgentTypeID() != filter.agentTypeID) continue;
        dtPolyRef r = 0;
        float nearest[3];
        // Detour reports success with a reference of 0 when the box holds no polygon, so both are
        // tested before `nearest` is read.
        if (dtStatusFailed(inst->query->findNearestPoly(&point.x, &extents.x, &q, &r, nearest)) || !r) continue;
        float d = Distance(point, ToVec(nearest));
        if (d < bestDistance) {
            bestDistance = d;
            best = inst.get();
            ref = r;
            onMesh = ToVec(nearest);
        }
    }
    return best;
}

bool NavigationSystem::ResolveEnds(const Vec3& from, const Vec3& to, const NavQueryFilter& filter, PathEnds& ends) {
    // Starts from a clean slate, but a false return can leave the start filled in, so `ends` may
    // be used only after true.
    ends = PathEnds{};
    if (!IsFinite(from) || !IsFinite(to)) return false;
    const Vec3 extents = AgentExtents(filter.agentTypeID);
    ends.instance = Nearest(from, filter, extents, ends.startRef, ends.start);
    if (!ends.instance) return false;
    ends.filter = MakeFilter(filter);
    float endOnMesh[3];
    // The goal is sought on the start's mesh alone, so a path never crosses from one loaded mesh
    // to another.
    if (dtStatusFailed(
            ends.instance->query->findNearestPoly(&to.x, &extents.x, &ends.filter, &ends.endRef, endOnMesh)) ||
        !ends.endRef)
        return false;
    ends.end = ToVec(endOnMesh);
    return true;
}

bool NavigationSystem::BuildPath(const PathEnds& ends, const dtPolyRef* polys, int count, NavPath& path) {
    path.Clear();
    if (count == 0) return false;
    Instance& inst = *ends.instance;
    Vec3 end = ends.end;
    // When the goal cannot be reached, Detour's search ends at the polygon it got nearest to it,
    // so a different last polygon marks a partial path.
    const bool complete = polys[count - 1] == ends.endRef;
    if (!complete) {
        // Head for the point of the last reached polygon nearest the goal.
        float closest[3];
        inst.query->closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr);
        end = ToVec(closest);
    }
    std::vector<float> corners(kMaxCorners * 3);
    std::vector<unsigned char> cornerFlags(kMaxCorners);
    std::vector<dtPolyRef> cornerPolys(kMaxCorners);
    int n = 0;
    // Area crossings add a corner wherever the area changes, so each entry in `areas` holds for
    // the whole stretch that starts at its corner.
    inst.query->findStraightPath(&ends.start.x, &end.x, polys, count, corners.data(), cornerFlags.data(),
                                 cornerPolys.data(), &n, kMaxCorners, DT_STRAIGHTPATH_AREA_CROSSINGS);
    for (int i = 0; i < n; ++i) {
        path.corners.push_back(ToVec(&corners[i * 3]));
        // Stays 0 when the lookup fails, as at the final corner, for which Detour gives no
        // polygon; that corner is then listed as walkable.
        unsigned char area = 0;
        inst.mesh->getPolyArea(cornerPolys[i], &area);
        path.areas.push_back(area > 0 ? area - 1 : kNavWalkableArea);
    }
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return !path.corners.empty();
}

bool NavigationSystem::CalculatePath(const Vec3& from, const Vec3& to, const NavQueryFilter& filter, NavPath& path) {
    // Cleared first, so a caller who gets false is not left with an older path.
    path.Clear();
    PathEnds ends;
    if (!ResolveEnds(from, to, filter, ends)) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    // Runs the whole search in this call, outside the frame budget that sliced requests share. An
    // unreachable goal still counts as success here, and BuildPath marks it partial.
    dtStatus st = ends.instance->query->findPath(ends.startRef, ends.endRef, &ends.start.x, &ends.end.x, &ends.filter,
                                                 polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(st)) return false;
    return BuildPath(ends, polys.data(), count, path);
}

bool NavigationSystem::SamplePosition(const Vec3& point, NavHit& hit, float maxDistance, const NavQueryFilter& filter) {
    hit = NavHit{};
    // Written as a negation so that a NaN distance is refused too.
    if (!IsFinite(point) || !(maxDistance > 0)) return false;
    uint32_t ref = 0;
    Vec3 onMesh;
    Instance* inst = Nearest(point, filter, Vec3(maxDistance), ref, onMesh);
    if (!inst) return false;
    float d = Distance(point, onMesh);
    // The search box reaches further at its corners than maxDistance: with 1 m, a point 0.9 m off
    // along both x and z is in the box but 1.27 m away.
    if (d > maxDistance) return false;
    unsigned char area = 0;
    inst->mesh->getPolyArea(ref, &area);
    hit.position = onMesh;
    hit.normal = Axis::Up;
    hit.distance = d;
    hit.mask = NavAreas::Mask(area - 1);
    hit.hit = true;
    return true;
}

bool NavigationSystem::Raycast(const Vec3& from, const Vec3& to, NavHit& hit, const NavQueryFilter& filter) {
    hit = NavHit{};
    if (!IsFinite(from) || !IsFinite(to)) return false;
    uint32_t ref = 0;
    Vec3 start;
    Instance* inst = Nearest(from, filter, AgentExtents(filter.agentTypeID), ref, start);
    if (!inst) {
        hit.position = from;
        hit.hit = true;  // off the mesh counts as blocked at once
        return true;
    }
    dtQueryFilter q = MakeFilter(filter);
    float t = 0, normal[3] = {0, 0, 0};
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    inst->query->raycast(ref, &start.x, &to.x, &q, &t, normal, polys.data(), &count, kMaxPathPolys);
    // Detour sets t to FLT_MAX when the ray reaches its end, and otherwise to the fraction
    // covered: 0.25 of an 8 m ray stops it after 2 m.
    const bool blocked = t <= 1.0f;
    Vec3 end = blocked ? start + (to - start) * t : to;
    if (count > 0) {
        // The ray is walked in the ground plane, so the height comes from the last polygon
        // visited. If that lookup fails, the height on the straight line stays.
        float h = end.y;
        if (dtStatusSucceed(inst->query->getPolyHeight(polys[count - 1], &end.x, &h))) end.y = h;
        unsigned char area = 0;
        inst->mesh->getPolyArea(polys[count - 1], &area);
        hit.mask = NavAreas::Mask(area - 1);
    }
    hit.position = end;
    hit.normal = ToVec(normal);
    // Measured from the start as snapped to the mesh, not from `from`, and after the height is
    // settled.
    hit.distance = Distance(start, end);
    hit.hit = blocked;
    return blocked;
}

// ---------------------------------------------------------------- agents and obstacles

void NavigationSystem::Add(NavAgent& a) { AddOnce(m_agents, a); }
// Empties the entry instead of erasing it, so an agent removed during its own tick does not shift
// the list OnStage is walking.
void NavigationSystem::Remove(NavAgent& a) { EmptyEntryOf(m_agents, a); }
void NavigationSystem::Add(NavObstacle& o) { AddOnce(m_obstacles, o); }
void NavigationSystem::Remove(NavObstacle& o) { EmptyEntryOf(m_obstacles, o); }

// The order matters: obstacles tick first and their carving is applied, so agents then move and
// plan on the mesh as it is this frame. Path requests come last, with what the frame's budget
// still holds.
void NavigationSystem::OnStage(Stage stage) {
    if (stage != Stage::Animate) return;
    const float dt = Time::DeltaTime();
    // Walks by index and reads the size each time, because a tick may add entries and move the
    // list's storage.
    for (size_t i = 0; i < m_obstacles.size(); ++i)
        if (NavObstacle* o = m_obstacles[i].TryGet()) o->Tick(dt);
    UpdateCarving();
    for (size_t i = 0; i < m_agents.size(); ++i)
        if (NavAgent* a = m_agents[i].TryGet()) {
            try {
                // An exception from one agent is reported against it, and the remaining agents
                // still get their tick.
                a->Tick(dt);
            } catch (const std::exception& ex) {
                Engine::Current().ReportException(a, ex.what());
            }
        }
    // Emptied entries are dropped once both walks are over.
    std::erase_if(m_obstacles, [](auto& r) { return !r; });
    std::erase_if(m_agents, [](auto& r) { return !r; });
    AdvanceRequests();
}

// ---------------------------------------------------------------- the facade

namespace {
// Agent type and area costs keep the filter's defaults, so the overloads taking a mask query the
// meshes of the default agent type.
NavQueryFilter MaskFilter(int areaMask) {
    NavQueryFilter f;
    f.areaMask = areaMask;
    return f;
}
}  // namespace

NavDataHandle NavMesh::AddData(NavMeshDataRef data) { return NavigationSystem::Get().AddData(std::move(data)); }
void NavMesh::RemoveData(NavDataHandle handle) {
    if (auto* s = NavigationSystem::TryGet()) s->RemoveData(handle);
}
int NavMesh::LoadedCount() {
    auto* s = NavigationSystem::TryGet();
    return s ? s->LoadedCount() : 0;
}
bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path) {
    return CalculatePath(from, to, MaskFilter(areaMask), path);
}
bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, const NavQueryFilter& filter, NavPath& path) {
    return NavigationSystem::Get().CalculatePath(from, to, filter, path);
}
bool NavMesh::SamplePosition(const Vec3& point, NavHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(point, hit, maxDistance, MaskFilter(areaMask));
}
bool NavMesh::SamplePosition(const Vec3& point, NavHit& hit, float maxDistance, const NavQueryFilter& filter) {
    return NavigationSystem::Get().SamplePosition(point, hit, maxDistance, filter);
}
bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavHit& hit, int areaMask) {
    return Raycast(from, to, hit, MaskFilter(areaMask));
}
bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavHit& hit, const NavQueryFilter& filter) {
    return NavigationSystem::Get().Raycast(from, to, hit, filter);
}
bool NavPathRequest::Start(const Vec3& from, const Vec3& to, const NavQueryFilter& filter) {
    Cancel();
    // RequestPath already searches within this frame's budget, so a short path can be ready for
    // the first Poll.
    m_ticket = NavigationSystem::Get().RequestPath(from, to, filter);
    return m_ticket != 0;
}
NavPathRequestState NavPathRequest::Poll(NavPath& path) {
    auto* s = NavigationSystem::TryGet();
    // Polling without a request counts as failed and clears the path, unlike Pending, which leaves
    // it alone.
    if (!s || !m_ticket) {
        path.Clear();
        m_ticket = 0;
        return NavPathRequestState::Failed;
    }
    const NavPathRequestState state = s->PollPath(m_ticket, path);
    // The service forgets a request once it hands over the result, so the ticket goes too; another
    // Poll then gives Failed.
    if (state != NavPathRequestState::Pending) m_ticket = 0;
    return state;
}
void NavPathRequest::Cancel() {
    // Lets the destructor and Start call this whether or not a request is in flight.
    if (!m_ticket) return;
    if (auto* s = NavigationSystem::TryGet()) s->CancelPath(m_ticket);
    m_ticket = 0;
}
void NavMesh::UpdateCarving() {
    if (auto* s = NavigationSystem::TryGet()) s->UpdateCarving();
}

}  // namespace engine
