/*
 * Drives a tank on two rows of wheel colliders and aims and fires its turret. DrivableTank holds
 * the parts; TankController copies them in Init, turns input into torque, brakes, sound and smoke
 * in the physics step, and poses the visible wheels and treads in the frame step.
 * TankGunController comes from the pool when a driver takes over and goes back when he leaves. It
 * watches the engine flag of the hull's controller, so a dead engine also stops aiming and firing.
 * Effects, launcher and gun are borrowed from the pool, so the teardown calls must release them
 * before the references are dropped.
 */
#include "game/vehicles/tank.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/contact.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/combat/ranged_weapon_kinds.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_manager.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/sound_manager.h"
#include "game/input/control_panels.h"
#include "game/input/controls.h"
#include "game/npc/base_status_npc.h"

namespace Game::Vehicle {
namespace {

// Null when there is no pool, which callers check before borrowing or returning anything.
GlobalComponent::PoolManager* Pool() { return GlobalComponent::PoolManager::TryInstance(); }

// Acts on a change of state alone, so SmokeRate can call it on each physics step without
// restarting an effect that is already running.
void Play(engine::ParticleSystem* system, bool on) {
    if (!system) return;
    if (on && !system->IsPlaying()) system->Play();
    if (!on && system->IsPlaying()) system->Stop();
}

/// Every road wheel of a side shows the turn of its middle wheel.
float MiddleAngle(const std::vector<float>& rotations) {
    // Five wheels give index 2 and six give index 3; a side without wheels reads as angle 0.
    return rotations.empty() ? 0 : rotations[rotations.size() / 2];
}

float FirstRpm(const WheelColliders& wheels) { return wheels.empty() || !wheels.front() ? 0 : wheels.front()->Rpm(); }

// Borrows an effect and pins it to the given object with a zero local pose, so it follows that
// object until SmokeDeinit releases it.
engine::ParticleSystem* Take(GlobalComponent::PoolManager& pool, const engine::Template& t, engine::SceneObject& at) {
    engine::SceneObject& copy = pool.GetFromPool(t);
    copy.SetParent(&at, false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    return copy.Get<engine::ParticleSystem>();
}

}  // namespace

// ------------------------------------------------------------------ body

void DrivableTank::Drive(HitEntity* driver) {
    // The base call comes first because the gun needs a controller to attach to, and Controller()
    // is tested just below. The test of gunControll keeps a repeated Drive from fitting a second
    // gun.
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
    // Both GetOut and DeInit end here, possibly one after the other; clearing the reference below
    // makes the second call harmless, so the gun is not put into the pool twice.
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
    // The collider hit may sit below or above the NPC component in the hierarchy, so parents are
    // searched first and children after. The damage is a fixed CrushDamage, whatever the impact
    // speed, credited to the driver.
    auto* npc = other->GetInParent<BaseStatusNPC>(true);
    if (!npc) npc = other->GetInChildren<BaseStatusNPC>(true);
    if (!npc) return;
    const auto& first = collision.points.front();
    npc->OnHit(DamageType::Collision, DriverHitOwner(), CrushDamage, first.point, first.normal, 0);
}

// ------------------------------------------------------------------ controller: entry and exit

void TankController::Init(Vehicle::DrivableVehicle& vehicle) {
    engineEnabled = true;
    VehicleController::Init(vehicle);
    currentVolume = Managers::SoundManager::GetValueByType(Managers::SoundManager::SoundType::GameSound);
    // The flag keeps a second Init from subscribing twice. The volume is read directly above
    // because the subscription reports changes, not the present value.
    if (!listening) Managers::SoundManager::GameSoundChanged().Add(*this, &TankController::OnGameSoundChanged);
    listening = true;
    SoundInit();
    if (auto* tank = dynamic_cast<DrivableTank*>(&vehicle)) TakeParts(*tank);
    MaxSpeed = vehicle.MaxSpeed * StatMultiplier(StatsList::DrivingMaxSpeed);
    // Left wheels go in first, so FirstRpm(allWheelColliders) reads the first left wheel; Braking
    // and the reversing test depend on that. SmokeInit needs this list filled, as it places one
    // dust effect per wheel.
    allWheelColliders = wheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), wheelCollidersRight.begin(), wheelCollidersRight.end());
    SmokeInit();
    // DeInit leaves the wheels heavily braked, so a tank that is entered again has to be released
    // here.
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->SetBrakeTorque(0);
    if (MainRigidbody) MainRigidbody->SetMaxAngularVelocity(MaxAngularVelocity);
    // One angle per wheel collider, starting at zero. The sizes matter: CalculateWheelsTransform
    // stops at the shortest of its lists, so an empty one would leave the wheels unposed.
    rotationValueLeft.assign(wheelCollidersLeft.size(), 0);
    rotationValueRight.assign(wheelCollidersRight.size(), 0);
    motorInput = steerInput = speed = acceleration = lastVelocity = 0;
    reversing = false;
}

