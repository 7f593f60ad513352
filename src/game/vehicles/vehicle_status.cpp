/*
 * Turns damage into visible and final consequences for a vehicle: a hit lowers health, the rounded
 * health ratio picks a smoke grade, and the critical grade starts a fire whose ticks come back
 * through the same hit path. Death runs from OnDie to OnDieAction, which kills the driver, throws
 * the wreck, sets off the blast and clears the body out. Smoke, wreck, blast and interior are
 * pooled copies, so state has to be reset between lives, and a life counter sorts out late
 * answers. The wreck keeps its own record of where its wheels belong.
 */
#include "game/vehicles/vehicle_status.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"
#include "game/combat/explosion.h"
#include "game/combat/factions.h"
#include "game/combat/hit_effects.h"
#include "game/core/pool_manager.h"
#include "game/npc/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/services/helpful_ads.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::Vehicle {
namespace {

using State = VehicleStatus::SmokeState;

/// Health ratio thresholds, examined in order: the first one strictly below the ratio names the state.
constexpr std::array<std::pair<float, State>, 4> SmokeRates{
    {{0.7f, State::None}, {0.5f, State::Low}, {0.2f, State::Medium}, {0.0f, State::Critical}}};

// Null when there is no pool manager, so callers check the result before using it.
GlobalComponent::PoolManager* Pool() { return GlobalComponent::PoolManager::TryInstance(); }

VehicleController* ControllerUnder(engine::SceneObject* root) {
    return root ? root->GetInChildren<VehicleController>(true) : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ life cycle

void VehicleStatus::OnEnable() {
    // The lookup is kept, so later enables reuse the same vehicle and root object.
    if (!rootDrivableVehicle) {
        rootDrivableVehicle = Owner().GetInParent<DrivableVehicle>(true);
        if (rootDrivableVehicle) rootObject = rootDrivableVehicle->Owner();
    }
    auto* pool = Pool();
    if (!pool || !rootObject) return;
    // Cleans up on the way into the pool: StopAllRoutines ends a running Burn, and the health
    // setup comes before UpdateSmokeState, which reads it.
    pool->AddBeforeReturnEvent(rootObject.TryGet(), *this, [this](engine::SceneObject&) {
        Dead = false;
        burned = false;
        StopAllRoutines();
        Health.Setup();
        EntityManager::Instance().Register(*this);
        UpdateSmokeState();
    });
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    // A heal offer still open from the previous life carries the old number and will be ignored,
    // so its waiting flag has to be cleared here as well.
    ++m_life;
    m_awaitingHeal = false;
    if (setUpHealth) {
        Health.Current = Health.Max;
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider) MainCollider = Owner().Get<engine::Collider>();
}

// ------------------------------------------------------------------ damage

bool VehicleStatus::PlayerSitsHere() const {
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    return manager && manager->inVehicle && rootDrivableVehicle &&
           manager->LastDrivableVehicle.TryGet() == rootDrivableVehicle.TryGet();
}

void VehicleStatus::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                          const engine::Vec3& hitVector, float defenceReduction) {
    // Read before the base handles the hit: a fatal one can end in EjectPlayer, after which the
    // seat no longer tells who was in it.
    const bool playerInside = PlayerSitsHere();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (!playerInside) {
        UpdateSmokeState();
        if (currentSmokeState == SmokeState::Critical) IgniteCar();
        if (dynamic_cast<Player*>(owner.TryGet())) WorsenRelations();
        return;
    }
    // The player's robot keeps its looks while it drives as a car.
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    // Returning here skips both the smoke and the ignition that depends on it.
    if (manager->Player && manager->Player->IsTransformer) return;
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
}

void VehicleStatus::SpecifficEffect(const engine::Vec3& hitPos) {
    if (auto* sparks = SparksHitEffect::Instance.TryGet()) sparks->Emit(hitPos);
}

void VehicleStatus::WorsenRelations() {
    // An empty vehicle has nobody to offend, so hitting it changes no relations here.
    HitEntity* driver = GetVehicleDriver();
    if (!driver) return;
    if (auto* factions = FactionsManager::TryInstance()) factions->PlayerAttackHuman(*driver);
}

HitEntity* VehicleStatus::GetVehicleDriver() {
    return rootDrivableVehicle ? rootDrivableVehicle->CurrentDriver.TryGet() : nullptr;
}

// ------------------------------------------------------------------ smoke and fire

float VehicleStatus::HealthProcent() const {
    if (Health.Max <= 0) return 0;
    const double ratio = static_cast<double>(Health.Current) / Health.Max;
    // nearbyint rounds half to even under the default rounding mode.
    return static_cast<float>(std::nearbyint(ratio * 10) / 10);
}

VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float currentHpProcent) const {
    for (const auto& [threshold, state] : SmokeRates)
        if (threshold < currentHpProcent) return state;
    return currentSmokeState;
}

