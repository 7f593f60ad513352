// Laser beams: vertices every segment with sideways jitter, hidden after their life, handed back when put away;
// the fire eyes draw a second beam from the second eye.
#include <gtest/gtest.h>

#include "../player/player_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/combat/laser_tracer.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/core/pool_manager.h"

using namespace Game;
using engine::Vec3;

namespace {

// Builds a gun with its tracer and fires by calling the gun's after-attack handlers directly, so
// no real attack or hit test is involved. The handlers read the hit position and direction that
// Shoot has just stored, and the tracer answers by filling the vertices of a line renderer made
// from LaserPrefab. The tests look at those vertices and at which renderer is held.
class LaserTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        Object("Pools").Add<GlobalComponent::PoolManager>();
    }
    template <class Gun, class Tracer>
    Tracer& Laser(const char* name) {
        auto& o = Object(name);
        // The muzzles and the gun are put in place before the tracer, and the frame at the end
        // lets them start up before the first shot.
        o.AddChild(RangedWeapon::MuzzleName);
        o.AddChild("SecondMuzzle", Vec3{0.1f, 0, 0});
        o.Add<Gun>();
        auto& tracer = o.Add<Tracer>();
        tracer.LaserPrefab = engine::Template("Beam", [](engine::SceneObject& b) { b.Add<engine::LineRenderer>(); });
        Frames(1);
        return tracer;
    }
    static void Shoot(RangedWeapon& gun, const Vec3& hit) {
        // A zero hit stands for a miss. It has no direction of its own, so forward is used;
        // otherwise the hit itself serves as direction, as the gun sits at the origin.
        gun.LastHitDirectionVector = hit == Vec3{0} ? Vec3{0, 0, 1} : hit;
        gun.LastHitPosition = hit;
        for (auto& handler : gun.AfterAttackEvent) handler(gun);
    }
};

TEST_F(LaserTest, ABeamHasAVertexEverySegmentJitteredInsideAndEndsExactlyAtTheHit) {
    auto& tracer = Laser<RangedWeapon, LaserTracer>("Laser");
    tracer.SegmentLength = 5;
    tracer.LaserScatter = 0.2f;
    auto& gun = *tracer.Owner().Get<RangedWeapon>();
    struct Row {
        Vec3 hit;
        size_t vertices;
        float length;
    };
    // With segments of 5 m a hit at 12 gives vertices at 0, 5, 10 and 12. At 10 the end falls on a
    // segment border and is not doubled, so there are three. A miss draws 100 m: 20 segments, 21
    // vertices.
    const Row rows[] = {{{0, 0, 12}, 4, 12}, {{0, 0, 3}, 2, 3}, {{0, 0, 10}, 3, 10}, {{0, 0, 0}, 21, 100}};
    for (const Row& r : rows) {
        Shoot(gun, r.hit);
        const engine::LineRenderer* beam = tracer.CurrentLaser();
        ASSERT_NE(beam, nullptr);
        const auto& points = beam->Positions;
        ASSERT_EQ(points.size(), r.vertices) << "hit at " << r.hit.z;
        EXPECT_EQ(points.front(), Vec3{0});
        EXPECT_NEAR(points.back().z, r.length, 1e-4f) << "the end is not jittered";
        EXPECT_NEAR(glm::length(Vec3{points.back().x, points.back().y, 0}), 0, 1e-5f);
        // Leaves out the first and last vertex, which sit exactly on the muzzle and the hit.
        // Jitter moves the inner ones sideways only, so their z stays at whole segments.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            EXPECT_NEAR(points[i].z, 5.0f * static_cast<float>(i), 1e-4f);
            EXPECT_LE(std::abs(points[i].x), 0.2f + 1e-5f);
            EXPECT_LE(std::abs(points[i].y), 0.2f + 1e-5f);
        }
    }
}

TEST_F(LaserTest, ABeamVanishesAfterItsLifeAndGoesBackToThePoolWhenTheGunIsPutAway) {
    auto& tracer = Laser<RangedWeapon, LaserTracer>("Laser");
    tracer.LifeTime = 0.5f;
    auto& gun = *tracer.Owner().Get<RangedWeapon>();
    Shoot(gun, {0, 0, 12});
    // Kept so that later reads can tell the same renderer from a new one, even after the tracer
    // has let go of it.
    engine::LineRenderer* beam = tracer.CurrentLaser();
    // Ten frames are a third of a second, under the life of 0.5 s; ten more make two thirds and
    // pass it.
    Frames(10);
    EXPECT_EQ(beam->Positions.size(), 4u) << "still lit a third of a second later";
    Frames(10);
    EXPECT_TRUE(beam->Positions.empty());
    EXPECT_EQ(tracer.CurrentLaser(), beam) << "the renderer stays held for the next shot";
    Shoot(gun, {0, 0, 7});
    EXPECT_EQ(tracer.CurrentLaser(), beam);
    // Vertices at 0, 5 and 7: the second shot rewrites the line and does not append to it.
    EXPECT_EQ(beam->Positions.size(), 3u);

    // Switching the object off has to empty the line and return the renderer; the pooled object
    // still exists, so it can be read below.
    tracer.Owner().SetActive(false);
    EXPECT_EQ(tracer.CurrentLaser(), nullptr);
    EXPECT_TRUE(beam->Positions.empty());
    EXPECT_FALSE(beam->Owner().ActiveSelf()) << "back in the pool";
}

TEST_F(LaserTest, FireEyesDrawASecondBeamFromTheSecondEyeToTheSameHit) {
    auto& tracer = Laser<FireEyes, FireEyesTracer>("Eyes");
    auto& eyes = *tracer.Owner().Get<FireEyes>();
    ASSERT_TRUE(eyes.SecondMuzzle);
    Shoot(eyes, {0, 0, 3});
    const engine::LineRenderer* first = tracer.CurrentLaser();
    const engine::LineRenderer* second = tracer.SecondLaser();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two eyes need two renderers, since one line holds one beam.
    ASSERT_NE(first, second);
    EXPECT_EQ(second->Positions.front(), (Vec3{0.1f, 0, 0}));
    // About 3.0017 m, a little more than the first eye's 3, because the second eye sits 0.1 m to
    // the side. The beam runs that far along the shared direction, so it ends beside the hit point
    // and not exactly on it.
    const float reach = glm::length(Vec3{0, 0, 3} - Vec3{0.1f, 0, 0});
    EXPECT_NEAR(second->Positions.back().z, reach, 1e-4f) << "the same direction, the second eye's own distance";
    Frames(20);
    EXPECT_TRUE(first->Positions.empty());
    EXPECT_TRUE(second->Positions.empty());
    tracer.Owner().SetActive(false);
    EXPECT_EQ(tracer.SecondLaser(), nullptr);
    EXPECT_EQ(tracer.CurrentLaser(), nullptr);
}

}  // namespace
