#pragma once
// The helicopter: its body spins the rotors and follows them with drag and sound; its controller spins the rotor
// up until it can lift, climbs on the climb axis under a ceiling, tilts and pushes on the stick and turns to face
// where the camera looks. Left in the air it drifts and rolls over as it falls.
#include <functional>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace engine::ui {
class Image;
}

namespace Game {
class RangedWeapon;
class RangeWeaponProjectile;
class Weapon;
}  // namespace Game

namespace Game::Vehicle {

class DrivableHelicopter;
class HelicopterController;
class VehicleStatus;

/// The helicopter's armament: a minigun on "Fire" and a launcher on "Fire2" whose rockets leave from the rocket
/// points in turn. Both aim through the crosshair, never backwards, and fire only aloft.
class HelicopterGunController : public engine::Component {
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";

    engine::Template MinigunPrefab;
    engine::Template LauncherPrefab;

    void Init(DrivableHelicopter& helicopter, HitEntity* driver);
    void DeInit();
    /// One shot along the crosshair's ray, turned forward when it would go backwards. False without the weapon.
    bool ShootFromWeapon(RangedWeapon* weapon);
    RangedWeapon* Minigun() const { return minigunInstance.TryGet(); }
    RangeWeaponProjectile* Launcher() const { return launcherInstance.TryGet(); }
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    template <class W>
    W* Mount(const engine::Template& prefab, engine::SceneObject* point);
    void InitMinigun();
    void InitLauncher();
    void OnMinigunAttack(Weapon& weapon);
    void OnLauncherAttack(Weapon& weapon);
    void UpdateShootIndicator();
    HitEntity* Driver();

    std::vector<engine::Ref<engine::SceneObject>> launcherPoints;
    int currentLauncherPointIndex = 0;
    engine::Ref<RangedWeapon> minigunInstance;
    engine::Ref<RangeWeaponProjectile> launcherInstance;
    engine::Ref<DrivableHelicopter> currentHelicopter;
    engine::Ref<HelicopterController> helicopterController;
    engine::Ref<VehicleStatus> vehStatus;
    engine::Ref<engine::ui::Image> shootIndicator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<HitEntity> owner;
};

/// The helicopter's model data: the cabin door's animator and how long getting out takes.
class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr const char* OpenCabineTrigger = "Open";
    static constexpr const char* EnterAnimatorBool = "EnterIn";

    engine::Ref<engine::Animator> CabinAnimator;
    float GetOutAnimationTime = 3;  ///< s; at least the evacuation delay, so a helicopter left aloft rolls first
};

class DrivableHelicopter : public DrivableVehicle {
public:
    static constexpr const char* WaterLayerName = "Water";

    engine::Template GunController;
    engine::Ref<engine::SceneObject> MinigunPoint;
    std::vector<engine::Ref<engine::SceneObject>> RocketsPoints;
    engine::Ref<engine::SceneObject> BigBlade;
    engine::Ref<engine::SceneObject> SmallBlade;
    engine::Ref<engine::SceneObject> AdditionalObstacles;
    float RigidbodyMaxDrag = 1;

    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    float MaxBladeRotateSpeed() const { return maxBladeRotateSpeed; }
    bool IsGrounded() const;
    HelicopterGunController* Gun() const { return gunControllerLocal.TryGet(); }

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Init() override;
    void Drive(HitEntity* driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    void SpinBlades();

    float bladesRotateSpeed = 0;  ///< degrees a physics step
    engine::Ref<engine::AudioSource> bladesAudioSource;
    float maxBladeRotateSpeed = -1;
    engine::Ref<HelicopterGunController> gunControllerLocal;
};

class HelicopterController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;                   ///< m
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< s before a helicopter left aloft tilts
    static constexpr float EnterInAnimationLength = 5;                   ///< s before the controls take over
    static constexpr float EvacuationForce = 2;
    static constexpr float ParkedAngularDrag = 0.05f;

    engine::LayerMask GroundLayerMask = engine::LayerMask::Everything();
    float TiltAngleSpeed = 1;               ///< degrees a physics step at full stick
    float MaxTiltAngle = 30;                ///< degrees
    float VerticalMovementVelocity = 0.2f;  ///< climb added a physics step at full input
    float MaxVerticalVelocity = 20;
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;  ///< push added a physics step at full stick
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    float MaxBladesRotateSpeed = 20;
    float AvaibleToFlyBladesRotateSpeed = 10;
    float MaximumHelicopterY = 200;  ///< m, the ceiling
    float RigidbodyAngularDrag = 2;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    bool AvaibleToFly() const { return avaibleToFly; }
    float VerticalForce() const { return verticalForce; }

    Vehicle::VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    void DeInit(std::function<void()> callback) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    void SetCameraFollowTarget(Vehicle::DrivableVehicle& vehicle) override;
    /// One step of the climb value towards the input, under the ceiling.
    void VerticalControl();
    void SetVerticalInput(float input) { verticalMovementInput = input; }

protected:
    void PhysicsStep() override;

private:
    void OpenCabine(bool gettingIn);
    void Inputs();
    void BladesControl();
    void GroundCheck();
    void TiltControl();
    void HorizontralRotateControl();
    /// Left aloft: gravity back, a push to the side and a roll, so that it drifts and rolls over as it falls.
    static void EvacuationTilt(engine::Rigidbody& body);
    void CapBlades();
    void CancelTimers();
    engine::Rigidbody* Body() const;

    bool isGrounded = true;
    bool avaibleToFly = false;
    engine::Ref<DrivableHelicopter> currentHelicopter;
    float verticalMovementInput = 0, xAccelerationInput = 0, zAccelerationInput = 0;
    float verticalForce = 0;
    float xTiltAngle = 0, zTiltAngle = 0;
    float zForce = 0, xForce = 0;
    std::function<void()> deInitAction;
    engine::CallId deferredInit = 0, deferredCamera = 0, evacuation = 0, deferredDeInit = 0;
};

}  // namespace Game::Vehicle
