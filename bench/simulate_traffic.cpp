// Simulate/Street and Simulate/Crowd: the real game scene without drawing, the traffic filled to its caps
// (10 cars and 10 passers-by, then five times as many) while the hero is carried along the streets at driving
// speed. Counter realtime: game seconds simulated per second of the run. Run on one core with `taskset -c 0`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "app/game_app.h"
#include "content/city/road_graph.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/traffic/traffic_manager.h"

namespace {

constexpr double FrameSeconds = 1.0 / 30;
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
    const auto dir = std::filesystem::temp_directory_path() / ("skywarden-bench-traffic-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::LaunchOptions launch;
    launch.platform.mode = engine::DrawMode::None;
    launch.platform.dataDir = dir.string();
    launch.scene = "Game";
    launch.seed = 1;
    launch.seedGiven = true;
    std::string error;
    auto game = App::GameApp::Start(launch, true, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) game->App().Step(FrameSeconds);
    engine::SceneObject* hero = game->Engine().FindWithTag(Game::Tags::Player);
    auto* traffic = Game::Traffic::TrafficManager::TryInstance();
    if (!hero || !traffic) {
        state.SkipWithError("the game scene has no hero or no traffic");
        return;
    }
    engine::SceneObject& body = hero->Root();
    // There and back again, round and round.
    std::vector<engine::Vec3> route = Route(body.Position());
    route.insert(route.end(), route.rbegin() + 1, route.rend());
    size_t leg = 0;
    float along = 0;
    auto carry = [&] {
        const engine::Vec3 a = route[leg % route.size()], b = route[(leg + 1) % route.size()];
        along += DrivingSpeed * static_cast<float>(FrameSeconds);
        const float length = glm::distance(a, b);
        if (along >= length) {
            along = 0;
            ++leg;
        }
        body.SetPosition(a + (b - a) * (length > 0 ? along / length : 0.0f) + engine::Vec3{0, AboveRoad, 0});
    };
    for (double t = 0; t < FillSeconds; t += FrameSeconds) {
        traffic->MaxCountVehicles = caps;
        traffic->MaxCountPedestrians = caps;
        carry();
        game->App().Step(FrameSeconds);
    }
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        traffic->MaxCountVehicles = caps;  // the settings put their own caps back now and then
        traffic->MaxCountPedestrians = caps;
        carry();
        const auto start = std::chrono::steady_clock::now();
        game->App().Step(FrameSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += FrameSeconds;
    }
    state.counters["realtime"] = wall > 0 ? simulated / wall : 0;
    state.counters["cars"] = traffic->CurrentVehicleCount();
    state.counters["people"] = traffic->CurrentPedestrianCount();
    game.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK_CAPTURE(SimulateTraffic, Street, 10)->Name("Simulate/Street")->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulateTraffic, Crowd, 50)->Name("Simulate/Crowd")->Iterations(900)->Unit(benchmark::kMillisecond);
