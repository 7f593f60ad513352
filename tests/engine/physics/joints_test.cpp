#include <cmath>
#include <vector>

#include "engine/physics/joints.h"
#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

class Joints : public PhysicsFixture {
protected:
    struct Bone {
        SceneObject* object;
        Vec3 restPosition;
        Quat restRotation;
    };

    /// A small humanoid of capsules and boxes, each bone a body jointed to its parent bone.
    SceneObject& Ragdoll(const Vec3& at) {
        auto& hips = engine.CreateObject("hips", at);
        AddBone(hips, nullptr, Vec3{0.35f, 0.25f, 0.2f}, 10);
        auto& chest = Limb(hips, "chest", {0, 0.35f, 0}, {0.4f, 0.4f, 0.22f}, 12, {0, 1, 0});
        Limb(chest, "head", {0, 0.35f, 0}, {0.22f, 0.25f, 0.22f}, 5, {0, 1, 0});
        for (float side : {-1.0f, 1.0f}) {
            auto& upperArm = Limb(chest, side < 0 ? "upper_arm.L" : "upper_arm.R", {side * 0.3f, 0.12f, 0},
                                  {0.3f, 0.1f, 0.1f}, 2, {side, 0, 0});
            Limb(upperArm, "forearm", {side * 0.3f, 0, 0}, {0.28f, 0.09f, 0.09f}, 1.5f, {side, 0, 0});
            auto& thigh = Limb(hips, side < 0 ? "thigh.L" : "thigh.R", {side * 0.12f, -0.3f, 0}, {0.14f, 0.4f, 0.14f},
                               6, {0, -1, 0});
            Limb(thigh, side < 0 ? "shin.L" : "shin.R", {0, -0.42f, 0}, {0.12f, 0.4f, 0.12f}, 4, {0, -1, 0});
        }
        return hips;
    }
    SceneObject& Limb(SceneObject& parent, const char* name, const Vec3& offset, const Vec3& size, float mass,
                      const Vec3& along) {
        auto& o = parent.AddChild(name, offset);
        AddBone(o, parent.Get<Rigidbody>(), size, mass, along);
        return o;
    }
    void AddBone(SceneObject& o, Rigidbody* parentBody, const Vec3& size, float mass, Vec3 along = {0, 1, 0}) {
        o.Add<BoxCollider>(size, along * 0.0f);
        auto& rb = o.Add<Rigidbody>();
        rb.SetMass(mass);
        rb.SetDrag(0.1f);
        rb.SetAngularDrag(0.5f);
        o.SetLayer(12);
        if (parentBody) {
            auto& j = o.Add<CharacterJoint>();
            j.ConnectedBody = parentBody;
            j.Axis = along;
            j.Anchor = -along * 0.05f;
        }
        bones.push_back({&o, o.LocalPosition(), o.LocalRotation()});
    }
    float FastestPart() const {
        float fastest = 0;
        for (const Bone& b : bones) fastest = std::max(fastest, Magnitude(b.object->Get<Rigidbody>()->Velocity()));
        return fastest;
    }
    /// The joints' pieces stay together: every bone sits near the rest distance from its parent.
    float WorstJointGap() const {
        float worst = 0;
        for (const Bone& b : bones) {
            SceneObject* parent = b.object->Parent();
            if (!parent) continue;
            const float rest = Magnitude(b.restPosition);
            worst = std::max(worst, std::abs(Distance(b.object->Position(), parent->Position()) - rest));
        }
        return worst;
    }

    std::vector<Bone> bones;
};

TEST_F(Joints, ARagdollDroppedFrom10mSettlesWithin4sAlsoOnItsTenthReuse) {
    Ground();
    auto& hips = Ragdoll({0, 10, 0});
    hips.SetRotation(Euler(60, 0, 20));  // knocked over, as a body is when it turns into a ragdoll
    for (int use = 1; use <= 10; ++use) {
        SCOPED_TRACE(use);
        Seconds(4);
        EXPECT_LT(FastestPart(), 0.3f);
        Seconds(1);  // and it stays at rest: no jitter picks it up again
        EXPECT_LT(FastestPart(), 0.3f);
        EXPECT_LT(hips.Position().y, 1.0f);
        EXPECT_LT(WorstJointGap(), 0.08f);
        // Back to the pool, posed out of shape while inactive, thrown in again: the joints pull it back to
        // the rest frames they were made with.
        hips.SetActive(false);
        for (const Bone& b : bones)
            b.object->SetLocalPose(b.restPosition * 1.3f, b.restRotation * Euler(25.0f, 0, 10.0f));
        hips.SetPose({float(use), 10, 0}, Euler(60, 37.0f * float(use), 20));
        for (const Bone& b : bones) b.object->Get<Rigidbody>()->SetVelocity({0, 0, 2});
        hips.SetActive(true);
    }
}

TEST_F(Joints, AHingeKeepsItsAxisAndItsLimits) {
    auto& door = engine.CreateObject("Door", {0.6f, 2, 0});
    door.Add<BoxCollider>(Vec3{1.0f, 2.0f, 0.1f});
    auto& rb = door.Add<Rigidbody>();
    rb.SetMass(20);
    rb.SetUseGravity(false);
    auto& hinge = door.Add<HingeJoint>();
    hinge.Axis = {0, 1, 0};
    hinge.Anchor = {-0.6f, 0, 0};
    hinge.UseLimits = true;
    hinge.Limits = {-30, 30};
    hinge.UseMotor = true;
    hinge.Motor = {60, 200};  // drives against the limit
    Seconds(2);
    EXPECT_NEAR(std::abs(hinge.Angle()), 30.0f, 2.0f);
    // Swinging about the axis only: the hinge side stays put.
    EXPECT_LT(Distance(door.TransformPoint({-0.6f, 0, 0}), Vec3(0, 2, 0)), 0.02f);
    hinge.Limits = {-80, 80};  // limits change live
    Seconds(3);
    EXPECT_NEAR(std::abs(hinge.Angle()), 80.0f, 3.0f);
}

TEST_F(Joints, AFixedJointHoldsTwoBodiesTogether) {
    Ground();
    auto& a = Box({0, 3, 0});
    auto& b = Box({1, 3, 0});
    b.Add<FixedJoint>().ConnectedBody = a.Get<Rigidbody>();
    Seconds(3);
    EXPECT_NEAR(Distance(a.Position(), b.Position()), 1.0f, 0.02f);
    EXPECT_NEAR(a.Position().y, b.Position().y, 0.02f);
}

}  // namespace
}  // namespace test
