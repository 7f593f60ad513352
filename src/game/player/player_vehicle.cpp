// The player's own side of using a vehicle: the walk to the door, the body switched between walking and seated,
// the instant and forced paths, and the jump out of a moving vehicle.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/core/pool_manager.h"
#include "game/npc/driver_status.h"
#include "game/player/animation_controller.h"
#include "game/player/character_sensor.h"
#include "game/player/dont_go_through_things.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

using Vehicle::DrivableVehicle;

namespace {
constexpr float kJumpOutThrow = 3;    ///< share of the vehicle's velocity a thrown-out body keeps, times
constexpr float kJumpOutLift = 0.2f;  ///< m/s up of a thrown-out body
/// Stick travel that cancels the walk: a released stick springs back over a few frames and must not cancel it.
constexpr float kWalkCancelInput = 0.25f;
/// s after the get-in press in which the stick does not cancel the walk: the hero reads the stick as it stood a
/// frame before, so a key let go as the button is pressed would cancel the walk it asked for.
constexpr float kWalkCancelGrace = 0.1f;
constexpr float kDoorFloorAbove = 1.0f;  ///< m above a door's point the search for a floor starts
constexpr float kDoorFloorBelow = 1.5f;  ///< m below it a floor still counts: a step down, not a fall

/// True when something the hero stands on, and not the vehicle itself, lies within a step below a door's point.
bool FloorAt(const engine::Vec3& door, const engine::SceneObject& vehicle, engine::LayerMask ground) {
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(door + engine::Axis::Up * kDoorFloorAbove, -engine::Axis::Up, hits,
                                kDoorFloorAbove + kDoorFloorBelow, ground, engine::QueryTriggers::Ignore);
    return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) {
        const engine::SceneObject* o = hit.Object();
        return o && !o->IsChildOf(vehicle);
    });
}
}  // namespace

engine::Vec3 Player::SmoothVelocityVector(const engine::Vec3& v) {
    velocityFilter.AddSample({v.x, v.z});
    const engine::Vec2 f = velocityFilter.GetValue();
    const engine::Vec3 flat{f.x, 0, f.y};
    return glm::length(flat) <= 1e-5f ? engine::Vec3{0} : glm::normalize(flat);
}

engine::Vec3 Player::MoveToCarFunction(const engine::Vec2& moveInput, const engine::Vec3& currentMove) {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    auto* vehicle = interactions ? interactions->LastDrivableVehicle.TryGet() : nullptr;
    auto* navigation = agent.TryGet();
    auto stopWalking = [&] {
        MoveToCar = false;
        if (navigation) navigation->SetEnabled(false);
    };
    if (!vehicle) {
        stopWalking();
        return currentMove;
    }
    MoveToCarTimer += engine::Time::DeltaTime();
    auto* body = vehicle->MainRigidbody();
    if (body && glm::length(body->Velocity()) > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && interactions->IsAbleToInteractWithVehicle()) {
        stopWalking();
        interactions->InteractionWithVehicle();
        return engine::Vec3{0};
    }
    if (glm::distance(vehicle->Owner().Position(), Owner().Position()) > RangeToStop) stopWalking();
    if (MoveToCarTimer > kWalkCancelGrace && glm::length(moveInput) > kWalkCancelInput) {
        stopWalking();
        interactions->RemoveObstacles();
        return currentMove;
    }
    if (!MoveToCar || !navigation || !CarToMove) return currentMove;
    navigation->SetEnabled(true);
    navigation->SetDestination(CarToMove->Position());
    const engine::Vec3 left = CarToMove->Position() - Owner().Position();
    engine::Vec3 offset{0};
    if (glm::dot(left, left) <= DistanceForDoor && interactions->IsAbleToInteractWithVehicle() &&
        !vehicle->IsDoorBlockedOffset(BlockedLayerMask, &Owner(), offset, true)) {
        stopWalking();
        interactions->InteractionWithVehicle();
        return engine::Vec3{0};
    }
    return SmoothVelocityVector(navigation->SteeringTarget() - Owner().Position());
}

// Seated, the body rides along: no collider, no own physics, no locomotion; the animator plays the seat moves.
void Player::SwitchBodyForVehicle(bool seated) {
    if (auto* controller = animController.TryGet()) controller->SetEnabled(!seated);
    // The seat posing switches the animator off; the get-out must start from the seat, not from a reset graph.
    if (auto* animator = Owner().Get<engine::Animator>()) animator->KeepStateOnDisable = seated;
    if (auto* collider = Owner().Get<engine::Collider>()) collider->SetEnabled(!seated);
    if (auto* body = rigidbody.TryGet(); body && !IsTransformer) {
        body->SetVelocity(engine::Vec3{0});
        body->SetKinematic(seated);
        // Out of the world while seated, so the body rides with the vehicle rather than the solver.
        body->SetEnabled(!seated);
    }
    if (auto* guard = Owner().Get<DontGoThroughThings>()) guard->SetEnabled(!seated);
    if (auto* sensor = characterSensor.TryGet()) sensor->Owner().SetActive(!seated);
}

