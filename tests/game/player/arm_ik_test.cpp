// The arm solvers: the handlebar arm reaches, stretches and rests; the rider's steering blend of recorded poses.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/player/arm_ik.h"
#include "player_fixture.h"

namespace {

using engine::Vec3;
using Game::MyCustomIK;

// Together the bones reach 0.55 m, and fully folded 0.05 m, so a grip between those distances from
// the shoulder can be met exactly.
constexpr float kUpper = 0.3f;   ///< m
constexpr float kLower = 0.25f;  ///< m

/// A right arm hanging from a shoulder at 1.4 m: shoulder, elbow and wrist bones, a target and an elbow pole.
class ArmIK : public test::PlayerFixture {
protected:
    // The bones are chained by local offsets, so with the body at the origin the elbow starts at
    // (0.2, 1.1, 0) and the wrist at (0.2, 0.85, 0). The limb's references are filled in before
    // push_back, which stores a copy: a later change to the local would not reach the solver.
    void SetUp() override {
        test::PlayerFixture::SetUp();
        auto& body = Object("Body");
        shoulder = &body.AddChild("upper_arm.R", {0.2f, 1.4f, 0});
        elbow = &shoulder->AddChild("forearm.R", {0, -kUpper, 0});
        wrist = &elbow->AddChild("hand.R", {0, -kLower, 0});
        target = &Object("Grip");
        pole = &Object("ElbowPole");
        auto& ik = body.Add<MyCustomIK>();
        MyCustomIK::Limb limb;
        limb.LimbName = "RightArm";
        limb.upperArm = *shoulder;
        limb.forearm = *elbow;
        limb.hand = *wrist;
        limb.target = *target;
        limb.elbowTarget = *pole;
        ik.Limbs.push_back(limb);
        solver = &ik;
    }
    // Borrowed pointers into the scene, filled afresh by SetUp for each test.
    engine::SceneObject *shoulder = nullptr, *elbow = nullptr, *wrist = nullptr, *target = nullptr, *pole = nullptr;
    MyCustomIK* solver = nullptr;
};

// A separate, empty fixture, so the tests that use it do not also run the solver rig.
class ArmPosing : public test::PlayerFixture {};

}  // namespace

TEST_F(ArmIK, TheHandReachesATargetInReachWithTheElbowTowardItsPole) {
    struct Case {
        Vec3 grip, pole;
    };
    // The grips lie about 0.47, 0.50 and 0.44 m from the shoulder, all within the arm's 0.55 m, so
    // the wrist has to land on them.
    const Case cases[] = {{{0.5f, 1.2f, 0.3f}, {0.5f, 0.9f, -0.4f}},
                          {{0.2f, 1.1f, 0.4f}, {0.6f, 1.2f, 0}},
                          {{-0.1f, 1.5f, 0.3f}, {0.3f, 1.0f, -0.2f}}};
    for (const Case& c : cases) {
        target->SetPosition(c.grip);
        target->SetRotation(engine::Euler(10, 40, 0));
        pole->SetPosition(c.pole);
        Frames(1);
        EXPECT_LT(engine::Distance(wrist->Position(), c.grip), 1e-3f);
        // Catches a solver that meets the grip by shifting the forearm bone instead of turning the
        // upper arm.
        EXPECT_NEAR(engine::Distance(shoulder->Position(), elbow->Position()), kUpper, 1e-4f);
        EXPECT_LT(engine::Angle(wrist->Rotation(), target->Rotation()), 0.1f) << "the hand takes the grip's turn";
        // The elbow leaves the shoulder-to-grip line on the pole's side.
        const Vec3 line = engine::Normalized(c.grip - shoulder->Position());
        // Removing the part along the line leaves only the sideways bend. A positive dot product
        // means that bend and pole are less than 90 degrees apart around the line; exact alignment
        // is not demanded.
        const Vec3 out = engine::ProjectOnPlane(elbow->Position() - shoulder->Position(), line);
        const Vec3 toPole = engine::ProjectOnPlane(c.pole - shoulder->Position(), line);
        EXPECT_GT(glm::dot(out, toPole), 0);
    }
}

TEST_F(ArmIK, AFarTargetStretchesTheArmStraightAtIt) {
    // About 1.69 m from the shoulder, some three times the arm's length.
    const Vec3 far{1.6f, 1.9f, 0.8f};
    target->SetPosition(far);
    pole->SetPosition({0.2f, 1.0f, -0.5f});
    Frames(1);
    const Vec3 reach = wrist->Position() - shoulder->Position();
    // Even at full stretch the arm ends ReachSlack short of 0.55 m, so the expected length uses
    // the solver's own constant.
    EXPECT_NEAR(engine::Magnitude(reach), kUpper + kLower - MyCustomIK::ReachSlack, 1e-3f);
    EXPECT_LT(engine::Angle(reach, far - shoulder->Position()), 0.5f);
}