// Takes copies of the lists, so the clearing in DeInit empties the controller's set and leaves the
// tank's own for the next driver.
void TankController::TakeParts(DrivableTank& tank) {
    wheelTransformLeft = tank.WheelTransformLeft;
    wheelTransformsRight = tank.WheelTransformsRight;
    wheelCollidersLeft = tank.WheelCollidersLeft;
    wheelCollidersRight = tank.WheelCollidersRight;
    gearsLeft = tank.UselessGearTransformsLeft;
    gearsRight = tank.UselessGearTransformsRight;
    trackBonesLeft = tank.TrackBoneTransformsLeft;
    trackBonesRight = tank.TrackBoneTransformsRight;
    trackLeft = tank.TrackObjectLeft;
    trackRight = tank.TrackObjectRight;
    exhaustGasPoint = tank.ExhaustGasPoint;
}

void TankController::SoundInit() {
    if (!EngineRunningAudioSource) return;
    EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
    EngineRunningAudioSource->Loop = true;
    // Starts at the plain game volume; AudioSetup then eases volume and pitch towards the engine's
    // load on each physics step.
    EngineRunningAudioSource->Volume = currentVolume;
    EngineRunningAudioSource->Play();
}

// The notified volume alone: a product with the old one would keep a sound switched on from 0 silent.
void TankController::OnGameSoundChanged(float volume) { currentVolume = volume; }

void TankController::StopListening() {
    // Reached from both DeInit and OnDestroy, so the flag ensures the handler is removed once per
    // subscription.
    if (listening) Managers::SoundManager::GameSoundChanged().Remove(*this, &TankController::OnGameSoundChanged);
    listening = false;
}

void TankController::OnDestroy() {
    StopListening();
    VehicleController::OnDestroy();
}

void TankController::SmokeInit() {
    auto* pool = Pool();
    if (!pool) return;
    if (auto* point = exhaustGasPoint.TryGet()) {
        if (HeavyExhaustGas) initedHeavyExhaustGas = Take(*pool, HeavyExhaustGas, *point);
        if (NormalExhaustGas) initedNormalExhaustGas = Take(*pool, NormalExhaustGas, *point);
    }
    if (!WheelSlipPrefab || !MainRigidbody) return;
    // Dust takes the hull's rotation rather than the wheel's, then travels as a child of its
    // wheel.
    const engine::Quat hull = MainRigidbody->Owner().Rotation();
    for (auto& wheel : allWheelColliders) {
        if (!wheel) continue;
        engine::SceneObject& dust = pool->GetFromPool(WheelSlipPrefab, wheel->Owner().Position(), hull);
        dust.SetParent(&wheel->Owner(), true);
        wheelParticles.emplace_back(dust.Get<engine::ParticleSystem>());
    }
}

// Released effects are forgotten, so that nothing drives them after they go back to the pool and the next drive's
// wheel effects pair with the wheels by index.
void TankController::SmokeDeinit() {
    auto* pool = Pool();
    auto release = [pool](engine::Ref<engine::ParticleSystem>& ref) {
        if (auto* system = ref.TryGet()) {
            // The effect is stopped before it returns to the pool, so its next user does not
            // receive it already playing. The reference is cleared even when no pool exists.
            system->Stop();
            if (pool) pool->ReturnToPool(*system);
        }
        ref = nullptr;
    };
    release(initedNormalExhaustGas);
    release(initedHeavyExhaustGas);
    for (auto& dust : wheelParticles) release(dust);
    wheelParticles.clear();
}

