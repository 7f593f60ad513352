#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

class Controllers : public PhysicsFixture {
protected:
    CharacterController& Walker(const Vec3& at) {
        auto& o = engine.CreateObject("Walker", at);
        return o.Add<CharacterController>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
    }
    /// Moves like a game would: a walk plus gravity, one step at a time.
    void Walk(CharacterController& cc, const Vec3& velocity, float seconds) {
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            cc.Move((velocity + Vec3{0, -5, 0}) * 0.02f);
            Steps(1);
        }
    }
};

TEST_F(Controllers, GroundedComesFromTheLastMove) {
    Ground();
    auto& cc = Walker({0, 0.5f, 0});
    EXPECT_FALSE(cc.IsGrounded());
    Walk(cc, {0, 0, 0}, 0.5f);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_NEAR(cc.Owner().Position().y, 0.0f, 0.05f);
    cc.Move({0, 1, 0});  // a jump: off the ground until it comes down
    EXPECT_FALSE(cc.IsGrounded());
    EXPECT_NEAR(cc.Owner().Position().y, 1.0f, 0.05f);
}

TEST_F(Controllers, ItSlidesAlongWallsAndClimbsLowSteps) {
    Ground();
    auto& wall = engine.CreateObject("Wall", {0, 1, 3});
    wall.Add<BoxCollider>(Vec3{10, 2, 0.5f});
    auto& cc = Walker({0, 0, 0});
    Walk(cc, {2, 0, 4}, 2);  // into the wall at an angle
    const Vec3 p = cc.Owner().Position();
    EXPECT_LT(p.z, 3 - 0.25f - 0.39f);
    EXPECT_GT(p.x, 3.0f);  // kept going along it
    EXPECT_TRUE(Has(cc.Flags(), CollisionFlags::Sides));

    auto& step = engine.CreateObject("Step", {0, 0.1f, -3});
    step.Add<BoxCollider>(Vec3{4, 0.2f, 2});
    cc.Owner().SetPosition({0, 0, 0});
    Walk(cc, {0, 0, -3}, 1.0f);
    EXPECT_NEAR(cc.Owner().Position().y, 0.2f, 0.05f);  // up on the step
    EXPECT_TRUE(cc.IsGrounded());
}

TEST_F(Controllers, WalkingIntoATriggerRaisesItsEnter) {
    Ground();
    struct Ear : Component {
        std::vector<std::string> heard;
        void OnTriggerEnter(Collider& c) override { heard.push_back(c.Owner().Name()); }
    };
    auto& gate = engine.CreateObject("Gate", {0, 1, 4});
    gate.Add<BoxCollider>(Vec3{3, 2, 1}).SetTrigger(true);
    auto& cc = Walker({0, 0, 0});
    auto& ear = cc.Owner().Add<Ear>();
    Walk(cc, {0, 0, 4}, 1.5f);
    EXPECT_EQ(ear.heard, std::vector<std::string>{"Gate"});
    EXPECT_GT(cc.Owner().Position().z, 4.5f);  // triggers do not stop it
}

}  // namespace
}  // namespace test
