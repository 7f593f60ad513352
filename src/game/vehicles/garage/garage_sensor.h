#pragma once
// The volume over the player's garage floor: it decides when a newly chosen vehicle may take the garage's spot.
// Parked vehicles nobody sits in are cleared; a walker in the garage, or the garage's own vehicle out in the city,
// makes the new one wait, asked again once a second.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "game/core/slow_update_proc.h"

namespace Game::GlobalComponent {
class ControlableObjectRespawner;
}

namespace Game::Vehicle {

class VehicleSource;

class GarageSensor : public engine::Component {
public:
    static constexpr float CheckPeriod = 1;  ///< s between attempts of a waiting vehicle

    static engine::Ref<GarageSensor> Instance;

    engine::Ref<GlobalComponent::ControlableObjectRespawner> GarageRespawner;
    /// Layers of whatever, not a vehicle, keeps the garage occupied: the floor and car hulls never do.
    engine::LayerMask OccupantLayers = engine::LayerMask::Nothing();

    /// The shop's choice: placed at once when the garage is free, else as soon as it is.
    void SpawnNewVehicle(const engine::Template& newVehiclePrefab);
    /// Clears the garage of parked vehicles and says whether the new one may be placed now.
    bool CheckSpawnAvaible();

    bool SpawnRequested() const { return spawnRequest; }
    bool Occupied() const { return garageOccupied; }
    const std::vector<engine::Ref<VehicleSource>>& EnteredVehicles() const { return enteredVehicles; }

protected:
    void OnCreate() override { Instance = *this; }
    void OnEnable() override;
    void OnDisable() override { spawnRequest = false; }
    void PhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Tick();
    bool IsEntered(const VehicleSource& source) const;
    void Forget(const VehicleSource* source);
    /// A vehicle pooled while inside leaves no exit behind: its entry goes with it.
    void OnVehicleReturned(engine::SceneObject& vehicle);

    std::vector<engine::Ref<VehicleSource>> enteredVehicles;
    std::vector<engine::Ref<VehicleSource>> toRemove;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { Tick(); }, CheckPeriod};
    bool garageOccupied = false;
    bool spawnRequest = false;
    engine::Template newVehicle;
};

}  // namespace Game::Vehicle
