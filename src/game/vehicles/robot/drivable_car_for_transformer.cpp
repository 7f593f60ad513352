/*
 * Prepares the robot's car form for driving and, in each physics step, deals water damage to a
 * player driving it too deep before the usual car step runs.
 */
#include "game/vehicles/robot/drivable_car_for_transformer.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {

void DrivableCarForTransformer::Init() {
    if (!VehicleControllerPrefab)
        throw std::runtime_error(fmt::format("{0} DrivableVehicle is missing VehicleControllerPrefab", Owner().Name()));
    // The robot's damage carries over: no refill.
    if (auto* status = GetVehicleStatus()) status->Initialization(false);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.TryGet());
    ChangeBodyColor(BodyRenderers);
    if (WaterSensor) WaterSensor->Init();
}

void DrivableCarForTransformer::PhysicsStep() {
    Player* driver = DrivingPlayer();
    const auto* specific = SpecificPrefab();
    // Half the height is added to the car's origin: with a MaxHeight of 2, damage begins once the
    // origin is below -15. Without a specific prefab the origin itself is compared with -14.
    const float halfHeight = specific ? specific->MaxHeight / 2 : 0;
    if (driver && Owner().Position().y + halfHeight < waterDepth)
        driver->OnHit(DamageType::Water, nullptr, engine::Time::DeltaTime() * DamagePerDrow, engine::Vec3{0},
                      engine::Vec3{0});
    DrivableCar::PhysicsStep();
}

}  // namespace Game::Vehicle
