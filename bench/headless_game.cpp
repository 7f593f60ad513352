/*
 * Runs the game without drawing and keeps the timing totals that the simulation benchmarks report.
 * Start builds the app on a data folder of its own, steps it until it settles and checks that a
 * hero exists; the accessors for the hero rely on that check. After that Step advances the game
 * unrecorded, while MeasuredStep advances it by the same frame and adds to the totals that Report
 * turns into counters. The destructor closes the app and removes the folder.
 */
#include "headless_game.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/gameplay_utils.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace bench {

namespace {
// CPU time of the calling thread alone, so work done on other threads doesn't show. Only the
// difference between two readings on the same thread is of use.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

std::unique_ptr<HeadlessGame> HeadlessGame::Start(benchmark::State& state, const std::string& name) {
    std::unique_ptr<HeadlessGame> game(new HeadlessGame);
    game->m_dir =
        std::filesystem::temp_directory_path() / ("skywarden-bench-" + name + "-" + std::to_string(::getpid()));
    // The process id keeps benchmarks running side by side apart; anything left under the same
    // name is cleared so that the start is fresh.
    std::filesystem::remove_all(game->m_dir);
    engine::LaunchOptions launch;
    launch.platform.mode = engine::DrawMode::None;
    launch.platform.dataDir = game->m_dir.string();
    launch.scene = "Game";
    launch.seed = 1;
    launch.seedGiven = true;
    std::string error;
    game->m_app = App::GameApp::Start(launch, true, error);
    if (!game->m_app) {
        // Returning here destroys the half-built object, whose destructor also removes the folder.
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    // 60 frames of 1/30 s, two seconds of game time that enter no total.
    for (int i = 0; i < SettleFrames; ++i) game->Step();
    if (!game->Engine().FindWithTag(Game::Tags::Player) || !Game::PlayerManager::Instance ||
        !Game::PlayerManager::Instance->Player) {
        state.SkipWithError("the game scene has no hero");
        return nullptr;
    }
    return game;
}

HeadlessGame::~HeadlessGame() {
    // The app goes before the folder it was given for its data.
    m_app.reset();
    std::filesystem::remove_all(m_dir);
}

Game::Player& HeadlessGame::Hero() { return *Game::PlayerManager::Instance->Player; }

engine::SceneObject& HeadlessGame::HeroBody() { return Engine().FindWithTag(Game::Tags::Player)->Root(); }

void HeadlessGame::Carry(engine::SceneObject& body, const engine::Vec3& to) {
    body.SetPosition(to);
    // A transform write keeps the velocity: the fall gathered a metre over the road would end in a crash there.
    if (auto* rb = body.Get<engine::Rigidbody>()) rb->SetVelocity(engine::Vec3{0});
}

void HeadlessGame::KeepHeroAlive() {
    // The first settling steps may run before there is a manager or a hero, so both are checked.
    // Setting the flag before every step also covers a hero who appears later.
    if (!Game::PlayerManager::Instance) return;
    if (auto* hero = Game::PlayerManager::Instance->Player.TryGet()) hero->Immortal = true;
}

void HeadlessGame::Key(engine::KeyCode key, bool down) { m_app->Platform().PostKey(key, down); }

void HeadlessGame::Step() {
    KeepHeroAlive();
    m_app->App().Step(FrameSeconds);
}

double HeadlessGame::MeasuredStep() {
    // Done before the clocks start, so it isn't counted as the game's time.
    KeepHeroAlive();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    m_app->App().Step(FrameSeconds);
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    m_cpuSpent += cpu;
    m_worstCpuMs = std::max(m_worstCpuMs, cpu * 1000);
    m_spent += ms / 1000;
    m_simulated += FrameSeconds;
    m_worstMs = std::max(m_worstMs, ms);
    ++m_measured;
    if (Game::GameplayUtils::OnPause()) ++m_held;
    const bool dead = Game::PlayerManager::Instance && Game::PlayerManager::Instance->Player &&
                      Game::PlayerManager::Instance->Player->Dead;
    // Counts the change from alive to dead, not the frames spent dead: three dead frames in a row
    // are one death, and another counts only after a measured frame alive.
    if (dead && !m_wasDead) ++m_deaths;
    m_wasDead = dead;
    return ms;
}

void HeadlessGame::Report(benchmark::State& state) const {
    // 30 frames that took 10 ms each give 1 / 0.3, about 3.3 times real time. With nothing
    // measured the ratios report 0 rather than divide by zero.
    state.counters["realtime"] = m_spent > 0 ? m_simulated / m_spent : 0;
    state.counters["worst_ms"] = m_worstMs;
    state.counters["held"] = m_measured > 0 ? double(m_held) / m_measured : 0;
    state.counters["deaths"] = m_deaths;
    state.counters["cpu_ms"] = m_measured > 0 ? m_cpuSpent * 1000 / m_measured : 0;
    state.counters["worst_cpu_ms"] = m_worstCpuMs;
}

}  // namespace bench
