#include "game/traffic/transformer_autopilot.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/car_transformer.h"
#include "game/vehicles/robot/transformer.h"

namespace Game::Traffic {

namespace {

void OnRobotReturn(engine::SceneObject& robot) {
    if (auto* manager = TrafficManager::TryInstance()) manager->FreeTransformerVehicleSlot();
    if (auto* transformer = robot.Get<Vehicle::Transformer>()) transformer->DeInit();
}

}  // namespace

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    StopHere();
    auto* vehicle = Vehicle();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    const auto* form = vehicle ? vehicle->Owner().Get<Vehicle::CarTransformer>() : nullptr;
    if (!pool || !form || !form->NPCRobotPrefab) return;

    engine::SceneObject& robot =
        pool->GetFromPool(form->NPCRobotPrefab, vehicle->Owner().Position(), vehicle->Owner().Rotation());
    transformer = robot;
    // The robot holds the car's transformer slot while it stands, and gives it back when it leaves the world.
    pool->AddBeforeReturnEvent(&robot, robot, OnRobotReturn);
    if (auto* status = robot.Get<HitEntity>()) status->DiedEvent.Add(*this, &TransformerAutopilot::DropedCopKillEvent);
    if (auto* water = robot.GetInChildren<WaterSensor>(true)) water->Reset();
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    HitEntity* player = interactions ? interactions->Player.TryGet() : nullptr;
    if (auto* shape = robot.Get<Vehicle::Transformer>()) {
        shape->currentForm = Vehicle::TransformerForm::Car;
        shape->Transform(vehicle, player);
    }
    if (auto* manager = TrafficManager::TryInstance()) manager->TakeTransformerVehicleSlot();
    // The car went back to its pool as the robot left it, and with it this driver; else it goes now, giving back the
    // slot it held.
    if (pool->InUse(Owner())) pool->ReturnToPool(&Owner());
}

void TransformerAutopilot::ChangeDropedCopKillEvent() {
    if (auto* robot = transformer.TryGet())
        if (auto* status = robot->Get<HitEntity>())
            status->DiedEvent.Remove(*this, &TransformerAutopilot::DropedCopKillEvent);
    transformer = nullptr;
}

}  // namespace Game::Traffic
