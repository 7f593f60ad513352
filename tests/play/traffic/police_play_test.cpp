// Police in the real game: at one star police cars keep coming however many have been dealt with, whether their
// officer got out and was shot down or the car was taken away with him inside; and a police car comes round a
// corner to the hero without running into the building on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/city/city_layout.h"
#include "content/city/city_plan.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/player/damage_types.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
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

bool InsideABuilding(const engine::Vec3& at) {
    const auto& layout = Content::City::CityLayout();
    return std::any_of(layout.Buildings.begin(), layout.Buildings.end(), [&](const Content::City::Building& b) {
        return b.Footprint.Contains({at.x, at.z}) && at.y < b.Top;
    });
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
            // An officer on foot, not another police car out of a pool of the same name.
            ASSERT_NE(officer->Owner().GetInParent<Game::BaseNPC>(true), nullptr) << officer->Owner().Name();
            officer->OnHit(Game::DamageType::Instant, nullptr, 100000, officer->Owner().Position(), {0, 0, 1});
        }
        car->DestroyVehicle();
        ASSERT_TRUE(p.Until(30, [&] { return traffic.CurrentCopsVehicleCount() == 0; }))
            << "round " << round << ": " << traffic.CurrentCopsVehicleCount() << " police slots still taken";
    }
}

// The hero waits down a side street, 25 m from a junction: the last stretch of the chase cuts the corner block, and the
// car's sensors feel its walls and posts, so it steers round them into the side street and stops by the hero.
TEST(TrafficPlay, APoliceCarComesRoundACornerToTheHeroAndDropsItsOfficer) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    auto& traffic = TrafficManager::Instance();
    const float kerb = Content::City::Profile(Content::City::StreetKind::Street).RoadHalfWidth();
    play::Hero(p).Teleport({-160 + kerb + 2.5f, Content::City::SidewalkY + 0.1f, -95}, engine::LookRotation({0, 0, 1}));
    p.Seconds(1);
    traffic.ClearTraffic();

    Game::Traffic::Autopilot* police = nullptr;
    ASSERT_TRUE(p.Until(30, [&] {
        OneStar();
        for (auto* a : p.Engine().FindObjectsOfType<Game::Traffic::Autopilot>())
            if (a->IsWorking() && a->CurrentTactic() == Game::Traffic::Autopilot::Tactic::Chase) police = a;
        return police != nullptr;
    })) << "no police car came";
    auto* car = police->Vehicle();
    ASSERT_NE(car, nullptr);
    bool dropped = false, inWall = false;
    float stuckFor = 0, worstStuck = 0;
    std::string where;
    for (int frame = 0; frame < 90 * 30 && !dropped; ++frame) {
        OneStar();
        p.Frames(1);
        const engine::Vec3 at = car->Owner().Position();
        where = std::to_string(int(at.x)) + ", " + std::to_string(int(at.z));
        inWall = inWall || InsideABuilding(at);
        dropped = police->DriverExit;
        const bool still = glm::length(car->MainRigidbody()->Velocity()) < 0.5f;
        stuckFor = still ? stuckFor + 1.0f / 30 : 0;
        worstStuck = std::max(worstStuck, stuckFor);
    }
    p.Picture("police_round_the_corner");
    EXPECT_TRUE(dropped) << "the police car did not reach the hero; it is at " << where << ", "
                         << glm::length(engine::Flat(car->Owner().Position() - play::Hero(p).Owner().Position()))
                         << " m from him";
    EXPECT_FALSE(inWall) << "the police car drove into a building";
    EXPECT_LT(worstStuck, 10.0f) << "the police car stood against something";
}
