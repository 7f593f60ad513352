// The hero's physics step: input, stamina, move state, camera sets, water and landings.
#include "game/player/player.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_controller.h"
#include "game/core/game_layers.h"
#include "game/core/sound_manager.h"
#include "game/hud/player_info_displays.h"
#include "game/input/controls.h"
#include "game/npc/driver_status.h"
#include "game/npc/entity_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/character_sensor.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"
#include "game/services/helpful_ads.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/transformer.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
constexpr float kLookDistance = 100;  ///< m ahead of the look point
// Scales the move vector, so a full stick of length 1 becomes 0.5.
constexpr float kSlowWalk = 0.5f;
constexpr float kSprintForwardGate = 0.5f;  ///< forward amount below which stamina may refill
constexpr double kFallEffectDelay = 5;      ///< s after a level load before landings shake the camera
constexpr double kSuperLandingDelay = 2;    ///< s after a level load before superhero landings count
const char* const kTooHighMessage = "You are too hight. \u0421ome down!";
}  // namespace

// ---------------------------------------------------------------- set-up

void Player::OnCreate() { Human::OnCreate(); }

void Player::OnEnable() {
    Human::OnEnable();
    PlayerEnableEvent.Raise();
    if (auto* c = animController.TryGet()) c->SetCapsuleToVertical();
    // A way out of a vehicle cut short by a switch-off (a teleport) must not leave him on foot and blind to cars.
    const auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (auto* sensor = characterSensor.TryGet(); sensor && !(interactions && interactions->inVehicle))
        sensor->Owner().SetActive(true);
}

void Player::OnDisable() {
    // Seated or lying, his step does not run: a warning left on would beat on for the whole drive.
    WarnOfLowStamina(false);
    PlayerDisableEvent.Raise();
}

// May run more than once for the same player. The stats must be initialised before UpdateStats,
// which copies their values into health, defence and stamina costs.
void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    stats.Init();
    UpdateStats();
    Health.Setup(stats.GetPlayerStat(StatsList::Health), stats.GetPlayerStat(StatsList::Health));
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    EntityManager::Instance().RegisterPlayer(*this);
    velocityFilter = Character::Input::InputFilter(10, 1);
    rigidbody = Owner().Get<engine::Rigidbody>();
    characterSensor = Owner().GetInChildren<CharacterSensor>(true);
    agent = Owner().Get<engine::NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    else
        engine::Log::Error("Can't find agent");
    UpdateOnFallImpact();
    // The player's initializer has set the weapons up just before.
    if (auto* weapons = Owner().Get<WeaponController>()) {
        weapons->Hold();
        weapons->UpdatePlayerStats();
    }
    state = MoveState::Default;
    StopSplash();
    // Initialising again (a player switch back) must not charge a jump twice.
    if (!m_subscribedJump) {
        if (auto* c = animController.TryGet()) c->JumpEvent.Add(*this, &Player::ChangeStaminaForJump);
        m_subscribedJump = true;
    }
}

// Copies stat values into the fields that the step and the damage code work with. A changed stat
// does not reach those copies until this runs again.
void Player::UpdateStats() {
    Health.Setup(stats.GetPlayerStat(StatsList::Health), stats.GetPlayerStat(StatsList::Health));
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats();
    if (auto* c = animController.TryGet()) c->UpdatePlayerStats();
}

// The landing style is picked here, not at the moment of impact, so a change of
// UseSuperheroLandings takes effect only after another call. The callback holds a Ref and tests
// it, because the controller may call back when the player is gone.
void Player::UpdateOnFallImpact() {
    auto* c = animController.TryGet();
    if (!c) return;
    engine::Ref<Player> self(this);
    if (c->UseSuperheroLandings)
        c->OnFallImpactCallback = [self](const engine::Vec3& v) {
            if (self) self->OnFallImpactSuperhero(v);
        };
    else
        c->OnFallImpactCallback = [self](const engine::Vec3& v) {
            if (self) self->OnFallImpact(v);
        };
}

// Runs on the controller's JumpEvent. Besides the cost it restarts the refill delay, so
// ProceedStamina gives nothing back until the delay has run out.
void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

