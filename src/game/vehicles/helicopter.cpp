/*
 * Flies, arms and animates the helicopter. Drive has the base class hang the flight controller
 * under the hull and then adds a pooled gun controller, which reads its pilot from that. In
 * PhysicsStep the flight controller turns input into rotor speed, forces and tilt, and the gun
 * controller fires while airborne. The rotor speed lives on the hull: the controller winds it up
 * and learns from it when flight is possible, while the hull derives sound and drag from it and
 * runs it down without a pilot. Boarding and leaving use timers, with IsInitialized holding back
 * input meanwhile.
 */
#include "game/vehicles/helicopter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/combat/target_manager.h"
#include "game/core/pool_manager.h"
#include "game/input/control_panels.h"
#include "game/input/controls.h"
#include "game/player/hit_entity.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Vehicle {
namespace {

constexpr float kLookAhead = 100;  ///< m ahead of the camera that the helicopter turns to
constexpr float kGroundProbeLift = 0.2f;

float Dt() { return engine::Time::FixedDeltaTime(); }

/// Rounds to one decimal with halves to even, as the climb's dead band wants.
float RoundTenth(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10) / 10); }

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

// ------------------------------------------------------------------ body

void DrivableHelicopter::OnCreate() {
    DrivableVehicle::OnCreate();
    if (auto* sound = Owner().GetInChildren<engine::AudioSource>(true)) {
        bladesAudioSource = sound;
        sound->Stop();
    }
    // Read from the prefab, because a parked helicopter has no controller yet still needs the
    // limit for sound pitch and drag.
    if (const auto* proto = VehicleControllerPrefab ? VehicleControllerPrefab.Proto<HelicopterController>() : nullptr)
        maxBladeRotateSpeed = proto->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
}

void DrivableHelicopter::Drive(HitEntity* driver) {
    DrivableVehicle::Drive(driver);
    StopAllRoutines();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    // The base call above must come first, since the guns need the controller it provides. A gun
    // controller already in place is kept rather than doubled.
    if (!GunController || gunControllerLocal || !pool || !Controller()) return;
    engine::SceneObject& copy = pool->GetFromPool(GunController);
    copy.SetParent(&Owner(), false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    gunControllerLocal = copy.Get<HelicopterGunController>();
    if (gunControllerLocal) gunControllerLocal->Init(*this, driver);
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    if (gunControllerLocal) {
        gunControllerLocal->DeInit();
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*gunControllerLocal);
    }
    gunControllerLocal = nullptr;
}

// ------------------------------------------------------------------ the guns

void HelicopterGunController::OnCreate() { audioSource = Owner().Get<engine::AudioSource>(); }

template <class W>
W* HelicopterGunController::Mount(const engine::Template& prefab, engine::SceneObject* point) {
    // Puts a pooled weapon at the given point, which also becomes its muzzle. Returns null when
    // the pool, template, point or weapon component is missing, and the helicopter then goes
    // without that gun.
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!pool || !prefab || !point) return nullptr;
    engine::SceneObject& copy = pool->GetFromPool(prefab);
    copy.SetParent(point, false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    W* weapon = copy.Get<W>();
    if (!weapon) return nullptr;
    weapon->Muzzle = point;
    weapon->Init();
    weapon->SetWeaponOwner(owner);
    weapon->SetScatterCalculateFromMuzzle();
    return weapon;
}

void HelicopterGunController::Init(DrivableHelicopter& helicopter, HitEntity* driver) {
    // What the mounts read is set first: Mount hands owner to the weapon, and InitMinigun and
    // InitLauncher use the helicopter and the rocket points.
    currentHelicopter = helicopter;
    owner = driver;
    launcherPoints = helicopter.RocketsPoints;
    currentLauncherPointIndex = 0;
    helicopterController = dynamic_cast<HelicopterController*>(helicopter.Controller());
    vehStatus = helicopter.GetVehicleStatus();
    InitMinigun();
    InitLauncher();
}

