// Load/Menu and Load/City: from starting the game to the first drawn frame of that scene, off screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace {

/// The process's peak resident memory, MB.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void LoadScene(benchmark::State& state, const char* scene) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    // Content made once a process (meshes, baked shading, sounds) makes later loads quicker: the first is the
    // one a player waits for.
    double firstSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string dir = (std::filesystem::temp_directory_path() / "skywarden-bench-load-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            state.SkipWithError("no temporary folder");
            return;
        }
        engine::LaunchOptions options;
        options.platform.mode = engine::DrawMode::Offscreen;
        options.platform.dataDir = dir;
        options.scene = scene;
        options.seed = 1;
        options.seedGiven = true;
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        std::string error;
        auto game = App::GameApp::Start(options, true, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        game->App().Step(1.0 / 30);  // the first frame builds, starts and draws the scene
        game->App().Step(1.0 / 30);
        state.PauseTiming();
        if (firstSeconds == 0)
            firstSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        game.reset();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["peak_mb"] = PeakMegabytes();
    state.counters["first_s"] = firstSeconds;
}

}  // namespace

BENCHMARK_CAPTURE(LoadScene, Menu, "Menu")->Name("Load/Menu")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(LoadScene, City, "Game")->Name("Load/City")->Unit(benchmark::kMillisecond)->Iterations(3);
