// Scene/Step: the frame loop's own cost for stepping components, and that idle objects cost nothing.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void FrameStep() override { angle += engine::Time::DeltaTime(); }
};

struct Idle : engine::Component {};

void SceneStep(benchmark::State& state) {
    const int stepping = static_cast<int>(state.range(0));
    const int idle = static_cast<int>(state.range(1));
    engine::Engine e;
    e.RegisterScene("Bench", [&](engine::Scene& s) {
        for (int i = 0; i < stepping; ++i) s.CreateRoot("Spinner").Add<Spinner>();
        for (int i = 0; i < idle; ++i) s.CreateRoot("Idle").Add<Idle>();
    });
    e.LoadScene("Bench");
    e.Frame(1.0 / 30);
    e.Frame(1.0 / 30);  // idle components drop out of the step lists after their first step
    for (auto _ : state) e.Frame(1.0 / 30);
    state.counters["components"] = stepping;
    state.counters["idle_objects"] = idle;
}

}  // namespace

BENCHMARK(SceneStep)->Name("Scene/Step")->Args({10000, 0})->Args({10000, 50000})->Unit(benchmark::kMillisecond);
