// Hazards: damage per step of contact, the sliding dead plane, the player's way out of buildings, fast spawning.
#include "game/core/hazards.h"
#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"

using namespace Game;

namespace {
// Ties time to frame counts: the tests choose their step counts by dividing a duration by 0.02 s,
// so changing the step length changes what they check.
class Hazards : public test::PhysicsFixture {
protected:
    void Steps(int n) {
        // Frames of 0.02 s make 50 steps one second.
        for (int i = 0; i < n; ++i) engine->Frame(0.02);
    }
    /// A 12 m cube on open ground whose inside puts a player who gets in back out.
    void BuildingOnGround() {
        // One metre thick and centred at -0.5, so the walking surface lies at y = 0; it reaches
        // 200 m from the origin on x and z.
        auto& ground = engine->CreateObject("Ground", {0, -0.5f, 0});
        ground.Add<engine::BoxCollider>(engine::Vec3{400, 1, 400});
        ground.SetLayer(GameLayers::Terrain);
        // Centred at half its height of 10, so it stands on the ground with its walls at x and z =
        // ±6.
        auto& building = engine->CreateObject("Building", {0, 5, 0});
        building.Add<engine::BoxCollider>(engine::Vec3{12, 10, 12});
        building.SetLayer(GameLayers::ComplexStaticObject);
        auto& inside = building.AddChild("Inside");
        // Half a metre smaller than the building on each side. Being a trigger, it reports a
        // player without pushing it.
        inside.Add<engine::BoxCollider>(engine::Vec3{11, 9, 11}).SetTrigger(true);
        inside.Add<DontGoTrowBuilding>();
    }
};
}  // namespace

TEST_F(Hazards, ADeadPlaneSlidesOutReturnsAndIgnoresActivationOnTheWay) {
    auto& o = engine->CreateObject("Plane", {0, 0, 0});
    // Inactive while the components and fields are filled in, so the plane first becomes active
    // with its offset and both speed curves in place.
    o.SetActive(false);
    o.Add<engine::BoxCollider>(engine::Vec3{4, 0.2f, 4});
    o.Add<engine::Rigidbody>().SetKinematic(true);
    auto& plane = o.Add<DeadPlane>();
    plane.m_ActivateOffset = {0, 2, 0};
    // The curves are flat, so travel times can be worked out: 2 units out at 10 per second take
    // 0.2 s, and back at 5 per second 0.4 s.
    plane.ActivateSpeed = engine::Curve::Constant(0, 1, 10);
    plane.DeactivateSpeed = engine::Curve::Constant(0, 1, 5);
    o.SetActive(true);
    Steps(2);
    EXPECT_EQ(plane.State(), DeadPlane::ActiveState::Deactivate);
    plane.Activate(nullptr);
    Steps(1);
    EXPECT_EQ(plane.State(), DeadPlane::ActiveState::ActiveProcess);
    Steps(10);  // 2 units at 10 per second
    EXPECT_EQ(plane.State(), DeadPlane::ActiveState::DeactiveProcess);
    // A step of the return covers 5 x 0.02 = 0.1, so a tolerance of 0.15 allows for one step
    // already taken back down.
    EXPECT_NEAR(o.Position().y, 2, 0.15f);
    plane.Activate(nullptr);  // only a resting plane starts
    EXPECT_EQ(plane.State(), DeadPlane::ActiveState::DeactiveProcess);
    // The return needs 0.4 / 0.02 = 20 steps; five more leave room for the change of state at its
    // end.
    Steps(25);
    EXPECT_EQ(plane.State(), DeadPlane::ActiveState::Deactivate);
    EXPECT_NEAR(o.Position().y, 0, 1e-4f);
}

TEST_F(Hazards, TouchingHurtsEveryStepByFaction) {
    auto& floor = engine->CreateObject("Spikes", {0, -0.5f, 0});
    floor.SetActive(false);
    floor.Add<engine::BoxCollider>(engine::Vec3{20, 1, 20});
    auto& spikes = floor.Add<DamageCollider>();
    spikes.m_PlayerDamage = 2;
    spikes.m_OtherDamage = 1;
    floor.SetActive(true);
    // Builds a 1 m cube resting on the spikes. It stays inactive until its faction and health are
    // set, so no contact can happen with default values.
    auto make = [&](const char* name, float x, Faction faction) -> HitEntity& {
        auto& o = engine->CreateObject(name, {x, 0.5f, 0});
        o.SetActive(false);
        o.Add<engine::BoxCollider>(engine::Vec3{1});
        o.Add<engine::Rigidbody>();
        auto& h = o.Add<HitEntity>();
        h.Faction = faction;
        // Far more health than 50 steps at 2 damage can take, so neither entity runs out and the
        // losses stay comparable.
        h.Health.Max = h.Health.Current = 1000;
        o.SetActive(true);
        return h;
    };
    // Six metres apart on a 20 m floor, so the two cubes touch the spikes but not each other.
    auto& hero = make("Hero", -3, Faction::Player);
    auto& walker = make("Walker", 3, Faction::Civilian);
    Steps(50);
    float heroLost = 1000 - hero.Health.Current, walkerLost = 1000 - walker.Health.Current;
    // At 1 damage per step of contact, 50 steps can cost about 50. More than 20 rules out a single
    // hit on entry while tolerating some steps without contact.
    EXPECT_GT(walkerLost, 20);
    // The exact ratio holds only if both were hurt on the same number of steps, with 2 damage for
    // the player and 1 for the civilian.
    EXPECT_FLOAT_EQ(heroLost, 2 * walkerLost);
}