// Changes only the resting state. The current state follows when ChooseMoveState next reaches its
// last branch, which copies defMoveState into it.
void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    if (auto* c = animController.TryGet()) c->ResetDrag();
}

void Player::AddHealth(float amount) {
    Health.Change(amount);
    Health.Current = std::min(Health.Current, Health.Max);
    // Seated, the hit box enemies shoot at is healed with him; knocked down, the body he gets up with.
    auto heal = [amount](HitEntity* stand) {
        if (!stand) return;
        stand->Health.Change(amount);
        stand->Health.Current = std::min(stand->Health.Current, stand->Health.Max);
    };
    heal(InitiatedDriverStatus.TryGet());
    if (auto* ragdoll = currentRagdoll.TryGet()) heal(ragdoll->GetInChildren<RagdollStatus>(true));
    // The robot's car form carries his health while he drives it, and hands it back when he turns back.
    if (auto* robot = Owner().Get<Vehicle::Transformer>(); robot && robot->currentForm == Vehicle::TransformerForm::Car)
        if (auto* car = robot->Car())
            if (auto* status = car->GetVehicleStatus()) status->Repair(amount);
}

// Keeps the heading and drops pitch and roll, which stands him upright again after a fall.
void Player::ResetRotation() {
    const engine::Quat yaw = engine::Euler(0, Owner().EulerAngles().y, 0);
    Owner().SetRotation(yaw);
}

// Does nothing when the weapon in hand is not a ranged one, has no ammo container, or no ammo
// manager exists.
void Player::AddAmmoForCurrentWeapon() {
    auto* weapons = Owner().Get<WeaponController>();
    auto* gun = weapons ? dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    auto* ammo = AmmoManager::Instance();
    if (!gun || !ammo || !gun->AmmoContainer) return;
    ammo->AddAmmo(gun->AmmoContainer->GameItemAmmo.AmmoType);
}

// The cast yields null for an empty hand as well as for a melee weapon, so both count as no gun.
bool Player::HoldsGun() const {
    const auto* weapons = Owner().Get<WeaponController>();
    return weapons && dynamic_cast<const RangedWeapon*>(weapons->CurrentWeapon());
}

