// Each mech: the hero climbs in by the button, walks it down the street, turns it, fires its lasers and a
// missile, and climbs out.
#include <gtest/gtest.h>

#include <functional>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/pool_manager.h"
#include "game/input/control_panels.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/mech/mech_gun_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;
using Game::Vehicle::VehicleList;
using play::Hero;
using play::InGame;
using play::Play;

namespace {

// The fixture holds no state of its own. Each test builds its own Play and takes the mech from
// GetParam(), so with the two values instantiated at the end the two tests make four runs.
class MechPlay : public ::testing::TestWithParam<VehicleList> {};

// Adds 1 for each homing projectile whose owner is active in the hierarchy and 0 for the others,
// so an inactive missile does not count as a launch.
int FlyingMissiles(Play& p) {
    int n = 0;
    for (auto* missile : p.Engine().FindObjectsOfType<Game::HomingProjectile>())
        n += missile->Owner().ActiveInHierarchy();
    return n;
}
}  // namespace

// One long run in which each stage starts from the state the last one left. ASSERT guards what
// later lines dereference or cannot do without; EXPECT is used where the run can still go on and
// report more.
TEST_P(MechPlay, HeroClimbsInWalksTurnsFiresBothWeaponsAndClimbsOut) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    Game::Player& hero = Hero(p);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    engine::SceneObject& copy = play::SetDownOnTheStartStreet(p, GetParam());
    auto* mech = copy.Get<Game::Vehicle::DrivableMech>();
    ASSERT_NE(mech, nullptr);
    p.Seconds(1);
    const std::string name(Game::Vehicle::VehicleListName(GetParam()));
    play::PictureFromTheDriversSide(p, copy, "mech_" + name + "_parked");

    // The place where the mech would set its driver down also serves as the place to board from:
    // the get-in button has to come up there before E is pressed.
    hero.Teleport(mech->GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(
        5, [&] { return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy(); }))
        << "no get-in button by the " << name;
    p.Press(Key::E);
    // All three are awaited together, because the gun controller is dereferenced further down and
    // both controllers must be seen set now for their null check at the end to mean anything.
    ASSERT_TRUE(p.Until(8, [&] { return interactions->inVehicle && mech->Controller() && mech->GunController(); }))
        << name << ": in " << interactions->inVehicle;
    p.Seconds(2);  // it stands up
    // Its own control set: the side-turn buttons for the big-foot mech alone.
    auto* panel = Game::UI::MechControlPanel::Find();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->RotateLeft && panel->RotateRight);
    // Both buttons are compared with this flag, so the Dazavo run checks that they are hidden
    // rather than skipping them.
    const bool turns = GetParam() == VehicleList::Bigfoot;
    EXPECT_EQ(panel->RotateLeft->ActiveSelf(), turns) << name;
    EXPECT_EQ(panel->RotateRight->ActiveSelf(), turns) << name;

    engine::SceneObject& body = mech->Owner();
    // A copy, not a reference, so it keeps the starting point while the body moves. The 8 m are
    // measured straight from here, not along the path walked.
    const engine::Vec3 from = body.Position();
    EXPECT_TRUE(p.HoldUntil(Key::W, 10, [&] { return glm::length(engine::Flat(body.Position() - from)) > 8; }))
        << name << " walked " << glm::length(engine::Flat(body.Position() - from)) << " m";
    p.Picture("mech_" + name + "_walking");
    const engine::Vec3 heading = body.Forward();
    // For unit vectors a dot product under 0.8 means a turn of more than about 37 degrees, to
    // either side.
    EXPECT_TRUE(p.HoldUntil(Key::D, 6, [&] { return glm::dot(body.Forward(), heading) < 0.8f; })) << name;
    EXPECT_GT(body.Up().y, 0.95f) << name << " stays upright";
    // Gives the D turn a second to die down, so that the facing read next is not taken in the
    // middle of it.
    p.Seconds(1);
    if (GetParam() == VehicleList::Bigfoot) {
        // One press of the side-turn button: a quarter turn on the spot, once.
        const engine::Vec3 facing = body.Forward();
        p.Hold(Key::X, 0.3);
        p.Seconds(2.5);
        // Within 0.25 of zero means roughly 75 to 105 degrees. No turn would give 1 and a second
        // quarter turn -1, so both fail.
        EXPECT_NEAR(glm::dot(body.Forward(), facing), 0.0f, 0.25f) << "a quarter turn";
        // The dot product is the same for left and right; the sign of the cross product tells them
        // apart. Facing (0,0,1) and ending at (1,0,0) gives y = 1, a right turn.
        EXPECT_GT(glm::cross(facing, body.Forward()).y, 0.0f) << "to the right";
    }

    Game::Mech::MechGunController* gun = mech->GunController();
    ASSERT_NE(gun, nullptr);
    Game::RangedWeapon* laser = gun->Laser(0);
    ASSERT_NE(laser, nullptr);
    // The time of the last shot is noted first, since only its growth shows that this hold of F
    // fired the laser.
    const double before = laser->lastAttackTime;
    p.Hold(Key::F, 0.8);
    EXPECT_GT(laser->lastAttackTime, before) << name << " lasers";
    ASSERT_NE(gun->Launcher(), nullptr);
    p.KeyDown(Key::R);
    // Polled while R is down, so a missile counts as soon as it is active, even if it is gone soon
    // after. The result is kept and checked only after the key is released.
    const bool launched = p.Until(2, [&] { return FlyingMissiles(p) > 0; });
    p.KeyUp(Key::R);
    EXPECT_TRUE(launched) << name << " launcher";
    p.Seconds(0.1);
    // The cast gives null both for a missing indicator and for one that is not an Image, so the
    // one assertion below covers both.
    auto* ring = dynamic_cast<engine::ui::Image*>(panel->ReloadIndicator.TryGet());
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(ring->FillAmount, 1) << name << ": the reload ring stays full";
    p.Picture("mech_" + name + "_firing");

    p.Seconds(1);
    p.Press(Key::E);
    ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
    // The flag clears before this wait, and the controllers are looked at only after it: climbing
    // out gets another 3.5 s to finish.
    p.Seconds(3.5);
    EXPECT_EQ(mech->Controller(), nullptr);
    EXPECT_EQ(mech->GunController(), nullptr);
}