TEST_F(Hazards, APlayerInsideABuildingIsPutBackOnOpenGround) {
    BuildingOnGround();
    // Starts 20 m above the roof; the body is kinematic, so it stays there instead of falling.
    auto& hero = engine->CreateObject("Hero", {0, 30, 0});
    hero.SetTag(Tags::Player);
    hero.Add<engine::BoxCollider>(engine::Vec3{0.6f, 1.8f, 0.6f});
    hero.Add<engine::Rigidbody>().SetKinematic(true);
    Steps(1);
    hero.SetPosition({1, 3, 1});  // walked through the wall
    // Time for the trigger to notice the player and for the move out to take effect.
    Steps(2);
    engine::Vec3 p = hero.Position();
    // One metre above the ground, which leaves the 1.8 m box 0.1 m clear of it.
    EXPECT_NEAR(p.y, 1, 0.05f);
    // Beyond ±6 on one axis is enough to be outside; which side is chosen is left open here.
    EXPECT_TRUE(std::fabs(p.x) > 6 || std::fabs(p.z) > 6) << p.x << " " << p.z;
}

TEST_F(Hazards, APlayerPutOutOfABuildingIsNotPutInsideATallerOne) {
    BuildingOnGround();
    // Towers far above the guard's ray on three sides: its ray starts inside them and finds their floor.
    struct Tower {
        engine::Vec3 centre, size;
    };
    // With the building they block everything from z = -6 northwards: the first covers x from -200
    // to -6, the second 6 to 200, and the third fills the gap between them from z = 6 to 200.
    for (const Tower& t : {Tower{{-103, 20, 97}, {194, 40, 206}}, Tower{{103, 20, 97}, {194, 40, 206}},
                           Tower{{0, 20, 103}, {12, 40, 194}}}) {
        auto& tower = engine->CreateObject("Tower", t.centre);
        tower.Add<engine::BoxCollider>(t.size);
        tower.SetLayer(GameLayers::ComplexStaticObject);
    }
    // South of all the towers, so the hero begins in the open and is inside something only after
    // the move below.
    auto& hero = engine->CreateObject("Hero", {0, 30, -100});
    hero.SetTag(Tags::Player);
    hero.Add<engine::BoxCollider>(engine::Vec3{0.6f, 1.8f, 0.6f});
    hero.Add<engine::Rigidbody>().SetKinematic(true);
    Steps(1);
    hero.SetPosition({1, 3, 1});  // walked through the wall
    Steps(2);
    const engine::Vec3 p = hero.Position();
    EXPECT_NEAR(p.y, 1, 0.05f);
    // A check for leaving the building would also pass inside a tower; only z below -6 proves that
    // the place found is free.
    EXPECT_LT(p.z, -6) << "only the south is open ground: " << p.x << " " << p.z;
}

TEST_F(Hazards, FastSpawnHoldsOneSecondAfterThePlayerLeaves) {
    // The query is static and has to answer false while no area exists.
    EXPECT_FALSE(FastSpawnArea::PlayerInArea());
    auto& area = engine->CreateObject("Area");
    area.Add<engine::BoxCollider>(engine::Vec3{10}).SetTrigger(true);
    area.Add<FastSpawnArea>();
    auto& hero = engine->CreateObject("Hero", {0, 0, 0});
    hero.SetTag(Tags::Player);
    hero.Add<engine::BoxCollider>(engine::Vec3{1});
    hero.Add<engine::Rigidbody>().SetKinematic(true);
    Steps(3);
    EXPECT_TRUE(FastSpawnArea::PlayerInArea());
    // The area reaches 5 m from its centre, so x = 50 is well outside.
    hero.SetPosition({50, 0, 0});
    // 40 steps are 0.8 s, still within the hold; the 20 after them bring it to 1.2 s, past the one
    // second.
    Steps(40);
    EXPECT_TRUE(FastSpawnArea::PlayerInArea());
    Steps(20);
    EXPECT_FALSE(FastSpawnArea::PlayerInArea());
}
