// The view-collision algorithms: the ring of the volumetric one stops short of a wall like the single ray, half a
// metre nearer, and catches a pole that the single ray passes by.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "game/camera/camera_collision.h"
#include "game/camera/view_blockers.h"

namespace {
using engine::Vec3;
using Game::Character::CameraCollision;

class CollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.AddModule<engine::PhysicsModule>();
        e.RegisterScene("Empty", [](engine::Scene&) {});
        e.LoadScene("Empty");
        collision = &e.CreateObject("CameraCollision").Add<CameraCollision>();
    }
    void TearDown() override { e.Shutdown(); }
    void Box(const char* name, Vec3 at, Vec3 size) { e.CreateObject(name, at).Add<engine::BoxCollider>(size); }
    float Free(const char* algorithm) {
        e.Frame(0.02);
        return collision->GetCollisionAlgorithm(algorithm)->Process(kOrigin, {0, 0, 1}, kWanted);
    }
    static constexpr Vec3 kOrigin{0, 1.6f, 0};
    static constexpr float kWanted = 5;  ///< m behind the origin
    engine::Engine e;
    CameraCollision* collision = nullptr;
};

TEST_F(CollisionTest, AWallBehindStopsBothHalfAMetreApart) {
    Box("Wall", {0, 1.6f, -3.05f}, {20, 20, 0.1f});
    const float simple = Free("Simple");
    const float volumetric = Free("Volumetric");
    EXPECT_NEAR(simple, 2.5f, 0.05f) << "3 m to the wall less the tolerance";
    EXPECT_NEAR(volumetric, 2.0f, 0.05f) << "and half a metre more";
    EXPECT_EQ(collision->GetCollisionAlgorithm("Sideways"), nullptr);
}

TEST_F(CollisionTest, TheRingCatchesAPoleTheSingleRayPassesBy) {
    // The ring's first ray runs from 0.5 m to 1 m left of the view line; at 2 m back it is 0.7 m out.
    Box("Pole", {-0.7f, 1.6f, -2}, {0.2f, 6, 0.2f});
    EXPECT_FLOAT_EQ(Free("Simple"), kWanted);
    EXPECT_LT(Free("Volumetric"), 1.5f);
}

TEST_F(CollisionTest, AnAwningStopsTheViewOnlyFromOutside) {
    auto& awnings = e.CreateObject("Awnings").Add<Game::Character::ViewBlockers>();
    awnings.AddBox({{-3, 0.5f, -4.5f}, {3, 2.6f, -3}});  // its near face 3 m behind
    EXPECT_NEAR(Free("Simple"), 2.5f, 0.01f);
    EXPECT_FALSE(engine::Physics::Raycast(kOrigin, {0, 0, -1}, 10));
    EXPECT_EQ(collision->GetCollisionAlgorithm("Simple")->Process({0, 1.6f, -4}, {0, 0, 1}, kWanted), kWanted);
    // Above it, beside it and along its face the view passes.
    for (const Vec3 origin : {Vec3{0, 3, 0}, Vec3{3.5f, 1.6f, 0}, Vec3{0, 2.6001f, -2}})
        EXPECT_EQ(collision->GetCollisionAlgorithm("Simple")->Process(origin, {0, 0, 1}, kWanted), kWanted)
            << origin.x << "," << origin.y << "," << origin.z;
}

TEST_F(CollisionTest, LeavesStopTheViewOnlyFromOutside) {
    auto& leaves = e.CreateObject("Leaves").Add<Game::Character::ViewBlockers>();
    leaves.Add({{0, 1.6f, -3.5f}, {4, 4, 0.5f}});  // its near face 3 m behind the origin
    EXPECT_NEAR(Free("Simple"), 2.5f, 0.01f);
    EXPECT_NEAR(Free("Volumetric"), 2.0f, 0.05f);
    // Nothing else meets them, and a view starting among them goes out freely.
    EXPECT_FALSE(engine::Physics::Raycast(kOrigin, {0, 0, -1}, 10));
    EXPECT_EQ(collision->GetCollisionAlgorithm("Simple")->Process({0, 1.6f, -3.5f}, {0, 0, 1}, kWanted), kWanted);
    // Leaves between the head and the pivot move the pivot toward the head, as a wall does.
    float fraction = 1, free = 0;
    collision->ProcessCollision({0, 1.6f, -5}, kOrigin, {0, 0, 1}, kWanted, fraction, free);
    EXPECT_NEAR(fraction, (3 - 0.5f) / 5, 0.01f);
}

}  // namespace