void HelicopterGunController::InitMinigun() {
    auto* gun = Mount<RangedWeapon>(MinigunPrefab, currentHelicopter->MinigunPoint.TryGet());
    if (!gun) return;
    minigunInstance = gun;
    // The helicopter holds its guns itself, so nothing else deals their hits.
    gun->InflictDamageEvent.push_back([](Weapon& w, engine::Ref<HitEntity> shooter, engine::Ref<HitEntity> victim,
                                         const engine::Vec3& at, const engine::Vec3& along, float defence) {
        if (auto* hit = victim.TryGet()) hit->OnHit(DamageType::Bullet, shooter, w.Damage, at, along, defence);
    });
    gun->PerformAttackEvent.push_back([this](Weapon& w) { OnMinigunAttack(w); });
}

void HelicopterGunController::InitLauncher() {
    engine::SceneObject* first = launcherPoints.empty() ? nullptr : launcherPoints.front().TryGet();
    auto* launcher = Mount<RangeWeaponProjectile>(LauncherPrefab, first);
    if (!launcher) return;
    launcherInstance = launcher;
    launcher->PerformAttackEvent.push_back([this](Weapon& w) { OnLauncherAttack(w); });
}

void HelicopterGunController::OnMinigunAttack(Weapon& weapon) { weapon.PlayAttackSound(audioSource.TryGet()); }

void HelicopterGunController::OnLauncherAttack(Weapon& weapon) {
    // Rockets take turns: with three points the index runs 0, 1, 2 and back to 0. Without points
    // there is nothing to divide by. PhysicsStep applies the new index as muzzle before the next
    // rocket.
    if (!launcherPoints.empty())
        currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
    weapon.PlayAttackSound(audioSource.TryGet());
}

void HelicopterGunController::DeInit() {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    for (RangedWeapon* w : {minigunInstance.TryGet(), static_cast<RangedWeapon*>(launcherInstance.TryGet())}) {
        if (!w) continue;
        // The attack handlers hold this controller, and the weapon may be given to someone else,
        // so they are dropped before it is pooled.
        w->PerformAttackEvent.clear();
        w->InflictDamageEvent.clear();
        w->DeInit();
        if (pool) pool->ReturnToPool(*w);
    }
    minigunInstance = nullptr;
    launcherInstance = nullptr;
    launcherPoints.clear();
    currentHelicopter = nullptr;
    helicopterController = nullptr;
    vehStatus = nullptr;
    owner = nullptr;
}

HitEntity* HelicopterGunController::Driver() {
    if (auto* status = vehStatus.TryGet())
        if (HitEntity* driver = status->GetVehicleDriver()) return driver;
    return owner.TryGet();
}

bool HelicopterGunController::ShootFromWeapon(RangedWeapon* gun) {
    auto* heli = currentHelicopter.TryGet();
    if (!gun || !heli) return false;
    engine::Vec3 direction = heli->Owner().Forward();
    if (auto* targets = Combat::TargetManager::Instance())
        targets->ShootFromCamera(owner, gun->ScatterVector(), direction, gun->AttackDistance, gun, false);
    // A shot never goes backwards.
    engine::Vec3 local = heli->Owner().InverseTransformDirection(direction);
    // In hull space a negative z points behind. An aim of (0.6, 0, -0.8) is cut to (0.6, 0, 0) and
    // goes out sideways as (1, 0, 0).
    local.z = std::max(local.z, 0.0f);
    // Aiming straight back leaves a zero vector, which can't be normalized, so the shot goes
    // forward.
    if (glm::length(local) < 1e-4f) local = engine::Axis::Forward;
    gun->Attack(Driver(), heli->Owner().TransformDirection(glm::normalize(local)));
    return true;
}

void HelicopterGunController::UpdateShootIndicator() {
    if (!shootIndicator)
        if (auto* panel = UI::HelicopterControlPanel::Find()) shootIndicator = panel->ReloadIndicator;
    if (auto* image = shootIndicator.TryGet(); image && launcherInstance)
        image->SetFillAmount(launcherInstance->GetRechargeStatus());
}