bool Player::CheckIsPlayerWeapon(const Weapon& weapon) const {
    auto* weapons = Owner().Get<WeaponController>();
    return weapons && weapons->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::LostCurrentWeapon() { engine::Log::Debug("Need implement this function in weapon controlle"); }

void Player::BakeRootModelOnPose(engine::SceneObject& pose) {
    if (auto* model = rootModel.TryGet()) CopyTransformRecurse(pose, *model);
}

// ---------------------------------------------------------------- queries

bool Player::ToHighToFly() const {
    // Compares the world height, not the height above the ground below him. A true result also
    // implies that the controller exists, which PhysicsStep relies on when it reads the damage
    // rate.
    auto* c = animController.TryGet();
    return IsFlying() && c && Owner().Position().y > c->maxHigh;
}

// When the camera looks at him from the front, its direction is mirrored across the plane of his
// body so that he never looks behind himself. With his forward at (0, 0, 1), a view of (0.6, 0,
// -0.8) has a dot product of -0.8 and becomes (0.6, 0, 0.8): same side, same length.
engine::Vec3 Player::LookVector() const {
    const engine::Vec3 f = Owner().Forward();
    auto* cam = CameraRequests::CameraObject();
    if (!cam) return f;
    const engine::Vec3 v = cam->Forward();
    return glm::dot(v, f) >= 0 ? v : v - 2 * glm::dot(v, f) * f;
}

// ---------------------------------------------------------------- the step

void Player::PhysicsStep() {
    Human::PhysicsStep();
    auto* controller = animController.TryGet();
    const float dt = engine::Time::DeltaTime();
    auto* danger = UI::DangerIndicator::Instance();
    if (ToHighToFly()) {
        // The rate is per second, so it is scaled by the step's length.
        OnHit(DamageType::Instant, nullptr, controller->overHighDamagePerTic * dt, engine::Vec3{0}, engine::Vec3{0});
        if (danger) danger->Activate(kTooHighMessage);
    } else if (danger && danger->IsActive) {
        danger->Deactivate();
    }
    // Swimming is settled before drowning, because CheckDrowning reads IsSwiming and would
    // otherwise judge by the previous step.
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    Splash();
    // The height and water checks above also run for a remote player; input and movement do not.
    // This return is also what lets ProceedStamina, ChooseMoveState and FollowNearWalls use the
    // controller without testing it for null.
    if (Remote() || !controller) return;

    // The order matters: ProceedStamina may cancel the sprint or push the stick fully forward, and
    // ComputeMove must see the stick after that.
    ReadInputs();
    ProceedStamina();
    Health.DoFixedUpdate();
    ComputeMove();
    if (MoveToCar) move = MoveToCarFunction(inputs.moveInput, move);
    Footsteps();
    // Only longer moves are cut, so a diagonal of (1, 1), length 1.41, comes down to 1 while a
    // half-pushed stick keeps its half speed.
    if (glm::length(move) > 1) move = engine::Normalized(move);
    // The walk input inverts the default: with WalkByDefault set, not pressing it walks at half
    // speed and pressing it gives full speed.
    if (inputs.walk != WalkByDefault) move *= kSlowWalk;

    if (Dead) CameraRequests::SetMode(CameraModeType::Dead);
    if (inputs.reset) {
        CameraRequests::ResetCameraMode();
        Resurrect();
    }
    const bool attack = inputs.fire && !Dead && controller->CanShootInCurrentState();
    // Aiming without firing needs a gun in hand and firm footing or flight, and gives way to the
    // rope.
    const bool aimRequest =
        inputs.aim && !Dead && !inputs.shootRope && (controller->AnimOnGround() || IsFlying()) && HoldsGun();
    if (auto* targets = Combat::TargetManager::Instance(); targets && targets->UseAutoAim) {
        // The crosshair rests on the target it found while he holds fire, and goes home when he shoots.
        targets->MoveCrosshair = !attack && targets->AutoAimTarget;
        targets->ColorCrosshair = targets->MoveCrosshair;
    }
    // Bound by reference because the controller receives its address below and keeps it past the
    // call; a local copy would leave a dangling pointer.
    AttackState& attackState = UpdateAttackState(attack);

    const MoveState previous = state;
    // Reads attackState.Aim as UpdateAttackState left it. The flag is overwritten from the chosen
    // state only afterwards, so the two steps cannot be swapped.
    ChooseMoveState(attackState, aimRequest);
    if (state != previous) OnMoveStateChanged(previous, attackState);
    // Comes after the state's own camera set, so that when both change in one step the near-wall
    // set is the last one requested.
    FollowNearWalls();

    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    lookPos = Owner().Position() + LookVector() * kLookDistance;
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // Walking to a car, sitting in one or swimming rules out fighting. The flags are cleared after
    // the state was chosen, so this affects what the controller is told and not the state or its
    // camera.
    if (MoveToCar || (interactions && interactions->inVehicle) || IsSwiming) {
        attackState.Aim = attackState.CanAttack = false;
        attackState.MeleeAttackState = MeleeAttackState::None;
        attackState.RangedAttackState = RangedAttackState::None;
    }

    charInput.camMove = move;
    charInput.inputMove = {inputs.moveInput.x, inputs.moveInput.y, 0};
    charInput.lookPos = lookPos;
    charInput.crouch = state == MoveState::Crouch;
    charInput.jump = inputs.jump && !MoveToCar;
    charInput.die = Dead;
    charInput.reset = inputs.reset;
    charInput.smoothAimRotation = charInput.aimTurn = false;
    charInput.sprint = inputs.sprint && !MoveToCar;
    charInput.shootRope = inputs.shootRope;
    // Taken from the resting state, so it stays set while the current state is FlySprint or
    // FlyAim.
    charInput.fly = defMoveState == MoveState::Fly;
    charInput.attackState = &attackState;
    controller->Move(charInput);
}

// Turns the stick into a world direction relative to the camera, or to his own body when there is
// no camera. On foot the axes are flattened and normalised again: a camera pitched 60 degrees down
// has a level part of only 0.5, which would halve his speed. In flight the pitch stays, so pushing
// forward climbs or dives with the view.
void Player::ComputeMove() {
    engine::Vec3 forward = Owner().Forward(), right = Owner().Right();
    if (auto* cam = CameraRequests::CameraObject()) {
        forward = cam->Forward();
        right = cam->Right();
    }
    if (!IsFlying()) {
        forward = engine::Normalized(engine::Flat(forward));
        right = engine::Normalized(engine::Flat(right));
    }
    move = inputs.moveInput.y * forward + inputs.moveInput.x * right;
}

// Settles this step's stamina and edits the inputs to match, so it has to run between ReadInputs
// and ComputeMove. Refill waits for the delay to pass and for him to be neither sprinting,
// jumping, swimming nor moving forward at speed.
void Player::ProceedStamina() {
    auto* controller = animController.TryGet();
    auto& stamina = stats.stamina;
    const float dt = engine::Time::DeltaTime();
    const float amount = defMoveState == MoveState::Fly ? StaminaPerFlySprint : StaminaPerSprint;
    // Keeps falling below zero while nothing costs stamina; only its sign is tested.
    StaminaRefillDelay -= dt;
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump &&
        controller->GetForwardAmount() < kSprintForwardGate && !IsSwiming)
        stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * dt);
    // The test is against a whole second's cost, not one step's. At a cost of 10 per second and a
    // step of 0.02 s, a step takes 0.2, yet the sprint is refused as soon as less than 10 is left.
    // That keeps it from flickering on and off around empty.
    if (inputs.sprint && stamina.Current < amount) {
        inputs.sprint = false;
        if (auto* d = stamina.StatDisplay.TryGet()) d->OnChanged(amount);
    }
    // Holding sprint without moving forward costs nothing and does not restart the delay.
    if (inputs.sprint && controller->GetForwardAmount() > 0) {
        stamina.SetAmount(-amount * dt);
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // A sprint always runs full ahead, whatever the stick says; the sideways part is kept. A
    // sprint cancelled above does not get here.
    if (inputs.sprint) inputs.moveInput.y = 1;
    const bool low = stamina.Current < LowStaminaShare * stamina.Max;
    if (low)
        if (auto* d = stamina.StatDisplay.TryGet()) d->OnChanged(0);
    WarnOfLowStamina(low);
    // Too tired to jump: a video may give the breath back.
    if (stamina.Current < StaminaPerJump)
        GlobalComponent::HelpfulAds::HelpfullAdsManager::Offer(GlobalComponent::HelpfulAds::HelpfullAdsType::Stamina);
}

