/*
 * At start, copies health, defence and kill experience from the robot template's status to the
 * car's, leaving the car's own values if either status is absent.
 */
#include "game/vehicles/robot/car_transformer.h"

#include "engine/scene/scene_object.h"
#include "game/npc/base_status_npc.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {

void CarTransformer::OnStart() {
    const auto* robot = NPCRobotPrefab ? NPCRobotPrefab.Proto<HumanoidStatusNPC>() : nullptr;
    auto* status = Owner().Get<VehicleStatus>();
    if (!robot || !status) return;
    status->Health = robot->Health;
    status->Defence.Set(robot->Defence);
    status->ExperienceForAKill = robot->ExperienceForAKill;
}

}  // namespace Game::Vehicle
