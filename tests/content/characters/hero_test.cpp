// The real hero on a paved square, driven through the named axes and buttons, drawn off screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/characters/hero_stage.h"
#include "content/people/people.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/scene/template.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/npc/talking_object.h"
#include "game/player/character_sensor.h"
#include "game/vehicles/vehicle_specific.h"

using engine::Vec3;
using hero_stage::HeroStage;
namespace Kit = Content::Kit;

TEST_F(HeroStage, TheHeroStandsRunsAtTheClipsPaceAndSprints) {
    Game::Player& hero = Hero();
    Seconds(1, hero);
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.15f);
    Picture("hero_stand");

    vertical->Update(1);
    Seconds(1.5f, hero, true);
    // The run is timed once he is up to speed. Without pictures the loop takes 6 times 3 frames
    // and the wait after it 12, which makes 30 frames or one second, hence the division by 1.
    const float z0 = hero.Owner().Position().z;
    for (int i = 0; i < 6; ++i) {
        Seconds(0.1f, hero, true);
        Picture("hero_run_" + std::to_string(i));
    }
    Seconds(0.4f, hero, true);
    const float runSpeed = (hero.Owner().Position().z - z0) / 1.0f;
    EXPECT_GT(runSpeed, 3.0f);
    EXPECT_LT(runSpeed, 6.0f);

    Press("Sprint");
    Seconds(1.5f, hero, true);
    // Taken 1.5 s after the button went down, so the build-up to a sprint is left out and the
    // metres covered in the next second compare directly with runSpeed.
    const float z1 = hero.Owner().Position().z;
    Seconds(1, hero, true);
    Picture("hero_sprint");
    EXPECT_GT(hero.Owner().Position().z - z1, runSpeed);
    Release("Sprint");
    vertical->Update(0);
    Seconds(1, hero);
    EXPECT_TRUE(controller->AnimOnGround());
}

// Nine frames, or 0.3 s, after the press he must be off the ground and more than 0.8 m up. Two
// seconds later he has to be standing again and alive, so the jump itself may not count as a
// harmful fall.
TEST_F(HeroStage, TheHeroJumpsAndLandsOnHisFeet) {
    Game::Player& hero = Hero();
    Seconds(1, hero);
    Press("Jump");
    Seconds(0.1f, hero, true);
    Release("Jump");
    Seconds(0.2f, hero, true);
    Picture("hero_jump");
    EXPECT_FALSE(controller->AnimOnGround());
    EXPECT_GT(hero.Owner().Position().y, 0.8f);
    Seconds(0.5f, hero, true);
    Picture("hero_fall");
    Seconds(1.5f, hero, true);
    Picture("hero_landed");
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.15f);
    EXPECT_FALSE(hero.Dead);
}

TEST_F(HeroStage, TheHeroClimbsAWallHeJumpsAtWithTheGunPutAway) {
    Game::Player& hero = Hero();
    controller->enableClimbWalls = true;
    // The wall stands on the ground, 16 m high, with its near face at z = 2.7, so he needs the run
    // as well as the jump to reach it.
    Block("Wall", {0, 8, 3.2f}, {8, 16, 1}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f, hero, true);
    auto* weapons = hero.Owner().Get<Game::WeaponController>();
    ASSERT_NE(weapons, nullptr);
    auto& slots = weapons->WeaponSet.Slots;
    // Looks for a slot by the kind of weapon it holds, so the test does not depend on the order of
    // the hero's slots. The cast gives null for a weapon of another kind.
    auto gun = std::find_if(slots.begin(), slots.end(),
                            [](const auto& s) { return dynamic_cast<Game::RangedWeapon*>(s.WeaponInstance.TryGet()); });
    ASSERT_NE(gun, slots.end());
    weapons->ChooseSlot(static_cast<int>(gun - slots.begin()));
    // The gun must really be in his hand first, or finding fists later would prove nothing about
    // the climb putting it away.
    ASSERT_TRUE(dynamic_cast<Game::RangedWeapon*>(weapons->CurrentWeapon()));
    vertical->Update(1);
    Press("Jump");
    Seconds(0.5f, hero, true);
    Release("Jump");
    Seconds(0.6f, hero, true);
    EXPECT_TRUE(controller->IsWallClimbing());
    ASSERT_NE(weapons->CurrentWeapon(), nullptr);
    EXPECT_EQ(weapons->CurrentWeapon()->WeaponNameInList, Game::WeaponNameList::Fists) << "both hands on the wall";
    // Taken when he is already on the wall, so the height of the jump does not count. The four
    // half seconds that follow have to lift him by more than 1.5 m.
    const float y0 = hero.Owner().Position().y;
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5f, hero, true);
        Picture("hero_climb_" + std::to_string(i));
    }
    EXPECT_GT(hero.Owner().Position().y - y0, 1.5f);  // the climb clip's motion carries him up
    vertical->Update(0);
}

