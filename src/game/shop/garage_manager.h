#pragma once
// The player's main vehicle: one of his vehicle items, chosen in the shop, standing in the garage slot of the city
// and placed there again at every start of the game scene.
#include "engine/scene/component.h"

namespace Game::GlobalComponent {
class ControlableObjectRespawner;
}
namespace Game::Items {
class GameItemVehicle;
}
namespace Game::Vehicle {
class GarageSensor;
}

namespace Game {

class GarageManager : public engine::Component {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    engine::Ref<GlobalComponent::ControlableObjectRespawner> MainRespawner;
    engine::Ref<Vehicle::GarageSensor> GarageSensor;

    /// The registered manager, else the one in the scene.
    static GarageManager* Instance();

    /// Places the stored main vehicle, when it is still owned and still a vehicle.
    void ResetVehicle();
    /// Makes the item the main vehicle: stored at once, placed as soon as the slot is clear.
    void SetVehicle(Items::GameItemVehicle& item);
    /// Whether that vehicle is the one the garage keeps.
    bool IsMainVehicle(const Items::GameItemVehicle& item) const;

protected:
    void OnCreate() override;
    void OnStart() override { ResetVehicle(); }
    void OnDestroy() override;
};

}  // namespace Game
