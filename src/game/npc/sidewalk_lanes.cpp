/*
 * Answers where a pedestrian walks on a graph of linked points: the nearest point, a random
 * neighbour, a lane's ends and the next segment. The queries change nothing in the graph; the
 * walker keeps its own from, to and line.
 */
#include "game/npc/sidewalk_lanes.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {
engine::Ref<SidewalkLanes> g_instance;
}

SidewalkLanes* SidewalkLanes::TryInstance() { return g_instance.TryGet(); }

void SidewalkLanes::OnCreate() { g_instance = this; }

void SidewalkLanes::OnDestroy() {
    // Another instance may have registered since; it must stay registered when this one goes.
    if (g_instance.TryGet() == this) g_instance = {};
}

const SidewalkPoint* SidewalkLanes::At(int point) const {
    if (point < 0 || point >= static_cast<int>(m_points.size())) return nullptr;
    return &m_points[size_t(point)];
}

int SidewalkLanes::FindClosestPedestrianPoint(const engine::Vec3& position) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < m_points.size(); ++i) {
        const engine::Vec3 d = m_points[i].Point - position;
        const float distance = glm::dot(d, d);
        // Squared distances suffice for comparing; of equally near points the lowest index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int SidewalkLanes::BestDestinationPoint(int point, engine::Random& random) const {
    const SidewalkPoint* p = At(point);
    if (!p || p->Links.empty()) return -1;
    return p->Links[size_t(random.Range(0, static_cast<int>(p->Links.size())))];
}

bool SidewalkLanes::CalcTargetSidewalkPoint(int from, int to, int line, engine::Vec3& start, engine::Vec3& end) const {
    const SidewalkPoint* a = At(from);
    const SidewalkPoint* b = At(to);
    if (!a || !b) return false;
    engine::Vec3 along = engine::Flat(b->Point - a->Point);
    const float length = glm::length(along);
    // Two points in one place give no direction, so +z stands in and the offset stays finite.
    along = length > 1e-5f ? along / length : engine::Vec3{0, 0, 1};
    const engine::Vec3 right = glm::cross(engine::Axis::Up, along);
    // Walking along +z, right is +x: at a spacing of 0.3, lane 2 lies 0.6 m that way. Walking back
    // it lies on the other side, which keeps the two directions apart.
    const engine::Vec3 offset = right * (LaneSpacing * static_cast<float>(std::max(line, 1)));
    start = a->Point + offset;
    end = b->Point + offset;
    return true;
}

void SidewalkLanes::GetNextRoute(int& from, int& to, int& line, engine::Random& random) const {
    const SidewalkPoint* at = At(to);
    if (!at || at->Links.empty()) return;
    std::vector<int> onward;
    for (int next : at->Links)
        if (next != from) onward.push_back(next);
    const int next = onward.empty() ? from : onward[size_t(random.Range(0, static_cast<int>(onward.size())))];
    from = to;
    to = next;
    // Lane 3 becomes 2 where the point has two lanes.
    line = std::clamp(line, 1, std::max(at->LineCount, 1));
}

}  // namespace Game
