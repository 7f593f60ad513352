/*
 * Runs a humanoid body and swaps it for a ragdoll when it is knocked over or dies. Hard contacts
 * and excessive horizontal speed lead to a ragdoll that can get up, while a death goes from OnHit
 * through OnDie to one that cannot. Both meet in ReplaceOnRagdollFull, which poses the ragdoll
 * from the model and switches the body off. The ragdoll stays in currentRagdoll until
 * ClearCurrentRagdoll releases it, and while it is set a death does not make another. PhysicsStep
 * refreshes the water flag and times the speed checks.
 */
#include "game/player/human.h"

#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/npc/entity_manager.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/player/water_sensor.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
constexpr const char* kMetarig = "metarig";
constexpr const char* kHipsPath = "metarig/hips";
constexpr float kBehindDot = 0.2f;
}  // namespace

// ---------------------------------------------------------------- set-up

void Human::OnCreate() {
    HitEntity::OnCreate();
    lastPosition = Owner().Position();
    m_speedCheckLeft = 0;
}

void Human::OnEnable() {
    checkSpeedTimer = CheckSpeedTime;
    // Position and clock restart together, so a move made while the body was off is not read as
    // speed by the next VelocityCheck.
    lastPosition = Owner().Position();
    m_lastSpeedCheckTime = engine::Time::GameTime();
}

engine::Rigidbody* Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Owner().Get<engine::Rigidbody>();
    return mainRigidbody.TryGet();
}

SurfaceSensor* Human::Sensor() const {
    // Null without an animation controller or its sensor, so callers have to test the result.
    auto* controller = animController.TryGet();
    return controller ? controller->surfaceSensor.TryGet() : nullptr;
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (!rootModel) {
        auto* own = Owner().Get<engine::Animator>();
        // The body's own animator is skipped. With several below it, the last one found becomes
        // the model.
        for (auto* a : Owner().GetAllInChildren<engine::Animator>(true))
            if (a != own) rootModel = a->Owner();
    }
    ScriptsInitialization();
    AudioInitialize();
}

void Human::AudioInitialize() {
    if (!AudioSource) AudioSource = Owner().Get<engine::AudioSource>();
    if (!AudioSource) AudioSource = Owner().Add<engine::AudioSource>();
}

void Human::Footsteps() {
    auto* sensor = Sensor();
    auto* source = AudioSource.TryGet();
    auto* controller = animController.TryGet();
    if (!sensor || !source || !controller || footsteps.empty()) return;
    if (!sensor->AboveGround() && !sensor->InWater()) return;
    const float pace = StepPace(controller->GetForwardAmount(), controller->GetStrafeAmount());
    if (pace <= 0) return;
    // The source plays the first clip. While it is still sounding, later steps are laid over it as
    // separate one-shot sounds.
    if (!source->IsPlaying()) {
        const auto& clip = footsteps[footstepIndex % footsteps.size()];
        timeToClipEnd = clip ? clip->Length() : 0.0f;
        source->SetClip(clip);
        source->Play();
        return;
    }
    // Pace shortens the gap between steps: a clip of 0.5 s at pace 2 gives a step every 0.25 s.
    timeToClipEnd -= pace * engine::Time::DeltaTime();
    if (timeToClipEnd > 0) return;
    footstepIndex = (footstepIndex + 1) % footsteps.size();
    if (!SwimSplashes.empty()) SplashIndex = (SplashIndex + 1) % SwimSplashes.size();
    timeToClipEnd = source->Clip() ? source->Clip()->Length() : 0.0f;
    const auto& next = IsInWater && !SwimSplashes.empty() ? SwimSplashes[SplashIndex] : footsteps[footstepIndex];
    if (next) engine::AudioSource::PlayClipAtPoint(next, Owner().Position(), source->Volume);
}

void Human::ScriptsInitialization() { animController = Owner().Get<AnimationController>(); }

void Human::Init() {
    Health.Setup();
    Dead = false;
    DiedEvent.Clear();
    // Named explicitly to reach the base version: the override would also look up the model,
    // controller and audio source. False because health was already refilled above.
    HitEntity::Initialization(false);
}

// ---------------------------------------------------------------- bones

engine::SceneObject* Human::GetHipsTransform(engine::SceneObject& model) { return model.Find(kHipsPath); }