void Player::GetInOutVehicle(bool isInOut, bool force, DrivableVehicle& vehicle, bool crash) {
    SwitchBodyForVehicle(isInOut);
    auto* weapons = Owner().Get<WeaponController>();
    auto* animator = Owner().Get<engine::Animator>();
    auto finish = [&] {
        if (weapons) weapons->CheckReloadOnWakeUp();
        if (PlayerGetInOutVehicleEvent) PlayerGetInOutVehicleEvent(isInOut);
    };
    if (isInOut) {
        // Back in before an earlier get-out ended (an instant exit and entry): that end would let go of the seat.
        if (auto* controller = animController.TryGet()) controller->CancelGetOut();
        SetEnabled(false);
        StopSplash();
        if (weapons) weapons->HideWeapon();
    } else {
        if (animator) animator->SetEnabled(true);
        if (weapons && (!vehicle.HasExitAnimation() || crash)) weapons->ShowWeapon();
    }
    engine::Vec3 offset{0};
    if (!isInOut && (vehicle.IsDoorBlockedOffset(BlockedLayerMask, &Owner(), offset, false) || crash ||
                     !vehicle.HasExitAnimation())) {
        ForcedOutOfTheVehicle(offset, vehicle);
        vehicle.ResetDriver();
        finish();
        return;
    }
    if (isInOut && (MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation())) {
        EnterToVehicleInstantly(vehicle);
        MoveToCarTimer = 0;
        finish();
        return;
    }
    MoveToCarTimer = 0;
    vehicle.AnimateGetInOut = true;
    bool left = vehicle.PointOnTheLeft(Owner().Position() + offset);
    // Set down by a roof's edge, a door can open onto air: he gets out on the side with a floor, when one has.
    if (auto* controller = animController.TryGet(); controller && !IsTransformer) {
        const engine::LayerMask ground = controller->advancedSettings.GroundLayerMask;
        if (!FloorAt(vehicle.GetExitPosition(left), vehicle.Owner(), ground) &&
            FloorAt(vehicle.GetExitPosition(!left), vehicle.Owner(), ground))
            left = !left;
    }
    if (!isInOut && !IsTransformer) Owner().SetPosition(vehicle.GetExitPosition(left));
    if (auto* controller = animController.TryGet())
        controller->GetInOutVehicle(static_cast<int>(vehicle.GetVehicleType()), isInOut, force, left, false, false);
    if (!isInOut) vehicle.ResetDriver();
    finish();
}

void Player::EnterToVehicleInstantly(DrivableVehicle& vehicle) {
    vehicle.AnimateGetInOut = false;
    auto* animator = Owner().Get<engine::Animator>();
    if (animator) animator->SetEnabled(false);
    if (!IsTransformer) {
        const auto& points = vehicle.VehiclePoints.EnterFromPositions;
        if (!points.empty() && points.front()) Owner().SetPose(points.front()->Position(), engine::kIdentity);
    }
    if (vehicle.IsControlsPlayerAnimations()) return;
    if (auto* controller = animController.TryGet()) controller->SetGetInTrigger(vehicle);
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (!interactions) return;
    auto* hips = GetHips();
    auto* driverHips = interactions->GetDriverHips(vehicle);
    if (!hips || !driverHips) return;
    PlayerInteractionsManager::MoveCharacterToSitPosition(*hips, *driverHips, 1);
    interactions->TweakingSkeleton(*hips, *driverHips, 1);
}

void Player::ForcedOutOfTheVehicle(const engine::Vec3& offset, DrivableVehicle& vehicle) {
    Owner().SetParent(nullptr, true);
    if (auto* animator = Owner().Get<engine::Animator>()) animator->Rebind();
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    Teleport(vehicle.Owner().Position() + offset, engine::Euler(0, Owner().EulerAngles().y, 0));
    if (auto* controller = animController.TryGet()) {
        controller->ExitAnimStart();
        controller->ExitAnimEnd();
    }
}

