/*
 * Stateless helpers that hold or release a car, aim the checkpoint mark and rotate grid offsets.
 */
#include "game/missions/race/race_utils.h"

#include "game/hud/ui_mark_manager.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game::Racing {

void RaceUtils::BlockVehicleControl(Vehicle::VehicleController* vehicleController, bool block) {
    if (!vehicleController) return;
    vehicleController->SetInitialization(!block);
    // Releasing clears the flag too, whatever had set it.
    if (auto* bike = dynamic_cast<Vehicle::BikeController*>(vehicleController)) bike->crashed = block;
}

void RaceUtils::RefreshCheckPointArrow(engine::SceneObject* target, bool activate) {
    auto* marks = UIMarkManager::Instance();
    if (!marks) return;
    marks->SetTargetStaticMark(target);
    marks->ActivateStaticMark(activate);
}

std::vector<engine::Vec3>& RaceUtils::CalculateGridAdvanced(std::vector<engine::Vec3>& positions,
                                                            const engine::Quat& rotation) {
    // Rotation is about the origin, so the entries must be offsets from the grid's centre, not
    // world positions.
    for (auto& p : positions) p = rotation * p;
    return positions;
}

}  // namespace Game::Racing
