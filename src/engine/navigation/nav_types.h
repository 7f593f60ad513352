#pragma once
// Values the navigation queries take and give: areas, agent types, filters, paths and hits.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

inline constexpr int kNavAreaCount = 16;
inline constexpr int kNavAllAreas = -1;  ///< an area mask with every area
inline constexpr int kNavWalkableArea = 0;
inline constexpr int kNavNotWalkableArea = 1;  ///< marks geometry that blocks but carries no mesh
inline constexpr int kNavJumpArea = 2;
inline constexpr int kNavWaterArea = 3;

/// Named areas with a travel cost each; "Walkable", "Not Walkable", "Jump" and "Water" exist from the start.
class NavAreas {
public:
    /// The area's index, or -1 when no area has that name.
    static int FromName(std::string_view name);
    /// Names a free area (or renames one) and returns its index; -1 when all are taken.
    static int Define(std::string_view name, float cost = 1.0f);
    static const std::string& Name(int area);
    static float Cost(int area);
    static int Mask(int area) { return area >= 0 && area < kNavAreaCount ? 1 << area : 0; }
};

/// Agent sizes a mesh is baked for. Type 0 is "Humanoid".
struct NavAgentType {
    int id = 0;
    std::string name = "Humanoid";
    float radius = 0.4f;      ///< m
    float height = 1.8f;      ///< m
    float stepHeight = 0.4f;  ///< m climbed without a slope
    float maxSlope = 45.0f;   ///< degrees
};

class NavAgentTypes {
public:
    /// Adds a type and returns its id (ids follow the order of adding).
    static int Add(NavAgentType type);
    static const NavAgentType* Find(int id);
};

/// Which areas a query may cross and what they cost.
struct NavQueryFilter {
    int agentTypeID = 0;
    int areaMask = kNavAllAreas;
    std::array<float, kNavAreaCount> costs{};  ///< 0 means the area's own cost

    void SetAreaCost(int area, float cost) {
        if (area >= 0 && area < kNavAreaCount) costs[area] = cost;
    }
    float AreaCost(int area) const;
};

enum class NavPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

/// A planned path: its corners from the start to the (reached) end, and the area of each leg.
class NavPath {
public:
    std::vector<Vec3> corners;
    std::vector<int> areas;  ///< area of the leg that starts at each corner
    NavPathStatus status = NavPathStatus::Invalid;

    void Clear() {
        corners.clear();
        areas.clear();
        status = NavPathStatus::Invalid;
    }
    /// Copies up to `capacity` corners and returns how many.
    int GetCornersNonAlloc(Vec3* out, int capacity) const;
    float Length() const;
};

struct NavHit {
    Vec3 position{0};
    Vec3 normal{0};
    float distance = 0;
    int mask = 0;  ///< the area mask bit where the query ended
    bool hit = false;
};

}  // namespace engine