TEST_F(HeroStage, TheRopeCarriesTheHeroToAWallAndHeHangsThere) {
    Game::Player& hero = Hero();
    controller->useRope = true;
    controller->enableClimbWalls = true;
    // The tower's near face is at z = 23.5 and it rises from the ground to 20 m, so the rope has
    // to carry him over more than twenty metres of open square.
    Block("Tower", {0, 10, 24}, {10, 20, 1}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f, hero, true);
    Press("ShootRope");
    Seconds(0.1f, hero, true);
    Release("ShootRope");
    Picture("hero_rope_shot");
    Seconds(0.5f, hero, true);
    // Checked 0.6 s after the shot, when the rope must be pulling him and he must not have arrived
    // yet.
    EXPECT_TRUE(controller->IsRopeFlying());
    for (int i = 0; i < 3; ++i) {
        Seconds(0.25f, hero, true);
        Picture("hero_rope_flight_" + std::to_string(i));
    }
    Seconds(2, hero, true);
    EXPECT_FALSE(controller->IsRopeFlying());
    // From a start at z = 0, passing 20 puts him close to the face at 23.5. The forward axis is
    // never set here, so the rope alone brought him.
    EXPECT_GT(hero.Owner().Position().z, 20);
    EXPECT_TRUE(controller->IsWallClimbing());  // hanging where the rope struck
    Picture("hero_rope_arrived");
}

TEST_F(HeroStage, TheHeroFliesAndSprintsThroughTheAir) {
    Game::Player& hero = Hero();
    controller->useSuperFly = true;
    Seconds(0.5f, hero);
    // The button is held for three frames and then let go, and he must still be hovering half a
    // second later: one short press starts the flight and nothing has to be held to keep it up.
    Press("Fly");
    Seconds(0.1f, hero);
    Release("Fly");
    Seconds(0.5f, hero);
    EXPECT_TRUE(controller->IsSuperFlying());
    Picture("hero_hover");
    vertical->Update(1);
    Seconds(1, hero, true);
    Picture("hero_fly");
    Press("Sprint");
    // Read at the moment the sprint starts, so the 10 m he must cover in the next second include
    // the time he needs to speed up.
    const float z0 = hero.Owner().Position().z;
    Seconds(1, hero, true);
    Picture("hero_fly_sprint");
    EXPECT_GT(hero.Owner().Position().z - z0, 10);
    Release("Sprint");
    vertical->Update(0);
}

TEST_F(HeroStage, TheHeroFiresHisGunWhileHeFlies) {
    Game::Player& hero = Hero();
    controller->useSuperFly = true;
    auto* weapons = hero.Owner().Get<Game::WeaponController>();
    ASSERT_NE(weapons, nullptr);
    auto& slots = weapons->WeaponSet.Slots;
    auto gun = std::find_if(slots.begin(), slots.end(),
                            [](const auto& s) { return dynamic_cast<Game::RangedWeapon*>(s.WeaponInstance.TryGet()); });
    ASSERT_NE(gun, slots.end());
    // The gun is chosen on the ground, so the later check of the held weapon also shows that
    // taking off does not put it away, as climbing a wall does.
    weapons->ChooseSlot(static_cast<int>(gun - slots.begin()));
    Seconds(0.5f, hero);
    Press("Fly");
    Seconds(0.1f, hero);
    Release("Fly");
    Seconds(0.5f, hero);
    ASSERT_TRUE(controller->IsSuperFlying());
    auto* held = dynamic_cast<Game::RangedWeapon*>(weapons->CurrentWeapon());
    ASSERT_NE(held, nullptr);
    // The cartridge is filled so that the shots do not depend on what the gun starts with. The
    // count to compare against is read after that.
    held->SetAmmoInCartridgeCount(held->AmmoCartridgeCapacity);
    const int rounds = held->AmmoCount();
    Press("Fire");
    Seconds(1, hero);
    Release("Fire");
    EXPECT_LT(held->AmmoCount(), rounds) << "the fire button shows in flight, so the gun fires there";
    // Half a second more shows that firing does not end the flight.
    Seconds(0.5f, hero);
    EXPECT_TRUE(controller->IsSuperFlying());
}

TEST_F(HeroStage, AFallFromHighTurnsIntoAGlide) {
    Game::Player& hero = Hero();
    // From 60 m he would have to average 30 m/s to reach the ground within the two seconds, so he
    // is still in the air when the glide is checked. No button is pressed, so the fall alone must
    // start it.
    hero.Owner().SetPosition({0, 60, 0});
    Seconds(2, hero, true);
    EXPECT_TRUE(controller->IsGliding());
    Picture("hero_glide");
}