engine::Template VehicleStatus::GetCurrentSmoke(SmokeState newSmokeState) const {
    for (const Smoke& row : CarSmokes)
        if (row.SmokeState == newSmokeState) return row.SmokeParticle;
    // A grade without a row yields an empty template, which UpdateSmokeState takes as no smoke to
    // show.
    return {};
}

// Stops the particle systems and drops the references to them before their copy goes back, since
// the pool may hand that copy to another vehicle.
void VehicleStatus::ReturnSmoke() {
    for (auto& system : currentSmokeParticleSystems)
        if (system) system->Stop();
    currentSmokeParticleSystems.clear();
    if (currentSmoke)
        if (auto* pool = Pool()) pool->ReturnToPool(currentSmoke.TryGet());
    currentSmoke = nullptr;
}

void VehicleStatus::UpdateSmokeState() {
    // Without a smoke point the grade never leaves None, so OnHit never ignites such a vehicle.
    if (!SmokePoint) return;
    const SmokeState next = CalculateSmokeState(HealthProcent());
    // An unchanged grade keeps its running smoke instead of restarting it on every hit.
    if (next == currentSmokeState) return;
    // Set before the template is looked up, so a Critical grade with no smoke of its own still
    // starts the fire.
    currentSmokeState = next;
    ReturnSmoke();
    const engine::Template smoke = GetCurrentSmoke(next);
    auto* pool = Pool();
    if (!smoke || !pool) return;
    engine::SceneObject& copy = pool->GetFromPool(smoke);
    copy.SetParent(SmokePoint.TryGet(), false);
    copy.SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    currentSmoke = copy;
    for (auto* system : copy.GetAllInChildren<engine::ParticleSystem>()) {
        currentSmokeParticleSystems.emplace_back(system);
        system->Play();
    }
}

void VehicleStatus::IgniteCar() {
    if (!Owner().ActiveInHierarchy() || burned) return;
    // Raised before the routine starts, because each fire tick passes through OnHit and may call
    // this method again; the flag keeps a single Burn running.
    burned = true;
    // Parked and NPC-driven vehicles have no controller; the fire burns all the same.
    if (auto* controller = ControllerUnder(rootObject.TryGet())) controller->DisableEngine();
    StartRoutine(Burn());
}

// Has no end of its own: death, Repair or the return to the pool stops it through StopAllRoutines.
// The first tick comes before any wait, and a null owner means the fire itself credits nobody.
engine::Routine VehicleStatus::Burn() {
    for (;;) {
        OnHit(DamageType::Instant, nullptr, FireDamage, Owner().Position(), Owner().Up());
        co_await engine::Seconds(FirePeriod);
    }
}

// Any amount puts the fire out, however small. If the grade is still Critical afterwards, the next
// hit that reaches the smoke check lights it again.
void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    if (!burned) return;
    if (auto* controller = ControllerUnder(rootObject.TryGet())) controller->EnableEngine();
    StopAllRoutines();
    burned = false;
}

// ------------------------------------------------------------------ death

