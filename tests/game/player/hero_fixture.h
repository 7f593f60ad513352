/*
 * Builds a playable hero in a physics world and steps that world for the tests. SetUp leaves only
 * the ground and the two stick axes; a test then calls Hero(), which creates the character, points
 * controller at his locomotion and adds the PlayerManager. After that the test presses buttons or
 * moves an axis, lets frames run with Seconds() so that the input can act, and reads the result.
 * Graph() and the two templates are static, so a builder without a fixture at hand can use them
 * for further heroes.
 */
#pragma once
// A small hero on flat ground: capsule body, sensor, a two-state animator whose run clip carries the root motion,
// and the locomotion. Driven through the named axes and buttons, as the touch controls drive it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"
#include "player_fixture.h"

namespace test {

// The one-second Run clip moves the root this far, so at Forward 0.8 the blend with the still Idle
// clip gives 4 m/s.
inline constexpr float kRunSpeed = 5;  ///< m/s of the test run clip at Forward 1

class HeroFixture : public PlayerFixture {
protected:
    // The base fixture goes first, since the engine that takes the physics module comes from it.
    void SetUp() override {
        PlayerFixture::SetUp();
        engine->AddModule<engine::PhysicsModule>();
        vertical = std::make_unique<engine::input::VirtualAxis>("Vertical");
        horizontal = std::make_unique<engine::input::VirtualAxis>("Horizontal");
        engine::input::VirtualInput::RegisterAxis(*vertical);
        engine::input::VirtualInput::RegisterAxis(*horizontal);
        auto& ground = Object("Ground");
        // The box is 1 m high and centred half a metre down, so its top is y = 0 and a hero's y
        // reads as his height above ground.
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::BoxCollider>(engine::Vec3{400, 1, 400});
    }
    // The axes go while the base fixture is still up, in the reverse order of SetUp.
    void TearDown() override {
        vertical.reset();
        horizontal.reset();
        PlayerFixture::TearDown();
    }

    // Forward blends linearly from Idle, which stays in place, to Run, while OnGround alone moves
    // the graph between Grounded and Airborne. The clips address metarig/hips by path, so a hero
    // using this graph needs that chain of children.
    static engine::AnimatorGraphRef Graph() {
        auto idle = std::make_shared<engine::Clip>("Idle", 1.0f);
        idle->Move("metarig/hips", 0, {0, 0.9f, 0});
        idle->RootMove(0, {0, 0, 0}).RootMove(1, {0, 0, 0});
        auto run = std::make_shared<engine::Clip>("Run", 1.0f);
        run->Move("metarig/hips", 0, {0, 0.9f, 0});
        run->RootMove(0, {0, 0, 0}).RootMove(1, {0, 0, kRunSpeed});
        // Fall has no root keys, so the animation adds no travel while he is in the air.
        auto fall = std::make_shared<engine::Clip>("Fall", 1.0f);
        fall->Move("metarig/hips", 0, {0, 0.9f, 0});
        auto g = std::make_shared<engine::AnimatorGraph>("TestHero");
        Game::AnimationController::DeclareParameters(*g);
        auto base = g->Layer("Base");
        auto grounded =
            base.State("Grounded",
                       engine::Blend1D("Forward", {{0.0f, engine::ClipMotion(idle)}, {1.0f, engine::ClipMotion(run)}}));
        auto air = base.State("Airborne", engine::ClipMotion(fall));
        grounded.To(air).IfNot("OnGround").Fade(0.1f);
        air.To(grounded).If("OnGround").Fade(0.1f);
        return g;
    }

    // Call it once the scene around him is wanted; controller points at the locomotion of the hero
    // built last. The default height of 0.02 starts him just above the ground.
    Game::Player& Hero(const engine::Vec3& at = {0, 0.02f, 0}) {
        auto& o = Object("Hero");
        o.SetPosition(at);
        o.AddChild("metarig").AddChild("hips");
        o.Add<engine::CapsuleCollider>(0.3f, 1.8f);
        auto& body = o.Add<engine::Rigidbody>();
        body.SetMass(70);
        // Physics may move the capsule but not turn it, so it cannot tip over.
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto& sensorObject = o.AddChild("Sensor", {0, 0.2f, 0});
        auto& sensor = sensorObject.Add<Game::PlayerSurfaceSensor>();
        sensor.CheckingRayLenght = 0.35f;
        auto& animator = o.Add<engine::Animator>();
        // Ties the animator to the physics step, so that root motion and rigidbody advance
        // together.
        animator.UpdateMode = engine::AnimatorUpdateMode::AnimatePhysics;
        animator.SetGraph(Graph());
        controller = &o.Add<Game::AnimationController>();
        auto& player = o.Add<Game::Player>();
        // All six values are equal, so the maximum is 100 at whatever upgrade level is read.
        player.stats.upgradeValues = {{"health", Game::StatsList::Health, {100, 100, 100, 100, 100, 100}},
                                      {"stamina", Game::StatsList::Stamina, {100, 100, 100, 100, 100, 100}}};
        sensor.player = player;
        player.Ragdoll = RagdollTemplate();
        player.RagdollWakeUper = WakeUpTemplate();
        // Added after the stats and both ragdoll templates are assigned, so they are in place
        // before the initializer runs.
        o.Add<Game::PlayerInitializer>();
        Object("PlayerManager").Add<Game::PlayerManager>();
        return player;
    }

    /// A two-body ragdoll: hips and chest.
    static const engine::Template& RagdollTemplate() {
        static const engine::Template t("TestRagdoll", [](engine::SceneObject& root) {
            auto& hips = root.AddChild("metarig").AddChild("hips", {0, 0.9f, 0});
            hips.Add<engine::BoxCollider>(engine::Vec3{0.3f, 0.3f, 0.2f});
            hips.Add<engine::Rigidbody>().SetMass(30);
        });
        return t;
    }
    static const engine::Template& WakeUpTemplate() {
        static const engine::Template t("TestWakeUp",
                                        [](engine::SceneObject& root) { root.Add<Game::RagdollWakeUper>(); });
        return t;
    }

    // The button stays down until Release, and frames have to run in between for the hero to see
    // it.
    void Press(const char* button) { engine::input::VirtualInput::SetButtonDown(button); }
    void Release(const char* button) { engine::input::VirtualInput::SetButtonUp(button); }
    // Frames last 0.02 s, so 0.5 s is 25 of them. Adding 0.5 before the cast rounds to the nearest
    // count; otherwise a quotient a hair under a whole number would lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f), 0.02); }

    std::unique_ptr<engine::input::VirtualAxis> vertical, horizontal;
    Game::AnimationController* controller = nullptr;
};

}  // namespace test