namespace {
/// The world box round every mesh drawn under an object, the parts flown off left out.
engine::Bounds DrawnBounds(const engine::SceneObject& object) {
    // Starts from an empty-constructed box and grows it by each renderer's world box, so the
    // result lies along the world axes and its sides depend on how the object is turned.
    engine::Bounds all;
    for (auto* r : object.GetAllInChildren<engine::MeshRenderer>()) all.Encapsulate(r->WorldBounds());
    return all;
}
}  // namespace

// Blown up, a mech leaves a burnt hulk of its own parts, about as big as it, with a pair of limbs thrown clear; the
// old wreck was two pale boxes half its size.
TEST_P(MechPlay, BlowsUpIntoABurntHulkOfItsOwnParts) {
    constexpr float kAsWide = 0.7f;  ///< of the parked mech's width, at least
    constexpr float kThrown = 1.0f;  ///< m a limb flies from where it hung
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    engine::SceneObject& copy = play::SetDownOnTheStartStreet(p, GetParam());
    auto* mech = copy.Get<Game::Vehicle::DrivableMech>();
    ASSERT_NE(mech, nullptr);
    p.Seconds(2);
    const std::string name(Game::Vehicle::VehicleListName(GetParam()));
    // Measured before the hit, because the mech is inactive afterwards and the wreck stands in its
    // place.
    const engine::Bounds parked = DrawnBounds(copy);
    auto& status = *mech->GetVehicleStatus();
    // Twice the full health in one hit, so it is fatal by a wide margin. No frame is run before
    // the next line, which therefore expects the swap to the wreck to happen within this call.
    status.OnHit(Game::DamageType::Instant, nullptr, status.Health.Max * 2, copy.Position(), engine::Vec3{0, 0, 1});
    ASSERT_FALSE(copy.ActiveInHierarchy()) << name << " still stands";
    engine::SceneObject* wreck = status.DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    // The mech's wreck uses the car wreck component: its limbs sit in the left and right wheel
    // lists.
    auto* limbs = wreck->Get<Game::Vehicle::DestroyedCar>();
    ASSERT_NE(limbs, nullptr);
    // Where the limbs hang, read before any time passes. The order, left list and then right, must
    // match the loop after the wait, which pairs them by index.
    std::vector<engine::Vec3> hung;
    for (const auto* side : {&limbs->LeftWheels, &limbs->RightWheels})
        for (const auto& limb : *side) hung.push_back(limb->Owner().Position());
    EXPECT_EQ(hung.size(), 2u) << name << ": a pair of limbs to throw";
    p.Seconds(4);  // landed, a second before it goes back to its pool
    const engine::Bounds hulk = DrawnBounds(*wreck);
    // The longer horizontal side is compared, so a hulk that comes to lie a quarter turn round is
    // still judged fairly. A mech 4 m by 3 m would need a hulk over 2.8 m.
    EXPECT_GT(std::max(hulk.Size().x, hulk.Size().z), std::max(parked.Size().x, parked.Size().z) * kAsWide) << name;
    size_t i = 0;
    for (const auto* side : {&limbs->LeftWheels, &limbs->RightWheels})
        for (const auto& limb : *side)
            EXPECT_GT(glm::distance(limb->Owner().Position(), hung[i++]), kThrown) << name << ": a limb stayed on";
    play::PictureFromTheLeft(p, *wreck, "mech_" + name + "_wreck", 9, 3, 1.5f);
}

// The lambda's result becomes the end of each test's name, so the vehicle names must differ and
// hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, MechPlay, ::testing::Values(VehicleList::Bigfoot, VehicleList::Dazavo),
                         [](const auto& info) { return std::string(Game::Vehicle::VehicleListName(info.param)); });
