// The hero's own death and resurrection.
#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/mini_map.h"
#include "game/input/controls.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/dont_go_through_things.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {

void Player::OnDie() {
    if (Dead) return;
    Dead = true;
    if (auto* robot = Owner().Get<Vehicle::Transformer>()) robot->DeInit();
    // Seated, the vehicle's side takes him out and starts the death itself.
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet(); interactions && interactions->inVehicle) {
        interactions->DieInCar();
        return;
    }
    // The death manager announces the player's death; the body's own death events stay silent.
    Human::OnDie();
    if (auto* die = PlayerDieManager::Instance()) die->OnPlayerDie();
}

void Player::OnDieSpecific() {
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, IsSwiming);
        return;
    }
    if (auto* wake = currentRagdoll->GetInChildren<Game::RagdollWakeUper>(true))
        wake->DeInitRagdoll(true, false, false);
}

void Player::ResetRagdoll() {
    auto* ragdoll = currentRagdoll.TryGet();
    if (!ragdoll) return;
    // A death ragdoll has no wake-up component: it is simply put away.
    if (auto* wake = ragdoll->GetInChildren<Game::RagdollWakeUper>(true))
        wake->DeInitRagdoll(Dead, false, true);
    else
        ClearCurrentRagdoll();
}

void Player::Teleport(const engine::Vec3& position, const engine::Quat& rotation) {
    if (auto* guard = Owner().Get<DontGoThroughThings>()) guard->SetPreviousPosition(position);
    // A jump in place is no speed: the fall check must not knock him over for it.
    lastPosition = position;
    Owner().SetPose(position, rotation);
    // Put somewhere new, he is seen from behind: the view he had would face wherever he happened to look before.
    CameraRequests::PutBehindTarget();
}

void Player::Resurrect() {
    HitEntity::Resurrect();
    ClearCurrentRagdoll();
    StopAllRoutines();
    // A jump out of the car he died in would throw him down again once he is back.
    if (auto* c = animController.TryGet(); c && jumpOut) c->StopRoutine(std::exchange(jumpOut, {}));
    MoveToCar = false;

    Owner().SetActive(true);
    Owner().SetParent(nullptr);
    // Dead at the wheel, the jump out that gives the seated body back was stopped above: give it back here, or his
    // body stays out of the physics and no key moves him.
    SwitchBodyForVehicle(false);
    if (auto* body = Owner().Get<engine::Rigidbody>()) {
        body->SetKinematic(false);
        body->SetVelocity(engine::Vec3{0});
    }
    SetEnabled(true);
    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    // A gun emptied or mid-reload when he fell comes back loaded.
    if (auto* weapons = Owner().Get<WeaponController>()) weapons->CheckReloadOnWakeUp();

    if (auto* a = Owner().Get<engine::Animator>()) {
        a->SetEnabled(true);
        a->Rebind();
    }
    if (auto* c = animController.TryGet()) {
        c->SetEnabled(true);
        c->SetUseRope(c->useRope);
        c->Reset();
        c->ClimbEnd();
    }
    CameraRequests::SetCameraTarget(Owner());
    CameraRequests::ResetCameraMode();
    CameraRequests::SetCameraConfigMode("Default");
    if (MiniMap::HasInstance()) MiniMap::Instance()->SetTarget(&Owner());
    // Robot cars out of traffic give him a moment before they come for him again.
    if (auto* traffic = Traffic::TrafficManager::TryInstance()) traffic->ResetTransformersSpawnTime();
    ResetMoveState();
    Controls::SetControlsSubPanel(ControlsType::Character, OnFootControls);
    if (auto* sensor = Sensor()) sensor->Reset();
    if (auto* c = animController.TryGet()) c->ResetCollisionNormal();
    if (auto* robot = Owner().Get<Vehicle::Transformer>()) {
        robot->Init(Vehicle::TransformerForm::Robot);
        if (auto* c = animController.TryGet()) c->ExitAnimEnd();
    }
}

}  // namespace Game
