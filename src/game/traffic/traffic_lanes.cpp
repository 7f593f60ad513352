// Lane geometry and routing: lanes lie right of the direction of travel, pulled back before junctions, mitred at
// bends and, on roads, lifted off the points.
#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_map>

#include "engine/math/random.h"
#include "game/core/sector_manager.h"
#include "game/traffic/traffic_manager.h"

namespace Game::Traffic {

using engine::Vec3;

namespace {

constexpr float kTooClose = 1e-5f;  ///< m; closer points give no direction

// Points closer than kTooClose give a zero vector instead of a division by almost nothing, so a
// shift or normal built from it alone vanishes and the lane falls back onto the road points.
Vec3 UnitOrZero(const Vec3& v) {
    const float length = glm::length(v);
    return length < kTooClose ? Vec3{0} : v / length;
}

}  // namespace

// The pull-back grows with the junction's own LineCount: a shift of 8 m at a junction with 2 lines
// moves the lane end 16 m along `direction`. LaneOf adds it at the start and subtracts it at the
// end.
Vec3 TrafficManager::CrossRoadShift(const RoadPoint& point, const Vec3& direction, float shift) {
    if (!point.IsJunction()) return Vec3{0};
    return direction * (shift * static_cast<float>(point.LineCount));
}

// A point with exactly two links is a bend, where the normal comes from the sum of the incoming
// and outgoing directions, so both segments share one mitre line. Other points use the segment's
// own direction with a factor of 1. A road that doubles back on itself cancels the sum and gives a
// zero normal.
std::pair<Vec3, float> TrafficManager::LineNormal(const RoadPoint& point, const RoadPoint& opposite) {
    float factor = 1;
    Vec3 d{0};
    if (point.RoadLinks.size() == 2) {
        const RoadPoint* q = point.RoadLinks[0].Link == &opposite ? point.RoadLinks[1].Link : point.RoadLinks[0].Link;
        const Vec3 a = UnitOrZero(point.Point - opposite.Point);
        // Without a second neighbour b is zero, and the result is that of a plain segment: factor
        // 1 and the normal of a.
        const Vec3 b = q ? UnitOrZero(q->Point - point.Point) : Vec3{0};
        // A right-angle bend gives |a - b| = 1.414, the same as the mitre length 1 / cos 45°.
        // Turns up to 60 degrees stay at 1, so a lane is not drawn in towards the point.
        factor = std::max(glm::length(a - b), 1.0f);
        d = UnitOrZero(a + b);
    } else {
        d = UnitOrZero(point.Point - opposite.Point);
    }
    return {Vec3{-d.z, 0, d.x}, factor};
}

// Averaging the two directions makes the result independent of the order of the points, so both
// ways along a road keep the same gap.
float TrafficManager::CalculateSpacerLineWidth(const RoadPoint& first, const RoadPoint& second) {
    const RoadLink* there = first.LinkTo(&second);
    const RoadLink* back = second.LinkTo(&first);
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) / 2;
    if (there) return there->SpacerLineWidth;
    if (back) return back->SpacerLineWidth;
    return 0;
}

// Lanes count from 1 at the middle of the road, and k puts the line in the centre of its lane.
// With a spacer of 1 m and a width of 4 m on a straight road, lane 1 runs 1 + 4 * 0.5 = 3 m out
// and lane 2 runs 7 m out.
LaneEnds TrafficManager::LaneOf(const RoadPoint& a, const RoadPoint& b, int lane, float width, float shift) {
    const Vec3 u = UnitOrZero(b.Point - a.Point);
    const Vec3 sA = CrossRoadShift(a, u, shift);
    const Vec3 sB = CrossRoadShift(b, u, shift);
    const auto [nB, fB] = LineNormal(b, a);
    const auto [nA, fA] = LineNormal(a, b);
    const float w = CalculateSpacerLineWidth(a, b);
    const float k = static_cast<float>(lane) - 0.5f;
    // nA looks along the way back, so subtracting nB and adding nA both land right of the way there.
    return {a.Point + sA + nA * (w + width * k * fA), b.Point - sB - nB * (w + width * k * fB)};
}

LaneEnds TrafficManager::RoadLaneEnds(const RoadPoint& from, const RoadPoint& to, int lane, float laneWidth) {
    LaneEnds ends = LaneOf(from, to, lane, laneWidth, 2 * laneWidth);
    ends.Start += engine::Axis::Up * LinePointUpShift;
    ends.End += engine::Axis::Up * LinePointUpShift;
    return ends;
}

LaneEnds TrafficManager::CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int lane) const {
    return LaneOf(from, to, lane, SideWalkLineSize, SideWalkLineSize);
}

// Where just one end is a junction, the other end's LineCount describes the road. Between two
// junctions or two plain points the destination decides.
int TrafficManager::SegmentLanes(const RoadPoint& from, const RoadPoint& to) {
    if (to.IsJunction() && !from.IsJunction()) return from.LineCount;
    if (from.IsJunction() && !to.IsJunction()) return to.LineCount;
    return to.LineCount;
}

