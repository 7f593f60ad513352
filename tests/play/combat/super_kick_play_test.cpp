// The super kick from its on-screen button (key V), once the ability is in a power slot: a passer-by flies off as a
// ragdoll, a rider is kicked off his motorcycle and a parked car rolls away.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/vehicles/seated_drivers.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/super_kick.h"
#include "game/core/pool_manager.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/items/item_kinds.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "play/combat/combat_fixture.h"
#include "play/harness/play.h"

namespace Key = engine::Key;

namespace {
constexpr float kStandOff = 1.1f;      ///< m between the hero and what he kicks
constexpr float kToughHealth = 500;    ///< more than a kick takes
constexpr float kPropStandOff = 1.3f;  ///< m from a prop's foot

/// Arranged: the kick in the first active slot, as the shop's equip puts it.
Game::Player& ReadyToKick(play::Play& p) {
    // EXPECT, because an ASSERT returns without a value and cannot stand in a function that
    // returns a reference. A failed wait is recorded and the set-up goes on.
    EXPECT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1.5);
    auto* item = p.Engine().FindObjectOfType<Game::Items::GameItemSuperKick>(true);
    Game::PlayerAbilityManager::AddAbility(*item, 0);
    return play::Hero(p);
}

/// Puts the hero before `target`, facing it.
void Face(play::Play& p, Game::Player& hero, const engine::SceneObject& target, float standOff) {
    // The hero stays on the side he comes from. With the target at the origin and him at (3, 0,
    // 4), away is (0.6, 0, 0.8); a stand-off of 1.1 puts him at (0.66, 0.05, 0.88), looking along
    // (-0.6, 0, -0.8). The height comes from the target, not from him.
    const engine::Vec3 at = target.Position();
    engine::Vec3 away = engine::Flat(hero.Owner().Position() - at);
    // Closer than a centimetre on the ground there is no direction to normalise, so a fixed one is
    // used.
    away = glm::length(away) > 0.01f ? engine::Normalized(away) : engine::Vec3{0, 0, -1};
    hero.Teleport(at + away * standOff + engine::Vec3{0, 0.05f, 0}, engine::LookRotation(-away));
    // Gives the kick button time to answer to the new place before a caller asks whether it shows.
    p.Frames(3);
}

// Stands for "a kick is possible now" in these tests: the button is hidden both with nothing in
// reach and while the kick rests, so each test waits for it before pressing V.
bool KickShown() { return engine::ui::LocateControl("SuperKick").visible; }

/// A ragdoll lying or flying within a few metres of where the passer-by stood.
const Game::RagdollMark* ThrownBody(play::Play& p, const engine::Vec3& stood) {
    // Returns the first match in search order, not the nearest; ragdolls that are not active are
    // passed over.
    for (auto* mark : p.Engine().FindObjectsOfType<Game::RagdollMark>())
        if (mark->Owner().ActiveInHierarchy() && glm::length(mark->Owner().Position() - stood) < 8) return mark;
    return nullptr;
}

// Skips inactive objects and gives null when none is left, which lets a caller use the result as a
// condition to wait on. At equal distance the one found first stays.
template <class T>
T* Nearest(play::Play& p, const engine::Vec3& from) {
    T* best = nullptr;
    for (T* t : p.Engine().FindObjectsOfType<T>()) {
        if (!t->Owner().ActiveInHierarchy()) continue;
        if (!best || glm::length(t->Owner().Position() - from) < glm::length(best->Owner().Position() - from)) best = t;
    }
    return best;
}
}  // namespace

