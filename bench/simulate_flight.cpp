// Simulate/Flight: the real game scene without drawing while the hero crosses the city at 40 m/s, 60 m up, so
// that sectors, props and streaming switch all the way. Counter worst_ms: the slowest frame of the crossing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"

namespace {

constexpr float FlightSpeed = 40;   ///< m/s
constexpr float FlightHeight = 60;  ///< m above the streets
constexpr double FrameSeconds = 1.0 / 30;
const engine::Vec3 From{-460, FlightHeight, -420};
const engine::Vec3 To{450, FlightHeight, 170};

void SimulateFlight(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("skywarden-bench-flight-" + std::to_string(::getpid()));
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
    for (int i = 0; i < 60; ++i) game->App().Step(FrameSeconds);  // settle the start
    engine::SceneObject* hero = game->Engine().FindWithTag(Game::Tags::Player);
    if (!hero) {
        state.SkipWithError("the game scene has no hero");
        return;
    }
    engine::SceneObject& body = hero->Root();
    const float length = glm::distance(From, To);
    const engine::Vec3 along = (To - From) / length;
    float travelled = 0;
    double worst = 0;
    for (auto _ : state) {
        body.SetPosition(From + along * travelled);
        auto start = std::chrono::steady_clock::now();
        game->App().Step(FrameSeconds);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        travelled += FlightSpeed * static_cast<float>(FrameSeconds);
        if (travelled > length) travelled = 0;
    }
    state.counters["worst_ms"] = worst;
    game.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(SimulateFlight)->Name("Simulate/Flight")->Iterations(800)->Unit(benchmark::kMillisecond);
