/*
 * Holds one process-wide table of area names, area costs and agent types, which the static lookups
 * read and extend. The table is created on first use and registers its own reset with the engine
 * at that moment. Filters fall back to its costs, while the path helpers work only on their own
 * corners.
 */
#include "engine/navigation/nav_types.h"

#include <algorithm>
#include <mutex>

#include "engine/core/engine.h"

namespace engine {

namespace {
struct AreaTable {
    std::array<std::string, kNavAreaCount> names;
    std::array<float, kNavAreaCount> costs;
    std::vector<NavAgentType> agents;

    AreaTable() { Reset(); }
    // An empty name marks a free area slot, so clearing the names also frees the areas defined
    // later.
    void Reset() {
        names.fill(std::string());
        costs.fill(1.0f);
        names[kNavWalkableArea] = "Walkable";
        names[kNavNotWalkableArea] = "Not Walkable";
        names[kNavJumpArea] = "Jump";
        costs[kNavJumpArea] = 2.0f;
        names[kNavWaterArea] = "Water";
        agents.assign(1, NavAgentType{});
    }
};

AreaTable& Table() {
    static AreaTable table;
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterStaticReset([] { Table().Reset(); }); });
    return table;
}
}  // namespace

int NavAreas::FromName(std::string_view name) {
    auto& names = Table().names;
    // Free slots are skipped, so an empty name never matches one.
    for (int i = 0; i < kNavAreaCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

int NavAreas::Define(std::string_view name, float cost) {
    int area = FromName(name);
    auto& t = Table();
    // Runs only for an unknown name and stops at the first free slot, 4 in a fresh table. A known
    // name keeps its index but takes the new cost: defining "Jump" again without one lowers it
    // from 2 to 1.
    for (int i = 0; area < 0 && i < kNavAreaCount; ++i)
        if (t.names[i].empty()) area = i;
    if (area < 0) return -1;
    t.names[area] = std::string(name);
    t.costs[area] = cost;
    return area;
}

const std::string& NavAreas::Name(int area) {
    static const std::string none;
    return area >= 0 && area < kNavAreaCount ? Table().names[area] : none;
}

float NavAreas::Cost(int area) { return area >= 0 && area < kNavAreaCount ? Table().costs[area] : 1.0f; }

int NavAgentTypes::Add(NavAgentType type) {
    auto& agents = Table().agents;
    // The id is the index that `Find` uses, so whatever id the caller set is overwritten.
    type.id = static_cast<int>(agents.size());
    agents.push_back(std::move(type));
    return agents.back().id;
}

const NavAgentType* NavAgentTypes::Find(int id) {
    auto& agents = Table().agents;
    // The pointer leads into a vector, so a later `Add` or a reset can invalidate it.
    return id >= 0 && id < static_cast<int>(agents.size()) ? &agents[id] : nullptr;
}

float NavQueryFilter::AreaCost(int area) const {
    if (area < 0 || area >= kNavAreaCount) return 1.0f;
    return costs[area] > 0 ? costs[area] : NavAreas::Cost(area);
}

int NavPath::GetCornersNonAlloc(Vec3* out, int capacity) const {
    int n = std::min(capacity, static_cast<int>(corners.size()));
    for (int i = 0; i < n; ++i) out[i] = corners[i];
    // A negative capacity copies nothing and returns 0.
    return std::max(n, 0);
}

float NavPath::Length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
    return sum;
}

}  // namespace engine