TEST(SuperKickPlay, APasserByIsThrownAsARagdollAndTheStaminaIsSpent) {
    play::Play p(play::InGame());
    Game::Player& hero = ReadyToKick(p);
    ASSERT_TRUE(p.Until(5, [&] { return Nearest<Game::HumanoidStatusNPC>(p, hero.Owner().Position()); }));
    auto* npc = Nearest<Game::HumanoidStatusNPC>(p, hero.Owner().Position());
    EXPECT_FALSE(KickShown()) << "nothing in reach";
    const float health = npc->Health.Current;
    bool shown = false;
    // A passer-by walks on, so the hero is put before him again on each try. Every try runs the
    // three frames of Face, 60 at most, and the loop ends as soon as the button shows.
    for (int i = 0; i < 20 && !shown; ++i) {
        Face(p, hero, npc->Owner(), kStandOff);
        shown = KickShown();
    }
    ASSERT_TRUE(shown) << p.Describe();
    const float stamina = hero.stats.stamina.Current;
    p.Press(Key::V);
    p.Frames(2);
    // From a bar of 100 this accepts 49 to 51; the margin covers what else moves the bar during
    // the two frames.
    EXPECT_NEAR(hero.stats.stamina.Current, stamina - 50, 1) << "spent at the press";
    // Noted before the wait, so that the search for the body keeps to one fixed spot however the
    // passer-by is moved by the kick.
    const engine::Vec3 stood = npc->Owner().Position();
    ASSERT_TRUE(p.Until(1.5, [&] { return ThrownBody(p, stood) != nullptr; })) << p.Describe();
    p.Frames(6);
    p.Picture("super_kick_person");
    // Either outcome will do, as his health is whatever he came with and the kick may or may not
    // be fatal.
    EXPECT_TRUE(npc->IsDead() || npc->Health.Current < health);
    EXPECT_FALSE(KickShown()) << "resting";
}

TEST(SuperKickPlay, AParkedCarRollsOffWithItsBrakesLetGo) {
    play::Play p(play::InGame());
    Game::Player& hero = ReadyToKick(p);
    auto* car = Nearest<Game::Vehicle::DrivableVehicle>(p, hero.Owner().Position());
    ASSERT_NE(car, nullptr);
    // Farther off than for a person, because the distance counts from the car's own position and
    // its body reaches out from there.
    Face(p, hero, car->Owner(), 2.4f);
    // The car is parked, so placing the hero once is enough and only the button is waited for.
    ASSERT_TRUE(p.Until(1, [] { return KickShown(); })) << p.Describe();
    const engine::Vec3 before = car->Owner().Position();
    p.Press(Key::V);
    p.Seconds(1.5);
    p.Picture("super_kick_car");
    // Flattened, so that bouncing up and down does not count as rolling.
    EXPECT_GT(glm::length(engine::Flat(car->Owner().Position() - before)), 0.5f) << p.Describe();
}

TEST(SuperKickPlay, ARiderIsKickedOffHisMotorcycle) {
    play::Play p(play::InGame());
    Game::Player& hero = ReadyToKick(p);
    combat_play::OutInTheOpen(p, hero);
    // Arranged: a motorcycle with its rider standing a few metres ahead on the square.
    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    // Flattened and normalised, so that the 4.0 below is metres along the ground. The cross
    // product then turns the machine broadside: with ahead (0, 0, 1) it faces (1, 0, 0), its flank
    // to the hero.
    const engine::Vec3 ahead = engine::Normalized(engine::Flat(hero.Owner().Forward()));
    engine::SceneObject& bike =
        pool.GetFromPool(Content::Vehicles::MotorcycleTemplate(Game::Vehicle::VehicleList::MotoCrosser),
                         hero.Owner().Position() + ahead * 4.0f + engine::Vec3{0, 0.05f, 0},
                         engine::LookRotation(glm::cross(engine::Axis::Up, ahead)));
    auto& rider = pool.GetFromPool<Game::Vehicle::DummyDriver>(Content::Vehicles::SeatedDriverTemplate());
    // Parented first, then set to a zero local pose, so that the rider sits at the machine's
    // origin and not where the pool put him. Only then is he told which vehicle he drives.
    rider.Owner().SetParent(&bike, false);
    rider.Owner().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    rider.InitDriver(*bike.Get<Game::Vehicle::DrivableVehicle>());
    p.Seconds(0.3);
    // Without a seated rider to begin with, the later wait for driverOnVehicle to turn false would
    // pass at once.
    ASSERT_TRUE(rider.HaveDriver() && rider.driverOnVehicle);
    bool shown = false;
    for (int i = 0; i < 20 && !shown; ++i) {
        Face(p, hero, bike, 1.6f);
        shown = KickShown();
    }
    ASSERT_TRUE(shown) << p.Describe();
    const float ground = bike.Position().y;
    float highest = ground;
    p.Press(Key::V);
    ASSERT_TRUE(p.Until(1.5, [&] { return !rider.driverOnVehicle; })) << "he is kicked off: " << p.Describe();
    EXPECT_TRUE(p.Until(1, [&] {
        for (auto* body : p.Engine().FindObjectsOfType<Game::RagdollStatus>())
            if (body->Owner().ActiveInHierarchy()) return true;
        return false;
    })) << "he flies off as a ragdoll";
    // Used as a sampler: the condition is never true, so it runs the full 1.5 s and notes the
    // greatest height on the way. The result is ignored on purpose.
    p.Until(1.5, [&] {
        highest = std::max(highest, bike.Position().y);
        return false;
    });
    // Checks the peak, not the final height, since a machine thrown up high would be down again by
    // the end.
    EXPECT_LT(highest, ground + 4) << "the machine is shoved over, not thrown into the sky";
}

