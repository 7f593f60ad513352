#pragma once
// The engine service behind `NavMesh`: loaded meshes, carved obstacles and the agents it ticks once a frame.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh.h"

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
    Instance* Nearest(const Vec3& point, const NavQueryFilter& filter, const Vec3& extents, uint32_t& ref,
                      Vec3& onMesh);
    void CarveInto(Instance& instance, Carving& carving);

    std::vector<std::unique_ptr<Instance>> m_instances;
    std::vector<Carving> m_carvings;
    std::vector<Ref<NavAgent>> m_agents;
    std::vector<Ref<NavObstacle>> m_obstacles;
    NavDataHandle m_nextHandle = 1;
    uint64_t m_nextCarve = 1;
};

}  // namespace engine