void VehicleStatus::OnDie() {
    if (m_awaitingHeal) return;  // one question at a time; the answer decides
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    const bool robotInside = PlayerSitsHere() && manager->Player && manager->Player->IsTransformer;
    // Everyone but the seated robot dies at once, and so does the robot when no ads manager exists
    // to ask.
    if (!robotInside || !GlobalComponent::HelpfulAds::HelpfullAdsManager::TryInstance()) {
        OnDieAction(false);
        return;
    }
    // The robot may be saved by a video: its death waits for the answer.
    m_awaitingHeal = true;
    engine::Ref<VehicleStatus> self = *this;
    // With life 3 stored here, a body handed out again is on life 4 when the answer comes, and the
    // mismatch drops it. The reference covers a body destroyed in the meantime.
    const int life = m_life;
    GlobalComponent::HelpfulAds::HelpfullAdsManager::Offer(GlobalComponent::HelpfulAds::HelpfullAdsType::Heal,
                                                           [self, life](bool healed) {
                                                               auto* status = self.TryGet();
                                                               if (!status || status->m_life != life)
                                                                   return;  // gone back to its pool meanwhile
                                                               status->m_awaitingHeal = false;
                                                               status->OnDieAction(healed);
                                                           });
}

void VehicleStatus::OnDieAction(bool notDie) {
    // A granted heal ends here, and a vehicle already dead does not throw a second wreck.
    if (notDie || Dead) return;
    StopAllRoutines();
    if (HitEntity* driver = GetVehicleDriver(); driver && driver != this) {
        // The driver inherits the vehicle's last attacker, so his death is credited to whoever
        // destroyed it.
        driver->LastHitOwner = LastHitOwner;
        if (dynamic_cast<Player*>(LastHitOwner.TryGet()))
            if (auto* factions = FactionsManager::TryInstance()) factions->CommitedACrime();
        // A player driver dies in the car: his own code takes him out of it.
        driver->Die(LastHitOwner);
    }
    HitEntity::OnDie();
    // Without a wreck, a blast or a root object, death stops at the base handling and the body is
    // not cleared away here.
    if (!DestroyReplace || !Explosion || !rootObject) return;
    // The wreck comes first because Detonate passes it to the explosion; both need the body's
    // position, so the body is given up last.
    ThrowWreck();
    Detonate();
    DeInitOnExplosion();
}

void VehicleStatus::ThrowWreck() {
    auto* pool = Pool();
    if (!pool) return;
    const engine::SceneObject& root = *rootObject;
    engine::SceneObject& wreck = pool->GetFromPool(DestroyReplace, root.Position() + DestroyOffset, root.Rotation());
    if (auto* body = wreck.Get<engine::Rigidbody>()) {
        auto& random = engine::Random::Shared();
        body->AddForce(engine::Axis::Up * DeadVelocity);
        body->AddForce(LastHitVector * LastDamage);
        body->AddTorque({random.Range(-DeadVelocity, DeadVelocity), random.Range(-DeadVelocity, DeadVelocity),
                         random.Range(-DeadVelocity, DeadVelocity)});
    }
    destroyedObject = wreck;
    // A wreck with loose wheels must collect them before it is pooled, so it handles its own
    // delayed return; a plain one is left to the pool's timer.
    if (auto* wheels = wreck.Get<DestroyedCar>()) {
        wheels->Init();
        wheels->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool->ReturnToPoolWithDelay(&wreck, ReplacementDestroyTime);
    }
}

void VehicleStatus::Detonate() {
    auto* pool = Pool();
    if (!pool) return;
    engine::SceneObject& blast = pool->GetFromPool(Explosion, rootObject->Position(), engine::kIdentity);
    if (auto* explosion = blast.Get<Game::Explosion>())
        explosion->Init(LastHitOwner, {destroyedObject.TryGet(), &Owner()});
}

// Whoever is still under the body when it goes back to its pool is thrown out dead: he must not ride a pooled
// object. He goes before the controller does, as his hips hang in the seat it holds.
void VehicleStatus::EjectPlayer() {
    if (!rootObject) return;
    Player* player = rootObject->GetInChildren<Player>(true);
    if (!player) return;
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    // Still seated (no death took him out: the shield): he leaves as from any vehicle, body and controls restored.
    if (manager && PlayerSitsHere()) manager->InstantExitVehicle();
    if (manager) manager->ResetCharacterHipsParent();
    if (player->rootModel) player->rootModel->SetActive(true);  // a tank or mech hides him while he drives
    engine::SceneObject& body = player->Owner();
    const engine::Vec3 left = -rootObject->Right();
    // Detached with its world pose kept, then placed one unit to the vehicle's left, before Die
    // and the ragdoll push.
    body.SetParent(nullptr, true);
    body.SetPosition(rootObject->Position() + left);
    player->Die(LastHitOwner);
    if (!player->IsTransformer)
        if (auto* ragdoll = player->CurrentRagdoll())
            for (auto* part : ragdoll->GetAllInChildren<engine::Rigidbody>())
                part->AddForce(left * CorpseVelocityPower);
    if (manager) manager->ResetGetInOutButtons();
}