TEST(SuperKickPlay, APasserByWhoSurvivesTheKickTurnsOnTheHero) {
    play::Play p(play::InGame());
    Game::Player& hero = ReadyToKick(p);
    ASSERT_TRUE(p.Until(5, [&] { return Nearest<Game::HumanoidStatusNPC>(p, hero.Owner().Position()); }));
    auto* npc = Nearest<Game::HumanoidStatusNPC>(p, hero.Owner().Position());
    npc->Health.Setup(kToughHealth, kToughHealth);  // arranged: one kick does not fell him
    auto* brain = npc->Owner().Get<Game::BaseNPC>();
    ASSERT_NE(brain, nullptr);
    // Makes sure he is not fighting already, or the last check could not be put down to the kick.
    EXPECT_NE(brain->CurrentControllerType(), Game::BaseNPC::NPCControllerType::Smart);
    bool shown = false;
    for (int i = 0; i < 20 && !shown; ++i) {
        Face(p, hero, npc->Owner(), kStandOff);
        shown = KickShown();
    }
    ASSERT_TRUE(shown) << p.Describe();
    p.Press(Key::V);
    // The blow lands some time after the press, so his health is watched; the checks below rely on
    // the hit having happened.
    ASSERT_TRUE(p.Until(1.5, [&] { return npc->Health.Current < kToughHealth; })) << p.Describe();
    EXPECT_FALSE(npc->IsDead());
    EXPECT_EQ(brain->CurrentControllerType(), Game::BaseNPC::NPCControllerType::Smart) << "he fights back";
}

TEST(SuperKickPlay, ALoosePropInTheParkFliesOff) {
    play::Play p(play::InGame());
    Game::Player& hero = ReadyToKick(p);
    // The park's props show only near the hero: he goes to the nearest and waits for it to appear.
    Game::GlobalComponent::PseudoDynamicObject* prop = nullptr;
    // Asked with true, since a prop far from the hero is not active yet. Nearest cannot serve
    // here, as it skips exactly those.
    for (auto* t : p.Engine().FindObjectsOfType<Game::GlobalComponent::PseudoDynamicObject>(true))
        if (!prop || glm::length(t->Owner().Position() - hero.Owner().Position()) <
                         glm::length(prop->Owner().Position() - hero.Owner().Position()))
            prop = t;
    ASSERT_NE(prop, nullptr) << "loose props stand in the city";
    // The prop's position can be used while it is hidden; standing beside it is what brings it
    // into view for the wait below.
    Face(p, hero, prop->Owner(), kPropStandOff);
    ASSERT_TRUE(p.Until(5, [&] { return prop->Owner().ActiveInHierarchy(); })) << "it shows once he is near";
    // Still at rest before the kick, so that the same question answered with true afterwards shows
    // what the kick did.
    EXPECT_FALSE(prop->AlreadyDynamic());
    bool shown = false;
    for (int i = 0; i < 20 && !shown; ++i) {
        Face(p, hero, prop->Owner(), kPropStandOff);
        shown = KickShown();
    }
    ASSERT_TRUE(shown) << p.Describe();
    // Taken after the last placing and just before the press, so that only movement from the kick
    // on is measured.
    const engine::Vec3 before = prop->Owner().Position();
    p.Press(Key::V);
    p.Seconds(1.2);
    p.Picture("super_kick_prop");
    EXPECT_TRUE(prop->AlreadyDynamic());
    // Full distance, height included, unlike the car's: a prop that flies upwards counts as well.
    EXPECT_GT(glm::length(prop->Owner().Position() - before), 1.0f) << p.Describe();
}
