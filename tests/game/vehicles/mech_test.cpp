// The mech's legs take one turn a press, shoot only standing, and a limited gun keeps to its cone; the pilot's arm
// solver reaches its target.
#include <gtest/gtest.h>

#include <cmath>

#include "../player/player_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/mech/drivable_mech.h"
#include "game/vehicles/mech/mech_animation_controller.h"
#include "game/vehicles/mech/mech_gun_controller.h"
#include "game/vehicles/mech/real_fixed_joint.h"

using namespace Game;
using Game::Mech::MechInputs;

namespace {

class MechTest : public test::PlayerFixture {
protected:
    // Builds the smallest graph that has the parameters these tests need, with one empty state and
    // no transitions. The frame at the end lets the components start before a test calls Move.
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
    // No transition in this graph uses the trigger up, so it would stay set. Clearing it by hand
    // makes the next check show only what the second Move does.
    a.ResetTrigger("Turn180");
    legs.Move(back);
    EXPECT_FALSE(a.GetBool("Turn180")) << "held back: no second turn";
    // A neutral stick is what arms the next turn; without this call the pull below would count as
    // still held.
    legs.Move(MechInputs{});
    legs.Move(back);
    EXPECT_TRUE(a.GetBool("Turn180")) << "released and pulled again";

    // Fire is held here too, so the forward stick alone must be what stops the shot.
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
    // Sideways, 0.3 is about 17 degrees off the guns' line and passes, while 0.6 is about 31
    // degrees and fails, so the edge of the cone lies between them. The last row aims about 27
    // degrees down and must pass.
    struct Row {
        engine::Vec3 aim;
        bool allowed;
    };
    // The body faces +z; its model and guns face -z.
    const Row rows[] = {{{0, 0, -1}, true}, {{0.3f, 0, -1}, true}, {{0.6f, 0, -1}, false},
                        {{0, 0, 1}, false}, {{1, 0, 0}, false},    {{0, -0.5f, -1}, true}};
    for (const Row& r : rows)
        EXPECT_EQ(gun.DirectionPermittedForShooting(r.aim), r.allowed) << r.aim.x << "," << r.aim.z;
    // With the limit off, even the direction straight opposite the guns is allowed.
    gun.LimitedShotDirections = false;
    EXPECT_TRUE(gun.DirectionPermittedForShooting({0, 0, 1}));
}

}  // namespace

namespace {

/// An arm of two bones at the origin, hanging along +y, laid at once and with no offsets, with its root aside.
class RealFixedJointTest : public test::PlayerFixture {
protected:
    struct Arm {
        RealFixedJoint& joint;
        engine::SceneObject& target;
        engine::SceneObject& root;
        // The shoulder sits at the origin, so the length of this position is the upper bone's
        // length, and the length of Hand is the arm's reach.
        engine::Vec3 Elbow() const { return joint.Forearm->Position(); }
        engine::Vec3 Hand() const { return joint.Hand->Position(); }
    };
    Arm MakeArm(float upper, float fore) {
        auto& shoulder = Object("Shoulder");
        auto& forearm = shoulder.AddChild("Forearm", {0, upper, 0});
        auto& hand = forearm.AddChild("Hand", {0, fore, 0});
        auto& root = Object("Root");
        // A turned root shows whether LayArm gives the rotation back; one left at identity could
        // not tell a restored root from a reset one.
        root.SetRotation(kRootTurn);
        auto& joint = shoulder.Add<RealFixedJoint>();
        joint.Forearm = forearm;
        joint.Hand = hand;
        joint.Target = Object("Target");
        joint.RooTransform = root;
        joint.OfsetRotation = joint.ForearmOfsetRotation = joint.HandOfsetRotation = engine::Vec3{0};
        joint.Transition = 1;
        // One frame lets the joint start before a test moves the target and calls LayArm itself.
        Frames(1);
        return {joint, *joint.Target, root};
    }
    // A quaternion and its negative are the same turn, hence the absolute value. A dot of 0.9999
    // allows about 1.6 degrees of difference.
    static bool RootBack(const Arm& arm) { return std::abs(glm::dot(arm.root.Rotation(), kRootTurn)) > 0.9999f; }
    static inline const engine::Quat kRootTurn = engine::Euler(0, 30, 0);
};

}  // namespace

TEST_F(RealFixedJointTest, TheHandReachesATargetInReachWithTheElbowBentAndSwungAsAuthored) {
    Arm arm = MakeArm(1, 1);
    EXPECT_FLOAT_EQ(arm.joint.ArmLength(), 2);
    // The targets lie about 1.33 and 1.42 from the shoulder, well inside the reach of 2, so the
    // elbow has to bend.
    for (const engine::Vec3 at : {engine::Vec3{1.2f, 0.5f, 0.3f}, engine::Vec3{-0.4f, -1.1f, 0.8f}}) {
        arm.target.SetPosition(at);
        for (float swing : {0.0f, 90.0f}) {
            // The swing may move the elbow around the line to the target but must leave the hand
            // on it, so both angles face the same checks.
            arm.joint.elbowAngle = swing;
            arm.joint.LayArm();
            EXPECT_LT(glm::distance(arm.Hand(), at), 0.01f) << "swing " << swing;
            EXPECT_NEAR(glm::length(arm.Elbow()), 1, 1e-3f);
            // With two bones of 1 the elbow stands about 0.75 and 0.71 from the midpoint for these
            // targets, so 0.3 tells a bent arm from a straight one with room to spare.
            EXPECT_GT(glm::distance(arm.Elbow(), at * 0.5f), 0.3f) << "a bent elbow stands off the line";
        }
    }
    EXPECT_TRUE(RootBack(arm));
}

TEST_F(RealFixedJointTest, ATargetOutOfReachGetsANearlyStraightArmAndOneTooNearLeavesItUnbent) {
    Arm arm = MakeArm(1, 1);
    const engine::Vec3 far{5, 0, 0};
    arm.target.SetPosition(far);
    arm.joint.LayArm();
    // The target is 5 away and the arm is 2 long, so the hand stops at 1.98, a hundredth short of
    // full stretch.
    EXPECT_NEAR(glm::length(arm.Hand()), 1.98f, 0.03f) << "short of full stretch by the margin";
    EXPECT_GT(glm::dot(glm::normalize(arm.Hand()), glm::normalize(far)), 0.99f) << "pointing at it";
    EXPECT_TRUE(RootBack(arm));

    // Bones of 1 and 0.4 cannot bring the hand nearer than 0.6 to the shoulder. A target at 0.2
    // therefore has no elbow angle that reaches it, and the upper bone is simply pointed at it.
    Arm uneven = MakeArm(1, 0.4f);
    const engine::Vec3 near{0.2f, 0, 0};
    uneven.target.SetPosition(near);
    uneven.joint.LayArm();
    EXPECT_NEAR(glm::dot(glm::normalize(uneven.Elbow()), glm::normalize(near)), 1, 1e-3f) << "aimed, no elbow";
    EXPECT_TRUE(RootBack(uneven)) << "its root gets its rotation back on the early way out too";
}
