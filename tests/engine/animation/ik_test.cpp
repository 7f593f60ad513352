// The IK pass: hands reach their goals with the elbow toward its hint, and the head looks within its clamp.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/skeleton.h"

using namespace engine;
using test::AnimationFixture;

namespace {

/// Shoulder at (0.2, 1.4, 0), upper arm and forearm 0.3 m each along +x, and a head above the spine.
SkeletonRef Figure() {
    // Offsets are relative to the parent, so heights add up: hips 1.0, spine 1.2, chest and
    // shoulders 1.4, head 1.7. The tests' goals and limits rest on these numbers and on an arm's
    // full reach of 0.6 m.
    auto s = std::make_shared<Skeleton>();
    s->AddBone("hips", "", {0, 1, 0});
    s->AddBone("spine", "hips", {0, 0.2f, 0});
    s->AddBone("chest", "spine", {0, 0.2f, 0});
    s->AddBone("head", "chest", {0, 0.3f, 0});
    s->AddBone("upper_arm.R", "chest", {0.2f, 0, 0});
    s->AddBone("forearm.R", "upper_arm.R", {0.3f, 0, 0});
    s->AddBone("hand.R", "forearm.R", {0.3f, 0, 0});
    s->AddBone("upper_arm.L", "chest", {-0.2f, 0, 0});
    s->AddBone("forearm.L", "upper_arm.L", {-0.3f, 0, 0});
    s->AddBone("hand.L", "forearm.L", {-0.3f, 0, 0});
    // The mapping lets the animator find bones by role; BoneOf relies on it for the bones the
    // tests ask about.
    s->MapHuman(HumanBone::Hips, "hips");
    s->MapHuman(HumanBone::Spine, "spine");
    s->MapHuman(HumanBone::Chest, "chest");
    s->MapHuman(HumanBone::Head, "head");
    s->MapHuman(HumanBone::RightUpperArm, "upper_arm.R");
    s->MapHuman(HumanBone::RightLowerArm, "forearm.R");
    s->MapHuman(HumanBone::RightHand, "hand.R");
    s->MapHuman(HumanBone::LeftUpperArm, "upper_arm.L");
    s->MapHuman(HumanBone::LeftLowerArm, "forearm.L");
    s->MapHuman(HumanBone::LeftHand, "hand.L");
    return s;
}

class Reacher : public Component, public IKHandler {
public:
    // Sends the goals again on each pass from plain fields, so a test can change a field between
    // two calls to Seconds and see the effect in the next frames. The look is left unset unless a
    // test gives a target.
    void OnAnimatorIK(Animator& a, int layer) override {
        ++passes;
        EXPECT_EQ(layer, 0);
        a.SetIKPositionWeight(IKGoal::RightHand, 1);
        a.SetIKPosition(IKGoal::RightHand, hand);
        a.SetIKHintPositionWeight(IKHint::RightElbow, 1);
        a.SetIKHintPosition(IKHint::RightElbow, elbow);
        if (look) {
            a.SetLookAtWeight(1, body, 1, 0, clamp);
            a.SetLookAtPosition(*look);
        }
    }
    Vec3 hand{0}, elbow{0};
    std::optional<Vec3> look;
    float body = 0;
    float clamp = 0;
    int passes = 0;
};

class IKFixture : public AnimationFixture {
protected:
    // The base set-up comes first, since the body is created in its engine. The only state has no
    // clip, so changes in the bones come from the IK pass and not from an animation.
    void SetUp() override {
        AnimationFixture::SetUp();
        auto& body = engine.CreateObject("Hero");
        Figure()->Build(body);
        animator = &body.Add<Animator>();
        auto g = std::make_shared<AnimatorGraph>("Still");
        g->Layer("Base").State("Stand");
        animator->SetAvatar(Figure());
        animator->SetGraph(g);
        reacher = &body.Add<Reacher>();
    }
    // Dereferences without a check, so ask only for bones that Figure maps.
    SceneObject& BoneOf(HumanBone b) { return *animator->GetBoneTransform(b); }
    Animator* animator = nullptr;
    Reacher* reacher = nullptr;
};

}  // namespace

