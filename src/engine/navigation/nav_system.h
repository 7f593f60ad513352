#pragma once
// The engine service behind `NavMesh`: loaded meshes, carved obstacles and the agents it ticks once a frame.
#include <list>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"

class dtNavMeshQuery;

namespace engine {

class NavAgent;
class NavObstacle;

/// A carving shape in world space.
struct NavCarveShape {
    bool box = true;
    Vec3 center{0};
    Vec3 halfExtents{0.5f};  ///< box; a cylinder uses x as radius and y as half height
    float yawRadians = 0;
};

class NavigationSystem : public Module {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    /// The running engine's service, added on first use.
    static NavigationSystem& Get();
    static NavigationSystem* TryGet();

    NavDataHandle AddData(NavMeshDataRef data);
    void RemoveData(NavDataHandle handle);
    int LoadedCount() const;

    bool CalculatePath(const Vec3& from, const Vec3& to, const NavQueryFilter& filter, NavPath& path);
    bool SamplePosition(const Vec3& point, NavHit& hit, float maxDistance, const NavQueryFilter& filter);
    bool Raycast(const Vec3& from, const Vec3& to, NavHit& hit, const NavQueryFilter& filter);

    /// Starts a plan whose search is spread over frames, so one across the whole city never stalls a frame.
    /// 0 when it cannot start or end on a mesh, where `CalculatePath` fails at once.
    NavPathTicket RequestPath(const Vec3& from, const Vec3& to, const NavQueryFilter& filter);
    /// Pending, or the plan `CalculatePath` would make (Found with the path, Failed with a cleared one), which
    /// ends the request. An unknown ticket has Failed.
    NavPathRequestState PollPath(NavPathTicket ticket, NavPath& path);
    void CancelPath(NavPathTicket ticket);
    /// Search steps the requested plans took this frame.
    int PathIterationsThisFrame() const;

    int PathIterationsPerFrame = 4096;  ///< polygons the requested plans may expand in one frame

    /// Carves a shape into every mesh it overlaps; returns an id for `Uncarve`.
    uint64_t Carve(const NavCarveShape& shape);
    void Uncarve(uint64_t id);
    void UpdateCarving();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

    void OnStage(Stage stage) override;

private:
    struct Instance;
    struct Carving;
    struct PathEnds;
    struct PathRequest;
    bool ResolveEnds(const Vec3& from, const Vec3& to, const NavQueryFilter& filter, PathEnds& ends);
    static bool BuildPath(const PathEnds& ends, const uint32_t* polys, int count, NavPath& path);
    void RefreshBudget();
    void AdvanceRequests();
    void Search(PathRequest& request);
    bool BeginSearch(PathRequest& request);
    Instance* Nearest(const Vec3& point, const NavQueryFilter& filter, const Vec3& extents, uint32_t& ref,
                      Vec3& onMesh);
    void CarveInto(Instance& instance, Carving& carving);

    std::vector<std::unique_ptr<Instance>> m_instances;
    std::vector<Carving> m_carvings;
    std::vector<Ref<NavAgent>> m_agents;
    std::vector<Ref<NavObstacle>> m_obstacles;
    NavDataHandle m_nextHandle = 1;
    uint64_t m_nextCarve = 1;
    std::list<PathRequest> m_requests;  ///< in the order asked; the search holds the first pending one's filter
    dtNavMeshQuery* m_sliceQuery = nullptr;
    NavPathTicket m_nextTicket = 1;
    int64_t m_budgetFrame = -1;
    int m_budgetLeft = 0;
    int m_iterationsThisFrame = 0;
};

}  // namespace engine