// The order matters: the player leaves first, then the controller goes, then the interior and
// smoke return to their own pools, and only then is the body that carried them given up.
void VehicleStatus::DeInitOnExplosion() {
    DrivableVehicle* vehicle = rootDrivableVehicle.TryGet();
    if (!vehicle) return;
    EjectPlayer();
    vehicle->GetOut();
    vehicle->DeInit();
    auto* pool = Pool();
    if (pool)
        if (auto* interior = rootObject->GetInChildren<CarSpecific>(true)) pool->ReturnToPool(*interior);
    ReturnSmoke();
    // Reset together with the smoke: UpdateSmokeState does nothing for an unchanged grade, so a
    // stale one would leave the next smoke unshown.
    currentSmokeState = SmokeState::None;
    vehicle->DestroyVehicle();
}

// ------------------------------------------------------------------ camera

// The camera asks each collider's own object, so every collider of the vehicle gets the marker.
void VehicleStatus::SetCameraIgnoreCollision() {
    // A second call adds nothing. Only markers created here are recorded, so those an object
    // already had survive the removal.
    if (m_cameraIgnores) return;
    for (auto* collider : Owner().Root().GetAllInChildren<engine::Collider>(true))
        if (!collider->Owner().Has<Character::IgnoreCollision>())
            m_markers.emplace_back(collider->Owner().Add<Character::IgnoreCollision>());
    for (auto& collider : AdditionalColliders)
        if (collider && !collider->Owner().Has<Character::IgnoreCollision>())
            m_markers.emplace_back(collider->Owner().Add<Character::IgnoreCollision>());
    m_cameraIgnores = true;
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (auto& marker : m_markers)
        if (marker) engine::Engine::Current().Destroy(*marker);
    m_markers.clear();
    m_cameraIgnores = false;
}

// ------------------------------------------------------------------ the wreck's wheels

void DestroyedCar::Init() {
    // Recorded once, on the first use, while the wheels still sit in place; reused wrecks rely on
    // the same poses. It has to precede the detaching below.
    if (startedTranforms.empty())
        for (const auto* side : {&LeftWheels, &RightWheels})
            for (const auto& wheel : *side)
                if (wheel)
                    startedTranforms.push_back(
                        {wheel->Owner(), wheel->Owner().LocalPosition(), wheel->Owner().LocalRotation()});
    const engine::Vec3 right = Owner().Right();
    // The sign sends left wheels against the wreck's right axis and right wheels along it, so both
    // sides fly outwards.
    for (auto [side, sign] : {std::pair{&LeftWheels, -1.0f}, {&RightWheels, 1.0f}})
        for (const auto& wheel : *side) {
            if (!wheel) continue;
            wheel->Owner().SetParent(nullptr, true);
            wheel->AddForce(right * sign * WheelPushStrength);
        }
}

void DestroyedCar::DeInitWithDelay(float delay) { StartRoutine(ReturnAfter(delay)); }

engine::Routine DestroyedCar::ReturnAfter(float delay) {
    co_await engine::Seconds(delay);
    for (const auto& t : startedTranforms) {
        if (!t.Object) continue;
        // The parent comes first, since the stored pose is local to the wreck. Velocities are
        // zeroed so that the next use does not start with wheels still flying.
        t.Object->SetParent(&Owner(), false);
        t.Object->SetLocalPose(t.LocalPosition, t.LocalRotation);
        if (auto* body = t.Object->Get<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vec3{0});
            body->SetAngularVelocity(engine::Vec3{0});
        }
    }
    if (auto* pool = Pool()) pool->ReturnToPool(&Owner());
}

}  // namespace Game::Vehicle