TEST_F(ArmIK, AStillTargetIsNotSolvedAgainAndTheAnimationsArmStays) {
    target->SetPosition({0.4f, 1.2f, 0.3f});
    pole->SetPosition({0.5f, 1.0f, -0.4f});
    Frames(1);
    const engine::Quat animated = engine::Euler(0, 0, 30);
    // Plays the part of an animation that turns the bone after the solve. With the target at rest,
    // two more frames must leave this rotation alone.
    shoulder->SetLocalRotation(animated);
    Frames(2);
    EXPECT_LT(engine::Angle(shoulder->LocalRotation(), animated), 0.01f);
    target->SetPosition({0.45f, 1.2f, 0.3f});  // moved: solved again
    Frames(1);
    EXPECT_LT(engine::Distance(wrist->Position(), target->Position()), 1e-3f);
}

TEST_F(ArmPosing, TheRidersArmsFollowTheHandlebarBetweenTheRecordedPoses) {
    using Controller = Game::MotorcicleHandsPositionController;
    auto& rider = Object("Rider");
    auto& bar = Object("Handlebar");
    auto& controller = rider.Add<Controller>();
    controller.SteeringWheel = bar;
    controller.MaxSteeringAngle = 30;
    controller.ZeroSteeringAngle = 180;
    // Only this bone is bound, so the controller runs here with the rest of its arm bones unset.
    auto& upper = rider.AddChild("upper_arm.L");
    controller.LeftArm.Upperarm.bone = upper;
    controller.LeftArm.Upperarm.TurnLeftState.rotation = {0, 0, -40};
    controller.LeftArm.Upperarm.MiddleState.rotation = {0, 0, 0};
    controller.LeftArm.Upperarm.TurnRightState.rotation = {0, 0, 40};
    struct Case {
        float barZ;       ///< degrees
        float expectedZ;  ///< degrees of the arm's local roll
    };
    // Past the full turn it stays at the turned pose; a small left turn at 180 does not wrap to the right.
    const Case cases[] = {{180, 0}, {210, 40}, {240, 40}, {165, -20}, {150, -40}, {195, 20}};
    // The bar's offset from 180 is taken as a share of the 30 degree limit and blends from the
    // middle pose to a turned one. At 165 the offset is -15, half the limit, which gives half of
    // -40, so -20. At 240 the offset of 60 is held at 30 and gives 40.
    for (const Case& c : cases) {
        bar.SetLocalRotation(engine::Euler(0, 0, c.barZ));
        Frames(1);
        // The signed difference from 0 reads a roll of 320 as -40, so left turns compare correctly
        // whichever form the Euler angle comes in.
        const float z = engine::DeltaAngle(0, engine::EulerAngles(upper.LocalRotation()).z);
        EXPECT_NEAR(z, c.expectedZ, 0.1f) << "handlebar at " << c.barZ;
    }
}

TEST_F(ArmPosing, AHeldLongGunTakesItsHoldersLeftHandAndAStrangersGunDoesNot) {
    auto& hero = Object("Hero");
    auto& hands = hero.Add<Game::ShootinIKHandler>();
    hands.leftIKHandTarget = hero.AddChild("LeftHandIKTarget");
    hands.leftIKHandHint = hero.AddChild("LeftHandIKHint");
    auto& rifle = hero.AddChild("Rifle", {0.2f, 1.3f, 0.3f});
    // The hero's own rifle is off for the first frame, which leaves the passer-by's grip point as
    // the only active one.
    rifle.SetActive(false);
    auto& grip = rifle.AddChild("IKPointOnGun", {0, -0.03f, 0.35f});
    grip.Add<Game::IKanimations::IKPointOnGun>();
    auto& stranger = Object("Passer-by");
    auto& otherRifle = stranger.AddChild("Rifle", {5, 1.3f, 0});
    otherRifle.AddChild("IKPointOnGun", {0, 0, 0.35f}).Add<Game::IKanimations::IKPointOnGun>();
    Frames(1);
    EXPECT_FALSE(hands.DoIKAnimation) << "another body's gun leaves the hero's hand alone";

    rifle.SetActive(true);
    Frames(1);
    EXPECT_TRUE(hands.DoIKAnimation);
    EXPECT_LT(engine::Distance(hands.leftIKHandTarget->Position(), grip.Position()), 1e-4f);
    hero.SetPosition({1, 0, 2});
    Frames(1);
    EXPECT_LT(engine::Distance(hands.leftIKHandTarget->Position(), grip.Position()), 1e-4f) << "it follows the gun";
    rifle.SetActive(false);
    // No frame runs after the rifle is switched off, so the flag has to drop during SetActive
    // itself and not at the next update.
    EXPECT_FALSE(hands.DoIKAnimation);
}