void HelicopterGunController::PhysicsStep() {
    auto* pilot = helicopterController.TryGet();
    if (!pilot || !pilot->InitializedGetter() || pilot->IsGrounded()) return;
    UpdateShootIndicator();
    if (Controls::GetButton(MinigunShootStateName)) ShootFromWeapon(minigunInstance.TryGet());
    if (auto* launcher = launcherInstance.TryGet(); launcher && Controls::GetButton(LauncherShootStateName)) {
        if (!launcherPoints.empty()) launcher->Muzzle = launcherPoints[static_cast<size_t>(currentLauncherPointIndex)];
        ShootFromWeapon(launcher);
    }
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    if (added && AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->ActiveSelf()) AdditionalObstacles->SetActive(false);
}

bool DrivableHelicopter::IsGrounded() const {
    const auto* heli = dynamic_cast<const HelicopterController*>(Controller());
    return !heli || heli->IsGrounded();
}

void DrivableHelicopter::PhysicsStep() {
    DrivableVehicle::PhysicsStep();
    SpinBlades();
}

void DrivableHelicopter::SpinBlades() {
    if (bladesRotateSpeed > 0) {
        // Without a pilot the rotor runs down.
        if (!Controller()) bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - Dt());
        // The speed is used as the angle per physics step, with no time factor. Without a pilot it
        // loses 1 per second, so from 12 the rotor stops after 12 s.
        if (BigBlade) BigBlade->SetLocalRotation(BigBlade->LocalRotation() * engine::Euler({0, bladesRotateSpeed, 0}));
        if (SmallBlade)
            SmallBlade->SetLocalRotation(SmallBlade->LocalRotation() * engine::Euler({bladesRotateSpeed, 0, 0}));
    }
    if (auto* sound = bladesAudioSource.TryGet()) {
        if (bladesRotateSpeed > 0) {
            if (!sound->IsPlaying()) sound->Play();
            if (maxBladeRotateSpeed >= 0) sound->Pitch = bladesRotateSpeed / maxBladeRotateSpeed;
        } else if (sound->IsPlaying()) {
            sound->Stop();
        }
    }
    // Drag follows the rotor: at half the full speed the body has half of RigidbodyMaxDrag, and
    // with a still rotor none, so an unpowered hull isn't held back in its fall.
    if (auto* body = MainRigidbody(); body && maxBladeRotateSpeed > 0)
        body->SetDrag(RigidbodyMaxDrag * bladesRotateSpeed / maxBladeRotateSpeed);
}

// ------------------------------------------------------------------ controller: boarding and leaving

engine::Rigidbody* HelicopterController::Body() const { return MainRigidbody.TryGet(); }

void HelicopterController::Init(Vehicle::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    IsInitialized = false;  // no input until the pilot has boarded
    currentHelicopter = dynamic_cast<DrivableHelicopter*>(&vehicle);
    verticalForce = xTiltAngle = zTiltAngle = xForce = zForce = 0;
    OpenCabine(true);
    deferredInit = Invoke(
        [this] {
            deferredInit = 0;
            IsInitialized = true;
            if (auto* body = Body()) body->SetAngularDrag(RigidbodyAngularDrag);
        },
        EnterInAnimationLength);
}

void HelicopterController::SetCameraFollowTarget(Vehicle::DrivableVehicle& vehicle) {
    engine::Ref<Vehicle::DrivableVehicle> target = vehicle;
    deferredCamera = Invoke(
        [this, target] {
            deferredCamera = 0;
            if (target) VehicleController::SetCameraFollowTarget(*target);
        },
        EnterInAnimationLength);
}

void HelicopterController::OpenCabine(bool gettingIn) {
    auto* specific = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.TryGet());
    if (!specific || !specific->CabinAnimator || !DrivableVehicle || !DrivableVehicle->AnimateGetInOut) return;
    specific->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, gettingIn);
    specific->CabinAnimator->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

// A blast while boarding releases the controller: nothing scheduled may touch it afterwards.
void HelicopterController::CancelTimers() {
    // The two boarding timers alone: evacuation and the delayed release are scheduled by DeInit
    // after this has run and must still fire.
    for (engine::CallId* id : {&deferredInit, &deferredCamera})
        if (*id) CancelInvoke(*id), *id = 0;
}

void HelicopterController::CapBlades() {
    // Lowers the rotor to the take-off threshold but never raises it: with a threshold of 12, a
    // speed of 17 becomes 12 and 8 stays 8.
    if (currentHelicopter && currentHelicopter->CurrentBladesRotateSpeed() > AvaibleToFlyBladesRotateSpeed)
        currentHelicopter->SetCurrentBladesRotateSpeed(AvaibleToFlyBladesRotateSpeed);
}