void TankController::BrakeAll(float torque) {
    // The comma keeps both calls under the one null test. Motor torque is zeroed as well, so the
    // wheels do not push against the brake.
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->SetBrakeTorque(torque), wheel->SetMotorTorque(0);
}

void TankController::DisableEngine() {
    // Lowering the flag makes PhysicsStep return early and also halts TankGunController. FrameStep
    // does not look at it, so the visible wheels still follow the ground.
    engineEnabled = false;
    SmokeDeinit();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
}

void TankController::Drowning() {
    // With the engine off, Braking no longer runs, so the torque set next stays on the wheels
    // instead of being replaced in the following step.
    DisableEngine();
    BrakeAll(BrakeTorque);
}

void TankController::DeInit(std::function<void()> callback) {
    engineEnabled = false;
    StopListening();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    SmokeDeinit();
    // Must come before the lists are cleared, since BrakeAll walks allWheelColliders and would
    // otherwise brake nothing. The parked tank keeps this torque until the next Init.
    BrakeAll(BrakeTorque * DeInitBrakeMultipler);
    allWheelColliders.clear();
    wheelCollidersLeft.clear();
    wheelCollidersRight.clear();
    VehicleController::DeInit(std::move(callback));
}

// ------------------------------------------------------------------ driving

void TankController::PhysicsStep() {
    VehicleController::PhysicsStep();
    // The body test here lets Engine and Inputs use MainRigidbody without checking it again.
    // Engine and Braking run before Inputs, so they act on the throttle, steering and speed read
    // in the previous step, while sound and smoke see the new values.
    if (!IsInitialized || !engineEnabled || !MainRigidbody) return;
    AnimateGears(gearsRight, wheelCollidersRight, rotationValueRight);
    AnimateGears(gearsLeft, wheelCollidersLeft, rotationValueLeft);
    Engine();
    Braking();
    Inputs();
    AudioSetup();
    SmokeRate();
}

void TankController::AnimateGears(const Transforms& gears, const WheelColliders& colliders,
                                  const std::vector<float>& rotations) {
    // Gears have no angle of their own: they borrow the one that CalculateWheelsTransform built up
    // for the middle wheel of their side, then add the steer angle of the collider with the same
    // index.
    const float middle = MiddleAngle(rotations);
    for (size_t i = 0; i < gears.size() && i < colliders.size(); i++) {
        auto* gear = gears[i].TryGet();
        auto* wheel = colliders[i].TryGet();
        if (gear && wheel)
            gear->SetRotation(wheel->Owner().Rotation() * engine::Euler({middle, wheel->SteerAngle(), 0}));
    }
}

void TankController::Engine() {
    // Above the limit the motors are cut in both directions, yet the turning torque below still
    // applies, so the tank can be steered at top speed.
    if (speed > MaxSpeed) {
        for (auto& wheel : allWheelColliders)
            if (wheel) wheel->SetMotorTorque(0);
    } else {
        ApplyingMotorTorque(wheelCollidersLeft, 1);
        ApplyingMotorTorque(wheelCollidersRight, -1);
    }
    // The third wheel of a side speaks for the whole track; a side with fewer than three wheels
    // counts as off the ground. One grounded track is enough for turning.
    auto grounded = [](const auto& side) { return side.size() > 2 && side[2] && side[2]->IsGrounded(); };
    engine::SceneObject& hull = MainRigidbody->Owner();
    // Spin about the hull's own up axis. Once it reaches 1 in either direction no more turning
    // torque is added, which caps the turn rate without a separate brake.
    const float yawRate = glm::dot(MainRigidbody->AngularVelocity(), hull.Up());
    if ((grounded(wheelCollidersLeft) || grounded(wheelCollidersRight)) && std::abs(yawRate) < 1)
        MainRigidbody->AddRelativeTorque(
            (reversing ? -engine::Axis::Up : engine::Axis::Up) * (steerInput * SteerTorque),
            engine::ForceMode::Acceleration);
}

