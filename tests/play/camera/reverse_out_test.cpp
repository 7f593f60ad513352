// The start's car driven onto the pavement against a kerb tree and backed out at speed across the crossing: the
// chase view swings round to the way the car goes, round the horizon, and back when it drives on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Play;

namespace {
engine::Vec3 ViewForward() { return Game::Character::CameraManager::Instance()->ViewCamera->Owner().Forward(); }

/// Degrees the view looks down.
float ViewPitch() { return std::asin(-ViewForward().y) * engine::kRad2Deg; }

/// The steepest the view looked down over `seconds`.
float SteepestPitch(Play& p, double seconds) {
    float steepest = ViewPitch();
    p.Until(seconds, [&] {
        steepest = std::max(steepest, ViewPitch());
        return false;
    });
    return steepest;
}

}  // namespace

TEST(Camera, ACarBackedOutFromAKerbTreeKeepsItsViewRoundTheHorizon) {
    constexpr float kLevelish = 30;  ///< degrees down: the resting 12 and the pitch of a bump, not a view from above
    Play p(play::InGame());
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    // From the start to the blue car, in, and up onto the east pavement into the kerb tree.
    p.Hold(Key::W, 2);
    p.Hold(Key::D, 1.5);
    p.Press(Key::E);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_TRUE(p.Until(15, [&] { return interactions->inVehicle && interactions->IsPossibleGetOut(); }))
        << p.Describe();
    p.Seconds(1);
    auto& car = *interactions->LastDrivableVehicle.TryGet();
    engine::SceneObject& body = car.Owner();
    p.Hold(Key::W, 0.8);
    p.KeyDown(Key::W);
    p.Hold(Key::D, 1.2);
    p.Seconds(2.5);
    EXPECT_LT(std::abs(car.Speed()), 1) << "the tree did not stop the car";
    p.KeyUp(Key::W);
    p.Picture("car_against_tree");
    const engine::Vec3 stuck = body.Position();

    p.KeyDown(Key::S);
    float reversing = SteepestPitch(p, 1.9);
    p.Picture("car_reversing");  // the view half way round
    reversing = std::max(reversing, SteepestPitch(p, 1.1));
    EXPECT_LT(car.Speed(), -20) << "km/h backing out";
    p.KeyUp(Key::S);
    p.Picture("car_reversed");
    EXPECT_GT(engine::Distance(body.Position(), stuck), 5) << "the car barely backed off the tree";
    EXPECT_LT(reversing, kLevelish) << "the view swung over the car as it backed away";
    const float rolling = SteepestPitch(p, 2);
    p.Picture("car_2s_later");

    p.KeyDown(Key::W);
    const float forward = SteepestPitch(p, 3);
    p.KeyUp(Key::W);
    p.Picture("car_forward");
    EXPECT_LT(std::max(rolling, forward), kLevelish) << "the view swung over the car as it drove off again";
}
