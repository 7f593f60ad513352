// Simulate/Battle: the real game scene without drawing while 30 officers and gang members fight each other on
// the landing square and 10 knocked-down passers-by lie about, beside the same square empty. Counter realtime: game
// seconds per second of work.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/city/city_plan.h"
#include "content/people/people.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "headless_game.h"

namespace {

constexpr float Ring = 9;  ///< m: the two sides start on opposite halves of a circle

void SimulateBattle(benchmark::State& state) {
    const int Fighters = static_cast<int>(state.range(0));
    const int Ragdolls = static_cast<int>(state.range(1));
    auto game = bench::HeadlessGame::Start(state, "battle");
    if (!game) return;
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools) {
        state.SkipWithError("the game scene has no pools");
        return;
    }
    const engine::Vec3 square = Content::City::Place("LandingSquare").Point;
    game->HeroBody().SetPosition(square + engine::Vec3{0, 0.1f, -25});
    for (int i = 0; i < 60; ++i) game->Step();  // the sectors follow the hero
    for (int i = 0; i < Fighters; ++i) {
        const float angle = 6.2831853f * float(i) / float(Fighters);
        const engine::Vec3 at = square + engine::Vec3{std::cos(angle), 0, std::sin(angle)} * Ring;
        const auto& prefab = i % 2 ? Content::People::PoliceTemplate() : Content::People::GangTemplate(i);
        auto& body = pools->GetFromPool(prefab, at + engine::Vec3{0, 0.05f, 0});
        if (auto* npc = body.Get<Game::BaseNPC>()) npc->ChangeController(Game::BaseNPC::NPCControllerType::Smart);
    }
    for (int i = 0; i < Ragdolls; ++i) {
        const engine::Vec3 at = square + engine::Vec3{-12 + 2.5f * float(i), 0.05f, 14};
        auto& body = pools->GetFromPool(Content::People::CivilianTemplate(i), at);
        auto* npc = body.Get<Game::BaseNPC>();
        if (auto* status = npc ? dynamic_cast<Game::HumanoidStatusNPC*>(npc->StatusNpc.TryGet()) : nullptr)
            status->ReplaceOnRagdoll(true, engine::Vec3{0, 200, 300});
    }
    for (auto _ : state) game->MeasuredStep();
    game->Report(state);
}

}  // namespace

// The empty square beside the battle shows what the rest of the city costs.
BENCHMARK(SimulateBattle)
    ->Name("Simulate/Battle")
    ->Args({30, 10})
    ->Args({0, 0})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
