// Props that turn physical when hit and stand static in their place again once their sector goes.
#include "core_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/pseudo_dynamic_object.h"

using Game::GlobalComponent::PseudoDynamicObject;

namespace {
class Props : public test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        auto& ground = engine->CreateObject("Ground", {0, -0.5f, 0});
        ground.Add<engine::BoxCollider>(engine::Vec3{200, 1, 200});
    }
    // Only a collider and the prop component, no body. The box is 1 m high, so a position with y =
    // 0.5 stands it on the ground.
    PseudoDynamicObject& Bin(engine::Vec3 at) {
        auto& o = engine->CreateObject("Bin", at);
        o.Add<engine::BoxCollider>(engine::Vec3{0.6f, 1, 0.6f});
        return o.Add<PseudoDynamicObject>();
    }
};
}  // namespace

TEST_F(Props, AKickedPropBecomesABodyCappedAtItsSpeedLimit) {
    auto& bin = Bin({0, 0.5f, 0});
    Frames(3);
    // Resting on the ground for a few frames must not free it.
    EXPECT_EQ(bin.Get<engine::Rigidbody>(), nullptr);
    bin.ReplaceOnDynamic({100 * 200, 0, 0}, engine::Vec3{0});  // 200 m/s on 100 kg
    EXPECT_TRUE(bin.AlreadyDynamic());
    auto* body = bin.Get<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), 100);
    float fastest = 0;
    // Keeps the highest speed of all 60 frames, because one reading at the end could miss an early
    // peak above the limit.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        fastest = std::max(fastest, glm::length(body->Velocity()));
    }
    // The impulse alone would give 200 m/s, so staying at 75 shows the cap, with 0.01 for
    // rounding. The lower bound shows that the prop did move.
    EXPECT_LE(fastest, 75.01f);
    EXPECT_GT(fastest, 10.0f);
}

TEST_F(Props, AFreedPropStandsStaticInItsPlaceAfterItsSectorWasOff) {
    auto& bin = Bin({4, 0.5f, 2});
    Frames(1);
    // On 100 kg this gives 30 m/s upwards and 20 m/s along z.
    bin.ReplaceOnDynamic({0, 3000, 2000}, {50, 0, 0});
    Frames(30);
    // It must really have left its place, or the return checked below would prove nothing.
    EXPECT_GT(glm::distance(bin.Owner().Position(), engine::Vec3{4, 0.5f, 2}), 1.0f);
    // Switching the object off and on is what happens to a prop when its sector goes and comes
    // back; the body is dropped and the position restored.
    bin.Owner().SetActive(false);
    bin.Owner().SetActive(true);
    Frames(5);
    EXPECT_FALSE(bin.AlreadyDynamic());
    EXPECT_EQ(bin.Get<engine::Rigidbody>(), nullptr);
    EXPECT_LT(glm::distance(bin.Owner().Position(), engine::Vec3{4, 0.5f, 2}), 1e-4f);
    bin.SetEnabled(false);  // switching the component alone keeps a body
    bin.ReplaceOnDynamic({0, 100, 0}, engine::Vec3{0});
    bin.SetEnabled(true);
    EXPECT_TRUE(bin.AlreadyDynamic());
}

TEST_F(Props, AHardHitFreesItAndASoftOneDoesNot) {
    auto& bin = Bin({0, 0.5f, 0});
    // The two hits lie far to either side of this: the soft box carries 1 x 3 = 3 units of
    // momentum, the hard one 1500 x 20 = 30000.
    bin.StayImpulse = 400;
    auto& soft = engine->CreateObject("Soft", {-3, 0.5f, 0});
    soft.Add<engine::BoxCollider>(engine::Vec3{0.5f});
    auto& softBody = soft.Add<engine::Rigidbody>();
    softBody.SetMass(1);
    softBody.SetVelocity({3, 0, 0});
    Frames(60);
    EXPECT_FALSE(bin.AlreadyDynamic());
    auto& hard = engine->CreateObject("Hard", {-4, 0.5f, 0.1f});
    hard.Add<engine::BoxCollider>(engine::Vec3{0.8f});
    auto& hardBody = hard.Add<engine::Rigidbody>();
    hardBody.SetMass(1500);
    hardBody.SetVelocity({20, 0, 0});
    Frames(30);
    EXPECT_TRUE(bin.AlreadyDynamic());
    // It started at 20, so it keeps more than half its speed.
    EXPECT_GT(hardBody.Velocity().x, 10);  // the car was not stopped by the prop
}