// Called with the present condition as often as the caller likes: the IsPlaying tests make it act
// only on a change, so the sound is not restarted each step. The volume is read once at the start,
// so a changed setting is heard at the next warning.
void Player::WarnOfLowStamina(bool low) {
    auto* warning = StaminaAduioSource.TryGet();
    if (!warning) return;
    if (low && !warning->IsPlaying()) {
        warning->Volume = Managers::SoundManager::GetSoundValue();
        warning->Play();
    } else if (!low && warning->IsPlaying()) {
        warning->Stop();
    }
}

// The branches are a ranking: sprint, aim, crouch, flight toggle, then the resting state. The
// toggle changes only defMoveState and sets needToSwitchDefMoveState, which shuts the first three
// branches until the last one has run. So pressing fly on foot sets the resting state to Fly, and
// the current state becomes Fly on the first later step where the button is up or super flight
// cannot start.
void Player::ChooseMoveState(const AttackState& attack, bool aimRequest) {
    auto* controller = animController.TryGet();
    const bool onGround = controller->AnimOnGround();
    if (inputs.sprint && !inputs.fly && !needToSwitchDefMoveState) {
        // Sprinting while airborne on foot counts as Default, so a jump out of a run also drops
        // the sprint camera and its shake.
        state = defMoveState == MoveState::Fly ? MoveState::FlySprint
                : onGround                     ? MoveState::Sprint
                                               : MoveState::Default;
    } else if ((attack.Aim || aimRequest) && !needToSwitchDefMoveState) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && !needToSwitchDefMoveState) {
        state = MoveState::Crouch;
    } else if (controller->useSuperFly && inputs.fly && controller->CanStartSuperFly()) {
        const double now = engine::Time::GameTime();
        // Keeps a held button from flipping the mode on every step; it can flip again only once
        // FlyToggleInterval has passed.
        if (now - moveStateSwitchTime > FlyToggleInterval) {
            if (defMoveState == MoveState::Fly)
                ResetMoveState();
            else if (defMoveState == MoveState::Default)
                defMoveState = MoveState::Fly;
            needToSwitchDefMoveState = true;
            moveStateSwitchTime = now;
        }
    } else {
        needToSwitchDefMoveState = false;
        state = defMoveState;
    }
}

