#pragma once
// The navigation service: the meshes now loaded and the queries over them. Each query uses the meshes of its
// agent type; a mesh belongs to whoever added it (a scene's surface removes its mesh when the scene goes).
#include <cstdint>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_types.h"

namespace engine {

using NavDataHandle = uint64_t;
using NavPathTicket = uint64_t;

enum class NavPathRequestState { Pending, Found, Failed };

/// A path planned over frames within the navigation service's budget; dropping the request cancels its search.
/// A copy starts with no request of its own.
class NavPathRequest {
public:
    NavPathRequest() = default;
    NavPathRequest(const NavPathRequest&) {}
    NavPathRequest& operator=(const NavPathRequest&) {
        Cancel();
        return *this;
    }
    ~NavPathRequest() { Cancel(); }

    /// Asks for a plan, dropping one in flight; false when it cannot start or end on a mesh.
    bool Start(const Vec3& from, const Vec3& to, const NavQueryFilter& filter);
    /// Found or Failed hand the plan over and end the request; Pending leaves `path` as it is.
    NavPathRequestState Poll(NavPath& path);
    void Cancel();
    bool Pending() const { return m_ticket != 0; }

private:
    NavPathTicket m_ticket = 0;
};

class NavMesh {
public:
    static constexpr int AllAreas = kNavAllAreas;

    static NavDataHandle AddData(NavMeshDataRef data);
    static void RemoveData(NavDataHandle handle);
    static int LoadedCount();

    /// Plans from the mesh point nearest `from` to the one nearest `to`. True when a path (even a partial one)
    /// was found; the path's status says whether it reaches `to`.
    static bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path);
    static bool CalculatePath(const Vec3& from, const Vec3& to, const NavQueryFilter& filter, NavPath& path);
    /// The nearest mesh point within `maxDistance` of `point`.
    static bool SamplePosition(const Vec3& point, NavHit& hit, float maxDistance, int areaMask);
    static bool SamplePosition(const Vec3& point, NavHit& hit, float maxDistance, const NavQueryFilter& filter);
    /// Walks the mesh surface from `from` toward `to`; true when an edge stops it (the hit says where).
    static bool Raycast(const Vec3& from, const Vec3& to, NavHit& hit, int areaMask);
    static bool Raycast(const Vec3& from, const Vec3& to, NavHit& hit, const NavQueryFilter& filter);
    static int GetAreaFromName(std::string_view name) { return NavAreas::FromName(name); }

    /// Applies pending obstacle changes now; the service also does it once a frame.
    static void UpdateCarving();
};

}  // namespace engine
