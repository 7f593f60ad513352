// The hero dies wanted, beside a car, with people about, and comes back to a quiet street.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <limits>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/combat/factions.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"

using Game::Faction;
using Game::FactionsManager;
using Game::Traffic::TrafficManager;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

constexpr float kWantedValue = -6;     ///< three stars
constexpr float kClearRadius = 160;    ///< m around the body that the death screen empties
constexpr float kAboveCarRoof = 2.2f;  ///< m over a car's origin, clear of its own body
constexpr float kGlideReach = 16;      ///< m: a fall from high turns into a glide that carries him about 12 m on
constexpr float kGlideStep = 2;        ///< m between the looks down along it
constexpr float kSkyHeight = 90;       ///< m over the car that the fall starts below

bool Visible(const char* control) { return engine::ui::LocateControl(control).visible; }

int PeopleWithin(Play& p, const engine::Vec3& point, float radius) {
    int count = 0;
    for (auto* npc : p.Engine().FindObjectsOfType<Game::BaseStatusNPC>())
        if (!npc->Dead && npc->Owner().ActiveInHierarchy() && glm::distance(npc->Owner().Position(), point) <= radius)
            ++count;
    return count;
}

int PoliceCarsOnHisTrail(Play& p) {
    int count = 0;
    for (auto* a : p.Engine().FindObjectsOfType<Game::Traffic::Autopilot>()) {
        auto* car = a->IsWorking() ? a->Vehicle() : nullptr;
        auto* status = car ? car->GetVehicleStatus() : nullptr;
        if (status && status->Faction == Faction::Police) ++count;
    }
    return count;
}

/// Open sky over the car and along the street ahead of it, as far as his glide carries him on the way down: no roof,
/// awning or ledge that he would land on instead of the car.
bool OpenSkyOver(const engine::SceneObject& car) {
    for (float ahead = 0; ahead <= kGlideReach; ahead += kGlideStep) {
        const engine::Vec3 at = car.Position() + car.Forward() * ahead;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(at + engine::Vec3{0, kSkyHeight, 0}, {0, -1, 0}, hit, kSkyHeight,
                                     engine::LayerMask::Everything(), engine::QueryTriggers::Ignore) &&
            hit.point.y > car.Position().y + kAboveCarRoof)
            return false;
    }
    return true;
}

Game::Vehicle::DrivableVehicle* NearestCar(Play& p, const engine::Vec3& to) {
    Game::Vehicle::DrivableVehicle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* v : p.Engine().FindObjectsOfType<Game::Vehicle::DrivableVehicle>()) {
        if (v->GetVehicleType() != Game::Vehicle::VehicleType::Car || !v->IsAbleToEnter()) continue;
        if (!OpenSkyOver(v->Owner())) continue;
        const float d = glm::distance(v->Owner().Position(), to);
        if (d < bestDistance) best = v, bestDistance = d;
    }
    return best;
}

float WantedValue() { return FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police); }

}  // namespace

TEST(DeathPlay, DeadWhileWantedHeComesBackToAQuietStreet) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    ASSERT_TRUE(p.Until(15, [&] { return TrafficManager::TryInstance() && TrafficManager::Instance().Awaked(); }));
    Game::Player& hero = Hero(p);
    auto* car = NearestCar(p, hero.Owner().Position());
    ASSERT_NE(car, nullptr);
    const engine::Vec3 beside = car->Owner().Position() + car->Owner().Right() * 2.0f;
    hero.Teleport(beside, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(4, [&] { return Visible("GetInButton"); })) << "a car is offered beside it" << p.Describe();

    auto& factions = FactionsManager::Instance();
    ASSERT_TRUE(p.Until(20,
                        [&] {
                            // Held wanted: left alone, the police calm down.
                            factions.ChangePlayerRelations(Faction::Police, kWantedValue - WantedValue());
                            return PoliceCarsOnHisTrail(p) > 0 && PeopleWithin(p, beside, kClearRadius) > 0;
                        }))
        << "police cars " << PoliceCarsOnHisTrail(p) << ", people " << PeopleWithin(p, beside, kClearRadius);
    p.Picture("death_wanted_before");

    // A fall from the sky onto the car kills him.
    // Facing along the street, his glide carries him down its open length onto the car's roof line.
    hero.Teleport(car->Owner().Position() + engine::Vec3{0, 70, 0}, car->Owner().Rotation());
    ASSERT_TRUE(p.Until(8, [&] { return hero.Dead; }))
        << "health " << hero.Health.Current << " at " << glm::to_string(hero.Owner().Position()) << p.Describe();
    EXPECT_GE(WantedValue(), 0) << "the police forget him the moment he dies";
    EXPECT_EQ(PoliceCarsOnHisTrail(p), 0) << "and the cars on his trail turn back";
    bool offeredWhileDead = false;
    int peopleAtReturn = -1;
    engine::Vec3 diedAt{0};
    ASSERT_TRUE(p.Until(12, [&] {
        if (hero.Dead) {
            offeredWhileDead = offeredWhileDead || Visible("GetInButton");
            if (auto* hips = hero.GetRagdollHips()) diedAt = hips->Position();
            return false;
        }
        peopleAtReturn = PeopleWithin(p, diedAt, kClearRadius);
        return true;
    })) << p.Describe();
    EXPECT_FALSE(offeredWhileDead) << "no car is offered to the dead";
    EXPECT_EQ(peopleAtReturn, 0) << "the street around the body is emptied behind the black screen";

    p.Seconds(6);  // the screen clears
    p.Picture("death_wanted_after");
    EXPECT_GE(WantedValue(), 0);
    EXPECT_EQ(PoliceCarsOnHisTrail(p), 0) << "no police car comes for him again";
    EXPECT_FALSE(hero.Dead);
}
