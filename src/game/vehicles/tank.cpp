#include "game/vehicles/tank.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "game/combat/explosion.h"
#include "game/combat/target_manager.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/input/controls.h"
#include "game/npc/base_status_npc.h"

namespace Game::Vehicle {
namespace {

GlobalComponent::PoolManager* Pool() { return GlobalComponent::PoolManager::TryInstance(); }

void Play(engine::ParticleSystem* system, bool on) {
    if (!system) return;
    if (on && !system->IsPlaying()) system->Play();
    if (!on && system->IsPlaying()) system->Stop();
}

float MiddleAngle(const std::vector<float>& rotations) {
    return rotations.empty() ? 0 : rotations[rotations.size() / 2];
}

}  // namespace

// ------------------------------------------------------------------ body

void DrivableTank::Drive(HitEntity* driver) {
    DrivableVehicle::Drive(driver);
    auto* pool = Pool();
    if (!GunController || gunControll || !pool || !Controller()) return;
    engine::SceneObject& copy = pool->GetFromPool(GunController);
    copy.SetParent(&Owner(), false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    gunControll = copy.Get<TankGunController>();
    if (gunControll) gunControll->Init(*this, driver);
}

void DrivableTank::ReturnGun() {
    if (!gunControll) return;
    gunControll->DeInit();
    if (auto* pool = Pool()) pool->ReturnToPool(*gunControll);
    gunControll = nullptr;
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

// The tank crushes people it rams.
void DrivableTank::OnCollisionSpecific(const engine::Contact& collision) {
    engine::SceneObject* other = collision.object.TryGet();
    if (!other || collision.points.empty()) return;
    auto* npc = other->GetInParent<BaseStatusNPC>(true);
    if (!npc) npc = other->GetInChildren<BaseStatusNPC>(true);
    if (!npc) return;
    const auto& first = collision.points.front();
    npc->OnHit(DamageType::Collision, CurrentDriver, CrushDamage, first.point, first.normal, 0);
}

// ------------------------------------------------------------------ controller: entry and exit

void TankController::Init(Vehicle::DrivableVehicle& vehicle) {
    engineEnabled = true;
    VehicleController::Init(vehicle);
    currentVolume = 1;
    SoundInit();
    if (auto* tank = dynamic_cast<DrivableTank*>(&vehicle)) {
        wheelTransformLeft = tank->WheelTransformLeft;
        wheelTransformsRight = tank->WheelTransformsRight;
        wheelCollidersLeft = tank->WheelCollidersLeft;
        wheelCollidersRight = tank->WheelCollidersRight;
        exhaustGasPoint = tank->ExhaustGasPoint;
    }
    MaxSpeed = vehicle.MaxSpeed * StatMultiplier(StatsList::DrivingMaxSpeed);
    SmokeInit();
    allWheelColliders = wheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), wheelCollidersRight.begin(), wheelCollidersRight.end());
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->SetBrakeTorque(0);
    if (MainRigidbody) MainRigidbody->SetMaxAngularVelocity(MaxAngularVelocity);
    rotationValueLeft.assign(wheelCollidersLeft.size(), 0);
    rotationValueRight.assign(wheelCollidersRight.size(), 0);
    motorInput = steerInput = speed = acceleration = lastVelocity = 0;
    reversing = false;
}

void TankController::SoundInit() {
    if (!EngineRunningAudioSource) return;
    EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
    EngineRunningAudioSource->Loop = true;
    EngineRunningAudioSource->Volume = currentVolume;
    EngineRunningAudioSource->Play();
}

void TankController::SmokeInit() {
    auto* pool = Pool();
    if (!pool || !exhaustGasPoint) return;
    auto take = [&](const engine::Template& t) -> engine::ParticleSystem* {
        if (!t) return nullptr;
        engine::SceneObject& copy = pool->GetFromPool(t);
        copy.SetParent(exhaustGasPoint.TryGet(), false);
        copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
        return copy.Get<engine::ParticleSystem>();
    };
    initedHeavyExhaustGas = take(HeavyExhaustGas);
    initedNormalExhaustGas = take(NormalExhaustGas);
}

// Released effects are forgotten, so that nothing drives them after they go back to the pool.
void TankController::SmokeDeinit() {
    auto* pool = Pool();
    for (auto* ref : {&initedNormalExhaustGas, &initedHeavyExhaustGas}) {
        if (*ref) {
            (*ref)->Stop();
            if (pool) pool->ReturnToPool(**ref);
        }
        *ref = nullptr;
    }
}

void TankController::BrakeAll(float torque) {
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->SetBrakeTorque(torque), wheel->SetMotorTorque(0);
}

void TankController::DisableEngine() {
    engineEnabled = false;
    SmokeDeinit();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
}

void TankController::Drowning() {
    DisableEngine();
    BrakeAll(BrakeTorque);
}

void TankController::DeInit(std::function<void()> callback) {
    engineEnabled = false;
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    SmokeDeinit();
    BrakeAll(BrakeTorque * DeInitBrakeMultipler);
    allWheelColliders.clear();
    wheelCollidersLeft.clear();
    wheelCollidersRight.clear();
    VehicleController::DeInit(std::move(callback));
}

// ------------------------------------------------------------------ driving

void TankController::PhysicsStep() {
    VehicleController::PhysicsStep();
    if (!IsInitialized || !engineEnabled || !MainRigidbody) return;
    Engine();
    Braking();
    Inputs();
    AudioSetup();
    SmokeRate();
}

void TankController::Engine() {
    if (speed > MaxSpeed) {
        for (auto& wheel : allWheelColliders)
            if (wheel) wheel->SetMotorTorque(0);
    } else {
        ApplyingMotorTorque(wheelCollidersLeft, 1);
        ApplyingMotorTorque(wheelCollidersRight, -1);
    }
    auto grounded = [](const auto& side) { return side.size() > 2 && side[2] && side[2]->IsGrounded(); };
    engine::SceneObject& hull = MainRigidbody->Owner();
    const float yawRate = glm::dot(MainRigidbody->AngularVelocity(), hull.Up());
    if ((grounded(wheelCollidersLeft) || grounded(wheelCollidersRight)) && std::abs(yawRate) < 1)
        MainRigidbody->AddRelativeTorque(
            (reversing ? -engine::Axis::Up : engine::Axis::Up) * (steerInput * SteerTorque),
            engine::ForceMode::Acceleration);
}

// Steering speeds the outer track and holds back or reverses the inner one.
void TankController::ApplyingMotorTorque(const std::vector<engine::Ref<engine::WheelCollider>>& wheels, float side) {
    for (const auto& wheel : wheels) {
        if (!wheel) continue;
        float torque = 0;
        if (reversing)
            torque = speed < ReverseTopSpeed ? motorInput * EngineTorque : 0;
        else if (wheel->IsGrounded() && std::abs(wheel->Rpm()) < MaxWheelRpm)
            torque = std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::clamp(steerInput * side, -1.0f, 1.0f), -1.0f,
                                1.0f) *
                     EngineTorque * EngineTorqueCurve.Evaluate(speed);
        wheel->SetMotorTorque(torque);
    }
}

