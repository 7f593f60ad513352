// Bodies are drawn eased between their last two physics steps, so that above the step rate they glide.
#include "engine/scene/drawn_move.h"
#include "physics_fixture.h"

using namespace engine;

namespace test {
namespace {

using DrawnMotion = PhysicsFixture;
constexpr float kSpeed = 10;         ///< m/s
constexpr float kFrame = 1 / 200.f;  ///< s: four frames a physics step

// The fourth column of the matrix is its translation, so this is the drawn position in world
// space.
Vec3 Drawn(const SceneObject& o) { return Vec3(DrawnLocalToWorld(o)[3]); }

TEST_F(DrawnMotion, AMovingBodyAndWhatItCarriesGlideEveryFrameWhileItsPoseMovesOnlyInSteps) {
    auto& car = Box({0, 0, 0});
    auto& rb = *car.Get<Rigidbody>();
    rb.SetUseGravity(false);
    auto& wheel = car.AddChild("Wheel", {1, 0, 0});
    rb.SetVelocity({0, 0, kSpeed});
    Steps(3);

    float lastDrawn = Drawn(car).z;
    int framesThatMovedThePose = 0;
    // 16 frames of 0.005 s make 0.08 s, or four physics steps of 0.02 s, which is the count
    // expected after the loop.
    for (int i = 0; i < 16; ++i) {
        const float before = car.Position().z;
        engine.Frame(kFrame);
        if (car.Position().z != before) ++framesThatMovedThePose;
        const float drawn = Drawn(car).z;
        // Each frame should advance the drawing by 10 * 0.005 = 0.05 m, also in the frames where
        // the pose itself stands still.
        EXPECT_NEAR(drawn - lastDrawn, kSpeed * kFrame, 0.01f) << "frame " << i;
        EXPECT_LE(drawn, car.Position().z + 1e-4f) << "drawn between the last two steps";
        lastDrawn = drawn;
        // The wheel is offset along x only, so its drawn z has to match the car's.
        EXPECT_NEAR(Drawn(wheel).z, drawn, 1e-4f);
    }
    EXPECT_EQ(framesThatMovedThePose, 4);
}

TEST_F(DrawnMotion, APausedATeleportedAndARestingBodyAreDrawnWhereTheyAre) {
    Ground();
    auto& resting = Box({5, 0.5f, 0});
    auto& mover = Box({0, 3, 0});
    mover.Get<Rigidbody>()->SetUseGravity(false);
    mover.Get<Rigidbody>()->SetVelocity({kSpeed, 0, 0});
    Seconds(2);
    // One short frame after whole steps leaves the drawing partway between two poses 0.2 m apart.
    engine.Frame(kFrame);
    EXPECT_GT(glm::length(Drawn(mover) - mover.Position()), 0.01f);
    EXPECT_EQ(Drawn(resting), resting.Position());

    Time::SetTimeScale(0);
    engine.Frame(kFrame);
    EXPECT_EQ(Drawn(mover), mover.Position()) << "paused";
    Time::SetTimeScale(1);
    engine.Frame(kFrame);
    EXPECT_EQ(Drawn(mover), mover.Position()) << "no step since the pause";

    Steps(1);
    engine.Frame(kFrame);
    mover.SetPosition({0, 3, 50});
    EXPECT_EQ(Drawn(mover), mover.Position()) << "put elsewhere between steps";
    // Four frames' time is one step, so the lag may be at most 10 * 0.02 = 0.2 m. Easing from the
    // old place would leave a gap of many metres.
    engine.Frame(kFrame * 4);
    EXPECT_LT(glm::length(Drawn(mover) - mover.Position()), kSpeed * Time::FixedDeltaTime() + 1e-3f)
        << "eases from where it was put";
}

}  // namespace
}  // namespace test
