#pragma once
// The mech's body: a walking vehicle that stands upright while driven and carries a pooled gun controller.
#include "engine/scene/template.h"
#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class CapsuleCollider;
}

namespace Game::Mech {
class MechAnimationController;
class MechGunController;
}  // namespace Game::Mech

namespace Game::Vehicle {

class DrivableMech : public DrivableVehicle {
public:
    engine::Template GunControllerPrefab;
    engine::Ref<Mech::MechAnimationController> AnimationController;
    engine::Ref<engine::SceneObject> mainTarget;
    engine::Ref<engine::CapsuleCollider> mainCollider;
    /// The upper part that turns with the camera (the dazavo's); its forward is the -z of its model.
    engine::Ref<engine::SceneObject> rotatedPart;
    engine::Ref<engine::SceneObject> fixCameraTarget;
    engine::Ref<engine::SceneObject> LasergunPoint1, LasergunPoint2, LauncherPoint1;
    engine::Ref<engine::SceneObject> testObject;
    /// The figure at the stick, shown while somebody drives: the hero's own is hidden in here.
    engine::Ref<engine::SceneObject> Pilot;

    Mech::MechGunController* GunController() const { return gunControll.TryGet(); }

    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    void Init() override;
    void DeInit() override;
    void Drive(HitEntity* driver) override;
    void GetOut() override;
    /// Upright while driven: the body turns only about its vertical axis.
    void FreezeRotation(bool freeze);

private:
    void ReturnGun();
    void ShowPilot(bool shown);
    engine::Ref<Mech::MechGunController> gunControll;
};

}  // namespace Game::Vehicle