void TankController::Braking() {
    const float firstRpm =
        allWheelColliders.empty() || !allWheelColliders.front() ? 0 : allWheelColliders.front()->Rpm();
    float torque = 0;
    if (motorInput != 0)
        torque = motorInput < -0.1f && firstRpm > MinSpeedToHardBrake ? BrakeTorque * std::abs(motorInput) : 0;
    else
        torque = speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f ? BrakeTorque / SmoothBrakeTorqueReducer : 0;
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->SetBrakeTorque(torque);
}

void TankController::Inputs() {
    const float dt = engine::Time::FixedDeltaTime();
    motorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    auto rpm = [](const auto& side) { return side.empty() || !side.front() ? 0.0f : side.front()->Rpm(); };
    const float firstRpm =
        allWheelColliders.empty() || !allWheelColliders.front() ? 0 : allWheelColliders.front()->Rpm();
    reversing = motorInput < 0 && firstRpm < SpeedToReversing;
    // Rolling backwards keeps the steering's sense.
    if (rpm(wheelCollidersLeft) < MoveDownRpm && rpm(wheelCollidersRight) < MoveDownRpm && !reversing)
        steerInput = -steerInput;
    speed = glm::length(MainRigidbody->Velocity()) * ToShowSpeedMultipler;
    const float forward = glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward());
    acceleration = (forward - lastVelocity) / dt;
    lastVelocity = forward;
    MainRigidbody->SetDrag(std::clamp(acceleration / AccelerationReducer, 0.0f, 1.0f));
    engineRPM =
        std::clamp(MinEngineRPM + std::abs(rpm(wheelCollidersLeft) + rpm(wheelCollidersRight)) * EngineRpmMultipler,
                   MinEngineRPM, MaxEngineRPM);
}

