/*
 * Dresses the mech for its driver and undoes it afterwards, each step following the base vehicle's
 * own. Boarding locks the body upright, shows the pilot figure and borrows a gun controller from
 * the pool; getting out reverses all three. Tear-down also hides the pilot and hands the gun back,
 * so it may follow getting out without harm.
 */
#include "game/vehicles/mech/drivable_mech.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/vehicles/mech/mech_animation_controller.h"
#include "game/vehicles/mech/mech_gun_controller.h"

namespace Game::Vehicle {

namespace {
constexpr auto kUpright = engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
}

void DrivableMech::Init() {
    DrivableVehicle::Init();
    if (auto* body = MainRigidbody()) body->ResetInertiaTensor();
    if (!AnimationController) AnimationController = Owner().Get<Mech::MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    ShowPilot(false);
    if (auto* body = MainRigidbody()) body->ResetInertiaTensor();
    ReturnGun();
}

void DrivableMech::Drive(HitEntity* driver) {
    DrivableVehicle::Drive(driver);
    FreezeRotation(true);
    ShowPilot(Controller() != nullptr);
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    // A gun already held stops a second Drive from drawing another from the pool.
    if (!GunControllerPrefab || gunControll || !pool || !Controller()) return;
    engine::SceneObject& copy = pool->GetFromPool(GunControllerPrefab);
    copy.SetParent(&Owner(), false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    gunControll = copy.Get<Mech::MechGunController>();
    if (gunControll) gunControll->Init(*this, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    ShowPilot(false);
    ReturnGun();
}

void DrivableMech::FreezeRotation(bool freeze) {
    auto* body = MainRigidbody();
    if (!body) return;
    // Only the X and Z rotation bits change, so other constraints on the body survive both
    // freezing and releasing.
    const auto others = engine::RigidbodyConstraints(uint32_t(body->Constraints()) & ~uint32_t(kUpright));
    body->SetConstraints(freeze ? others | kUpright : others);
}

void DrivableMech::ShowPilot(bool shown) {
    if (auto* pilot = Pilot.TryGet()) pilot->SetActive(shown);
}

void DrivableMech::ReturnGun() {
    if (!gunControll) return;
    gunControll->DeInit();
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*gunControll);
    // With the reference cleared, a second call returns at once, as when DeInit follows GetOut.
    gunControll = nullptr;
}

}  // namespace Game::Vehicle