// Steering speeds the outer track and holds back or reverses the inner one.
void TankController::ApplyingMotorTorque(const WheelColliders& wheels, float side) {
    // With throttle 1 and steering 0.5 the left track gets 1.5 clamped to 1 and the right track
    // 0.5, so the tank bears right. Steering 1 without throttle gives 1 and -1, a turn on the
    // spot. When reversing, both sides get the same negative torque until ReverseTopSpeed, and
    // turning is left to the body torque in Engine. A wheel in the air or spinning at MaxWheelRpm
    // or more gets no forward drive.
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
    const float firstRpm = FirstRpm(allWheelColliders);
    float torque = 0;
    // Pulling back while the first wheel still rolls forward brakes in proportion: -0.5 gives half
    // of BrakeTorque. Once that wheel has slowed to MinSpeedToHardBrake the brake lets go, so
    // reverse drive is not held back. With no throttle, a gentle brake holds a slow tank; steering
    // beyond 0.1 releases it so the tank can turn on the spot.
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
    // Negative throttle alone is not enough: while the first wheel turns at SpeedToReversing or
    // faster, pulling back means braking, and the torque branch for reverse stays unused.
    reversing = motorInput < 0 && FirstRpm(allWheelColliders) < SpeedToReversing;
    // Rolling backwards keeps the steering's sense.
    if (FirstRpm(wheelCollidersLeft) < MoveDownRpm && FirstRpm(wheelCollidersRight) < MoveDownRpm && !reversing)
        steerInput = -steerInput;
    // A length, so speed is positive in reverse too; the signed forward velocity below serves the
    // acceleration and says which way the hull moves.
    speed = glm::length(MainRigidbody->Velocity()) * ToShowSpeedMultipler;
    const float forward = glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward());
    acceleration = (forward - lastVelocity) / dt;
    lastVelocity = forward;
    // Drag grows with forward acceleration and so softens a hard start: half of
    // AccelerationReducer gives 0.5, and at or above the full value it is 1. Slowing down clamps
    // to 0, adding no drag.
    MainRigidbody->SetDrag(std::clamp(acceleration / AccelerationReducer, 0.0f, 1.0f));
    // Imitates engine revolutions from the first wheel of either side: two wheels at 60 add 120
    // times EngineRpmMultipler to the idle value, capped at MaxEngineRPM. AudioSetup turns the
    // result into pitch.
    engineRPM = std::clamp(
        MinEngineRPM + std::abs(FirstRpm(wheelCollidersLeft) + FirstRpm(wheelCollidersRight)) * EngineRpmMultipler,
        MinEngineRPM, MaxEngineRPM);
}

