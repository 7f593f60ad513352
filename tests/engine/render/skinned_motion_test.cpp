// A ragdoll's bones move in physics steps; the skin is drawn eased between the last two, bone by bone.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/drawn_move.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace test {
namespace {

constexpr float kSpeed = 10;         ///< m/s
constexpr float kFrame = 1 / 200.f;  ///< s: four frames a physics step

class SkinnedMotion : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddModule<PhysicsModule>();
        engine.RegisterScene("Empty", [](Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(0);
        // A body at rest: a root, hips that fall as a body of their own, a hand they carry and a head that
        // stays with the root.
        root = &engine.CreateObject("Npc", {2, 0, 0});
        hips = &root->AddChild("Hips", {0, 1, 0});
        hips->Add<BoxCollider>(Vec3{0.3f});
        auto& rb = hips->Add<Rigidbody>();
        rb.SetUseGravity(false);
        hand = &hips->AddChild("Hand", {0.5f, 0, 0});
        head = &root->AddChild("Head", {0, 1.7f, 0});
        skin = &root->Add<SkinnedMeshRenderer>(nullptr, nullptr, std::vector<Ref<SceneObject>>{*hips, *hand, *head});
        for (SceneObject* bone : {hips, hand, head})
            rest.push_back(Vec3(root->WorldToLocal() * Vec4(bone->Position(), 1)));
        skin->SkinMatrices();  // the bones as they stand are the rest pose
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }

    /// Where the skin around bone i is drawn: its rest point through the root and the skin matrix.
    Vec3 DrawnBone(size_t i) {
        const Mat4 model = DrawnLocalToWorld(*root);
        return Vec3(model * skin->SkinMatrices()[i] * Vec4(rest[i], 1));
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Time::FixedDeltaTime());
    }

    Engine engine;
    SceneObject* root = nullptr;
    SceneObject* hips = nullptr;
    SceneObject* hand = nullptr;
    SceneObject* head = nullptr;
    SkinnedMeshRenderer* skin = nullptr;
    std::vector<Vec3> rest;
};

TEST_F(SkinnedMotion, BonesWithBodiesGlideInTheSkinWhileTheirPosesMoveOnlyInSteps) {
    hips->Get<Rigidbody>()->SetVelocity({0, -kSpeed, 0});
    Steps(3);

    float lastDrawn = DrawnBone(0).y;
    int framesThatMovedThePose = 0;
    for (int i = 0; i < 16; ++i) {
        const float before = hips->Position().y;
        engine.Frame(kFrame);
        if (hips->Position().y != before) ++framesThatMovedThePose;
        const float drawn = DrawnBone(0).y;
        EXPECT_NEAR(lastDrawn - drawn, kSpeed * kFrame, 0.01f) << "frame " << i;
        EXPECT_GE(drawn, hips->Position().y - 1e-4f) << "drawn between the last two steps";
        lastDrawn = drawn;
        EXPECT_NEAR(DrawnBone(1).y, drawn, 1e-4f) << "the hand goes with the hips";
        EXPECT_NEAR(glm::length(DrawnBone(2) - head->Position()), 0, 1e-4f) << "the head stays with the root";
    }
    EXPECT_EQ(framesThatMovedThePose, 4);
}

TEST_F(SkinnedMotion, ARestingAndATeleportedBoneAreDrawnWhereTheyAre) {
    engine.Frame(kFrame);
    EXPECT_NEAR(glm::length(DrawnBone(0) - hips->Position()), 0, 1e-4f) << "at rest";

    hips->Get<Rigidbody>()->SetVelocity({0, -kSpeed, 0});
    Steps(3);
    engine.Frame(kFrame);
    EXPECT_GT(glm::length(DrawnBone(0) - hips->Position()), 0.01f);
    hips->SetPosition({2, 1, 40});
    EXPECT_NEAR(glm::length(DrawnBone(0) - hips->Position()), 0, 1e-4f) << "put elsewhere between steps";
    EXPECT_NEAR(glm::length(DrawnBone(1) - hand->Position()), 0, 1e-4f);
}

}  // namespace
}  // namespace test
