// Simulate/Street and Simulate/Crowd: the real game scene without drawing, the traffic filled to its caps
// (10 cars and 10 passers-by, then five times as many) while the hero is carried along the streets at driving
// speed. Counter realtime: game seconds simulated per second of the run. Run on one core with `taskset -c 0`.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/city/road_graph.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/traffic_manager.h"
#include "headless_game.h"

namespace {

constexpr float DrivingSpeed = 12;  ///< m/s, about 43 km/h
constexpr double FillSeconds = 30;  ///< game seconds for the traffic to wake and fill up
constexpr int RouteSegments = 40;   ///< street segments the hero is carried along, then back
constexpr float AboveRoad = 1;      ///< m

/// A walk along the road graph from the node nearest the start, never straight back unless at a dead end.
std::vector<engine::Vec3> Route(const engine::Vec3& from) {
    const auto& g = Content::City::CityRoads();
    size_t at = 0;
    for (size_t i = 0; i < g.Nodes.size(); ++i)
        if (glm::length(g.Nodes[i].Point - from) < glm::length(g.Nodes[at].Point - from)) at = i;
    std::vector<engine::Vec3> route{g.Nodes[at].Point};
    int previous = -1;
    for (int k = 0; k < RouteSegments; ++k) {
        const auto& links = g.Nodes[at].Links;
        if (links.empty()) break;
        int next = links[size_t(k) % links.size()].To;
        if (next == previous && links.size() > 1) next = links[(size_t(k) + 1) % links.size()].To;
        previous = int(at);
        at = size_t(next);
        route.push_back(g.Nodes[at].Point);
    }
    return route;
}

void SimulateTraffic(benchmark::State& state, int caps) {
    auto game = bench::HeadlessGame::Start(state, "traffic");
    if (!game) return;
    auto* traffic = Game::Traffic::TrafficManager::TryInstance();
    if (!traffic) {
        state.SkipWithError("the game scene has no traffic");
        return;
    }
    engine::SceneObject& body = game->HeroBody();
    // There and back again, round and round.
    std::vector<engine::Vec3> route = Route(body.Position());
    route.insert(route.end(), route.rbegin() + 1, route.rend());
    size_t leg = 0;
    float along = 0;
    auto carry = [&] {
        const engine::Vec3 a = route[leg % route.size()], b = route[(leg + 1) % route.size()];
        along += DrivingSpeed * static_cast<float>(bench::HeadlessGame::FrameSeconds);
        const float length = glm::distance(a, b);
        if (along >= length) {
            along = 0;
            ++leg;
        }
        bench::HeadlessGame::Carry(body,
                                   a + (b - a) * (length > 0 ? along / length : 0.0f) + engine::Vec3{0, AboveRoad, 0});
    };
    auto keepCaps = [&] {  // the settings put their own caps back now and then
        traffic->MaxCountVehicles = caps;
        traffic->MaxCountPedestrians = caps;
    };
    for (double t = 0; t < FillSeconds; t += bench::HeadlessGame::FrameSeconds) {
        keepCaps();
        carry();
        game->Step();
    }
    for (auto _ : state) {
        keepCaps();
        carry();
        game->MeasuredStep();
    }
    game->Report(state);
    state.counters["cars"] = traffic->CurrentVehicleCount();
    state.counters["people"] = traffic->CurrentPedestrianCount();
}

}  // namespace

BENCHMARK_CAPTURE(SimulateTraffic, Street, 10)->Name("Simulate/Street")->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulateTraffic, Crowd, 50)->Name("Simulate/Crowd")->Iterations(900)->Unit(benchmark::kMillisecond);
