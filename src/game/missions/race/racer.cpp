/*
 * Keeps the entrants of a race and orders them by progress. The table shares its racers by
 * pointer, so changes made to a racer elsewhere count at the next Sort, and the player's racer is
 * the same object as his table entry.
 */
#include "game/missions/race/racer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game::Racing {

namespace {
engine::Ref<RacePositionController> instance;
}

Racer::Racer(Vehicle::DrivableVehicle* vehicle, std::string name)
    : drivableVehicle(vehicle), driverName(std::move(name)) {}

// Distance decides only between racers heading for the same checkpoint on the same lap: lap 1,
// checkpoint 0 beats lap 0, checkpoint 7 however far away it is.
int Racer::CompareTo(const Racer& obj) const {
    if (lap != obj.lap) return lap > obj.lap ? -1 : 1;
    if (waypointIndex != obj.waypointIndex) return waypointIndex > obj.waypointIndex ? -1 : 1;
    if (distanceToPoint != obj.distanceToPoint) return distanceToPoint < obj.distanceToPoint ? -1 : 1;
    return 0;
}

RacePositionController* RacePositionController::Instance() {
    if (!instance)
        if (auto* engine = engine::Engine::TryCurrent()) instance = engine->FindObjectOfType<RacePositionController>();
    return instance.TryGet();
}

// The returned reference points into the table, so copy it before the next AddItem, Sort or Clear.
const RacerRef& RacePositionController::AddItem(RacerRef racer, bool isPlayer) {
    if (isPlayer) playerRacer = racer;
    raceTable.push_back(std::move(racer));
    return raceTable.back();
}

int RacePositionController::GetIndexOfItem(const Racer* racer) const {
    for (size_t i = 0; i < raceTable.size(); ++i)
        if (raceTable[i].get() == racer) return static_cast<int>(i);
    return -1;
}

void RacePositionController::Clear() {
    raceTable.clear();
    playerRacer = nullptr;
}

void RacePositionController::Sort() {
    // Stable, so tied racers keep their order from frame to frame. Entries must not be null.
    std::stable_sort(raceTable.begin(), raceTable.end(),
                     [](const RacerRef& a, const RacerRef& b) { return a->CompareTo(*b) < 0; });
}

void RacePositionController::OnDestroy() {
    if (instance.TryGet() == this) instance = nullptr;
}

}  // namespace Game::Racing
