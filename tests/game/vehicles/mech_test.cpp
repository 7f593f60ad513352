// The mech's legs take one turn a press, shoot only standing, and a limited gun keeps to its cone.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/mech/mech_animation_controller.h"
#include "game/vehicles/mech/mech_gun_controller.h"

using namespace Game;
using Game::Mech::MechInputs;

namespace {

class MechTest : public test::PlayerFixture {
protected:
    Mech::MechAnimationController& Legs() {
        auto& o = Object("Mech");
        auto graph = std::make_shared<engine::AnimatorGraph>("Legs");
        graph->Float("Forward").Float("Turn").Trigger("Right90").Trigger("Left90").Trigger("Turn180").Bool("MakeShoot");
        graph->Layer("Base").State("Idle", engine::Motion{});
        o.Add<engine::Animator>().SetGraph(graph);
        auto& legs = o.Add<Mech::MechAnimationController>();
        Frames(1);
        return legs;
    }
};

TEST_F(MechTest, APulledBackStickTurnsOncePerPullAndFireOnlyStandingStillShoots) {
    auto& legs = Legs();
    engine::Animator& a = *legs.GetAnimator();
    MechInputs back;
    back.move = {0, -1};
    legs.Move(back);
    EXPECT_TRUE(a.GetBool("Turn180"));
    a.ResetTrigger("Turn180");
    legs.Move(back);
    EXPECT_FALSE(a.GetBool("Turn180")) << "held back: no second turn";
    legs.Move(MechInputs{});
    legs.Move(back);
    EXPECT_TRUE(a.GetBool("Turn180")) << "released and pulled again";

    MechInputs walkingFire;
    walkingFire.move = {0, 0.8f};
    walkingFire.fire = true;
    legs.Move(walkingFire);
    EXPECT_FALSE(a.GetBool("MakeShoot"));
    MechInputs standingFire;
    standingFire.fire = true;
    legs.Move(standingFire);
    EXPECT_TRUE(a.GetBool("MakeShoot")) << "no gun out: every direction is allowed";
}

TEST_F(MechTest, ALimitedGunFiresOnlyWithinItsConeAboutTheBodysBack) {
    auto& body = Object("Body");
    auto& mech = body.Add<Vehicle::DrivableMech>();
    auto& gun = Object("Gun").Add<Mech::MechGunController>();
    gun.Init(mech, nullptr);
    gun.LimitedShotDirections = true;
    struct Row {
        engine::Vec3 aim;
        bool allowed;
    };
    // The body faces +z; its model and guns face -z.
    const Row rows[] = {{{0, 0, -1}, true}, {{0.3f, 0, -1}, true}, {{0.6f, 0, -1}, false},
                        {{0, 0, 1}, false}, {{1, 0, 0}, false},    {{0, -0.5f, -1}, true}};
    for (const Row& r : rows)
        EXPECT_EQ(gun.DirectionPermittedForShooting(r.aim), r.allowed) << r.aim.x << "," << r.aim.z;
    gun.LimitedShotDirections = false;
    EXPECT_TRUE(gun.DirectionPermittedForShooting({0, 0, 1}));
}

}  // namespace
