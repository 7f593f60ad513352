// Leaving a vehicle by its kind, dying in one, and the teleport that carries the player or his vehicle.
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/core/radio_and_water.h"
#include "game/hud/mini_map.h"
#include "game/input/controls.h"
#include "game/missions/game_event_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

using Vehicle::DrivableVehicle;
using Vehicle::VehicleType;

namespace {
// A vehicle without a rigidbody reads as speed 0, so it takes the slow way out as long as the drop
// thresholds are above zero.
float BodySpeed(DrivableVehicle& vehicle) {
    auto* body = vehicle.MainRigidbody();
    return body ? glm::length(body->Velocity()) : 0.0f;
}
void DisableRadio(DrivableVehicle& vehicle) {
    if (const auto* specific = vehicle.SpecificPrefab(); specific && specific->HasRadio)
        if (auto* radio = RadioManager::Instance()) radio->DisableRadio();
}
}  // namespace

// Relies on IsPossibleGetOut() being false when there is no last vehicle, since
// LastDrivableVehicle is dereferenced right after it.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut() || !Player) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    Game::Player& player = *Player;
    // In deep water the kind of vehicle does not matter: the last argument, crash, is true, so
    // GetInOutVehicle skips the exit animation and puts him out through ForcedOutOfTheVehicle.
    if (vehicle.DeepInWater) {
        player.Owner().SetParent(nullptr, true);
        ResetCharacterHipsParent();
        if (player.rootModel) player.rootModel->SetActive(true);
        player.GetInOutVehicle(false, false, vehicle, true);
        player.ResetRotation();
    } else {
        ExitByKind(vehicle, isRaggdol);
    }
    AfterExit(vehicle, isRaggdol);
}

void PlayerInteractionsManager::ExitByKind(DrivableVehicle& vehicle, bool isRaggdol) {
    Game::Player& player = *Player;
    auto* controller = vehicle.Controller();
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: {
            // A car with no controller, or one whose controller does not allow an exit, counts as
            // crashed: GetInOutVehicle then shows the weapon at once and forces him out without an
            // animation.
            const bool crash = !controller || !controller->EnabledToExit();
            // Both conditions are needed for the jump. A fast car without an exit animation is
            // stopped instead, and GetInOutVehicle forces him out of it.
            if (BodySpeed(vehicle) >= DropFromSpeedCar && vehicle.HasExitAnimation()) {
                ResetCharacterHipsParent();
                // The car is not stopped here: when the animation time is over, JumpOut reads its
                // velocity then and throws the ragdoll with it.
                player.JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, &vehicle);
            } else {
                if (controller) controller->StopVehicle(true);
                ResetCharacterHipsParent();
                player.GetInOutVehicle(false, false, vehicle, crash);
                player.ResetRotation();
            }
            break;
        }
        case VehicleType::Motorbike: {
            const float speed = BodySpeed(vehicle);
            ResetCharacterHipsParent();
            player.ResetRotation();
            // Speed gives three outcomes. If the thresholds were 5 and 15, a speed of 3 would stop
            // the bike for a normal exit, 10 would be a jump that keeps the animated body, and 20
            // a jump that ends in a ragdoll. With isRaggdol set, any speed takes the stopping
            // branch, and the flag is passed on as crash.
            if (speed >= DropFromSpeedMoto && !isRaggdol) {
                player.Owner().SetParent(nullptr, true);
                player.JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true,
                                          false, false, &vehicle);
                if (auto* body = vehicle.MainRigidbody()) body->SetConstraints(engine::RigidbodyConstraints::None);
            } else {
                vehicle.StopVehicle();
                player.GetInOutVehicle(false, false, vehicle, isRaggdol);
            }
            SetHandsIKEnabled(false);
            break;
        }
        case VehicleType::Bicycle:
            ResetCharacterHipsParent();
            SwitchSkeletons(false, true);
            player.GetInOutVehicle(false, false, vehicle, false);
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            ResetCharacterHipsParent();
            if (player.rootModel) player.rootModel->SetActive(true);
            player.GetInOutVehicle(false, false, vehicle, false);
            break;
        case VehicleType::Copter:
            ResetCharacterHipsParent();
            // A copter that is not a DrivableHelicopter is treated as grounded. In the air he
            // jumps without a ragdoll, and JumpOut finally turns him around and points the camera
            // at his own object.
            if (auto* copter = dynamic_cast<Vehicle::DrivableHelicopter*>(&vehicle); !copter || copter->IsGrounded())
                player.GetInOutVehicle(false, false, vehicle, false);
            else
                player.JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true,
                                          &vehicle);
            break;
        default:
            break;
    }
}

