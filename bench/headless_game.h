#pragma once
// The real game scene without drawing, as the simulation benchmarks start it: a fresh data folder, a fixed seed,
// a settled start and a hero who takes no harm, so that no death screen or offer of help holds the game while it
// is measured. Steps are timed one by one; the counters say how much game time ran and how much of it was held.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}
namespace Game {
class Player;
}

namespace bench {

class HeadlessGame {
public:
    static constexpr double FrameSeconds = 1.0 / 30;
    static constexpr int SettleFrames = 60;  ///< frames for the start to settle before anything is measured

    /// Starts the game scene, settles it and finds the hero; on failure skips the benchmark and returns null.
    static std::unique_ptr<HeadlessGame> Start(benchmark::State& state, const std::string& name);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// One frame, not measured: setting the scene up.
    void Step();
    /// One frame, measured; returns its wall time in milliseconds.
    double MeasuredStep();

    engine::Engine& Engine() { return m_app->Engine(); }
    /// A key of the keyboard pressed or let go, as a player would.
    void Key(engine::KeyCode key, bool down);
    engine::SceneObject& HeroBody();
    /// Puts a body at a point, at rest: the hero carried along neither falls between carries nor lands hard.
    static void Carry(engine::SceneObject& body, const engine::Vec3& to);
    Game::Player& Hero();

    /// realtime (game seconds per second of work), worst_ms, held (share of measured frames held by a pause),
    /// deaths (of the hero while measured: none is wanted), and the main thread's own time: cpu_ms a frame and
    /// worst_cpu_ms, which hold steadier than wall time on a busy machine.
    void Report(benchmark::State& state) const;

private:
    HeadlessGame() = default;
    void KeepHeroAlive();

    std::filesystem::path m_dir;
    std::unique_ptr<App::GameApp> m_app;
    engine::Ref<Game::Player> m_hero;
    double m_simulated = 0;
    double m_spent = 0;
    double m_worstMs = 0;
    double m_cpuSpent = 0;  ///< s of the main thread's own time
    double m_worstCpuMs = 0;
    int m_measured = 0;
    int m_held = 0;
    int m_deaths = 0;
    bool m_wasDead = false;
};

}  // namespace bench