void Player::ProceedDriverStatus(DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (auto* old = driverStatusObject.TryGet(); old && pool) pool->ReturnToPool(old);
    if (!isGettingIn) {
        if (vehicle.CurrentDriver.TryGet() == this) vehicle.CurrentDriver = nullptr;
        return;
    }
    if (!DriverStatusPrefab || !pool) {
        vehicle.CurrentDriver = this;
        return;
    }
    engine::SceneObject& object = pool->GetFromPool(DriverStatusPrefab);
    auto* status = object.Get<DriverStatus>();
    if (!status) {
        pool->ReturnToPool(&object);
        vehicle.CurrentDriver = this;
        return;
    }
    engine::Ref<DrivableVehicle> car(&vehicle);
    pool->AddBeforeReturnEvent(&object, *this, [this, car](engine::SceneObject& returned) {
        auto* s = returned.Get<DriverStatus>();
        if (auto* v = car.TryGet(); v && s) {
            s->DamageEvent.Remove(*v, &DrivableVehicle::OnDriverStatusDamageEvent);
            // Handed out again, it must not stay this car's driver.
            if (v->CurrentDriver.TryGet() == s) v->CurrentDriver = nullptr;
        }
        InitiatedDriverStatus = nullptr;
        driverStatusObject = nullptr;
    });
    object.SetParent(&vehicle.Owner(), false);
    if (const auto* specific = vehicle.SpecificPrefab())
        object.SetLocalPose(specific->PlayerDriverStatusPosition, engine::Euler(specific->PlayerDriverStatusRotation));
    status->DamageEvent.Add(vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
    status->Init(Owner(), vehicle.DriverIsVulnerable());
    vehicle.CurrentDriver = status;
    InitiatedDriverStatus = status;
    driverStatusObject = object;
    if (delayedActivateTime > 0) {
        object.SetActive(false);
        Invoke([this] { DelayedDriverStatusActivator(); }, delayedActivateTime);
    }
}

void Player::DelayedDriverStatusActivator() {
    if (auto* object = driverStatusObject.TryGet()) object->SetActive(true);
}

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                DrivableVehicle* vehicle) {
    if (IsTransformer) return;
    // Started on the controller, whose object stays active while this component is switched off. One jump at a
    // time: a death at the wheel starts its own over the get-out's, which would else outlive his resurrection and
    // throw him down at the hospital.
    if (auto* controller = animController.TryGet()) {
        if (jumpOut) controller->StopRoutine(std::exchange(jumpOut, {}));
        jumpOut = controller->StartRoutine(
            JumpOut(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish));
    }
    if (vehicle) vehicle->ResetDriver();
}

engine::Routine Player::JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                                bool revertYRotateOnFinish) {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    engine::Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : nullptr;
    auto* controller = animController.TryGet();
    if (!controller) co_return;
    // Cleared however the routine ends, stopped with its object too; the routine lives on the controller and may
    // outlast this component at teardown, so it reaches back through a checked handle.
    jumpingOut = true;
    struct Landing {
        engine::Ref<Player> player;
        ~Landing() {
            if (auto* alive = player.TryGet()) alive->jumpingOut = false;
        }
    } landing{engine::Ref<Player>(this)};
    controller->SetTweakStart(false);
    controller->SetEnabled(true);
    controller->ExitAnimStart();
    if (auto* animator = Owner().Get<engine::Animator>()) animator->SetEnabled(true);
    if (vehicle)
        controller->GetInOutVehicle(static_cast<int>(vehicle->GetVehicleType()), false, false,
                                    vehicle->PointOnTheLeft(Owner().Position()), true, jumpInAir);
    co_await engine::NextPhysicsStep();
    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !Dead)
        Owner().SetPosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    auto* camera = Character::CameraManager::Instance();
    if (camera) camera->SetCameraTarget(GetHips());
    co_await engine::Seconds(animationTimeLength);

    Owner().SetParent(nullptr, true);
    if (auto* collider = Owner().Get<engine::Collider>()) collider->SetEnabled(true);
    if (auto* body = rigidbody.TryGet()) {
        body->SetEnabled(true);
        body->SetKinematic(false);
    }
    SetEnabled(true);
    if (auto* sensor = characterSensor.TryGet()) sensor->Owner().SetActive(true);
    controller->ExitAnimEnd();
    if (isReplaceOnRagdoll) {
        ReplaceOnRagdoll(canWakeUp, false);
        auto* hips = GetRagdollHips();
        if (camera && hips) camera->SetCameraTarget(hips);
        auto* hipsBody = hips ? hips->Get<engine::Rigidbody>() : nullptr;
        auto* vehicleBody = vehicle ? vehicle->MainRigidbody() : nullptr;
        if (hipsBody && vehicleBody)
            hipsBody->AddForce(vehicleBody->Velocity() * kJumpOutThrow + engine::Axis::Up * kJumpOutLift,
                               engine::ForceMode::VelocityChange);
    }
    if (revertYRotateOnFinish) {
        Owner().SetForward(-Owner().Forward());
        if (camera) camera->SetCameraTarget(&Owner());
    }
    if (auto* guard = Owner().Get<DontGoThroughThings>()) guard->SetEnabled(true);
    ResetRotation();
}

}  // namespace Game