TEST_F(IKFixture, AHandReachesItsGoalWithTheElbowTowardTheHint) {
    // About 0.41 m from the shoulder, within the 0.6 m reach, so the elbow has to bend and the
    // hint decides which way.
    reacher->hand = {0.5f, 1.6f, 0.2f};
    reacher->elbow = {0.4f, 2.0f, 0.0f};
    Seconds(0.04);
    EXPECT_GT(reacher->passes, 0);
    EXPECT_LT(Distance(BoneOf(HumanBone::RightHand).Position(), reacher->hand), 1e-3f);
    EXPECT_NEAR(Distance(BoneOf(HumanBone::RightUpperArm).Position(), BoneOf(HumanBone::RightLowerArm).Position()),
                0.3f, 1e-4f)
        << "bones keep their lengths";
    EXPECT_GT(BoneOf(HumanBone::RightLowerArm).Position().y, 1.6f) << "the elbow rises toward its hint";

    // The hand's goal stays put while the hint drops below the arm, so the elbow must swing from
    // above 1.6 to under shoulder height.
    reacher->elbow = {0.4f, 0.8f, 0.0f};
    Seconds(0.04);
    EXPECT_LT(BoneOf(HumanBone::RightLowerArm).Position().y, 1.4f);
}

TEST_F(IKFixture, AGoalOutOfReachStretchesTheArmTowardIt) {
    // About 3.4 m from the shoulder, far past the arm's reach.
    reacher->hand = {3.0f, 1.4f, 2.0f};
    Seconds(0.04);
    Vec3 shoulder = BoneOf(HumanBone::RightUpperArm).Position();
    Vec3 hand = BoneOf(HumanBone::RightHand).Position();
    // The solver stops a hair short of the full 0.6 m, so the arm is never quite straight.
    EXPECT_NEAR(Distance(shoulder, hand), 0.6f - 1e-4f, 1e-3f);
    EXPECT_GT(glm::dot(Normalized(hand - shoulder), Normalized(reacher->hand - shoulder)), 0.9999f);
}

TEST_F(IKFixture, TheHeadLooksAtItsTargetWithinTheClamp) {
    // Aims the hand at where it already is, so the arm stays at rest while the look is tested.
    reacher->hand = BoneOf(HumanBone::RightHand).Position();
    reacher->look = Vec3{5, 2.7f, 5};  // 45 degrees to the right, level with the head
    Seconds(0.04);
    EXPECT_NEAR(BoneOf(HumanBone::Head).EulerAngles().y, 45.0f, 1.0f);
    reacher->clamp = 1;
    Seconds(0.04);
    // DeltaAngle brings the yaw into a signed range, so a hair under 360 degrees counts as close
    // to zero.
    EXPECT_NEAR(DeltaAngle(0, BoneOf(HumanBone::Head).EulerAngles().y), 0.0f, 1.0f) << "fully clamped holds still";
}

TEST_F(IKFixture, TheSpineAndChestTakeTheirSharesOfTheLookAndTheHeadFinishesIt) {
    reacher->hand = BoneOf(HumanBone::RightHand).Position();
    reacher->body = 1;
    // Taken before the first update, so these are rest positions.
    const Vec3 chest = BoneOf(HumanBone::Chest).Position();
    const Vec3 leftHand = BoneOf(HumanBone::LeftHand).Position();
    reacher->look = BoneOf(HumanBone::Head).Position() + Vec3{5, 0, 5};  // 45 degrees to the right, level
    Seconds(0.04);
    auto yaw = [&](HumanBone b) { return DeltaAngle(0, BoneOf(b).EulerAngles().y); };
    // Of 45 degrees the spine takes 0.3, or 13.5. That leaves 31.5, the chest adds half of it,
    // 15.75, to reach 29.25, and the head turns the last 15.75. The yaws are in world space, so
    // each includes its parents' turns.
    EXPECT_NEAR(yaw(HumanBone::Spine), 13.5f, 0.5f) << "three tenths of the turn";
    EXPECT_NEAR(yaw(HumanBone::Chest), 29.25f, 0.5f) << "and half of what is left";
    EXPECT_NEAR(yaw(HumanBone::Head), 45.0f, 0.5f) << "the head's full share finishes it";
    // The chest sits straight above the spine, so yaw leaves it in place and the left hand circles
    // it at its rest distance of 0.8 m.
    const Vec3 carried = chest + AngleAxis(29.25f, Axis::Up) * (leftHand - chest);
    EXPECT_LT(Distance(BoneOf(HumanBone::LeftHand).Position(), carried), 0.01f) << "the idle arm rides the chest round";
}