// Closes every exit made through GetOutFromVehicle, whichever way the body left. A jump-out
// routine may still be running at this point, so nothing here may assume that he has landed.
void PlayerInteractionsManager::AfterExit(DrivableVehicle& vehicle, bool isRaggdol) {
    DisableRadio(vehicle);
    if (auto* camera = Character::CameraManager::Instance()) {
        camera->ResetCameraMode();
        if (auto* mode = camera->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
        // After a jump-out this target is brief: JumpOut moves the camera to the hips after its
        // first physics step.
        if (!isRaggdol && Player) camera->SetCameraTarget(&Player->Owner());
    }
    // A sub-panel switch alone stays in the vehicle's set: the character set comes back first.
    Controls::SetControlsByType(ControlsType::Character);
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (auto* map = MiniMap::Instance()) map->ResetTarget();
    vehicle.GetOut();
    // Returns the pooled driver status, whose before-return handler removes the damage
    // subscription and clears CurrentDriver. If the player himself was set as driver, the call
    // clears that directly.
    if (Player) Player->ProceedDriverStatus(vehicle, false, 0);
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance()) quests->RefreshQwestArrow();
    sitInVehicle = false;
}

// The caller must have checked Player. The first argument of ReplaceOnRagdoll is canWakeUp, false
// here because this is the exit of a dead player.
void PlayerInteractionsManager::LeaveAsRagdoll() {
    Player->Owner().SetParent(nullptr, true);
    ResetCharacterHipsParent();
    Player->ReplaceOnRagdoll(false, false);
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle || !Player || !LastDrivableVehicle) return;
    if (auto* die = PlayerDieManager::Instance()) {
        // Raised before OnPlayerDie() so that whatever the call runs can already see that the
        // death happened in a vehicle.
        die->dieInCar = true;
        die->OnPlayerDie();
    }
    if (auto* camera = Character::CameraManager::Instance()) camera->SetMode(Character::Modes::Type::Dead, false);
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    // JumpOutFromVehicle returns at once for a transformer, so he leaves through
    // InstantExitVehicle, which uses GetInOutVehicle instead.
    if (Player->IsTransformer) {
        InstantExitVehicle();
        return;
    }
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    // The ordinary exit comes first and restores controls, minimap and driver state; the switch
    // below then adds what a dead body needs for each kind.
    GetOutFromVehicle(false);
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car:
            ResetCharacterHipsParent();
            // If the exit above already started a jump that allows waking up, JumpOutFromVehicle
            // stops it and this one, with canWakeUp false, takes its place. Without an exit
            // animation the wait is 0 seconds, so the ragdoll follows almost at once.
            Player->JumpOutFromVehicle(false, vehicle.HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0, true,
                                       false, false, false, &vehicle);
            break;
        case VehicleType::Motorbike:
        case VehicleType::Copter:
            LeaveAsRagdoll();
            break;
        case VehicleType::Bicycle:
            SwitchSkeletons(false, true);
            Player->ReplaceOnRagdoll(false, false);
            break;
        // Tanks and mechs add nothing here: the ordinary exit is all they get, with no ragdoll.
        default:
            break;
    }
}