TEST_F(HeroStage, TheHeroVaultsALowWall) {
    Game::Player& hero = Hero();
    // The wall is 0.8 m high and reaches from z = 1.35 to 1.85, so he starts more than a metre
    // short of it.
    Block("LowWall", {0, 0.4f, 1.6f}, {4, 0.8f, 0.5f}, Game::GameLayers::SimpleStaticObject);
    Seconds(0.5f, hero, true);
    Press("Jump");
    Seconds(0.1f, hero, true);
    Release("Jump");
    EXPECT_EQ(controller->CurAnimState(), Game::AnimState::Obstacle);
    for (int i = 0; i < 3; ++i) {
        Seconds(0.2f, hero, true);
        Picture("hero_vault_" + std::to_string(i));
    }
    Seconds(1.5f, hero, true);
    EXPECT_NE(controller->CurAnimState(), Game::AnimState::Obstacle);
    // The forward axis stays at 0 throughout, so the distance comes from the vault itself and not
    // from walking.
    EXPECT_GT(hero.Owner().Position().z, 1.2f);
}

TEST_F(HeroStage, AHardLandingKnocksHimDownAndHeGetsUp) {
    Game::Player& hero = Hero();
    // Nine metres is enough for a hard landing, whereas the glide test starts from 60.
    hero.Owner().SetPosition({0, 9, 0});
    Seconds(1.5f, hero);
    // While he is down the ragdoll stands in for him and his own object is inactive, so both are
    // checked together.
    ASSERT_NE(hero.CurrentRagdoll(), nullptr);
    EXPECT_FALSE(hero.Owner().ActiveSelf());
    Picture("hero_knocked_down");
    bool up = false;
    // Waits up to 12 times half a second, 6 s in all, and stops as soon as his own object is
    // active again. The length of getting up is thus not fixed by the test.
    for (int i = 0; i < 12 && !up; ++i) {
        Seconds(0.5f, hero);
        // Every third step is drawn: i = 2, 5, 8 and 11 give pictures 0 to 3.
        if (i % 3 == 2) Picture("hero_getting_up_" + std::to_string(i / 3));
        up = hero.Owner().ActiveSelf();
    }
    EXPECT_TRUE(up);
    EXPECT_FALSE(hero.Dead);
    Seconds(1, hero);
    EXPECT_TRUE(controller->AnimOnGround());
    EXPECT_NEAR(hero.Owner().Position().y, 0, 0.3f);
}

TEST_F(HeroStage, PlantedFeetDoNotSlideWhileHeRuns) {
    Game::Player& hero = Hero();
    Seconds(0.5f, hero);
    vertical->Update(1);
    Seconds(1.5f, hero);  // full pace
    auto* left = hero.Owner().FindDeep("toe.L");
    auto* right = hero.Owner().FindDeep("toe.R");
    ASSERT_TRUE(left && right);
    float worstSlide = 0;
    int plantedFrames = 0;
    engine::Vec3 lastL = left->Position(), lastR = right->Position();
    for (int i = 0; i < 60; ++i) {
        // Frames are stepped directly and not through Seconds, because the feet have to be sampled
        // after each one.
        engine->Frame(1.0 / 30);
        // `last` points at lastL or lastR, so writing through it below keeps that foot's position
        // for the next frame.
        for (auto [foot, last] : {std::pair{left, &lastL}, std::pair{right, &lastR}}) {
            const engine::Vec3 now = foot->Position();
            // Both samples must lie below 3 cm. A step in which the foot is just landing or
            // lifting moves with the leg and would be taken for sliding.
            if (now.y < 0.03f && last->y < 0.03f) {  // the ball of a foot on the ground
                // Metres per frame times 30 gives metres per second: a foot that shifts 1 cm
                // between two frames slides at 0.3 m/s, which is the limit set below.
                worstSlide = std::max(worstSlide, glm::length(engine::Flat(now - *last)) * 30);
                ++plantedFrames;
            }
            *last = now;
        }
    }
    // If no foot was ever found on the ground, the worst slide would still be 0 and the last check
    // would pass without having measured anything.
    EXPECT_GT(plantedFrames, 10);
    // At nearly 5 m/s of travel the planted ball of the foot stays put.
    EXPECT_LT(worstSlide, 0.3f);
}

