// Timed visual effects: what each kind switches on and off, and the area patch that scales with its radius.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/powers/super_hero_attacks.h"
#include "game/combat/visual_effects.h"
#include "game/combat/weapon_manager.h"

using namespace Game;

using VisualEffectsTest = test::PlayerFixture;

// Starts and stops visual effects and reads the state of the particle systems, trails and objects
// they were given. The pieces start out switched off or emptied, so whatever runs afterwards was
// started by the effect. The area patch is the exception: it runs by itself and is watched while
// it grows. Muzzle effects are thrown by a single Emit call, and the sprint check runs as a
// routine over counted frames of 1/30 s.
TEST_F(VisualEffectsTest, EachKindPlaysItsPiecesOnStartAndStopsThemOnStop) {
    auto& root = Object("Fx");
    auto& loop = root.AddChild("Loop").Add<engine::ParticleSystem>();
    // Otherwise the system would play from the moment it is enabled, and the check after
    // StartEffect would prove nothing.
    loop.PlayOnEnable = false;
    auto& burst = root.AddChild("Burst").Add<engine::ParticleSystem>();
    burst.PlayOnEnable = false;
    auto& trail = root.AddChild("Trail").Add<engine::TrailRenderer>();
    trail.Owner().SetActive(false);
    auto& aura = root.AddChild("Aura");
    aura.SetActive(false);
    auto& combo = root.Add<TrailedComboVFX>();
    combo.ParticleEffects = {&loop};
    combo.OneshotParticles = {&burst};
    combo.Trails = {&trail};
    auto& objects = root.Add<BaseGameObjectsVFX>();
    objects.GameObjects = {&aura};
    Frames(1);
    // Stopped and emptied, so the one particle counted below can only come from the effect.
    burst.Stop(true);

    combo.StartEffect();
    objects.StartEffect();
    EXPECT_TRUE(loop.IsPlaying());
    // A one-shot throws its particle without being set playing, so there is nothing to stop later.
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(burst.ParticleCount(), 1) << "a one-shot system throws one particle";
    EXPECT_TRUE(trail.Owner().ActiveSelf());
    EXPECT_TRUE(aura.ActiveSelf());

    combo.StopEffect();
    objects.StopEffect();
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_FALSE(trail.Owner().ActiveSelf());
    EXPECT_FALSE(aura.ActiveSelf());
    EXPECT_FALSE(combo.IsActive());
    EXPECT_EQ(combo.timeToStop, 0);
}

TEST_F(VisualEffectsTest, AnAreaPatchScalesItsSystemsWithTheRadiusAndGrowsWithinItsRange) {
    auto& root = Object("Patch");
    auto& flames = root.AddChild("Flames");
    flames.Add<engine::ParticleSystem>();
    auto& area = root.Add<AreaVFX>();
    area.GameObjects = {&flames};
    // The factors work per axis: x and z follow the radius, while y with its 0 keeps its scale of
    // 1 and is not flattened to nothing.
    area.ScaleMultiplier = {1, 0, 1};
    area.MinRadius = 3;
    area.MaxRadius = 5;
    area.GrowPerSecond = 2;
    Frames(1);
    EXPECT_TRUE(area.IsActive()) << "an area patch runs from its start";
    // The first frame may already have added 2 / 30, about 0.07, which the tolerance covers.
    EXPECT_NEAR(area.currRadius, 3, 0.1f) << "it starts from its smallest radius";
    EXPECT_FLOAT_EQ(flames.LocalScale().x, area.currRadius);
    EXPECT_FLOAT_EQ(flames.LocalScale().y, 1) << "a zero factor leaves the axis alone";
    EXPECT_FLOAT_EQ(flames.LocalScale().z, area.currRadius);
    // Growing from 3 to 5 takes 1 s, so 4 s show that it has really stopped. The last step
    // overshoots by at most 0.07.
    Frames(4 * 30);
    EXPECT_GT(area.currRadius, 5);
    EXPECT_LT(area.currRadius, 5.2f) << "growth stops on the step that leaves the range";
    EXPECT_FLOAT_EQ(flames.LocalScale().x, area.currRadius);
}

TEST_F(VisualEffectsTest, AMuzzleEffectThrowsOneParticleFromEachSystemAtRestAndNoneFromOneStillEmitting) {
    auto& root = Object("Muzzle");
    auto& resting = root.AddChild("Resting").Add<engine::ParticleSystem>();
    auto& running = root.AddChild("Running").Add<engine::ParticleSystem>();
    auto& effect = root.Add<GunSFX>();
    Frames(1);
    // Only this system is stopped and emptied; the other keeps emitting from its start.
    resting.Stop(true);
    // No frame runs between this reading and the check, so the system's own emission cannot change
    // the count.
    const int runningBefore = running.ParticleCount();

    effect.Emit({1, 2, 3}, {0, 0, 1});
    EXPECT_EQ(resting.ParticleCount(), 1);
    EXPECT_EQ(running.ParticleCount(), runningBefore) << "a system still emitting gets nothing extra";
    // Emit also moves the effect's own object to the given point.
    EXPECT_EQ(root.Position(), engine::Vec3(1, 2, 3));
}

TEST_F(VisualEffectsTest, TheSprintCheckEndsASprintEffectASecondLaterWhenNobodySprints) {
    auto& effects = Object("Hero").Add<SuperHeroEffects>();
    Frames(1);
    effects.sprintEffectState = 2;
    effects.timeLeft = 10;  // the fade alone would keep it for far longer
    effects.StartRoutine(effects.DoCheck());
    // 27 frames make 0.9 s, just short of the second; six more bring it to 1.1 s.
    Frames(27);
    EXPECT_EQ(effects.sprintEffectState, 2) << "not before the second is out";
    Frames(6);
    EXPECT_EQ(effects.sprintEffectState, 0);
}