// Expects state to hold the new value already. It runs only on a change, so a camera set requested
// elsewhere stays until the state next moves.
void Player::OnMoveStateChanged(MoveState previous, const AttackState& attack) {
    // Done ahead of the switch, so each way out of a sprint ends the shake, whichever state
    // follows.
    if (previous == MoveState::Sprint) CameraRequests::SprintShake(false);
    switch (state) {
        case MoveState::Default:
            CameraRequests::SetCameraConfigMode("Default");
            break;
        case MoveState::Crouch:
            CameraRequests::SetCameraConfigMode("Crouch");
            break;
        case MoveState::Sprint:
            CameraRequests::SetCameraConfigMode("Sprint");
            CameraRequests::SprintShake(true);
            break;
        case MoveState::Fly:
            CameraRequests::SetCameraConfigMode("SuperFly");
            break;
        case MoveState::FlySprint:
            CameraRequests::SetCameraConfigMode("SuperFlySprint");
            break;
        case MoveState::Aim:
        case MoveState::FlyAim:
            // With neither attack state active the previous camera set stays in place.
            if (attack.RangedAttackState != RangedAttackState::None)
                CameraRequests::SetCameraConfigMode("Aim");
            else if (attack.MeleeAttackState != MeleeAttackState::None)
                CameraRequests::SetCameraConfigMode("MeleeAim");
            break;
    }
    // Only while his own controls are up: seated he has his vehicle's, and a state change there must not swap them.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (Dead || (interactions && interactions->inVehicle)) return;
    // The other states leave the panel as it is, so aiming or sprinting in flight keeps the flying
    // controls.
    if (state == MoveState::Fly)
        Controls::SetControlsSubPanel(ControlsType::Character, FlyingControls);
    else if (state == MoveState::Default)
        Controls::SetControlsSubPanel(ControlsType::Character, OnFootControls);
}

// Acts on the change only: nearWalls remembers the last step's answer, and the camera is switched
// on entering or leaving the zone. Asking for a set on each step would override what
// OnMoveStateChanged had chosen.
void Player::FollowNearWalls() {
    auto* controller = animController.TryGet();
    const bool near = controller->FlyNearWalls();
    if (near && !nearWalls)
        CameraRequests::SetCameraConfigMode("SuperFlyNearWalls");
    else if (!near && nearWalls)
        CameraRequests::SetCameraConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
    nearWalls = near;
}

// ---------------------------------------------------------------- sounds

