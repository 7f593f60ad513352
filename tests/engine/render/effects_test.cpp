// Particles, lines and trails by what they do in the world.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "scene_kit.h"

using namespace engine;
using test_render::World;

namespace {

TEST(Particles, AStoppedSystemEmitsSinglyAndItsParticlesStayInTheWorld) {
    World world(DrawMode::None);
    auto& emitter = world.Engine().CreateObject("Sparks");
    auto& sparks = emitter.Add<ParticleSystem>();
    sparks.Stop(true);  // outside a template its enable already ran; a stopped system is what the test needs
    // Without speed and with a point shape, particles are born exactly at the emitter, so their
    // position can be compared for equality.
    sparks.Speed = {0, 0};
    sparks.Lifetime = {1, 1};
    sparks.Shape = EmitShape::Point;
    world.Frame();
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_EQ(sparks.ParticleCount(), 0);

    // A single throw must work while the system is stopped, and the particle counts at once,
    // before a frame runs.
    sparks.Emit(1);
    EXPECT_EQ(sparks.ParticleCount(), 1);
    emitter.SetPosition({5, 0, 0});
    world.Frame();
    EXPECT_EQ(sparks.Positions().at(0), (Vec3{0, 0, 0})) << "a thrown particle does not follow its emitter";

    sparks.Play();
    EXPECT_TRUE(sparks.IsEmitting());
    for (int i = 0; i < 6; ++i) world.Frame();
    // Noted before Stop, to show that the call itself takes no particle away.
    const int living = sparks.ParticleCount();
    EXPECT_GT(living, 1);
    sparks.Stop();
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_EQ(sparks.ParticleCount(), living) << "stopping keeps what flies";
    // Forty frames together must outlast the fixed lifetime of one second.
    for (int i = 0; i < 40; ++i) world.Frame();
    EXPECT_EQ(sparks.ParticleCount(), 0) << "and they die at the end of their life";
    sparks.Play();
    world.Frame();
    sparks.Stop(true);
    // With true, Stop also removes the living particles immediately, unlike the plain call above.
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST(Lines, LocalPointsRideTheirObjectAndWorldPointsStay) {
    World world(DrawMode::None);
    auto& rope = world.Engine().CreateObject("Rope", {1, 0, 0});
    auto& line = rope.Add<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {0, 2, 0}});
    line.UseWorldSpace = false;
    rope.SetPosition({3, 0, 0});
    // No frame runs between the changes: the points are worked out when asked for. Locally, (0, 2,
    // 0) on a rope at x = 3 becomes (3, 2, 0); in world space the stored point comes back as it
    // is.
    EXPECT_EQ(line.WorldPositions().at(1), (Vec3{3, 2, 0}));
    line.UseWorldSpace = true;
    EXPECT_EQ(line.WorldPositions().at(1), (Vec3{0, 2, 0}));
}

TEST(Lines, ATrailKeepsItsPointsForItsTimeOnly) {
    World world(DrawMode::None);
    auto& runner = world.Engine().CreateObject("Runner");
    auto& trail = runner.Add<TrailRenderer>();
    trail.Time = 0.2f;
    for (int i = 0; i < 5; ++i) {
        runner.SetPosition({float(i), 0, 0});
        world.Frame();
    }
    // The run is short enough that no point has outlived the 0.2 seconds yet.
    EXPECT_GE(trail.PointCount(), 5);
    // The runner now stands still while its older points run out.
    for (int i = 0; i < 10; ++i) world.Frame();
    EXPECT_EQ(trail.PointCount(), 1) << "only the point where it stands is left";
}

}  // namespace