void TankController::AudioSetup() {
    auto* source = EngineRunningAudioSource.TryGet();
    if (!source) return;
    const float working =
        std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::min(std::abs(steerInput), 0.5f), 0.35f, 0.85f);
    const float pitch =
        0.4f +
        0.6f * std::clamp((engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + working, 0.0f, 1.0f);
    const float volume =
        currentVolume *
        std::clamp(std::min(std::abs(motorInput), 1.0f) + std::min(std::abs(steerInput), 1.0f), 0.35f, 0.85f);
    const float k = std::clamp(2 * engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    source->Pitch = engine::Lerp(source->Pitch, pitch, k);
    source->Volume = engine::Lerp(source->Volume, volume, k);
}

// Effects already released are skipped: the exhausts are cleared when the engine dies.
void TankController::SmokeRate() {
    Play(initedNormalExhaustGas.TryGet(), speed < NormalExhaustMaxSpeed);
    Play(initedHeavyExhaustGas.TryGet(), std::abs(motorInput) > 0.1f || std::abs(steerInput) > 0.1f);
}

// ------------------------------------------------------------------ the visible wheels

void TankController::FrameStep() {
    if (!IsInitialized) return;
    WheelsAlign(wheelCollidersRight, wheelTransformsRight, rotationValueRight);
    WheelsAlign(wheelCollidersLeft, wheelTransformLeft, rotationValueLeft);
}

void TankController::WheelsAlign(const std::vector<engine::Ref<engine::WheelCollider>>& colliders,
                                 const std::vector<engine::Ref<engine::SceneObject>>& models,
                                 std::vector<float>& rotations) {
    const float s = MainRigidbody ? MainRigidbody->Owner().LocalScale().y : 1;
    const float middle = MiddleAngle(rotations);
    for (size_t i = 0; i < models.size() && i < colliders.size() && i < rotations.size(); i++) {
        auto* c = colliders[i].TryGet();
        auto* model = models[i].TryGet();
        if (!c || !model) continue;
        const engine::SceneObject& o = c->Owner();
        const engine::Vec3 centre = o.TransformPoint(c->Center), up = o.Up();
        engine::RaycastHit hit;
        const float reach = (c->SuspensionDistance + c->Radius) * s;
        if (engine::Physics::Raycast(centre, -up, hit, reach, engine::Physics::CollisionMask(o.Layer())) &&
            !hit.collider->Owner().IsChildOf(Owner().Root()))
            model->SetPosition(hit.point + up * c->Radius * s);
        else
            model->SetPosition(centre - up * c->SuspensionDistance * s);
        model->SetRotation(o.Rotation() * engine::Euler({middle, 0, 0}));
        rotations[i] += c->Rpm() * RpmMultipler * engine::Time::DeltaTime();
    }
}

// ------------------------------------------------------------------ the turret

void TankGunController::Init(DrivableTank& body, HitEntity* driver) {
    tank = body;
    currTankController = dynamic_cast<TankController*>(body.Controller());
    owner = driver;
    tower = body.Tower;
    mainGun = body.MainGun;
    mainGunOut = body.MainGunOut;
    towerYaw = tower ? engine::DeltaAngle(0, tower->LocalEulerAngles().y) : 0;
    lastShotAt = -ReloadTime;
}

void TankGunController::DeInit() {
    if (mainGun) mainGun->SetLocalEulerAngles({-MaxElevationLimit, 0, 0});
    tank = nullptr;
    currTankController = nullptr;
    owner = nullptr;
}

float TankGunController::RechargeStatus() const {
    if (ReloadTime <= 0) return 1;
    return std::clamp(static_cast<float>(engine::Time::GameTime() - lastShotAt) / ReloadTime, 0.0f, 1.0f);
}

void TankGunController::MoveBarrel(const engine::Vec3& aim, float dt) {
    if (!tower || !mainGun) return;
    // The tower turns about its own up towards the aim, within its limits either way.
    const engine::Vec3 local = tower->Parent() ? tower->Parent()->InverseTransformPoint(aim) - tower->LocalPosition()
                                               : aim - tower->Position();
    const float wanted = glm::degrees(std::atan2(local.x, local.z));
    float step = std::clamp(engine::DeltaAngle(towerYaw, wanted), -RotationSpeed * dt, RotationSpeed * dt);
    towerYaw += step;
    if (UseLimitsForRotation) towerYaw = std::clamp(towerYaw, -MaximumRotaitonLimit, MaximumRotaitonLimit);
    tower->SetLocalEulerAngles({0, towerYaw, 0});
    // The barrel pitches towards it, 10 degrees down and 25 up at most.
    const engine::Vec3 inTower = tower->InverseTransformPoint(aim) - mainGun->LocalPosition();
    const float flat = std::sqrt(inTower.x * inTower.x + inTower.z * inTower.z);
    const float pitch = std::clamp(-glm::degrees(std::atan2(inTower.y, flat)), -MaxElevationLimit, MinElevationLimit);
    const float current = engine::DeltaAngle(0, mainGun->LocalEulerAngles().x);
    const float k = std::clamp(dt * MainGunSlerpSpeed, 0.0f, 1.0f);
    mainGun->SetLocalEulerAngles({current + engine::DeltaAngle(current, pitch) * k, 0, 0});
}

engine::Vec3 TankGunController::ImpactPoint() const {
    const engine::SceneObject* muzzle = mainGunOut ? mainGunOut.TryGet() : mainGun.TryGet();
    if (!muzzle) return engine::Vec3{0};
    engine::RaycastHit hit;
    const auto mask = engine::LayerMask::Everything() & ~engine::LayerMask::Of(GameLayers::CollisionSensor);
    if (engine::Physics::Raycast(muzzle->Position(), muzzle->Forward(), hit, ShotRange, mask,
                                 engine::QueryTriggers::Ignore))
        return hit.point;
    return muzzle->Position() + muzzle->Forward() * ShotRange;
}

bool TankGunController::Shoot() {
    if (RechargeStatus() < 1 || !tank) return false;
    lastShotAt = engine::Time::GameTime();  // the reload starts at once
    auto* pool = Pool();
    const engine::SceneObject* muzzle = mainGunOut ? mainGunOut.TryGet() : mainGun.TryGet();
    if (!pool || !muzzle) return false;
    const engine::Vec3 at = ImpactPoint();
    if (ShellBurst) {
        engine::SceneObject& blast = pool->GetFromPool(ShellBurst, at, engine::kIdentity);
        if (auto* explosion = blast.Get<Explosion>())
            explosion->Init(owner, ShellDamage, explosion->ExplosionRange, {&tank->Owner()});
    }
    if (MuzzleFlash)
        pool->ReturnToPoolWithDelay(&pool->GetFromPool(MuzzleFlash, muzzle->Position(), muzzle->Rotation()), 1);
    if (auto* sounds = PointSoundManager::Instance(); sounds && ShotSound)
        sounds->PlayCustomClipAtPoint(muzzle->Position(), ShotSound, nullptr);
    // Recoil rocks the hull back.
    if (auto* body = tank->MainRigidbody())
        body->AddForce(-muzzle->Forward() * FirekickForce, engine::ForceMode::Impulse);
    return true;
}

void TankGunController::PhysicsStep() {
    if (!currTankController || !currTankController->EngineEnabled() || !tower) return;
    auto* targets = Combat::TargetManager::Instance();
    if (!targets) return;
    engine::Vec3 direction{0};
    const auto& cast = targets->ShootFromCamera(owner, engine::Vec3{0}, direction, ShotRange, nullptr, false);
    MoveBarrel(cast.HitPosition, engine::Time::FixedDeltaTime());
}

void TankGunController::FrameStep() {
    if (!currTankController || !currTankController->EngineEnabled()) return;
    if (Controls::GetButton(ShootStateName)) Shoot();
}

}  // namespace Game::Vehicle