engine::SceneObject* Human::GetHips() {
    if (!hips && rootModel) hips = rootModel->Find(kHipsPath);
    return hips.TryGet();
}

engine::SceneObject* Human::GetMetarig() {
    if (!metarig && rootModel) metarig = rootModel->Find(kMetarig);
    return metarig.TryGet();
}

engine::SceneObject* Human::GetRagdollHips() const {
    auto* ragdoll = currentRagdoll.TryGet();
    return ragdoll ? ragdoll->Find(kHipsPath) : nullptr;
}

void Human::CopyTransformRecurse(engine::SceneObject& model, engine::SceneObject& ragdoll) {
    // Parents are posed before their children, so moving a parent cannot drag along a bone that is
    // already placed.
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(LayerNumber);
    if (auto* body = ragdoll.Get<engine::Rigidbody>()) body->SetVelocity(velocityDamage);
    // The ragdoll's tree leads the walk. A part with no namesake under the matching model bone
    // keeps its own pose, and so does everything below it.
    for (auto* child : ragdoll.Children()) {
        for (auto* source : model.Children()) {
            if (source->Name() == child->Name()) {
                CopyTransformRecurse(*source, *child);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- ragdoll

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer) {
        // A robot gets up only as a robot; in car form it cannot be knocked over.
        if (canWakeUp) return;
    }
    ReplaceOnRagdollFull(canWakeUp, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, const engine::Vec3& forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    auto* ragdoll = ReplaceOnRagdollFull(canWakeUp, isDrowning);
    if (!ragdoll) return;
    auto* hipsObject = ragdoll->FindDeep("hips");
    if (!hipsObject) hipsObject = ragdoll->Find(kHipsPath);
    // The push comes on top of the velocity the bones received during the copy.
    if (auto* body = hipsObject ? hipsObject->Get<engine::Rigidbody>() : nullptr)
        body->AddForce(forceVector, engine::ForceMode::Impulse);
}

engine::SceneObject* Human::ReplaceOnRagdollFull(bool canWakeUp, bool isDrowning) {
    // Only the death of a body that is no transformer asks for a ragdoll suited to the last damage
    // type.
    if (!canWakeUp && !IsTransformer) {
        if (auto* die = PlayerDieManager::Instance()) m_specificRagdoll = die->GetSpecificRagdoll(LastDamageType);
    }
    engine::SceneObject* ragdoll = currentRagdoll.TryGet();
    // A ragdoll already in use is kept. Otherwise the specific template goes before the shared
    // player ragdoll, and with neither the body stays as it is.
    if (!ragdoll) {
        if (m_specificRagdoll) {
            ragdoll = &engine::Instantiate(m_specificRagdoll, Owner().Position(), Owner().Rotation());
            // Remembers that this one was instantiated here, so ClearCurrentRagdoll destroys it
            // instead of just switching it off.
            m_specificFromPool = true;
        } else if (auto* manager = PlayerManager::Instance.TryGet(); manager && manager->PlayerRagdoll()) {
            ragdoll = manager->PlayerRagdoll();
        }
    }
    if (!ragdoll) return nullptr;
    currentRagdoll = ragdoll;
    ragdoll->SetPose(Owner().Position(), Owner().Rotation());

    // Damage counts up to 35, and the cap is written back to LastDamage. With a hit vector of
    // length 1, 20 damage throws the bones at 4 m/s and anything from 35 up at 7.
    const float damage = std::min(LastDamage, VelocityTreshold);
    LastDamage = damage;
    velocityDamage = LastHitVector * damage / VelocityReduction;

    // Kept off while the bones are moved, so it starts from the finished pose.
    ragdoll->SetActive(false);
    if (auto* model = rootModel.TryGet()) CopyTransformRecurse(*model, *ragdoll);
    ragdoll->SetActive(true);
    // Placed beside the body and not under it: the body is switched off next and would take a
    // child with it.
    ragdoll->SetParent(Owner().Parent());

    Owner().SetActive(false);
    if (auto* body = mainRigidbody.TryGet()) body->SetVelocity(engine::Vec3{0});
    if (auto* controller = animController.TryGet()) controller->Reset();

    if (isDrowning) {
        auto* sensor = Sensor();
        if (auto* ragdollHips = ragdoll->Find(kHipsPath); ragdollHips && sensor)
            ragdoll->Add<RagdollDrowning>().Init(*ragdollHips, sensor->CurrWaterSurfaceHeight());
    }

    if (auto* player = dynamic_cast<Player*>(this)) player->OnBecameRagdoll(canWakeUp);

    // The hero's ragdoll is the same object at every fall: only a death leaves it marked as a corpse.
    if (canWakeUp)
        Game::RagdollWakeUper::ClearRagdollMark(ragdoll->Find(kHipsPath));
    else if (auto* hips = ragdoll->Find(kHipsPath))
        Game::RagdollWakeUper::SetupRagdollMark(*hips);
    if (!canWakeUp) {
        if (DestroyTime > 0) DestroyRagdollTime = engine::Time::GameTime() + DestroyTime;
        OnRagdoll.Raise(nullptr);
        return ragdoll;
    }
    engine::Ref<Game::RagdollWakeUper> wakeUper;
    if (RagdollWakeUper) {
        // A wake-up component left from an earlier fall is reused, so repeated falls of the same
        // ragdoll do not pile up copies.
        wakeUper = ragdoll->GetInChildren<Game::RagdollWakeUper>(true);
        if (!wakeUper) {
            auto* ragdollHips = ragdoll->Find(kHipsPath);
            auto& made = engine::Instantiate(RagdollWakeUper, ragdollHips ? ragdollHips : ragdoll);
            made.SetLocalPosition(engine::Vec3{0});
            wakeUper = made.Get<Game::RagdollWakeUper>();
        }
        // The component receives the body's current health, defence and side, since the body
        // itself is now inactive.
        if (auto* w = wakeUper.TryGet()) w->Init(Owner(), Health.Max, Health.Current, Defence, Faction);
    }
    OnRagdoll.Raise(wakeUper);
    return ragdoll;
}

void Human::ClearCurrentRagdoll() {
    auto* ragdoll = currentRagdoll.TryGet();
    if (!ragdoll) return;
    // Removed first because a shared ragdoll survives this call and would carry its drowning into
    // the next fall.
    if (auto* drowning = ragdoll->Get<RagdollDrowning>()) engine::Engine::Current().Destroy(*drowning);
    if (m_specificFromPool) {
        engine::Engine::Current().Destroy(*ragdoll);
        m_specificRagdoll = {};
        m_specificFromPool = false;
    } else {
        ragdoll->SetActive(false);
    }
    currentRagdoll = nullptr;
}

// ---------------------------------------------------------------- knock-downs

float Human::CollisionImpact(const engine::Contact& contact) const {
    if (contact.points.empty()) return 0;
    // The sign depends on which way the normal points, so the caller compares the size.
    float impact = glm::dot(contact.relativeVelocity, contact.points[0].normal);
    const auto* other = contact.collider.TryGet();
    if (other && other->Owner().Layer() == GameLayers::BigDynamic && !dynamic_cast<const Player*>(this))
        impact *= OnBigDynamicCollisionForceCounter;
    // True when the relative velocity lies within about 78 degrees of where he faces. The factors
    // multiply: an impact of 4 from a BigDynamic object that also passes this test becomes 4 * 3 *
    // 2 = 24 for anyone but the player.
    if (glm::dot(Owner().Forward(), engine::Normalized(contact.relativeVelocity)) > kBehindDot)
        impact *= OnBackCollisionRelativeForceCouter;
    return impact;
}

void Human::OnContactBegin(const engine::Contact& contact) {
    if (!RagdollWakeUper || IsInWater || contact.points.empty()) return;
    const float impact = CollisionImpact(contact);
    // An impact of exactly the threshold still counts.
    if (std::fabs(impact) < OnCollisionKnockingTreshold) return;
    // A hit deals its size, whichever way the normal points: a negative impact must never heal.
    OnHit(DamageType::Collision, CollisionDriver(contact), std::fabs(impact), contact.points[0].point,
          engine::Normalized(contact.points[0].normal), 0);
    OnCollisionSpecific(contact);
}

HitEntity* Human::CollisionDriver(const engine::Contact& contact) {
    // The status sits on the collider's object or, for a car of several colliders, on its body's.
    Vehicle::VehicleStatus* vehicle = nullptr;
    if (auto* c = contact.collider.TryGet()) vehicle = c->Owner().Get<Vehicle::VehicleStatus>();
    if (auto* o = contact.object.TryGet(); !vehicle && o) vehicle = o->Get<Vehicle::VehicleStatus>();
    return vehicle ? vehicle->GetVehicleDriver() : nullptr;
}

void Human::OnCollisionSpecific(const engine::Contact&) {
    // Damage has been dealt by now. If it killed him, the death has already dealt with the
    // ragdoll. The immunity spares him the fall, not the damage.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck() {
    const double now = engine::Time::GameTime();
    const float seconds = static_cast<float>(now - m_lastSpeedCheckTime);
    m_lastSpeedCheckTime = now;
    const engine::Vec3 position = Owner().Position();
    const float distance = glm::length(engine::Flat(position - lastPosition));
    // Updated during the grace period too, so the first real check measures just the stretch since
    // the check before it.
    lastPosition = position;
    // With checks a second apart, a grace of 2 s drops to 1, then to 0, and the third check is the
    // first to judge speed.
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= seconds;
        return;
    }
    // 23 m along the ground in one second knocks him over. Height is left out, so a straight fall
    // does not.
    if (seconds > 0 && distance / seconds > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::AdvanceSpeedCheck() {
    m_speedCheckLeft -= engine::Time::FixedDeltaTime();
    if (m_speedCheckLeft > 0) return;
    // Added and not assigned, so the overshoot carries over: 0.01 s late makes the next wait 0.99
    // s.
    m_speedCheckLeft += SpeedCheckPeriod;
    VelocityCheck();
}

// ---------------------------------------------------------------- steps

void Human::PhysicsStep() {
    AdvanceSpeedCheck();
    if (auto* sensor = Sensor()) IsInWater = sensor->InWater();
    // Zero means no removal is scheduled, hence the reset once the ragdoll is cleared.
    if (DestroyRagdollTime != 0 && engine::Time::GameTime() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

float Human::StepPace(float forwardAmount, float strafeAmount) {
    float m = 2 * std::max(std::fabs(forwardAmount), std::fabs(strafeAmount));
    // Slow movement is quartered and may fall silent: an amount of 0.5 gives pace 1, 0.25 gives
    // 0.5 and then 0.125, and 0.1 gives 0.05, which returns 0.
    if (m <= 0.6f) m *= 0.25f;
    return m <= 0.1f ? 0.0f : m;
}

void Human::Swim() {
    auto* sensor = Sensor();
    if (!sensor) return;
    engine::Vec3 p = Owner().Position();
    const float target = sensor->CurrWaterSurfaceHeight() + SwimOffset;
    // Closes a share of the gap each call, a tenth at 0.02 s with the default 5. The clamp keeps a
    // frame longer than 0.2 s from overshooting the target.
    p.y = engine::LerpUnclamped(p.y, target, engine::Clamp01(SwimLerpMult * engine::Time::DeltaTime()));
    Owner().SetPosition(p);
    // A swimmer's hands are for the strokes: whatever he holds goes back for the fists.
    if (auto* weapons = Owner().Get<WeaponController>()) {
        const Weapon* held = weapons->CurrentWeapon();
        if (!held || held->WeaponNameInList != WeaponNameList::Fists) weapons->ActivateFists();
    }
}

AttackState& Human::UpdateAttackState(bool attack) {
    // One object is refilled on each call, so it is emptied first. Without a weapon controller the
    // caller gets the cleared state.
    attackState.Clear();
    if (auto* weapons = Owner().Get<WeaponController>()) weapons->FillAttackState(attackState, attack);
    return attackState;
}

// ---------------------------------------------------------------- damage

void Human::Drowning(float, float drowningDamageMult) {
    if (Dead) return;
    // Scaled by frame time: 10 per second with a multiplier of 2 costs 0.4 in a 0.02 s frame. With
    // no owner, it raises no alarm.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * engine::Time::DeltaTime(), engine::Vec3{0},
          engine::Vec3{0}, 0);
}

void Human::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                  const engine::Vec3& hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Whoever hurt him is heard by the people around.
    if (owner) EntityManager::Instance().OverallAlarm(owner, this, Owner().Position(), AlarmShoutRange);
}

void Human::OnDie() {
    // The base marks him dead and tells the listeners first. The pickup drops before the ragdoll
    // step, which can switch this object off.
    HitEntity::OnDie();
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A man who dies while already lying as a ragdoll keeps that one.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
}

}  // namespace Game
