// Simulate/Drive/<kind>: the real game scene without drawing while the hero, seated by the get-in key, drives a
// vehicle of that kind at full throttle down the start street; every few seconds it is set back at the street's
// start. The helicopter waits for its rotor, climbs on the climb key over the roofs and then flies forward, set
// back at that height. Counters: those of every simulation, and km_h, the mean speed shown while measured (a run
// that did not drive reads near 0).
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/input_events.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter.h"
#include "headless_game.h"

namespace {

using Game::Vehicle::VehicleList;

constexpr double LapSeconds = 8;     ///< game seconds of driving before it is set back
constexpr int BoardingFrames = 300;  ///< at most, for the hero to get in and the vehicle to start
constexpr int StartFrames = 180;     ///< after boarding: a helicopter's rotor spins up, a mech stands
constexpr int SpinUpFrames = 900;    ///< at most, for a helicopter's rotor to reach flying speed
constexpr int ClimbFrames = 900;     ///< at most, for it to climb to its cruising height
constexpr float CruiseHeight = 100;  ///< m over the street: clear of the towers' roofs
const engine::Vec3 StreetStart{-150, Content::City::StreetY + 0.05f, -70};
const engine::Quat FacingEast = engine::Euler({0, 90, 0});

/// The hero walks up and presses the get-in key, as a player does; true once he sits.
bool Board(bench::HeadlessGame& game, Game::Vehicle::DrivableVehicle& vehicle) {
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    if (!interactions) return false;
    game.Hero().Teleport(vehicle.GetExitPosition(false) + engine::Vec3{0, 0.1f, 0}, game.HeroBody().Rotation());
    for (int frame = 0; frame < BoardingFrames && !interactions->inVehicle; ++frame) {
        const bool offered = interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy();
        game.Key(engine::Key::E, offered && frame % 4 == 0);
        game.Step();
    }
    game.Key(engine::Key::E, false);
    for (int frame = 0; frame < StartFrames; ++frame) game.Step();
    return interactions->inVehicle && vehicle.Controller();
}

/// A seated pilot waits for the rotor and climbs on the climb key to the cruising height; true once he is there.
bool TakeOff(bench::HeadlessGame& game, Game::Vehicle::DrivableVehicle& vehicle) {
    auto* pilot = dynamic_cast<Game::Vehicle::HelicopterController*>(vehicle.Controller());
    if (!pilot) return false;
    for (int frame = 0; frame < SpinUpFrames && !(pilot->InitializedGetter() && pilot->AvaibleToFly()); ++frame)
        game.Step();
    game.Key(engine::Key::Space, true);
    for (int frame = 0; frame < ClimbFrames && vehicle.Owner().Position().y < StreetStart.y + CruiseHeight; ++frame)
        game.Step();
    game.Key(engine::Key::Space, false);
    return vehicle.Owner().Position().y >= StreetStart.y + CruiseHeight;
}

void SetBack(Game::Vehicle::DrivableVehicle& vehicle, float height) {
    vehicle.Owner().SetPose(StreetStart + engine::Vec3{0, 0.3f + height, 0}, FacingEast);
    if (auto* body = vehicle.MainRigidbody()) {
        body->SetVelocity(engine::Vec3{0});
        body->SetAngularVelocity(engine::Vec3{0});
    }
}

void SimulateDrive(benchmark::State& state, VehicleList kind) {
    auto game = bench::HeadlessGame::Start(state, "drive");
    if (!game) return;
    game->Hero().Teleport(StreetStart + engine::Vec3{0, 0.1f, 8}, game->HeroBody().Rotation());
    game->Step();
    engine::SceneObject& copy = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::Vehicles::VehicleTemplate(kind), StreetStart, FacingEast);
    auto* vehicle = copy.Get<Game::Vehicle::DrivableVehicle>();
    if (!vehicle || !Board(*game, *vehicle)) {
        state.SkipWithError("the hero did not get in");
        return;
    }
    const bool flies = kind == VehicleList::Helicopter;
    if (flies && !TakeOff(*game, *vehicle)) {
        state.SkipWithError("the helicopter did not climb to its cruising height");
        return;
    }
    const float height = flies ? CruiseHeight : 0;
    if (flies) SetBack(*vehicle, height);
    game->Key(engine::Key::W, true);
    double lap = 0, speeds = 0;
    int frames = 0;
    for (auto _ : state) {
        game->MeasuredStep();
        speeds += std::fabs(vehicle->Speed());
        ++frames;
        lap += bench::HeadlessGame::FrameSeconds;
        if (lap >= LapSeconds) {
            lap = 0;
            SetBack(*vehicle, height);
        }
    }
    game->Key(engine::Key::W, false);
    game->Report(state);
    state.counters["km_h"] = frames > 0 ? speeds / frames : 0;
}

}  // namespace

BENCHMARK_CAPTURE(SimulateDrive, Car, VehicleList::Cervo)
    ->Name("Simulate/Drive/Car")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulateDrive, Motorcycle, VehicleList::MotoCrosser)
    ->Name("Simulate/Drive/Motorcycle")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulateDrive, Tank, VehicleList::HoneyBadger)
    ->Name("Simulate/Drive/Tank")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulateDrive, Mech, VehicleList::Bigfoot)
    ->Name("Simulate/Drive/Mech")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulateDrive, Helicopter, VehicleList::Helicopter)
    ->Name("Simulate/Drive/Helicopter")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
