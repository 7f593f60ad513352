/*
 * Runs vehicles through the engine's own frames, so that tests act on them by input axes and read
 * back their motion. SetUp loads a scene with the pool manager, from which ParkVehicle later takes
 * its copies. The ground is not laid there: a test calls Ground first, then parks, then starts the
 * drive. Steps and Seconds move the simulation on, so a new axis value shows its effect only after
 * one of them.
 */
#pragma once
// A bare engine with physics, a pool keeper and flat ground, where a car of the city's table is parked and driven
// by the two virtual axes of the controls.
#include <gtest/gtest.h>

#include <memory>

#include "content/vehicles/car_table.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/vehicles/drivable_car.h"

namespace test {

class CarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Game::GameLayers::DefineLayers();
        engine.AddModule<engine::PhysicsModule>();
        engine.RegisterScene("Street", [](engine::Scene& scene) {
            scene.CreateRoot("PoolManager").Add<Game::GlobalComponent::PoolManager>();
        });
        engine.LoadScene("Street");
        engine.Frame(0);
        throttle.emplace("Vertical");
        steer.emplace("Horizontal");
        engine::input::VirtualInput::RegisterAxis(*throttle);
        engine::input::VirtualInput::RegisterAxis(*steer);
    }
    void TearDown() override {
        throttle.reset();
        steer.reset();
        engine.Shutdown();
        // Checked after Shutdown, so exceptions caught while closing down count too. Without it a
        // component that throws could go unnoticed.
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(engine::Time::FixedDeltaTime());
    }
    // Adding 0.5 rounds to the nearest step. With a step of 0.02 s, half a second is 25 steps even
    // if the division gives 24.9999.
    void Seconds(float s) { Steps(int(s / engine::Time::FixedDeltaTime() + 0.5f)); }

    engine::SceneObject& Block(const engine::Vec3& centre, const engine::Vec3& size, int layer) {
        auto& g = engine.CreateObject("Block", centre);
        g.Add<engine::BoxCollider>(size);
        g.SetLayer(layer);
        return g;
    }
    engine::SceneObject& Ground(float size = 2000) {
        // One unit thick and centred at -0.5, so the top face lies at y = 0 and heights in the
        // tests read as heights above ground.
        return Block({0, -0.5f, 0}, {size, 1, size}, Game::GameLayers::Terrain);
    }
    Game::Vehicle::DrivableCar& Park(Game::Vehicle::VehicleList model, const engine::Vec3& at = {0, 0.05f, 0},
                                     float yaw = 0) {
        // The model must be a car, as the result of Get is dereferenced unchecked; other kinds go
        // through ParkVehicle.
        return *ParkVehicle(Content::Vehicles::CarTemplate(model), at, yaw).Owner().Get<Game::Vehicle::DrivableCar>();
    }
    Game::Vehicle::DrivableVehicle& ParkVehicle(const engine::Template& vehicle, const engine::Vec3& at = {0, 0.05f, 0},
                                                float yaw = 0) {
        auto& copy =
            Game::GlobalComponent::PoolManager::Instance().GetFromPool(vehicle, at, engine::Euler({0, yaw, 0}));
        return *copy.Get<Game::Vehicle::DrivableVehicle>();
    }
    /// Forward speed, km/h.
    static float KmH(Game::Vehicle::DrivableVehicle& car) { return car.Speed(); }

    engine::Engine engine;
    std::optional<engine::input::VirtualAxis> throttle, steer;
};

}  // namespace test
