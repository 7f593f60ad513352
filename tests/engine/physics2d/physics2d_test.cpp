/*
 * Runs a bare engine with the 2D physics module and checks falling, transform writes, contact
 * callbacks and raycasts. The fixture loads an empty scene before each test, and its teardown
 * fails the test if the engine caught an exception along the way. Seconds advances the engine one
 * fixed step per frame, and Ear writes the callbacks down as text in the order they arrive, so
 * tests compare whole histories.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace test {
namespace {

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddModule<Physics2DModule>();
        engine.RegisterScene("Empty", [](Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(0);
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest step count; plain truncation could lose a step when the
        // division lands just under a whole number.
        for (int i = 0; i < int(s / Time::FixedDeltaTime() + 0.5f); ++i) engine.Frame(Time::FixedDeltaTime());
    }
    SceneObject& Bird(const Vec3& at) {
        auto& o = engine.CreateObject("Bird", at);
        o.Add<CircleCollider2D>(0.25f);
        o.Add<Rigidbody2D>();
        return o;
    }
    Engine engine;
};

/// Notes what it hears.
class Ear : public Component, public Contact2DListener {
public:
    std::vector<std::string> heard;
    Vec2 lastNormal{0};
    void OnCollisionEnter2D(const Collision2D& c) override {
        heard.push_back("hit " + c.collider->Owner().Name());
        lastNormal = c.normal;
    }
    void OnTriggerEnter2D(Collider2D& c) override { heard.push_back("enter " + c.Owner().Name()); }
    void OnTriggerExit2D(Collider2D& c) override { heard.push_back("exit " + c.Owner().Name()); }
};

TEST_F(Physics2DTest, GravityScaleSetsTheFallAndTheSimulatedSwitchHoldsABodyStill) {
    const float scales[] = {0.0f, 0.5f, 1.0f, 2.0f};
    std::vector<Rigidbody2D*> birds;
    for (float s : scales) {
        // The scale also spaces the birds out, at x = 0, 5, 10 and 20, so they cannot touch.
        auto& b = Bird({s * 10, 0, 0});
        b.Get<Rigidbody2D>()->SetGravityScale(s);
        birds.push_back(b.Get<Rigidbody2D>());
    }
    auto& held = Bird({-10, 0, 0});
    held.Get<Rigidbody2D>()->SetSimulated(false);
    Seconds(1);
    // After one second the speed is gravity times the scale, so 0.5 gives about -4.9.
    for (size_t i = 0; i < birds.size(); ++i) EXPECT_NEAR(birds[i]->Velocity().y, -9.81f * scales[i], 0.05f);
    EXPECT_EQ(held.Position(), Vec3(-10, 0, 0));
    held.Get<Rigidbody2D>()->SetSimulated(true);
    Seconds(0.5f);
    EXPECT_LT(held.Position().y, -0.5f);
}

TEST_F(Physics2DTest, BodiesFollowTransformWritesAndKeepTheirVelocity) {
    auto& bird = Bird({0, 0, 5});
    auto& rb = *bird.Get<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    Seconds(0.1f);
    bird.SetPosition({10, 3, 5});
    bird.SetEulerAngles({0, 0, 30});
    Seconds(0.02f);
    // One step of 0.02 s at 1 m/s from the written x of 10 gives 10.02, so the move did not cost
    // the body its velocity.
    EXPECT_NEAR(bird.Position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(bird.Position().y, 3.0f, 1e-3f);
    EXPECT_EQ(bird.Position().z, 5.0f);
    EXPECT_NEAR(rb.Rotation(), 30.0f, 0.01f);
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(Physics2DTest, TriggersAndCollisionsReachBothSides) {
    auto& floor = engine.CreateObject("Floor", {0, -3, 0});
    floor.Add<BoxCollider2D>(Vec2{40, 1});
    auto& gap = engine.CreateObject("Gap", {0, -1, 0});
    gap.Add<BoxCollider2D>(Vec2{1, 1}).SetTrigger(true);
    auto& gapEar = gap.Add<Ear>();
    auto& bird = Bird({0, 0, 0});
    auto& ear = bird.Add<Ear>();
    Seconds(2);
    // The bird of radius 0.25 enters the gap at y = -0.25, leaves it at -1.75 and lands at -2.25.
    // Comparing the whole list also rules out repeated or extra events.
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"enter Gap", "exit Gap", "hit Floor"}));
    EXPECT_EQ(gapEar.heard, (std::vector<std::string>{"enter Bird", "exit Bird"}));
    EXPECT_GT(ear.lastNormal.y, 0.9f);  // from the floor up at the bird

    // Scenery moved by its transform meets a still trigger: no body needed on either side.
    auto& destroyer = engine.CreateObject("Destroyer", {-10, 2, 0});
    destroyer.Add<BoxCollider2D>(Vec2{1, 3}).SetTrigger(true);
    auto& destroyerEar = destroyer.Add<Ear>();
    auto& pipe = engine.CreateObject("Pipe", {-5, 0, 0});
    pipe.Add<BoxCollider2D>(Vec2{1, 4});
    // Fifty moves of 0.125 carry the pipe from x = -5 to -11.25. It overlaps the trigger between
    // -9 and -11, so it both enters and leaves.
    for (int i = 0; i < 50; ++i) {
        pipe.Translate({-0.125f, 0, 0}, true);
        Seconds(0.02f);
    }
    EXPECT_EQ(destroyerEar.heard, (std::vector<std::string>{"enter Pipe", "exit Pipe"}));
}

TEST_F(Physics2DTest, RaysFindTheNearestCollider) {
    engine.CreateObject("Near", {3, 0, 0}).Add<BoxCollider2D>(Vec2{1, 1});
    engine.CreateObject("Far", {8, 0, 0}).Add<CircleCollider2D>(1.0f);
    RaycastHit2D hit;
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Near");
    // The box is 1 wide and centred at 3, so its near face is at 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, hit));
    // A ray without a direction is a miss, even with colliders in the scene.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, hit));
}

}  // namespace
}  // namespace test
