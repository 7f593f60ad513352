// The cloak lifts off the back with the air the body moves through, never swings into it, and restarts still
// when the body comes back.
#include <gtest/gtest.h>

#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/player/cloak.h"
#include "player_fixture.h"

using engine::Vec3;
using Game::CloakCloth;

namespace {

// Cloth and resetter share one hinge under the chest. The tests move or switch off the chest,
// never the hinge, so both components have to react to their parent.
class CloakTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        body = &Object("Chest");
        auto& hinge = body->AddChild("Cloak");
        cloth = &hinge.Add<CloakCloth>();
        resetter = &hinge.Add<Game::CloakResetter>();
        Frames(2);
    }
    /// Moves the body at a steady velocity for a second of frames.
    void Move(const Vec3& velocity) {
        // Thirty steps of 1/30 s make one second. The body is moved by position alone, so its
        // speed shows only as distance per frame: 4 m/s is about 0.13 m.
        constexpr double kStep = 1.0 / 30.0;
        for (int i = 0; i < 30; ++i) {
            body->SetPosition(body->Position() + velocity * float(kStep));
            Frames(1, kStep);
        }
    }
    engine::SceneObject* body = nullptr;
    CloakCloth* cloth = nullptr;
    Game::CloakResetter* resetter = nullptr;
};

}  // namespace

TEST_F(CloakTest, TheAirLiftsItOffTheBackAndNeverIntoIt) {
    struct Row {
        Vec3 velocity;  ///< m/s
        float least, most;
    };
    // Moving forward (+z) or falling lifts the cloth, while moving backward or sideways leaves it
    // hanging.
    const Row rows[] = {{{0, 0, 0}, 0, 0.5f},  {{0, 0, 4}, 5, 35},     {{0, 0, 20}, 60, 80},
                        {{0, -20, 0}, 60, 80}, {{0, 0, -12}, 0, 0.5f}, {{6, 0, 0}, 0, 0.5f}};
    for (const Row& r : rows) {
        // One cloak serves all rows and keeps the lift of the row before, so two seconds are run
        // to let it settle.
        Move(r.velocity);
        Move(r.velocity);
        EXPECT_GE(cloth->Lift(), r.least) << r.velocity.x << " " << r.velocity.y << " " << r.velocity.z;
        EXPECT_LE(cloth->Lift(), r.most) << r.velocity.x << " " << r.velocity.y << " " << r.velocity.z;
        // Turns the hanging direction by the hinge's rotation. The back lies towards +z, so a
        // positive z would put the hem inside the body.
        const Vec3 hem = cloth->Owner().LocalRotation() * Vec3{0, -1, 0};
        EXPECT_LE(hem.z, 0.01f) << "never towards the back";
    }
}

TEST_F(CloakTest, ComingBackItWaitsAFrameAndStartsStillWhereverTheBodyWent) {
    Move({0, 0, 20});
    ASSERT_GT(cloth->Lift(), 60);
    body->SetActive(false);
    // The move happens while the body is inactive, so the cloth wakes with a jump of some 700 m
    // behind it that must not count as speed.
    body->SetPosition({500, 0, 500});  // back somewhere else, as after a teleport or a get-up
    body->SetActive(true);
    Frames(1);
    EXPECT_FALSE(cloth->Enabled()) << "held for a frame";
    Frames(3);
    EXPECT_TRUE(cloth->Enabled());
    EXPECT_LT(cloth->Lift(), 0.5f) << "no whip from the jump across the map";
}

TEST_F(CloakTest, SeatedInACarItHangsStillWhateverTheCarsSpeed) {
    engine->AddModule<engine::PhysicsModule>();
    auto& car = Object("Car");
    auto& rider = car.AddChild("Rider");
    // A kinematic rigidbody below the car is what sets this rider apart from the fixture's chest,
    // which has none.
    rider.Add<engine::Rigidbody>().SetKinematic(true);
    auto& hinge = rider.AddChild("Chest").AddChild("Cloak");
    auto& seated = hinge.Add<CloakCloth>();
    Frames(2);
    for (int i = 0; i < 60; ++i) {
        // This is the same 0.67 m per frame that lifts the cloak above 60 in the 20 m/s row.
        car.SetPosition(car.Position() + Vec3{0, 0, 20.0f / 30});
        Frames(1);
    }
    EXPECT_LT(seated.Lift(), 0.5f);
}