// Skips IsPossibleGetOut() and the speed checks. Crash is passed as false, so GetInOutVehicle
// still plays the exit animation when the vehicle has one and the door is not blocked.
void PlayerInteractionsManager::InstantExitVehicle() {
    if (!Player) return;
    engine::SceneObject& body = Player->Owner();
    // The vehicle is taken from the body's direct parent, so this must be read before
    // SetParent(nullptr) below. A player who is not parented to a vehicle leaves all state
    // unchanged.
    auto* vehicle = body.Parent() ? body.Parent()->Get<DrivableVehicle>() : nullptr;
    if (!vehicle) return;
    LastDrivableVehicle = vehicle;
    if (auto* controller = vehicle->Controller()) controller->StopVehicle(true);
    ResetCharacterHipsParent();
    body.SetParent(nullptr, true);
    SwitchSkeletons(false, true);
    Player->GetInOutVehicle(false, false, *vehicle, false);
    Player->ResetRotation();
    // From here the steps mirror AfterExit, except that the camera returns to its start-up mode
    // and the get-in buttons are not switched.
    DisableRadio(*vehicle);
    if (auto* camera = Character::CameraManager::Instance()) {
        camera->SetMode(camera->ActivateModeOnStart.TryGet(), false);
        camera->SetCameraTarget(&body);
    }
    Controls::SetControlsByType(ControlsType::Character);
    if (auto* map = MiniMap::Instance()) map->ResetTarget();
    vehicle->GetOut();
    Player->ProceedDriverStatus(*vehicle, false, 0);
    outFromCar = true;
    inVehicle = false;
    if (auto* quests = GlobalComponent::Qwest::GameEventManager::TryInstance()) quests->RefreshQwestArrow();
    sitInVehicle = false;
}

// ---------------------------------------------------------------- teleport

bool PlayerInteractionsManager::TeleportPlayerToPosition(const engine::Vec3& position, const engine::Quat& rotation) {
    // True means that the teleport has started, not that he has arrived; false means only that
    // there is no player yet, which TeleportPlayer uses to retry every frame.
    if (!Player) return false;
    // One teleport at a time: two running loops could each pull the target back to their own
    // position.
    if (teleportRoutine) StopRoutine(teleportRoutine);
    teleportRoutine = StartRoutine(Teleport(position, rotation));
    return true;
}

engine::Routine PlayerInteractionsManager::TeleportPlayer(engine::Vec3 position, engine::Quat rotation) {
    while (!TeleportPlayerToPosition(position, rotation)) co_await engine::NextFrame();
    // Gives the started routine a frame. A ragdoll wait or a repeated placement can last longer,
    // so callers cannot take the end of this routine as proof of arrival.
    co_await engine::NextFrame();
}

engine::Routine PlayerInteractionsManager::Teleport(engine::Vec3 position, engine::Quat rotation) {
    while (Player && Player->CurrentRagdoll()) co_await engine::Seconds(TeleportRagdollWait);
    // The player may have gone while the loop waited for the ragdoll to end.
    if (!Player) co_return;
    // When he rides in a vehicle, the vehicle is moved and carries him along as its child;
    // otherwise his own object is moved.
    engine::SceneObject* moved = &Player->Owner();
    if (moved->Parent())
        if (auto* vehicle = moved->Parent()->GetInParent<DrivableVehicle>(true)) moved = &vehicle->Owner();
    const engine::Ref<engine::SceneObject> target(moved);
    // Nothing is awaited between this and SetActive(true) below, so stopping the routine for a
    // newer teleport cannot leave the target switched off.
    target->SetActive(false);
    target->SetPose(position, rotation);
    bool again = false;
    do {
        // Tested before each wait, so the loop ends one frame after a pass that finds the target
        // in place. With a tolerance of 1, a target 3 away is placed again and checked once more
        // on the next frame.
        again = glm::distance(target->Position(), position) > TeleportTolerance;
        if (again) target->SetPose(position, rotation);
        target->SetActive(true);
        co_await engine::NextFrame();
        // The target can be destroyed during the awaited frame, which is why it is held by a Ref
        // and checked before the next pass.
        if (!target) co_return;
    } while (again);
}

}  // namespace Game
