#pragma once
// Ways along the road graph for the story's driver: the lanes of each leg, and where a car that faces away from
// the shortest way drives on rather than turn round.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "game/traffic/road_point.h"
#include "game/traffic/traffic_manager.h"

namespace quests {

using engine::Vec3;

/// m right of a street's centre line: the lane a leg of a way keeps to, and the one it overtakes in. A street has
/// one lane each way, so a car passes on the far side; an avenue has two each way and a median in the middle.
struct Lanes {
    float keep = 1.6f;
    float pass = -1.6f;
};

/// A way along the roads: its corners, and the lanes of the leg that ends at each.
struct RoadWay {
    std::vector<Vec3> corners;
    std::vector<Lanes> lanes;
    bool startsBehind = false;  ///< its first corner is the road point behind the car, which it drives away from
};

/// The lanes of the road from one point of the road graph to the next, from its lane count and median.
inline Lanes LanesBetween(const Game::Traffic::RoadPoint& from, const Game::Traffic::RoadPoint& to, float width) {
    const float spacer = from.GetSpaceLineWidthToNode(&to);
    if (from.LineCount < 2) {
        const float keep = std::max(Lanes{}.keep, spacer + width / 2);
        return {keep, -keep};
    }
    // Two lanes or more his way: the outer one, clear of the median's trees, and the inner one to pass in.
    return {spacer + width * (float(from.LineCount) - 0.5f), spacer + width / 2};
}

using RoadRoute = std::vector<const Game::Traffic::RoadPoint*>;

/// The shortest way over the road graph from `start` to `goal` that does not set off straight to `barred`, and
/// its metres; none when there is no such way.
inline std::optional<std::pair<RoadRoute, float>> RouteSettingOff(const Game::Traffic::RoadPoint& start,
                                                                  const Game::Traffic::RoadPoint* barred,
                                                                  const Game::Traffic::RoadPoint& goal) {
    using Game::Traffic::RoadPoint;
    std::unordered_map<const RoadPoint*, std::pair<float, const RoadPoint*>> reached{{&start, {0.0f, nullptr}}};
    using Entry = std::pair<float, const RoadPoint*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0.0f, &start});
    while (!open.empty()) {
        const auto [cost, at] = open.top();
        open.pop();
        if (at == &goal) break;
        if (cost > reached[at].first) continue;
        for (const auto& link : at->RoadLinks) {
            if (!link.Link || (at == &start && link.Link == barred)) continue;
            const float step = cost + glm::length(engine::Flat(link.Link->Point - at->Point));
            const auto found = reached.find(link.Link);
            if (found != reached.end() && found->second.first <= step) continue;
            reached[link.Link] = {step, at};
            open.push({step, link.Link});
        }
    }
    const auto end = reached.find(&goal);
    if (end == reached.end()) return std::nullopt;
    RoadRoute route;
    for (const RoadPoint* at = &goal; at; at = reached[at].second) route.push_back(at);
    std::reverse(route.begin(), route.end());
    return std::pair{route, end->second.first};
}

/// The stretch of road a car stands on, between two points of the road graph: the one it faces, and the one
/// behind it; none off the roads or across them.
struct RoadStretch {
    const Game::Traffic::RoadPoint* ahead = nullptr;
    const Game::Traffic::RoadPoint* behind = nullptr;
};
inline std::optional<RoadStretch> RoadStretchUnder(const Game::Traffic::TrafficManager& traffic, const Vec3& at,
                                                   const Vec3& facing) {
    constexpr float kOnTheRoad = 6.0f;  // m from a stretch's centre line
    constexpr float kAlongIt = 0.7f;    // cosine of the nose to the stretch, 45 degrees
    const Vec3 car = engine::Flat(at), nose = engine::Normalized(engine::Flat(facing));
    std::optional<RoadStretch> best;
    float nearest = kOnTheRoad;
    for (const auto* from : traffic.RoadPoints())
        for (const auto& link : from->RoadLinks) {
            if (!link.Link) continue;
            const Vec3 a = engine::Flat(from->Point), leg = engine::Flat(link.Link->Point) - a;
            const float length = glm::length(leg);
            if (length < 0.1f) continue;
            const float along = std::clamp(glm::dot(car - a, leg / length), 0.0f, length);
            const float off = glm::length(car - (a + leg / length * along));
            // Each stretch is linked both ways: the one that runs the way he faces.
            if (off >= nearest || glm::dot(leg / length, nose) < kAlongIt) continue;
            nearest = off;
            best = RoadStretch{link.Link, from};
        }
    return best;
}