namespace {
/// A vault over a low wall with a punch thrown `after` seconds into it, then a walk on.
class VaultCutShort : public HeroStage {
protected:
    // A failed ASSERT in here leaves only this helper, and the calling test goes on with walkedTo
    // still 0. The test counts as failed all the same.
    void VaultAndPunchAfter(float after) {
        Game::Player& hero = Hero();
        Block("LowWall", {0, 0.4f, 1.6f}, {4, 0.8f, 0.5f}, Game::GameLayers::SimpleStaticObject);
        Seconds(0.5f, hero, true);
        Press("Jump");
        Seconds(0.1f, hero, true);
        Release("Jump");
        ASSERT_EQ(controller->CurAnimState(), Game::AnimState::Obstacle);
        // An `after` of 0 runs no frames, so the punch comes right behind the 0.1 s of the jump.
        // With 0.15 it comes five frames later.
        Seconds(after, hero, true);
        Press("Fire");
        Seconds(0.2f, hero, true);
        Release("Fire");
        Seconds(2, hero, true);
        EXPECT_NE(controller->CurAnimState(), Game::AnimState::Obstacle);
        // If the cut vault left the collider off, the walk that follows would take him straight
        // through the wall.
        EXPECT_TRUE(hero.Owner().Get<engine::CapsuleCollider>()->Enabled());
        vertical->Update(1);
        Seconds(2, hero, true);
        vertical->Update(0);
        walkedTo = hero.Owner().Position().z;
    }
    float walkedTo = 0;
};
}  // namespace

// The vault's clip ends it by an event; a punch that cuts the clip short must end it as well.
TEST_F(VaultCutShort, APunchOnTheTopLetsHimWalkOnOffTheWall) {
    // The wall's far face is at z = 1.85, so ending beyond 4 means he came down on the other side
    // and walked on freely.
    VaultAndPunchAfter(0.15f);
    EXPECT_GT(walkedTo, 4);
}

TEST_F(VaultCutShort, APunchAtTheTakeOffLeavesHimAtTheWallsFootWithHisCollider) {
    // The near face is at z = 1.35. A hero with a working collider is stopped there, while one
    // without it would be metres further on after two seconds of walking.
    VaultAndPunchAfter(0);
    EXPECT_LT(walkedTo, 1.4f) << "he did not walk through the wall";
}

// The hero's proximity box asks only some layers: a vehicle's get-in volume or a person's greeting reach put on
// another would never be met, and the car never offered or the stander never heard.
TEST_F(HeroStage, EveryGetInVolumeAndGreetingReachLiesOnALayerTheHeroesBoxAsks) {
    // Pairs a name for the failure message with the template's address. The people are sampled by
    // their first variant, the vehicles by every model in the table.
    std::vector<std::pair<std::string, const engine::Template*>> bodies;
    for (Game::Vehicle::VehicleList model : Content::Vehicles::VehicleModels())
        bodies.emplace_back("vehicle " + std::to_string(static_cast<int>(model)),
                            &Content::Vehicles::VehicleTemplate(model));
    bodies.emplace_back("civilian", &Content::People::CivilianTemplate(0));
    bodies.emplace_back("stander", &Content::People::StanderTemplate(0));
    bodies.emplace_back("police", &Content::People::PoliceTemplate());
    bodies.emplace_back("gang", &Content::People::GangTemplate(0));
    const engine::LayerMask asked = Game::CharacterSensor::SensedLayers();
    int vehicles = 0, voices = 0;
    for (const auto& [name, prefab] : bodies) {
        // The bodies are set 50 m below the square, out of touch with its ground, and no frame
        // runs while they exist, so only their build is examined.
        engine::SceneObject& body = engine::Instantiate(*prefab, Vec3{0, -50, 0});
        for (engine::Collider* c : body.GetAllInChildren<engine::Collider>(true)) {
            const engine::SceneObject& o = c->Owner();
            // A get-in volume is known by the VehicleSource on the collider's own object, a
            // greeting reach by being a trigger on an object with the talking source's name. Other
            // colliders may lie on any layer.
            const bool getIn = o.Get<Game::Vehicle::VehicleSource>() != nullptr;
            const bool reach = c->IsTrigger() && o.Name() == Game::TalkingObject::kSourceName;
            vehicles += getIn;
            voices += reach;
            if (!getIn && !reach) continue;
            EXPECT_TRUE(asked.Contains(o.Layer())) << name << ": " << o.Path() << " on " << o.Layer();
        }
        // Removed at once, so that the next body does not spawn inside this one.
        engine->DestroyImmediate(body);
    }
    // The totals show that the search above really found something. With no volumes or voices
    // recognised, the layer check would never run and the test would pass empty.
    EXPECT_EQ(vehicles, static_cast<int>(Content::Vehicles::VehicleModels().size()));
    EXPECT_GE(voices, 1);
}
