#pragma once
// The player's dealings with vehicles: the get-in candidates and buttons, the entry and the exits by vehicle kind,
// the pull onto the entry point, the seat posing on the vehicle's rider skeleton, and the teleport.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "game/core/slow_update_proc.h"

namespace engine {
class SceneObject;
namespace ui {
struct Sprite;
}
}  // namespace engine

namespace Game {

class Player;
namespace Vehicle {
class DrivableVehicle;
}

/// The get-in button's picture for each vehicle kind.
struct SpritesForGetInButton {
    std::shared_ptr<engine::ui::Sprite> Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;
};

class PlayerInteractionsManager : public engine::Component {
public:
    static constexpr float distanceForDisableGetIn = 6;                  ///< m from which a candidate is dropped
    static constexpr float CandidatePeriod = 0.1f;                       ///< s between candidate choices
    static constexpr float waitingTimeForVehicleButtons = 5;             ///< s before the buttons change after a move
    static constexpr float DropFromSpeedCar = 15;                        ///< m/s from which a car is left by a jump
    static constexpr float DropFromSpeedMoto = 7;                        ///< m/s
    static constexpr float DropFromSpeedFastMoto = 20;                   ///< m/s from which the jump ends as a ragdoll
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;        ///< s
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;        ///< s
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< s
    static constexpr float GetInMotorcycleAnimationLength = 2;  ///< s before his hit box shows on a taken motorcycle
    static constexpr float WalkTweakTimeOut = 3;                ///< s of seat posing after a walking entry
    static constexpr float TeleportRagdollWait = 0.25f;         ///< s between looks while the player lies
    static constexpr float TeleportTolerance = 5;               ///< m a placement may miss before it is redone
    static constexpr float PullArrivedSquared = 0.1f;           ///< m² at which the pull ends
    static constexpr float LyingMotorbikeUp = 0.2f;             ///< up·up at or below which a bike lies down
    static constexpr int CarjackPoint = 3;                      ///< entry point of a forced entry
    static constexpr double GetInPressKept = 0.5;               ///< s a get-in press waits for him to land

    static engine::Ref<PlayerInteractionsManager> Instance;
    static bool HasInstance() { return static_cast<bool>(Instance); }
    /// A metro manager exists and has the player below ground.
    static bool IsPlayerInMetro();

    engine::Ref<Game::Player> Player;  ///< the current player
    engine::Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;
    engine::Ref<engine::SceneObject> GetInVehicleButton;
    engine::Ref<engine::SceneObject> GetOutVehicleButton;
    engine::Ref<engine::SceneObject> GetInMetroButton;
    SpritesForGetInButton GetInSprites;
    /// Layers that block a vehicle's door.
    engine::LayerMask BlockedLayerMask = engine::LayerMask::Nothing();
    float MovePlayerToVehicleSpeed = 10;   ///< 1/s of the pull onto the entry point
    float RotatePlayerToVehicleSpeed = 1;  ///< share of the turn per frame
    bool inVehicle = false;                ///< in a vehicle, from entry until exit
    bool sitInVehicle = false;             ///< seated
    bool outFromCar = false;               ///< just left: the buttons wait
    bool MovePlayerToVehicle = false;      ///< the pull onto the entry point runs
    bool forceEnter = false;               ///< the entry throws a seated driver out

    // --- seat posing
    engine::Ref<engine::SceneObject> skeletonOfCharacter;
    engine::Ref<engine::SceneObject> characterHips;
    engine::Ref<engine::SceneObject> skeletonInVehicle;
    engine::Ref<engine::SceneObject> driverHips;
    float TweakingTic = 0.2f;
    float tweakTimer = 0;                   ///< s posed so far
    float tweakTimeOut = WalkTweakTimeOut;  ///< s of posing; a first entry without a walk poses as long

    bool InteractionsAllowed() const;
    void NewNearestVehicle(Vehicle::DrivableVehicle& vehicle);
    void AddObstacle(Vehicle::DrivableVehicle& vehicle);
    void RemoveObstacles();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    const std::vector<engine::Ref<Vehicle::DrivableVehicle>>& Candidates() const { return nearestVehicles; }

    /// The get-in request of the button.
    void GetIntoVehicle();
    bool IsAbleToInteractWithVehicle() const;
    /// The entry proper, once the player stands at the door.
    void InteractionWithVehicle();
    bool IsReplaceOnRagdollAfterAnimation() const;
    bool IsPossibleGetOut() const;
    void GetOutFromVehicle(bool isRaggdol = false);
    void DieInCar();
    void InstantEnterVehicle(Vehicle::DrivableVehicle& vehicle, bool isTransformer);
    void InstantExitVehicle();
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait = false);
    void ResetGetInOutButtons();
    bool IsDrivingAVehicle() const;
    engine::Vec3 GetPlayerPosition() const;

    // --- seat posing on the vehicle's rider skeleton
    engine::SceneObject* GetDriverHips(Vehicle::DrivableVehicle& vehicle);
    static void MoveCharacterToSitPosition(engine::SceneObject& character, engine::SceneObject& sample, float tic);
    void TweakingSkeleton(engine::SceneObject& character, engine::SceneObject& sample, float tic);
    void ResetCharacterHipsParent();
    void StopTweakingSkeleton();
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    /// The motorcycle's hands on its grips: on once the rider sits, off when he leaves.
    void SetHandsIKEnabled(bool isEnable);

    // --- teleport
    bool TeleportPlayerToPosition(const engine::Vec3& position, const engine::Quat& rotation);
    /// For callers to start: retries until a player exists.
    engine::Routine TeleportPlayer(engine::Vec3 position, engine::Quat rotation);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void FrameStep() override;
    void LateFrameStep() override;
    void PhysicsStep() override;

private:
    void SlowUpdate();
    void ChooseCandidate();
    void OfferVehicle(Vehicle::DrivableVehicle& vehicle);
    void SetButtons(bool vehicleIn, bool vehicleOut);
    void SetGetInSprite();
    engine::Routine DelayedButtons();
    void SendToDoor(Vehicle::DrivableVehicle& vehicle, size_t entryPoint);
    void PrepareMotorbike(Vehicle::DrivableVehicle& vehicle);
    void ExitByKind(Vehicle::DrivableVehicle& vehicle, bool isRaggdol);
    void AfterExit(Vehicle::DrivableVehicle& vehicle, bool isRaggdol);
    void AnnounceEntry(Vehicle::DrivableVehicle& vehicle);
    void PullToEntryPoint();
    /// Acts on a get-in press; one made with a foot off the ground waits a moment for him to land.
    void KeepGetInPress();
    void PoseOnSeat();
    engine::SceneObject* EntryPoint(Vehicle::DrivableVehicle& vehicle, size_t index) const;
    void LeaveAsRagdoll();
    engine::Routine Teleport(engine::Vec3 position, engine::Quat rotation);

    std::vector<engine::Ref<Vehicle::DrivableVehicle>> nearestVehicles;
    std::vector<engine::Ref<Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    bool currentStateForGetInButton = false;
    // One delayed change at a time: the choice asks every 0.1 s while the buttons wait, and a pair per call
    // would keep re-hiding the get-out button for seconds after the wait.
    engine::RoutineHandle delayedButtons;
    bool delayedGetOutState = false;
    double getInPressedAt = -1;  ///< game time of a get-in press not yet acted on; negative for none
    engine::RoutineHandle teleportRoutine;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game
