// Effect areas: the damage ticks of a burning patch and the growth of its radius.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"
#include "game/combat/effect_area.h"
#include "game/player/hit_entity.h"

using namespace Game;

namespace {
// Places an effect area among entities, activates it and steps time by hand in frames of 0.02 s.
// Area and Standing both build at the same default spot, so the entities are inside from the
// start. The tests then read health, the list of affected entities and the radius.
class AreaTest : public test::PlayerFixture {
protected:
    DamageOverTimeArea& Area() {
        engine->AddModule<engine::PhysicsModule>();
        auto& o = Object("Area");
        o.Add<engine::SphereCollider>(1.0f);
        auto& a = o.Add<DamageOverTimeArea>();
        a.AffectedLayers = engine::LayerMask::Everything();
        return a;
    }
    HitEntity& Standing(float health) {
        auto& o = Object("Standing");
        o.Add<engine::SphereCollider>(0.3f);
        auto& e = o.Add<HitEntity>();
        e.Health.Setup(health, health);
        return e;
    }
    void StepFor(double seconds) {
        // The slack of 1e-6 stops rounding in the sum from adding a step.
        for (double t = 0; t < seconds - 1e-6; t += 0.02) Frames(1, 0.02);
    }
};
}  // namespace

TEST_F(AreaTest, AnEntityInsideForThreeAndAHalfSecondsTakesFourTicksAndTheDeadAreDropped) {
    DamageOverTimeArea& area = Area();
    // Longer than the 3.5 s stepped below, so the area does not run out between ticks.
    area.EffectDuration = 10;
    HitEntity& tough = Standing(1000);
    HitEntity& frail = Standing(150);
    StepFor(1.5);  // idle for longer than a period: the first tick comes at once
    area.Activate();
    // The list is filled by Activate itself, before another frame runs.
    ASSERT_EQ(area.affectedHitEntities.size(), 2u);
    StepFor(3.5);
    EXPECT_FLOAT_EQ(tough.Health.Current, 1000 - 4 * area.DamagePerTic) << "at once, then at 1, 2 and 3 s";
    EXPECT_TRUE(frail.IsDead());
    EXPECT_EQ(area.affectedHitEntities.size(), 1u) << "dropped after the tick that killed it";
}

TEST_F(AreaTest, AGrowingAreaStopsJustPastItsLargestRadiusAndEndsWithItsDuration) {
    DamageOverTimeArea& area = Area();
    area.MinRadius = 1;
    area.MaxRadius = 5;
    area.GrowPerSecond = 2;
    area.EffectDuration = 3;
    Frames(1);
    area.Activate();
    // The radius grows from 1 by 2 a second and reaches 5 after 2 s, 0.04 per step. The step that
    // crosses the limit is kept, so it rests a little above 5.
    StepFor(2.5);
    EXPECT_GT(area.currRadius, 5);
    EXPECT_LT(area.currRadius, 5.1f);
    // Brings the total to 3.1 s, just past the duration of 3.
    StepFor(0.6);
    EXPECT_FALSE(area.IsActive());
}