void Player::Footsteps() {
    auto* source = AudioSource.TryGet();
    auto* controller = animController.TryGet();
    if (!IsFlying()) {
        // FlyingSound marks that flight has taken over the shared audio source. Its clip is
        // stopped and its pitch and volume put back before footsteps use it, or they would sound
        // with the last flight values.
        if (FlyingSound && source) {
            source->Stop();
            source->Pitch = 1;
            source->Volume = Managers::SoundManager::GetSoundValue();
            FlyingSound = false;
        }
        Human::Footsteps();
        return;
    }
    if (!source || !controller || FlySounds.empty()) return;
    if (!source->IsPlaying()) {
        // The frame number serves as a cheap shuffle: with 3 clips, frame 100 picks index 1. The
        // empty list was turned away above, so the modulo never divides by zero.
        const size_t pick = static_cast<size_t>(engine::Time::FrameCount()) % FlySounds.size();
        source->SetClip(FlySounds[pick]);
        source->Play();
        FlyingSound = true;
    }
    const float m = std::max(std::fabs(controller->GetForwardAmount()), std::fabs(controller->GetStrafeAmount()));
    // Share of the permitted height, 0 when no limit is set, which avoids a division by zero.
    const float h = controller->maxHigh > 0 ? Owner().Position().y / controller->maxHigh : 0.0f;
    // Speed and height both raise the sound, height by its square so that it counts mostly near
    // the limit. At full speed and half the limit, h * h is 0.25: pitch 1.19 and 1.25 times the
    // set volume.
    source->Pitch = m + 0.75f * h * h;
    source->Volume = (m + h * h) * Managers::SoundManager::GetSoundValue();
}

// ---------------------------------------------------------------- water

bool Player::CheckSwiming() {
    auto* sensor = Sensor();
    // He swims once his origin is deeper below the surface than SwimOffset, whose sign is ignored:
    // at 1.2 or -1.2 alike, a depth of 1.3 swims and 1.1 still wades.
    const bool swim = !IsFlying() && !IsTransformer && IsInWater && sensor &&
                      sensor->CurrWaterSurfaceHeight() - Owner().Position().y > std::fabs(SwimOffset);
    // The base version is named on purpose: Player::Swim calls this method, so a plain Swim() here
    // would recurse without end.
    if (swim) Human::Swim();
    return swim;
}

void Player::Swim() { IsSwiming = CheckSwiming(); }

bool Player::CheckDrowning() {
    auto* sensor = Sensor();
    if (!sensor || !sensor->InWater() || IsFlying()) return false;
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    const bool seated = interactions && interactions->inVehicle;
    // A robot or a seated player drowns as soon as the sensor is in water; on foot he must be
    // swimming with no stamina left. The damage is per second, scaled by the step.
    const bool drowning = IsTransformer || seated || (IsSwiming && stats.stamina.Current <= 0);
    if (drowning)
        OnHit(DamageType::Water, nullptr, DamagePerDrow * engine::Time::DeltaTime(), engine::Vec3{0}, engine::Vec3{0});
    return drowning;
}

// The effect also plays when he flies above water, not just in it. It follows him sideways but
// stays at the surface height, and is started only if it is not already running.
void Player::Splash() {
    auto* splash = WaterEffect.TryGet();
    auto* sensor = Sensor();
    if (!splash || !sensor) return;
    if (!IsInWater && !(IsFlying() && sensor->AboveWater())) {
        StopSplash();
        return;
    }
    const engine::Vec3 p = Owner().Position();
    splash->Owner().SetPosition({p.x, sensor->CurrWaterSurfaceHeight(), p.z});
    if (!splash->IsPlaying()) splash->Play();
}

void Player::StopSplash() {
    if (auto* splash = WaterEffect.TryGet(); splash && splash->IsPlaying()) splash->Stop();
}

// ---------------------------------------------------------------- landings

void Player::OnFallImpact(const engine::Vec3& velocity) {
    const float v = std::fabs(velocity.y);
    if (v > FallVelocityTreshhold && !IsInWater) {
        const float mass = rigidbody ? rigidbody->Mass() : 1.0f;
        // Damage grows with the square of the speed beyond the threshold, so it starts from
        // nothing there: 2 m/s over counts 4, while 4 m/s over counts 16, before mass and divisor
        // are applied.
        const float excess = v - FallVelocityTreshhold;
        OnHit(DamageType::Collision, nullptr, excess * excess * mass / FallDamageDivisor, Owner().Position(),
              Owner().Up());
        // A landing that killed leaves the body to the death, not to a get-up.
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    }
    // Outside the damage test, so soft landings and falls into water reach the camera too, with
    // their own speed.
    if (engine::Time::LevelTime() > kFallEffectDelay) CameraRequests::FallEffect(v);
}

