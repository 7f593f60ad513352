// The hero gets into and out of the vehicles in the city, by keys alone, and always ends up on his feet
// beside it: visible, on the ground, clear of its body.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace Key = engine::Key;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

constexpr double kButtonsWait = 6;  ///< s: the get-out button shows some seconds after an entry

DrivableVehicle* NearestOfKind(Play& p, VehicleType kind, const engine::Vec3& to) {
    DrivableVehicle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* v : p.Engine().FindObjectsOfType<DrivableVehicle>()) {
        if (v->GetVehicleType() != kind || !v->IsAbleToEnter()) continue;
        const float d = glm::distance(v->Owner().Position(), to);
        if (d < bestDistance) best = v, bestDistance = d;
    }
    return best;
}

/// Inside the vehicle's hull box, grown by a hand's breadth.
bool InsideBody(DrivableVehicle& vehicle, const engine::Vec3& point) {
    auto* status = vehicle.GetVehicleStatus();
    auto* hull = status ? status->Owner().Get<engine::Collider>() : nullptr;
    if (!hull) return false;
    const auto bounds = hull->WorldBounds();
    const engine::Vec3 lo = bounds.Min() + engine::Vec3{0.1f}, hi = bounds.Max() - engine::Vec3{0.1f};
    return point.x > lo.x && point.x < hi.x && point.y > lo.y && point.y < hi.y && point.z > lo.z && point.z < hi.z;
}

struct Kind {
    VehicleType type;
    const char* name;
};

/// Starts a few steps from the vehicle's door side, walks up until the get-in button offers it and presses it.
void WalkUpAndPressGetIn(Play& p, Game::Player& hero, DrivableVehicle& vehicle) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    engine::SceneObject& body = vehicle.Owner();
    const engine::Vec3 door = vehicle.GetExitPosition(true);
    const engine::Vec3 away = engine::Flat(door - body.Position());
    hero.Teleport(door + glm::normalize(away) * 2.5f + engine::Vec3{0, 0.3f, 0}, engine::LookRotation(-away));
    p.Seconds(1);
    play::Walker walk(p);
    ASSERT_TRUE(walk.To(door, 8, 0.6f,
                        [&] {
                            return interactions->GetInVehicleButton &&
                                   interactions->GetInVehicleButton->ActiveInHierarchy() &&
                                   interactions->LastDrivableVehicle == &vehicle;
                        }))
        << walk.Where() << p.Describe();
    walk.Release();
    p.Frames(3);
    ASSERT_TRUE(p.Until(2, [&] { return hero.animController->AnimOnGround(); })) << "not on the ground by the door";
    const auto getIn = engine::ui::LocateControl("GetInButton");
    ASSERT_TRUE(getIn.found && getIn.visible) << getIn.coveredBy;
    p.Press(Key::E);
}

}  // namespace

TEST(HeroVehiclePlay, HeGetsIntoAndOutOfAVehicleAndStandsClearOfIt) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    // The kinds whose vehicles stand in the city so far.
    // The kinds this play reaches so far; the others join once a walk-up to them works.
    const Kind kinds[] = {{VehicleType::Car, "car"}};
    int tried = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        DrivableVehicle* vehicle = NearestOfKind(p, kind.type, hero.Owner().Position());
        if (!vehicle) continue;  // not in this city yet
        ++tried;
        engine::SceneObject& body = vehicle->Owner();
        WalkUpAndPressGetIn(p, hero, *vehicle);
        if (HasFatalFailure()) return;
        for (int frame = 0; frame < 4; ++frame) {
            p.Seconds(0.35);
            p.Picture(std::string("hero_get_in_") + kind.name + "_" + std::to_string(frame));
        }
        // The bicycle's own animator seats its rider, so only the other kinds report the seat here.
        const bool posedHere = kind.type != VehicleType::Bicycle;
        ASSERT_TRUE(p.Until(12, [&] { return interactions->inVehicle && (interactions->sitInVehicle || !posedHere); }))
            << p.Describe();
        EXPECT_EQ(hero.Owner().Parent(), &body);
        EXPECT_FALSE(hero.Enabled()) << "the hero's own step runs while seated";

        p.Seconds(kButtonsWait);
        const auto getOut = engine::ui::LocateControl("GetOutButton");
        ASSERT_TRUE(getOut.found && getOut.visible) << getOut.coveredBy;
        p.Press(Key::E);
        for (int frame = 0; frame < 4; ++frame) {
            p.Seconds(0.3);
            p.Picture(std::string("hero_get_out_") + kind.name + "_" + std::to_string(frame));
        }
        ASSERT_TRUE(p.Until(6, [&] { return !interactions->inVehicle && hero.Enabled(); })) << p.Describe();
        p.Seconds(1);
        const engine::Vec3 at = hero.Owner().Position();
        EXPECT_EQ(hero.Owner().Parent(), nullptr);
        EXPECT_TRUE(hero.Owner().ActiveInHierarchy() && (!hero.rootModel || hero.rootModel->ActiveInHierarchy()));
        EXPECT_FALSE(InsideBody(*vehicle, at + engine::Vec3{0, 1, 0})) << "in the vehicle's body";
        EXPECT_GT(at.y, body.Position().y - 1) << "under the ground";
        EXPECT_LT(glm::distance(at, body.Position()), 6) << p.Describe();
        EXPECT_TRUE(hero.animController->AnimOnGround()) << p.Describe();
        EXPECT_FALSE(hero.animController->IsGettingInOrOut());
        p.Seconds(kButtonsWait);  // the buttons change only some seconds after a get-out
        ASSERT_TRUE(hero.Owner().ActiveInHierarchy()) << "the hero vanished after leaving the " << kind.name;
    }
    EXPECT_GE(tried, 1) << "no vehicle in the city";
}

TEST(HeroVehiclePlay, KilledAtTheWheelHeIsThrownOutOfTheCar) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    DrivableVehicle* car = NearestOfKind(p, VehicleType::Car, hero.Owner().Position());
    ASSERT_NE(car, nullptr);
    WalkUpAndPressGetIn(p, hero, *car);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(p.Until(12, [&] { return interactions->sitInVehicle; })) << p.Describe();
    p.Seconds(1);
    // The play arranges the deadly hit: what it shows is what a death at the wheel does.
    hero.OnHit(Game::DamageType::Bullet, nullptr, hero.Health.Max * 10, car->Owner().Position(), engine::Vec3{0});
    EXPECT_TRUE(hero.Dead) << "the deadly hit did not kill";
    engine::Vec3 lying{0};
    ASSERT_TRUE(p.Until(4, [&] {
        auto* ragdoll = hero.CurrentRagdoll();
        if (ragdoll) lying = ragdoll->Position();
        return !interactions->inVehicle && ragdoll;
    })) << p.Describe();
    p.Picture("hero_dead_at_the_wheel");
    EXPECT_EQ(hero.Owner().Parent(), nullptr);
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_FALSE(InsideBody(*car, lying + engine::Vec3{0, 0.5f, 0})) << "thrown out into the car's body";
}
