#pragma once
// The player's dealings with vehicles and teleports, and the way to the current player.
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/core/slow_update_proc.h"

namespace engine {
class SceneObject;
}

namespace Game {

class Player;
namespace Vehicle {
class DrivableVehicle;
}

class PlayerInteractionsManager : public engine::Component {
public:
    static constexpr float distanceForDisableGetIn = 6;  ///< m from which a candidate is dropped
    static constexpr float CandidatePeriod = 0.1f;       ///< s between candidate choices

    static engine::Ref<PlayerInteractionsManager> Instance;

    engine::Ref<Game::Player> Player;  ///< the current player
    engine::Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;
    engine::Ref<engine::SceneObject> GetInVehicleButton;
    engine::Ref<engine::SceneObject> GetOutVehicleButton;
    /// Layers that block a vehicle's door.
    engine::LayerMask BlockedLayerMask = engine::LayerMask::Nothing();
    bool inVehicle = false;     ///< in a vehicle, from entry until exit
    bool sitInVehicle = false;  ///< seated

    /// The get-in request of the button.
    void GetIntoVehicle();
    /// The entry proper, once the player stands at the door.
    void InteractionWithVehicle();
    bool IsPossibleGetOut() const;
    void GetOutFromVehicle(bool isRagdoll = false);
    bool IsDrivingAVehicle() const;
    engine::Vec3 GetPlayerPosition() const;
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut);

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    void ChooseCandidate();
    void SeatPlayer(bool seated);
    void PoseSeated(engine::SceneObject& body);

    std::optional<engine::Vec3> m_standingHips;

    GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game
