#include "game/player/player_interactions_manager.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/input/controls.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game {

engine::Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance;

void PlayerInteractionsManager::OnStart() {
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { ChooseCandidate(); }, CandidatePeriod);
}

void PlayerInteractionsManager::PhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void PlayerInteractionsManager::FrameStep() {
    if (!inVehicle && Controls::GetButtonDown("GetInButton"))
        GetIntoVehicle();
    else if (inVehicle && Controls::GetButtonDown("GetOutButton"))
        GetOutFromVehicle();
}

// The nearest vehicle in reach that can be entered is offered; none in reach hides the button.
void PlayerInteractionsManager::ChooseCandidate() {
    if (inVehicle || !Player) return;
    const engine::Vec3 at = Player->Owner().Position();
    Vehicle::DrivableVehicle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* vehicle : Vehicle::DrivableVehicle::All()) {
        if (!vehicle->Owner().ActiveInHierarchy() || !vehicle->IsAbleToEnter()) continue;
        const float d = glm::distance(vehicle->Owner().Position(), at);
        if (d < distanceForDisableGetIn && d < bestDistance) best = vehicle, bestDistance = d;
    }
    LastDrivableVehicle = best;
    SwitchInOutVehicleButtons(best != nullptr, false);
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut) {
    if (GetInVehicleButton) GetInVehicleButton->SetActive(vehicleIn);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(vehicleOut);
}

void PlayerInteractionsManager::GetIntoVehicle() {
    auto* vehicle = LastDrivableVehicle.TryGet();
    if (!vehicle || !Player || inVehicle || !vehicle->IsAbleToEnter()) return;
    if (!Player->Enabled() || !Player->Owner().ActiveInHierarchy()) return;
    InteractionWithVehicle();
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    auto* vehicle = LastDrivableVehicle.TryGet();
    if (!vehicle || !Player || inVehicle) return;
    inVehicle = true;
    vehicle->OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, true);
    SeatPlayer(true);
    vehicle->Drive(Player.TryGet());
    vehicle->CurrentDriver = Player.TryGet();
    if (auto* controller = vehicle->Controller()) controller->Animate(*vehicle);
    SwitchInOutVehicleButtons(false, true);
    sitInVehicle = true;
}

bool PlayerInteractionsManager::IsPossibleGetOut() const { return LastDrivableVehicle && inVehicle; }

void PlayerInteractionsManager::GetOutFromVehicle(bool /*isRagdoll*/) {
    if (!IsPossibleGetOut() || !Player) return;
    auto* vehicle = LastDrivableVehicle.TryGet();
    if (auto* controller = vehicle->Controller(); controller && !controller->EnabledToExit()) return;
    engine::Vec3 offset{0};
    const bool blocked = vehicle->IsDoorBlockedOffset(BlockedLayerMask, &Player->Owner(), offset, false);
    const engine::Vec3 exit =
        blocked ? vehicle->Owner().Position() + offset
                : vehicle->GetExitPosition(vehicle->PointOnTheLeft(vehicle->Owner().Position() + offset));
    if (auto* controller = vehicle->Controller()) controller->StopVehicle(true);
    vehicle->GetOut();
    if (!blocked) vehicle->OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, false);
    vehicle->ResetDriver();
    SeatPlayer(false);
    engine::SceneObject& body = Player->Owner();
    const engine::Vec3 forward = vehicle->Owner().Forward();
    body.SetPose(exit + engine::Vec3{0, 0.05f, 0}, engine::LookRotation(engine::Vec3{forward.x, 0, forward.z}));
    Controls::SetControlsByType(ControlsType::Character);
    if (auto* camera = Character::CameraManager::Instance()) {
        camera->SetCameraTarget(&body);
        camera->SetMode(Character::Modes::Type::ThirdPerson, false);
    }
    inVehicle = false;
    sitInVehicle = false;
}

// Seated, the body rides along in the seat: no physics of its own, no collider, no locomotion.
void PlayerInteractionsManager::SeatPlayer(bool seated) {
    engine::SceneObject& body = Player->Owner();
    auto* vehicle = LastDrivableVehicle.TryGet();
    if (auto* collider = body.Get<engine::Collider>()) collider->SetEnabled(!seated);
    if (auto* rigidbody = body.Get<engine::Rigidbody>()) {
        rigidbody->SetVelocity(engine::Vec3{0});
        rigidbody->SetKinematic(seated);
        // Out of the world while seated, so the body rides with the seat rather than the solver.
        rigidbody->SetEnabled(!seated);
    }
    if (auto* controller = body.Get<AnimationController>()) controller->SetEnabled(!seated);
    Player->SetEnabled(!seated);
    if (auto* animator = body.Get<engine::Animator>()) animator->SetEnabled(!seated);
    if (seated) PoseSeated(body);
    if (seated && vehicle) {
        engine::SceneObject* seat = vehicle->VehiclePoints.DriverPosition.TryGet();
        body.SetParent(seat ? seat : &vehicle->Owner(), false);
        body.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    } else {
        body.SetParent(nullptr, true);
    }
}

namespace {

/// Bone turns of a driver at the wheel, from the standing bind pose (degrees about the bone's own axes).
struct SeatedBone {
    const char* name;
    engine::Vec3 turn;
};
constexpr SeatedBone kSeated[] = {
    {"thigh.L", {-85, 0, -4}},  {"thigh.R", {-85, 0, 4}},     {"shin.L", {75, 0, 0}},
    {"shin.R", {75, 0, 0}},     {"upper_arm.L", {-55, 0, 8}}, {"upper_arm.R", {-55, 0, -8}},
    {"forearm.L", {-35, 0, 0}}, {"forearm.R", {-35, 0, 0}},   {"spine", {8, 0, 0}},
};
constexpr float kSeatedHipsDrop = 0.68f;  ///< m the hips sink from standing to the seat

}  // namespace

void PlayerInteractionsManager::PoseSeated(engine::SceneObject& body) {
    for (const auto& bone : kSeated)
        if (auto* b = body.FindDeep(bone.name)) b->SetLocalRotation(engine::Euler(bone.turn));
    if (auto* hips = body.FindDeep("hips")) {
        if (!m_standingHips) m_standingHips = hips->LocalPosition();
        hips->SetLocalPosition(*m_standingHips - engine::Vec3{0, kSeatedHipsDrop, 0});
    }
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->Controller() != nullptr;
}

engine::Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Owner().Position();
    return Player ? Player->Owner().Position() : engine::Vec3{0};
}

}  // namespace Game