// Replaces the ordinary landing and deals him no fall damage. Hard enough impacts outside water
// give a camera effect and a blast; weaker ones do nothing.
void Player::OnFallImpactSuperhero(const engine::Vec3& velocity) {
    if (engine::Time::LevelTime() <= kSuperLandingDelay) return;
    const float s = glm::length(velocity * TriggerSpeedMults);
    if (s < TriggerSpeed || IsInWater) return;
    CameraRequests::FallEffect(s);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion) return;
    auto* sensor = Sensor();
    const engine::Vec3 p = Owner().Position();
    // The blast is placed on the sensed ground, since his own origin may not be level with it at
    // impact; without a sensor his own height has to do.
    const float ground = sensor ? sensor->CurrGroundSurfaceHeight() : p.y;
    engine::SceneObject& blast = engine::Instantiate(
        LandingExplosionPrefab, engine::Vec3{p.x + LandingExplosionOffset.x, ground + LandingExplosionOffset.y,
                                             p.z + LandingExplosionOffset.z});
    // A blast goes off only once it knows its owner: the hero's own, which leaves him standing.
    if (auto* explosion = blast.Get<Explosion>()) explosion->Init(this, {&Owner()});
    LandingExplosionEvent.Raise();
}

// ---------------------------------------------------------------- collisions

void Player::OnContactBegin(const engine::Contact& contact) {
    // A contact without an object gets -1, so it is not taken for a small dynamic object and goes
    // on to the later tests.
    const int layer = contact.object ? contact.object->Layer() : -1;
    if (layer == GameLayers::SmallDynamic || IsSwiming) return;
    auto* controller = animController.TryGet();
    // With superhero landings, only contacts with big dynamic objects go on to the base handling.
    if (controller && controller->UseSuperheroLandings && layer != GameLayers::BigDynamic) return;
    Human::OnContactBegin(contact);
}

void Player::OnCollisionSpecific(const engine::Contact&) {
    auto* controller = animController.TryGet();
    // The controller decides by its current state whether a collision may knock him over; a robot
    // is never knocked over here.
    if (IsTransformer || !controller || !controller->NeedCollisionCheckInCurrentState()) return;
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Player::VelocityCheck() {
    auto* controller = animController.TryGet();
    if (controller && controller->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

// Flight ends with the knock-down unless the controller asks to keep it. Letting go of a vehicle
// must come before the base call, which builds the ragdoll, and is done only for a body that can
// get up again.
engine::SceneObject* Player::ReplaceOnRagdollFull(bool canWakeUp, bool isDrowning) {
    CameraRequests::SprintShake(false);
    auto* controller = animController.TryGet();
    if (!controller || !controller->keepFlyingAfterRagdoll) ResetMoveState();
    // Knocked over while still a child of the car he is getting out of (or into), he falls in the world: the
    // ragdoll takes his parent, and wherever the car went next it carried the ragdoll and him along.
    if (auto* parent = Owner().Parent(); canWakeUp && parent && parent->GetInParent<Vehicle::DrivableVehicle>(true))
        Owner().SetParent(nullptr, true);
    return Human::ReplaceOnRagdollFull(canWakeUp, isDrowning);
}

void Player::OnBecameRagdoll(bool canWakeUp) {
    // The camera follows the ragdoll's hips while the body lies; OnGotUp hands it back to the
    // player.
    if (auto* hips = GetRagdollHips()) CameraRequests::SetCameraTarget(*hips);
    if (!canWakeUp)
        CameraRequests::SetMode(CameraModeType::Dead);
    else
        CameraRequests::SetCameraConfigMode("Ragdoll");
}

// Undoes what the knock-down changed: camera mode, target and set first, then an upright rotation
// before he is enabled and his step runs again. The stored collision normal is cleared last so
// that the old contact does not carry over into his first steps.
void Player::OnGotUp() {
    CameraRequests::ResetCameraMode();
    CameraRequests::SetCameraTarget(Owner());
    CameraRequests::SetCameraConfigMode("Default");
    ResetRotation();
    SetEnabled(true);
    if (auto* c = animController.TryGet()) c->ResetCollisionNormal();
}

}  // namespace Game
