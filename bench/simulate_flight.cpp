// Simulate/Flight: the real game scene without drawing while the hero crosses the city at 40 m/s, 60 m up, so
// that sectors, props and streaming switch all the way. Counter worst_ms: the slowest frame of the crossing.
#include <benchmark/benchmark.h>

#include "engine/scene/scene_object.h"
#include "headless_game.h"

namespace {

constexpr float FlightSpeed = 40;   ///< m/s
constexpr float FlightHeight = 60;  ///< m above the streets
const engine::Vec3 From{-460, FlightHeight, -420};
const engine::Vec3 To{450, FlightHeight, 170};

void SimulateFlight(benchmark::State& state) {
    auto game = bench::HeadlessGame::Start(state, "flight");
    if (!game) return;
    engine::SceneObject& body = game->HeroBody();
    const float length = glm::distance(From, To);
    const engine::Vec3 along = (To - From) / length;
    float travelled = 0;
    for (auto _ : state) {
        bench::HeadlessGame::Carry(body, From + along * travelled);
        game->MeasuredStep();
        travelled += FlightSpeed * static_cast<float>(bench::HeadlessGame::FrameSeconds);
        if (travelled > length) travelled = 0;
    }
    game->Report(state);
}

}  // namespace

BENCHMARK(SimulateFlight)->Name("Simulate/Flight")->Iterations(800)->Unit(benchmark::kMillisecond);