void TankController::AudioSetup() {
    auto* source = EngineRunningAudioSource.TryGet();
    if (!source) return;
    // Load counts forward throttle and up to half of the steering, kept within 0.35 and 0.85 so
    // that an idle engine still hums and a full one leaves headroom.
    const float working =
        std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::min(std::abs(steerInput), 0.5f), 0.35f, 0.85f);
    // Pitch lies between 0.4 and 1. For example, with limits of 1000 and 5000, idling adds 333 /
    // 6000, about 0.06, to a load of 0.35, which gives roughly 0.64.
    const float pitch =
        0.4f +
        0.6f * std::clamp((engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + working, 0.0f, 1.0f);
    const float volume =
        currentVolume *
        std::clamp(std::min(std::abs(motorInput), 1.0f) + std::min(std::abs(steerInput), 1.0f), 0.35f, 0.85f);
    // At a physics step of 0.02 s, k is 0.04, so pitch and volume close 4% of the remaining gap
    // per step and glide instead of jumping.
    const float k = std::clamp(2 * engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    source->Pitch = engine::Lerp(source->Pitch, pitch, k);
    source->Volume = engine::Lerp(source->Volume, volume, k);
}

// Effects already released are skipped: the exhausts are cleared when the engine dies.
void TankController::SmokeRate() {
    if (WheelSlipPrefab)
        for (size_t i = 0; i < wheelParticles.size() && i < allWheelColliders.size(); i++) {
            auto* wheel = allWheelColliders[i].TryGet();
            Play(wheelParticles[i].TryGet(), speed > SmokeInitMinSpeed && wheel && wheel->IsGrounded());
        }
    // The two exhausts are independent: the normal one marks low speed, the heavy one any throttle
    // or steering beyond 0.1, so both can smoke while the tank pulls away.
    Play(initedNormalExhaustGas.TryGet(), speed < NormalExhaustMaxSpeed);
    Play(initedHeavyExhaustGas.TryGet(), std::abs(motorInput) > 0.1f || std::abs(steerInput) > 0.1f);
}

// ------------------------------------------------------------------ the visible wheels and tracks

void TankController::FrameStep() {
    // Checks initialization but not the engine, so wheels and treads keep resting on the ground
    // after the engine is disabled.
    if (IsInitialized) WheelsAlign();
}

void TankController::WheelsAlign() {
    // Wheels come before the treads because the texture offset reads the angles that these two
    // calls advance.
    CalculateWheelsTransform(wheelCollidersRight, wheelTransformsRight, trackBonesRight, rotationValueRight);
    CalculateWheelsTransform(wheelCollidersLeft, wheelTransformLeft, trackBonesLeft, rotationValueLeft);
    CalculateTextureOffset(trackLeft.TryGet(), rotationValueLeft);
    CalculateTextureOffset(trackRight.TryGet(), rotationValueRight);
}

void TankController::CalculateWheelsTransform(const WheelColliders& colliders, const Transforms& models,
                                              const Transforms& bones, std::vector<float>& rotations) {
    const float s = MainRigidbody ? MainRigidbody->Owner().LocalScale().y : 1;
    // Read before the loop advances the angles, so every model posed in this pass shows the same
    // turn and the wheels of a side stay in step.
    const float middle = MiddleAngle(rotations);
    for (size_t i = 0; i < models.size() && i < colliders.size() && i < rotations.size(); i++) {
        auto* c = colliders[i].TryGet();
        auto* model = models[i].TryGet();
        if (!c || !model) continue;
        auto* bone = i < bones.size() ? bones[i].TryGet() : nullptr;
        const engine::SceneObject& o = c->Owner();
        const engine::Vec3 centre = o.TransformPoint(c->Center), up = o.Up();
        engine::RaycastHit hit;
        // The ray runs from the wheel centre to the lowest point the tyre can reach at full droop,
        // scaled with the hull. With suspension 0.3, radius 0.4 and scale 1 it is 0.7 long: ground
        // 0.5 below puts the model 0.1 below the centre, and no ground leaves it hanging 0.3
        // below. A hit on the vehicle itself counts as no ground.
        const float reach = (c->SuspensionDistance + c->Radius) * s;
        if (engine::Physics::Raycast(centre, -up, hit, reach, engine::Physics::CollisionMask(o.Layer())) &&
            !hit.collider->Owner().IsChildOf(Owner().Root())) {
            model->SetPosition(hit.point + up * c->Radius * s);
            if (bone) bone->SetPosition(hit.point + up * TrackOffset * s);
        } else {
            model->SetPosition(centre - up * c->SuspensionDistance * s);
            if (bone) bone->SetPosition(centre - up * (c->SuspensionDistance + c->Radius - TrackOffset) * s);
        }
        model->SetRotation(o.Rotation() * engine::Euler({middle, 0, 0}));
        // Every wheel with a collider and a model accumulates its own angle in frame time, though
        // the middle one is what gets shown. Rolling backwards gives a negative rpm and unwinds
        // it.
        rotations[i] += c->Rpm() * RpmMultipler * engine::Time::DeltaTime();
    }
}

// The treads run with the wheels: a texture width of tread for every OffsetReducer degrees of wheel turn.
void TankController::CalculateTextureOffset(engine::Renderer* track, const std::vector<float>& rotations) const {
    // With OffsetReducer 45 and a scroll multiplier of 1, a middle-wheel angle of 90 shifts the
    // texture by 2; the offset follows the angle directly, so the tread stops and reverses with
    // the wheels.
    if (track) track->TextureOffset = {MiddleAngle(rotations) / OffsetReducer * TrackScrollSpeedMultipler, 0};
}

// ------------------------------------------------------------------ the turret

void TankGunController::Init(DrivableTank& body, HitEntity* driver) {
    // Any other kind of controller leaves this null, and both step methods then return at once, so
    // the gun stays still.
    currTankController = dynamic_cast<TankController*>(body.Controller());
    tower = body.Tower;
    mainGun = body.MainGun;
    mainGunOut = body.MainGunOut;
    if (auto* pool = Pool(); pool && LauncherPrefab && mainGunOut) {
        engine::SceneObject& copy = pool->GetFromPool(LauncherPrefab);
        copy.SetParent(mainGunOut.TryGet(), false);
        copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
        tankWeapon = copy.Get<RangeWeaponProjectile>();
    }
    if (auto* cannon = tankWeapon.TryGet()) {
        cannon->Muzzle = mainGunOut;
        cannon->Init();
        cannon->SetWeaponOwner(driver);
        // The callback holds a bare pointer to this gun controller. DeInit has to clear the list
        // before the launcher goes back to the pool, or a later shot would call into a gun that
        // has let it go.
        cannon->PerformAttackEvent.push_back([this](Weapon& w) { WeaponAttackEvent(w); });
    }
    rigidBody = tower ? tower->Get<engine::Rigidbody>() : nullptr;
    if (rigidBody) rigidBody->SetMaxAngularVelocity(MaximumAngularVelocity);
    joint = tower ? tower->Get<engine::HingeJoint>() : nullptr;
    JointConfiguration();
}

void TankGunController::JointConfiguration() {
    auto* hinge = joint.TryGet();
    if (!hinge) return;
    // Limits are symmetric about the hinge's rest position: a maximum of 60 allows -60 to 60. With
    // limits off the turret can turn full circle and the stored values are left untouched.
    hinge->UseLimits = UseLimitsForRotation;
    if (!UseLimitsForRotation) return;
    jointRotationLimit = static_cast<float>(MaximumRotaitonLimit);
    hinge->Limits.min = -jointRotationLimit;
    hinge->Limits.max = jointRotationLimit;
}

void TankGunController::DeInit() {
    if (auto* cannon = tankWeapon.TryGet()) {
        // Callbacks are dropped first, then the weapon is shut down and returned, so nothing it
        // does on the way out reaches this object.
        cannon->PerformAttackEvent.clear();
        cannon->DeInit();
        if (auto* pool = Pool()) pool->ReturnToPool(*cannon);
    }
    // The barrel rests raised to its upper limit.
    if (auto* gun = mainGun.TryGet()) {
        const engine::Vec3 e = gun->LocalEulerAngles();
        gun->SetLocalEulerAngles({-MaxElevationLimit, e.y, e.z});
    }
    tankWeapon = nullptr;
    rigidBody = nullptr;
    joint = nullptr;
    shootIndicator = nullptr;
    currTankController = nullptr;
    tower = mainGun = mainGunOut = nullptr;
}

void TankGunController::MoveBarrel(const engine::Vec3& aim) {
    auto* turret = tower.TryGet();
    auto* gun = mainGun.TryGet();
    if (!turret || !gun) return;
    // The tower turns towards the aim, fastest at right angles to it; the hinge holds it within its limits.
    const engine::Vec3 local = turret->InverseTransformPoint(aim);
    const float length = glm::length(local);
    inputSteer = length > 1e-4f ? local.x / length : 0;
    if (auto* body = rigidBody.TryGet()) body->AddRelativeTorque(engine::Axis::Up * (inputSteer * RotationTorque));
    // The barrel swings towards it, then keeps to its elevation range.
    const engine::Vec3 look = aim - gun->Position();
    if (glm::length(look) > 1e-4f) {
        // The share of the remaining angle covered in one step; clamping to 1 keeps a large
        // MainGunSlerpSpeed from swinging the barrel past its target.
        const float k = std::clamp(engine::Time::FixedDeltaTime() * MainGunSlerpSpeed, 0.0f, 1.0f);
        gun->SetRotation(glm::slerp(gun->Rotation(), engine::LookRotation(glm::normalize(look)), k));
    }
    // Angles arrive as 0 to 360, where up to 180 means lowered and beyond that raised. With a
    // maximum elevation of 20, a reading of 330 becomes -30 and is held at -20; with a minimum of
    // 5, a reading of 12 is held at 5. Zeroing the other two axes leaves sideways aim to the
    // tower.
    const float x = gun->LocalEulerAngles().x;
    if (x > 0 && x < 180)
        gun->SetLocalEulerAngles({std::min(x, MinElevationLimit), 0, 0});
    else if (x > 180 && x < 360)
        gun->SetLocalEulerAngles({std::max(x - 360, -MaxElevationLimit), 0, 0});
}

void TankGunController::Shooting() {
    auto* cannon = tankWeapon.TryGet();
    auto* muzzle = mainGunOut.TryGet();
    // Called on every frame the button is held. The sound, flash and recoil are not started here:
    // they wait for the weapon's own attack event, handled in WeaponAttackEvent.
    if (cannon && muzzle) cannon->Attack(cannon->WeaponOwner(), muzzle->Forward());
}

void TankGunController::WeaponAttackEvent(Weapon& weapon) {
    auto* cannon = tankWeapon.TryGet();
    if (!cannon) return;
    // Without a muzzle the sound comes from the launcher itself, while the flash below is left out
    // because it needs a muzzle to attach to.
    const engine::SceneObject& at = cannon->Muzzle ? *cannon->Muzzle : cannon->Owner();
    if (auto* sounds = PointSoundManager::Instance(); sounds && weapon.SoundAttack)
        sounds->PlayCustomClipAtPoint(at.Position(), weapon.SoundAttack, nullptr);
    if (auto* effects = WeaponManager::Instance(); effects && cannon->Muzzle)
        effects->StartShootSFX(*cannon->Muzzle, cannon->ShotSfx);
    // Recoil pushes the tower's body against the tower's forward direction, not the barrel's, so
    // the elevation of the gun does not alter it.
    if (auto* body = rigidBody.TryGet(); body && tower)
        body->AddForce(-tower->Forward() * static_cast<float>(FirekickForce), engine::ForceMode::VelocityChange);
    cannon->RechargeCall();
}

void TankGunController::SetShootIndicator() {
    // The panel is looked up until it yields an indicator, so a gun fitted before the panel exists
    // still finds it later. DeInit forgets the image, and the next drive searches again.
    if (!shootIndicator)
        if (auto* panel = UI::TankControlPanel::Instance())
            shootIndicator = dynamic_cast<engine::ui::Image*>(panel->ReloadIndicator.TryGet());
    if (auto* image = shootIndicator.TryGet(); image && tankWeapon)
        image->SetFillAmount(tankWeapon->GetRechargeStatus());
}

void TankGunController::PhysicsStep() {
    // Aiming sits in the physics step because MoveBarrel adds torque to the tower's body and
    // scales the barrel's swing by the fixed time step.
    if (!currTankController || !currTankController->EngineEnabled() || !tower) return;
    auto* targets = Combat::TargetManager::Instance();
    auto* cannon = tankWeapon.TryGet();
    if (!targets || !cannon) return;
    engine::Vec3 direction{0};
    // The camera's line of sight decides the aim: the barrel is led to the point it hits, within
    // the weapon's range and scatter. The direction is passed along but not used afterwards.
    const auto& cast = targets->ShootFromCamera(cannon->WeaponOwner(), cannon->ScatterVector(), direction,
                                                cannon->AttackDistance, cannon, false);
    MoveBarrel(cast.HitPosition);
}

void TankGunController::FrameStep() {
    // The reload indicator freezes along with the trigger once the engine is off, since both sit
    // behind this test.
    if (!currTankController || !currTankController->EngineEnabled()) return;
    SetShootIndicator();
    if (Controls::GetButton(ShootStateName)) Shooting();
}

}  // namespace Game::Vehicle