/// m of road that a turn round in a street is worth: the runs forward and back and the pull away took 6-7 s
/// in a car, and a long car in a narrow street takes many more.
constexpr float kTurnRoundMetres = 80.0f;

/// The road graph's route from a car at `from`, its nose along `facing`, to the point nearest `to`. Where the
/// shortest route sets off behind the car, and the way on past the point it faces is not longer by more than a
/// turn round is worth, it drives on: a limousine in a 7 m street turned a few degrees a try for 70 s, 25 m short
/// of a junction. Then the route begins with the point behind the car, which it has passed, and says so.
inline std::pair<RoadRoute, bool> RoadRouteFacing(const Game::Traffic::TrafficManager& traffic, const Vec3& from,
                                                  const Vec3& facing, const Vec3& to) {
    const RoadRoute shortest = traffic.RoadRoute(from, to);
    const auto on = RoadStretchUnder(traffic, from, facing);
    if (shortest.empty() || !on) return {shortest, false};
    const auto* goal = shortest.back();
    const auto driveOn = RouteSettingOff(*on->ahead, on->behind, *goal);
    const auto turnRound = RouteSettingOff(*on->behind, on->ahead, *goal);
    if (!driveOn) return {shortest, false};
    const float ahead = glm::length(engine::Flat(on->ahead->Point - from)) + driveOn->second;
    const float behind = turnRound ? glm::length(engine::Flat(on->behind->Point - from)) + turnRound->second
                                   : std::numeric_limits<float>::max();
    // The shortest sets off ahead anyway: the graph's own route, but from a bay beside the street it starts at
    // the point behind the car, which the car has passed and is not to be turned round to (the start's car spun
    // a full circle there for 12 s).
    if (ahead <= behind)
        return {shortest, shortest.size() >= 2 && shortest[0] == on->behind && shortest[1] == on->ahead};
    // The turn round is worth it: the graph's own route, as it was.
    if (ahead > behind + kTurnRoundMetres) return {shortest, false};
    RoadRoute route{on->behind};
    route.insert(route.end(), driveOn->first.begin(), driveOn->first.end());
    return {route, true};
}

/// The road route between two places: the junctions where it turns, straight runs merged. From a car, with its
/// nose along `facing`, it may drive on to a junction before it rather than turn round.
inline RoadWay RoadWayBetween(const Vec3& from, const Vec3& to, std::optional<Vec3> facing = {}) {
    const auto* traffic = Game::Traffic::TrafficManager::TryInstance();
    if (!traffic) return {};
    const auto [route, startsBehind] =
        facing ? RoadRouteFacing(*traffic, from, *facing, to) : std::pair{traffic->RoadRoute(from, to), false};
    constexpr float kStraight = 0.995f;  // cosine of the bend below which a point is a corner
    RoadWay way;
    way.startsBehind = startsBehind;
    for (size_t i = 0; i < route.size(); ++i) {
        const Vec3 at = route[i]->Point;
        if (i > 0 && i + 1 < route.size()) {
            const Vec3 in = engine::Normalized(engine::Flat(at - route[i - 1]->Point));
            const Vec3 on = engine::Normalized(engine::Flat(route[i + 1]->Point - at));
            if (glm::dot(in, on) > kStraight) continue;
        }
        way.corners.push_back(at);
        way.lanes.push_back(i > 0 ? LanesBetween(*route[i - 1], *route[i], traffic->RoadLineSize) : Lanes{});
    }
    return way;
}

/// The corners alone.
inline std::vector<Vec3> RoadCorners(const Vec3& from, const Vec3& to) { return RoadWayBetween(from, to).corners; }

}  // namespace quests