void HelicopterController::DeInit(std::function<void()> callback) {
    // Leaves in two steps: controls and cabin are dealt with now, while the base release and the
    // callback wait for the get-out animation. Boarding timers go first, or a pilot leaving early
    // would have input switched on again.
    CancelTimers();
    if (auto* body = Body()) {
        if (isGrounded) {
            body->SetUseGravity(true);
            body->SetAngularDrag(ParkedAngularDrag);
            CapBlades();
        } else {
            // The helicopter floats a moment, then drifts aside and rolls over as it falls.
            engine::Ref<engine::Rigidbody> falling = body;
            evacuation = Invoke(
                [falling] {
                    if (falling) EvacuationTilt(*falling);
                },
                JumpOutFromHelicopterAnimationLenght);
        }
    }
    IsInitialized = false;
    xForce = zForce = xTiltAngle = zTiltAngle = 0;
    OpenCabine(false);
    deInitAction = std::move(callback);
    auto* specific = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.TryGet());
    const float delay = specific ? specific->GetOutAnimationTime : 0;
    deferredDeInit = Invoke(
        [this] {
            deferredDeInit = 0;
            // Moved out first, so the member is empty by the time the callback runs and a stored
            // action can't run twice.
            auto action = std::move(deInitAction);
            deInitAction = nullptr;
            currentHelicopter = nullptr;
            VehicleController::DeInit(std::move(action));
        },
        delay);
}

void HelicopterController::EvacuationTilt(engine::Rigidbody& body) {
    const engine::SceneObject& hull = body.Owner();
    body.SetUseGravity(true);
    body.SetAngularDrag(ParkedAngularDrag);
    body.AddForce(hull.Right() * EvacuationForce, engine::ForceMode::VelocityChange);
    body.AddTorque(-hull.Forward() * EvacuationForce, engine::ForceMode::Acceleration);
}

void HelicopterController::StopVehicle(bool /*inMoment*/) {
    IsInitialized = false;
    CapBlades();
}

void HelicopterController::Drowning() {
    // Takes over from the pilot: with IsInitialized false, PhysicsStep goes no further than this
    // call. Zeroed side input makes TiltControl level the hull, and the full downward input makes
    // VerticalControl push it under while the rotor runs down.
    DisableEngine();
    IsInitialized = false;
    CapBlades();
    if (currentHelicopter && currentHelicopter->CurrentBladesRotateSpeed() > 0)
        currentHelicopter->SetCurrentBladesRotateSpeed(currentHelicopter->CurrentBladesRotateSpeed() - Dt());
    xAccelerationInput = zAccelerationInput = 0;
    TiltControl();
    verticalMovementInput = -1;
    VerticalControl();
}

// ------------------------------------------------------------------ flying

