// A desktop player looks around with the right mouse button held, in a car as on foot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/player/player.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

using play::Play;

namespace {
constexpr int64_t kRightButton = -2;

float CameraYaw() {
    const engine::Vec3 f = Game::Character::CameraManager::Instance()->ViewCamera->Owner().Forward();
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

/// The turn from `a` to `b` in degrees, either way round.
float Apart(float a, float b) {
    const float turn = std::fmod(std::fabs(a - b), 360.0f);
    return turn > 180 ? 360 - turn : turn;
}

/// Holds the right button and sweeps the mouse sideways; the camera's turn in degrees.
float SweepWithTheRightButton(Play& p) {
    const float before = CameraYaw();
    engine::Vec2 at{900, 400};
    p.PointerDown(at, kRightButton);
    p.Frames(2);
    for (int i = 0; i < 10; ++i) {
        at.x += 15;
        p.PointerMove(at, kRightButton);
        p.Frames(1);
    }
    p.PointerUp(at, kRightButton);
    return Apart(CameraYaw(), before);
}
}  // namespace

TEST(Camera, TheHeldRightButtonTurnsTheCameraOnFootAndInACar) {
    Play p(play::InGame());
    p.Seconds(1);
    EXPECT_GT(SweepWithTheRightButton(p), 10) << "on foot";
    auto& car = play::SetDownOnTheStartStreet(p, Game::Vehicle::VehicleList::Cervo);
    ASSERT_NE(play::SeatTheHero(p, *car.Get<Game::Vehicle::DrivableVehicle>()), nullptr) << p.Describe();
    EXPECT_GT(SweepWithTheRightButton(p), 10) << "in the car";
}

// A player who turns the view to a new way and then runs goes that way: the view's swing back behind the hero waits
// while he is steered, so it does not pull him back to where he faced before.
TEST(Camera, AViewTurnedByADragLeadsTheRunThatFollows) {
    Play p(play::InGame());
    p.Seconds(1);
    const float facing = CameraYaw();
    for (int drag = 0; drag < 60 && Apart(CameraYaw(), facing) < 80; ++drag) p.Drag({730, 420}, {700, 420}, 0.05);
    const float turned = CameraYaw();
    ASSERT_GE(Apart(turned, facing), 80);
    p.Seconds(0.95);  // a look down the new way: the swing back would start just as he sets off
    p.KeyDown(engine::Key::W);
    p.Seconds(2);
    const engine::SceneObject& hero = play::Hero(p).Owner();
    const engine::Vec3 from = hero.Position();
    p.Seconds(1);
    const engine::Vec3 ran = hero.Position() - from;
    p.KeyUp(engine::Key::W);
    EXPECT_LT(Apart(std::atan2(ran.x, ran.z) * engine::kRad2Deg, turned), 25) << "he ran back toward his old way";
    EXPECT_LT(Apart(CameraYaw(), turned), 25) << "the view swung back";
}
