// Police in the real game: at one star police cars keep coming however many have been dealt with, whether their
// officer got out and was shot down or the car was taken away with him inside.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/player/damage_types.h"
#include "game/player/hit_entity.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"

using Game::Traffic::TrafficManager;
using play::InGame;
using play::Play;

namespace {

/// Exactly one wanted star.
void OneStar() {
    auto& factions = Game::FactionsManager::Instance();
    factions.ChangePlayerRelations(Game::Faction::Police,
                                   -2.0f - factions.GetPlayerRelationsValue(Game::Faction::Police));
}

}  // namespace

TEST(TrafficPlay, PoliceKeepComingAfterTwentyAreDealtWith) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    ASSERT_NE(pools, nullptr);
    for (int round = 0; round < 20; ++round) {
        // The civilian cars come and go; a police car needs a free place under the cap.
        traffic.ClearTraffic();
        Game::Traffic::Autopilot* police = nullptr;
        ASSERT_TRUE(p.Until(15,
                            [&] {
                                // One star, held: the police calm down when left alone.
                                OneStar();
                                for (auto* a : p.Engine().FindObjectsOfType<Game::Traffic::Autopilot>())
                                    if (a->IsWorking()) police = a;
                                return police != nullptr;
                            }))
            << "round " << round << ": no police car came; cars " << traffic.CurrentVehicleCount() << " of "
            << traffic.MaxCountVehicles << ", police " << traffic.CurrentCopsVehicleCount() << " of "
            << traffic.MaxCopsVehicle() << ", stars " << traffic.CurrStarsCount() << ", listed "
            << traffic.SpawnedVehicles().size();
        auto* car = police->Vehicle();
        ASSERT_NE(car, nullptr);
        // Every other car has let its officer out; he is shot down, his car taken away.
        if (round % 2 == 1) {
            police->DropPassangers();
            ASSERT_NE(police->Officer(), nullptr);
            auto* officer = police->Officer();
            officer->OnHit(Game::DamageType::Instant, nullptr, 100000, officer->Owner().Position(), {0, 0, 1});
        }
        car->DestroyVehicle();
        ASSERT_TRUE(p.Until(30, [&] { return traffic.CurrentCopsVehicleCount() == 0; }))
            << "round " << round << ": " << traffic.CurrentCopsVehicleCount() << " police slots still taken";
    }
}