void HelicopterController::PhysicsStep() {
    auto* vehicle = DrivableVehicle.TryGet();
    if (!vehicle || !Body()) return;
    // Asked before the IsInitialized test, so a helicopter sinks even while the pilot is still
    // boarding, and goes on sinking after Drowning has cut his input.
    if (vehicle->WaterSensor && vehicle->WaterSensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::PhysicsStep();
    Inputs();
    // Rotor and ground probe must come in before the branches below, which rely on avaibleToFly
    // and isGrounded from this same step.
    BladesControl();
    GroundCheck();
    Body()->SetUseGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    // Lift has already been applied, so the helicopter can leave the ground, but side force and
    // tilt gathered before touchdown are dropped.
    if (isGrounded) {
        xForce = zForce = xTiltAngle = zTiltAngle = 0;
        return;
    }
    TiltControl();
    HorizontralRotateControl();
}

void HelicopterController::Inputs() {
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    // The sign is turned here and again for xForce in TiltControl, so a positive axis pushes to
    // the hull's right while zTiltAngle falls.
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void HelicopterController::BladesControl() {
    if (!currentHelicopter) return;
    // Gains 1 per second: a threshold of 12 means 12 s from a still rotor to take-off.
    const float speed = std::clamp(currentHelicopter->CurrentBladesRotateSpeed() + Dt(), 0.0f, MaxBladesRotateSpeed);
    currentHelicopter->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::GroundCheck() {
    const engine::SceneObject& o = Body()->Owner();
    // The probe starts 0.2 m above the origin, so it reaches GroundCheckRayDistance less 0.2 m
    // below it; 1 m would reach 0.8 m. It runs along the hull's own axis, not the world's.
    isGrounded = engine::Physics::Raycast(o.Position() + o.Up() * kGroundProbeLift, -o.Up(), GroundCheckRayDistance,
                                          GroundLayerMask);
}

void HelicopterController::VerticalControl() {
    const float i = verticalMovementInput;
    float& v = verticalForce;
    const float dt = Dt();
    // Input along the present force builds it up; opposing input first brakes it. At 5 with input
    // -1 the force shrinks step by step until it rounds to 0.0, for example at 0.04, and then
    // starts to grow downwards. The rounding matters because the blend toward zero may never quite
    // arrive.
    if (i != 0 && (Sign(i) == Sign(v) || RoundTenth(v) == 0))
        v += VerticalMovementVelocity * i;
    else if (i != 0)
        v = engine::Lerp(v, 0.0f, std::clamp(VerticalMovementBrakeForce * dt, 0.0f, 1.0f));
    else
        v = engine::Lerp(v, 0.0f, std::clamp(dt, 0.0f, 1.0f));
    v = std::clamp(v, -MaxVerticalVelocity, MaxVerticalVelocity);
    auto* body = Body();
    if (!body) return;
    // Comes after the clamp and is kept in verticalForce, so at the ceiling full downward force
    // replaces whatever the pilot asked.
    if (body->Owner().Position().y >= MaximumHelicopterY) v = -MaxVerticalVelocity;
    body->AddForce(body->Owner().Up() * v, engine::ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    const float x = xAccelerationInput, z = zAccelerationInput, dt = Dt();
    xTiltAngle = std::clamp(xTiltAngle + TiltAngleSpeed * x, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = std::clamp(zTiltAngle + TiltAngleSpeed * z, -MaxTiltAngle, MaxTiltAngle);
    zForce = std::clamp(zForce + x * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    xForce = std::clamp(xForce - z * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    const float k = std::clamp(dt, 0.0f, 1.0f);
    // A released axis lets its tilt and force fade together: at a 0.02 s step 2 % goes per step,
    // so 10 becomes 9.8.
    if (x == 0) xTiltAngle += engine::DeltaAngle(xTiltAngle, 0) * k, zForce = engine::Lerp(zForce, 0.0f, k);
    if (z == 0) zTiltAngle += engine::DeltaAngle(zTiltAngle, 0) * k, xForce = engine::Lerp(xForce, 0.0f, k);
    auto* body = Body();
    if (!body) return;
    engine::SceneObject& o = body->Owner();
    // Tilt is written straight into the rotation, while the heading is left as found, since
    // HorizontralRotateControl turns it by torque.
    o.SetLocalEulerAngles({xTiltAngle, o.LocalEulerAngles().y, zTiltAngle});
    engine::Vec3 push = o.Rotation() * engine::Vec3{xForce, 0, zForce};
    // Flattened so that a tilted hull gains no lift or drop from the side force; height belongs to
    // VerticalControl.
    push.y = 0;
    body->AddForce(push, engine::ForceMode::Acceleration);
}

void HelicopterController::HorizontralRotateControl() {
    auto* camera = Character::CameraManager::Instance();
    auto* view = camera && camera->ViewCamera ? &camera->ViewCamera->Owner() : nullptr;
    auto* body = Body();
    if (!view || !body) return;
    const engine::Vec3 ahead = body->Owner().InverseTransformPoint(view->Position() + view->Forward() * kLookAhead);
    const float length = glm::length(ahead);
    if (length < 1e-4f) return;
    // The sideways share of the direction scales the torque: a point 30 degrees to the right gives
    // 0.5, one dead ahead 0, so the turn softens as the hull comes round.
    body->AddRelativeTorque(engine::Axis::Up * (ahead.x / length * TorqueForce));
}

}  // namespace Game::Vehicle
