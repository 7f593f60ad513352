#pragma once
// A spot that keeps one vehicle of its template parked there: when its vehicle is gone (driven off and despawned,
// or never made) and the spot is in play but out of the player's sight range, a pooled copy is put back.
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Game::Vehicle {

class VehicleRespawner : public engine::Component {
public:
    static constexpr float CheckPeriod = 2;  ///< s

    engine::Template VehiclePrefab;
    float MinPlayerDistance = 40;  ///< m: nothing appears closer to the player than this

    engine::SceneObject* CurrentVehicle() const { return current.TryGet(); }
    /// Puts the vehicle at the spot now if it is missing; true when one was placed.
    bool Respawn();

protected:
    void OnStart() override;

private:
    bool Missing() const;
    void Check();
    void OnReturned(engine::SceneObject& copy);

    engine::Ref<engine::SceneObject> current;
};

}  // namespace Game::Vehicle
