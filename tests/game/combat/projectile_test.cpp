// Homing flight: the first leg to the point ahead of the launcher, the leg onto a moving target, and a target that
// is gone before the missile arrives.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/projectile.h"
#include "game/player/hit_entity.h"

using namespace Game;
using engine::Vec3;

namespace {
// Launches a homing missile at a standing entity and times its flight in steps of 0.02 s. Missile
// builds a kinematic body whose collider starts disabled, with a first point 2 m ahead; Init then
// gives it the target. The tests watch the missile's position and its homingToTarget flag.
class HomingTest : public test::PlayerFixture {
protected:
    HomingProjectile& Missile() {
        engine->AddModule<engine::PhysicsModule>();
        auto& o = Object("Missile");
        auto& body = o.Add<engine::Rigidbody>();
        body.SetUseGravity(false);
        // Kinematic and without gravity, so forces cannot bend the path and the times follow from
        // speed and distance.
        body.SetKinematic(true);
        o.Add<engine::SphereCollider>(0.2f).SetEnabled(false);
        auto& m = o.Add<HomingProjectile>();
        m.Speed = 10;
        m.FirstPoint = {0, 0, 2};
        Frames(1);
        return m;
    }
    HitEntity& Target(const Vec3& at) {
        auto& o = Object("Target");
        o.SetPosition(at);
        auto& e = o.Add<HitEntity>();
        e.Initialization();
        return e;
    }
    /// Physics steps until `done`, at most `seconds`; the time they took.
    double StepUntil(double seconds, const std::function<bool()>& done) {
        double t = 0;
        // The condition is tested before each step, so one already met takes 0 s. When it is never
        // met the result is at least `seconds`, which lets a caller tell a timeout from an
        // arrival.
        while (t < seconds && !done()) {
            Frames(1, 0.02);
            t += 0.02;
        }
        return t;
    }
};
}  // namespace

TEST_F(HomingTest, TheFirstPointComesAfterAFifthOfASecondAndTheTargetAfterThreeMoreSeconds) {
    HomingProjectile& m = Missile();
    HitEntity& target = Target({0, 0, 32});
    m.Init(&target, nullptr, -1, 10, DamageType::Explosion, 0);
    // 2 m at a speed of 10 take 0.2 s; the tolerance allows about two steps either way.
    const double first = StepUntil(1, [&] { return m.homingToTarget; });
    EXPECT_NEAR(first, 0.2, 0.045);
    EXPECT_TRUE(m.sphereCollider->Enabled()) << "armed once the first leg is over";
    // From the first point at 2 to the target at 32 is 30 m, or 3 s. Stopping within 0.2 m
    // shortens that by only 0.02 s.
    const double second = StepUntil(5, [&] { return glm::length(m.Owner().Position() - Vec3{0, 0, 32}) < 0.2f; });
    EXPECT_NEAR(second, 3.0, 0.1);
}

TEST_F(HomingTest, ATargetDestroyedInFlightLeavesItsLastPointToFlyOnTo) {
    HomingProjectile& m = Missile();
    HitEntity& target = Target({0, 0, 12});
    m.Init(&target, nullptr, -1, 10, DamageType::Explosion, 0);
    // The condition is never true, so this flies the full half second: about 5 m of the 12, past
    // the first point and well short of the target.
    StepUntil(0.5, [] { return false; });
    engine->Destroy(target.Owner());
    // Measured against the fixed point, as the target's object must not be touched any more. About
    // 7 m are left, some 0.7 s, and 3 would mean that it never came.
    const double t = StepUntil(3, [&] { return glm::length(m.Owner().Position() - Vec3{0, 0, 12}) < 0.2f; });
    EXPECT_LT(t, 3) << "it reaches where the target was";
}