// Moves the pair one link on and changes the caller's pointers and lane in place. A null pointer,
// a point without links or an empty link leaves all three as they were.
void TrafficManager::GetNextRoute(const RoadPoint*& from, const RoadPoint*& to, int& lane) {
    if (!from || !to || to->RoadLinks.empty()) return;
    const int count = static_cast<int>(to->RoadLinks.size());
    const int i = TrafficManager::Dice().Range(0, count);
    const RoadPoint* next = to->RoadLinks[size_t(i)].Link;
    // Takes the following link, wrapping round, so as not to turn back. At a dead end the only
    // link is drawn again and the route does turn round.
    if (next == from) next = to->RoadLinks[size_t((i + 1) % count)].Link;
    if (!next) return;
    from = to;
    to = next;
    const int lanes = SegmentLanes(*from, *to);
    // `from` is by now the point just reached. A junction, a dead end or a widening road draws a
    // new lane from 1 to `lanes`; otherwise the lane is kept, cut to what the road still has.
    if (lanes > from->LineCount || from->RoadLinks.size() != 2)
        lane = TrafficManager::Dice().Range(1, std::max(lanes, 1) + 1);
    else
        lane = std::min(lane, lanes);
}

// Picks a link at random, without any ranking. The result can be null, so callers test it.
RoadPoint* TrafficManager::BestDestinationPoint(const RoadPoint& point) {
    if (point.RoadLinks.empty()) return nullptr;
    if (point.RoadLinks.size() < 2) return point.RoadLinks.front().Link;
    const int i = TrafficManager::Dice().Range(0, static_cast<int>(point.RoadLinks.size()));
    return point.RoadLinks[size_t(i)].Link;
}

// Looks only in the sector of `position`: a nearer point across the sector border is not
// considered, and a sector without points gives null.
const RoadPoint* TrafficManager::FindClosestPedestrianPoint(const Vec3& position) const {
    const auto* sectors = GlobalComponent::SectorManager::TryInstance();
    // Without a sector grid every point shares the bucket of no sector.
    const auto* bucket = sectorToSidewalkPoints.Find(sectors ? sectors->GetSector(position) : -1);
    if (!bucket) return nullptr;
    const RoadPoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const RoadPoint* p : *bucket) {
        const float d = glm::length(p->Point - position);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Returns the points from the one nearest `from` to the one nearest `to`, both included. It is
// empty without points or a connection, and holds one point when both ends fall on the same one.
std::vector<const RoadPoint*> TrafficManager::RoadRoute(const Vec3& from, const Vec3& to) const {
    if (listRoadPoints.empty()) return {};
    std::unordered_map<const RoadPoint*, size_t> index;
    for (size_t i = 0; i < listRoadPoints.size(); ++i) index.emplace(listRoadPoints[i], i);
    auto nearest = [&](const Vec3& at) {
        size_t best = 0;
        for (size_t i = 1; i < listRoadPoints.size(); ++i)
            if (glm::length(listRoadPoints[i]->Point - at) < glm::length(listRoadPoints[best]->Point - at)) best = i;
        return best;
    };
    const size_t start = nearest(from), goal = nearest(to);
    // A* over the links, by straight distance.
    const size_t n = listRoadPoints.size();
    std::vector<float> cost(n, std::numeric_limits<float>::infinity());
    // The value n, one past the last index, means that no predecessor is known.
    std::vector<size_t> previous(n, n);
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Vec3 goalAt = listRoadPoints[goal]->Point;
    cost[start] = 0;
    open.push({glm::length(listRoadPoints[start]->Point - goalAt), start});
    while (!open.empty()) {
        const size_t at = open.top().second;
        open.pop();
        // Straight distance never overestimates what is left, so the cost of the goal is final
        // when it leaves the queue.
        if (at == goal) break;
        for (const RoadLink& link : listRoadPoints[at]->RoadLinks) {
            const auto found = index.find(link.Link);
            // Links to points outside listRoadPoints, or to none, have no index and are passed
            // over.
            if (found == index.end()) continue;
            const size_t next = found->second;
            const float step = cost[at] + glm::length(link.Link->Point - listRoadPoints[at]->Point);
            // A point can be queued again with a better cost. Its older entry then finds nothing
            // to improve here and does no harm.
            if (step >= cost[next]) continue;
            cost[next] = step;
            previous[next] = at;
            open.push({step + glm::length(link.Link->Point - goalAt), next});
        }
    }
    if (start != goal && previous[goal] == n) return {};
    std::vector<const RoadPoint*> route;
    for (size_t at = goal; at != n; at = previous[at]) {
        route.push_back(listRoadPoints[at]);
        if (at == start) break;
    }
    std::reverse(route.begin(), route.end());
    return route;
}

// Gives two positions for each segment, so a route of 3 points yields 4. The lane is clamped anew
// for each segment, and the upper bound is kept at 1 or more because std::clamp needs ordered
// bounds.
std::vector<Vec3> TrafficManager::LaneRoute(const Vec3& from, const Vec3& to, int lane) const {
    const auto route = RoadRoute(from, to);
    std::vector<Vec3> line;
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const LaneEnds ends = CalcTargetPoint(*route[i], *route[i + 1],
                                              std::clamp(lane, 1, std::max(SegmentLanes(*route[i], *route[i + 1]), 1)));
        line.push_back(ends.Start);
        line.push_back(ends.End);
    }
    return line;
}

}  // namespace Game::Traffic
