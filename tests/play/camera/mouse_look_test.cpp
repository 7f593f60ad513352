// A desktop player looks around with the right mouse button held, in a car as on foot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

using play::Play;

namespace {
constexpr int64_t kRightButton = -2;

float CameraYaw() {
    const engine::Vec3 f = Game::Character::CameraManager::Instance()->ViewCamera->Owner().Forward();
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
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
    float turn = std::fabs(CameraYaw() - before);
    return turn > 180 ? 360 - turn : turn;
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
