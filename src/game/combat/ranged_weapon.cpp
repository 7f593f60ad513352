/*
 * Runs a gun from being taken in hand to the damage of each pellet. The Attack overloads go
 * through PrepareAttack, which asks GetRangedAttackState for leave and pays for the shot, and each
 * cast then ends in HandleShotResult. An empty gun refuses and starts its reload from that same
 * question. Rounds sit in the magazine and in a reserve, which is the player's ammo container
 * where there is one and the gun's own count otherwise; for a player's energy gun, stamina takes
 * the place of the magazine. Init fills the gun and DeInit hands unspent rounds back.
 */
#include "game/combat/ranged_weapon.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ammo_manager.h"
#include "game/combat/factions.h"
#include "game/combat/hit_effects.h"
#include "game/combat/target_manager.h"
#include "game/combat/weapon_manager.h"
#include "game/npc/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/services/helpful_ads.h"

namespace Game {

namespace {
constexpr float kMinDirection = 1e-5f;
}

void RangedWeapon::StartUp() {
    if (m_startedUp) return;
    Archetype = WeaponArchetype::Ranged;
    Weapon::StartUp();
    // The spread as a radius at distance 1: 5 degrees give about 0.087, or 0.87 m at 10 m. It is
    // added to the shot direction, so it fits a direction of length 1.
    maxScatterRadius = std::tan(glm::radians(ScatterAngle));
    if (!Muzzle) Muzzle = Owner().Find(MuzzleName);
    if (!Muzzle) engine::Log::Error("Can't find Muzzle");
    // Falls back to the gun's own object, so that a big gun has something to show when its reload
    // starts.
    if (WeaponObjects.empty()) WeaponObjects.emplace_back(&Owner());
}

void RangedWeapon::LookUpCharacterLayer() {
    // A negative number means not found yet, so the search is repeated at each call until it
    // succeeds; the mask is set only from a found layer.
    if (charactetLayerNumber >= 0) return;
    charactetLayerNumber = engine::Layers::Index("Character");
    if (charactetLayerNumber >= 0) characterLayerMask = engine::LayerMask::Of(charactetLayerNumber);
}

void RangedWeapon::Init() {
    StartUp();
    Weapon::Init();
    LookUpCharacterLayer();
    // Null for any other owner. Energy costs, the camera's aim and the shoot alarm all depend on
    // this pointer.
    player = dynamic_cast<Player*>(WeaponOwner().TryGet());
    if (player) {
        auto* ammo = AmmoManager::Instance();
        AmmoContainer = ammo ? ammo->GetContainer(AmmoType) : nullptr;
    }
    // An empty gun is filled at once, without the reload delay: with a capacity of 30 and 100 in
    // reserve it starts at 30 and 70.
    if (AmmoInCartridgeCount() <= 0) RechargeFinish();
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent.clear();
    RechargeStartedEvent.clear();
    // Stopped before the rounds are handed back, since a reload ending later would take them out
    // of the reserve again.
    if (m_recharge) StopRoutine(m_recharge);
    m_recharge = {};
    IsRecharging = false;
    Discharge();
}

void RangedWeapon::OnDisable() {
    Weapon::OnDisable();
    // Its routine stopped with the object; left set, the flag would hold the gun in Recharge for good.
    m_recharge = {};
    IsRecharging = false;
}

void RangedWeapon::Discharge() {
    if (IsFiniteAmmo) {
        // 12 rounds in the magazine and 40 in reserve become 52. Init draws from that again, so
        // putting a gun away neither loses nor doubles rounds.
        SetReserve(Reserve() + ammoInCartridgeCount);
        if (OwnedByDefaultPlayer() && EnergyCost <= 0)
            if (auto* c = AmmoContainer.TryGet()) c->SaveAmmo();
    }
    ammoInCartridgeCount = 0;
}

bool RangedWeapon::OwnedByDefaultPlayer() const {
    auto* manager = PlayerManager::Instance.TryGet();
    return manager && player && manager->DefaulPlayer() == player;
}

// Reserve and SetReserve choose the same place, container first, so guns given the same container
// draw on the same rounds.
int RangedWeapon::Reserve() const {
    if (const auto* c = AmmoContainer.TryGet()) return c->AmmoCount();
    return AmmoOutOfCartridgeCount;
}

void RangedWeapon::SetReserve(int count) {
    if (auto* c = AmmoContainer.TryGet())
        c->SetAmmoCount(count);
    else
        AmmoOutOfCartridgeCount = count;
}

int RangedWeapon::AmmoInCartridgeCount() const {
    // Whole shots the stamina still pays for: 45 at a cost of 10 makes 4, the rest being cut off.
    // Without a player the magazine counts even if the gun has an energy cost.
    if (player && EnergyCost > 0) return static_cast<int>(player->stats.stamina.Current / EnergyCost);
    return ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    if (!IsFiniteAmmo) return std::to_string(ammoInCartridgeCount);
    return std::to_string(ammoInCartridgeCount) + " / " + std::to_string(Reserve());
}

// The sign picks the meaning: zero or less is a shot, more is a pickup that goes to the reserve
// and not into the magazine. An energy shot costs EnergyCost once, whatever the amount.
void RangedWeapon::ChangeAmmo(int amount) {
    if (amount <= 0) {
        if (player && EnergyCost != 0)
            player->stats.stamina.Change(-EnergyCost);
        else
            ammoInCartridgeCount += amount;
    } else {
        SetReserve(Reserve() + amount);
    }
    Raise(AmmoChangedEvent, *this);
}

// Empty handlers are skipped. A handler must not add to or clear the list it is called from, as
// that would break the loop over it.
void RangedWeapon::Raise(std::vector<AttackEvent>& handlers, Weapon& weapon) {
    for (auto& h : handlers)
        if (h) h(weapon);
}

// Finds a friendly entity that is the first character on the line of fire. The player's line
// follows the camera, anyone else's leaves the muzzle along the owner's forward. The ray meets the
// character layer alone, so scenery in between does not hide a friend.
const HitEntity* RangedWeapon::FriendInSight() const {
    const HitEntity* owner = WeaponOwner().TryGet();
    if (!owner) return nullptr;
    engine::Ray ray;
    if (player) {
        auto* targets = Combat::TargetManager::Instance();
        if (!targets) return nullptr;
        ray = targets->GetCameraScreenPointToRay();
    } else {
        const engine::SceneObject* m = Muzzle.TryGet();
        ray = {m ? m->Position() : Owner().Position(), engine::Normalized(owner->Owner().Forward())};
    }
    engine::RaycastHit hit;
    LookUpCharacterLayer();  // an NPC's gun may be asked before it was ever taken in hand
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, AttackDistance, characterLayerMask,
                                  engine::QueryTriggers::Ignore))
        return nullptr;
    const engine::SceneObject* object = hit.Object();
    // Searched upwards, because the collider that was hit may sit on a child of the entity.
    const HitEntity* entity = object ? object->GetInParent<HitEntity>() : nullptr;
    const bool friendly = entity && entity != owner &&
                          FactionsManager::GetRelations(owner->Faction, entity->Faction) == Relations::Friendly;
    return friendly ? entity : nullptr;
}

// The order matters: a friend in the line outranks everything, and a cooling gun reports Idle
// before its ammo is looked at. Asking is not free of effects, since an empty gun starts its
// reload here.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    if (FriendlyInSight()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    CheckRecharge();
    // A gun with an energy cost reports Idle when spent, even if a reload of its magazine has
    // begun.
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

void RangedWeapon::CheckRecharge() {
    // A reload needs something to load and room for it: with a capacity of 30, 29 rounds and 1 in
    // reserve qualify, a full 30 do not.
    if (!IsRecharging && (Reserve() > 0 || !IsFiniteAmmo) && ammoInCartridgeCount < AmmoCartridgeCapacity)
        RechargeCall();
    // The player's empty gun asks whether a video may refill it, or his energy when it shoots energy.
    if (player && player->CheckIsPlayerWeapon(*this) && IsFiniteAmmo && Reserve() <= 0 && ammoInCartridgeCount <= 0) {
        using HelpfulAds = GlobalComponent::HelpfulAds::HelpfullAdsManager;
        using Kind = GlobalComponent::HelpfulAds::HelpfullAdsType;
        HelpfulAds::Offer(EnergyCost > 0 ? Kind::Stamina : Kind::Ammo);
    }
}

void RangedWeapon::RechargeCall() {
    // No routine is started on a disabled gun. IsRecharging stays false, so a later check can try
    // again.
    if (!IsActiveAndEnabled()) return;
    m_recharge = StartRoutine(RechargeRoutine());
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = engine::Time::GameTime();
    Raise(RechargeStartedEvent, *this);
    if (BigGun)
        for (auto& o : WeaponObjects)
            if (o) o->SetActive(true);
}

engine::Routine RangedWeapon::RechargeRoutine() {
    // Has to run before the first wait: GetRangedAttackState reads IsRecharging right after it has
    // started this routine.
    RechargeStart();
    co_await engine::Seconds(RechargeDelay);
    RechargeFinish();
}

// Also called straight from Init, so it must not count on a RechargeStart before it.
void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        const int reserve = Reserve();
        // Takes what fits or what is left, whichever is less: 12 of 30 loaded with 5 in reserve
        // takes 5 and ends at 17 and 0. A negative reserve gives nothing and is left unchanged.
        const int take = reserve < 0 ? 0 : std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, reserve);
        ammoInCartridgeCount += take;
        SetReserve(reserve - take);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    Raise(AmmoChangedEvent, *this);
    Raise(RechargeSuccessfullEvent, *this);
    // Vehicle guns have no container: nothing of theirs is kept.
    if (OwnedByDefaultPlayer() && EnergyCost <= 0)
        if (auto* c = AmmoContainer.TryGet()) c->SaveAmmo();
}

// The share of the reload done: 1.5 s into a delay of 2 s is 0.75. It is not clamped and grows
// past 1 once the delay is over, so it has meaning only while IsRecharging is set.
float RangedWeapon::GetRechargeStatus() const {
    return static_cast<float>((engine::Time::GameTime() - rechargeStartTime) / RechargeDelay);
}

engine::Vec3 RangedWeapon::ScatterVector() const {
    if (ScatterAngle == 0) return engine::Vec3{0};
    const float u = engine::Random::Shared().Range(0.0f, 1.0f);
    // Squaring draws the shots towards the centre: a roll of 0.5 lands at a quarter of the radius,
    // not at half.
    float r = u * u * maxScatterRadius;
    if (player) r *= player->stats.GetPlayerStat(StatsList::ScatterBullets);
    const float theta = glm::radians(engine::Random::Shared().Range(0.0f, 360.0f));
    const engine::SceneObject* frame = Muzzle.TryGet();
    // Without a muzzle the owner's axes serve, then the gun's own. Up and right alone are used, so
    // the offset is square to the frame's forward.
    if (!frame) frame = WeaponOwner() ? &WeaponOwner()->Owner() : &Owner();
    return frame->Up() * (r * std::sin(theta)) + frame->Right() * (r * std::cos(theta));
}

// A true result has already paid, so call it once per attack and never just to ask. A refusal
// takes no ammo and leaves the cool-down time alone. A shotgun pays one round for all its pellets.
bool RangedWeapon::PrepareAttack() {
    if (RefusedWhileCooling() || GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = engine::Time::GameTime();
    ChangeAmmo(-1);
    RaisePerformAttack();
    return true;
}

void RangedWeapon::HandleShotResult(engine::Ref<HitEntity> owner, const engine::Vec3& direction,
                                    const Combat::CastResult& r) {
    // Read before the damage: a hit's handlers may cast again and overwrite the shared result.
    const engine::Vec3 hitPosition = r.HitPosition;
    const engine::Ref<HitEntity> entity = r.HitEntity;
    const float rayLength = r.RayLength;
    const bool scenery = r.TargetObject && !entity;
    // Damage and hit sound are for enemies alone; an entity of another kind gets neither, nor the
    // sparks kept for scenery.
    if (r.TargetType == Combat::TargetType::Enemy && entity) {
        RaiseInflictDamage(owner, entity, hitPosition, direction, DefenceIgnorence);
        PlayHitSound(hitPosition);
    }
    if (scenery)
        if (auto* sparks = SparksSFX::Instance.TryGet()) sparks->Emit(hitPosition);
    if (Tracer)
        if (auto* effects = WeaponManager::Instance()) effects->StartTraceSfx(*this, direction, rayLength);
    // Written before the event, so its handlers read this shot's values. A shotgun comes through
    // here once per pellet.
    LastHitDirectionVector = direction;
    LastHitPosition = hitPosition;
    Raise(AfterAttackEvent, *this);
    OnShootAlarm(owner, entity);
}

void RangedWeapon::OnShootAlarm(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) {
    // Only a player's gun raises the alarm; a range of 0 or less makes it a silent one.
    if (!player || ShootAlarmRange <= 0 || !owner) return;
    const engine::SceneObject* muzzle = Muzzle.TryGet();
    EntityManager::Instance().OverallAlarm(owner, victim, muzzle ? muzzle->Position() : Owner().Position(),
                                           ShootAlarmRange);
}

// One cast for every other kind of gun. A negative pellet count becomes 0, so the loops simply
// make no pass.
static int PelletsOf(const RangedWeapon& w) {
    if (w.RangedWeaponType != RangedWeaponType::Shotgun) return 1;
    return std::max(0, w.ShotgunBulletsCount);
}

void RangedWeapon::Attack(engine::Ref<HitEntity> owner) {
    if (!PrepareAttack()) return;
    auto* targets = Combat::TargetManager::Instance();
    if (!targets) return;
    for (int i = 0, n = PelletsOf(*this); i < n; ++i) {
        engine::Vec3 direction{0};
        const Combat::CastResult& r =
            targets->ShootFromCamera(owner, ScatterVector(), direction, AttackDistance, this, true);
        // Handled before the next pellet is cast, because the result is shared and the next cast
        // may overwrite it. The direction was filled in by ShootFromCamera.
        HandleShotResult(owner, direction, r);
    }
}

void RangedWeapon::Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) {
    if (!PrepareAttack()) return;
    ShootAlong(owner, direction);
}

void RangedWeapon::ShootAlong(engine::Ref<HitEntity> owner, const engine::Vec3& direction) {
    auto* targets = Combat::TargetManager::Instance();
    if (!targets) return;
    for (int i = 0, n = PelletsOf(*this); i < n; ++i) {
        // Each pellet scatters by itself around the same given direction.
        const engine::Vec3 dir = direction + ScatterVector();
        const engine::SceneObject* muzzle = Muzzle.TryGet();
        const Combat::CastResult& r = muzzle ? targets->ShootFromAt(owner, muzzle->Position(), dir, AttackDistance)
                                             : targets->ShootAt(owner, dir, AttackDistance);
        HandleShotResult(owner, dir, r);
    }
}

void RangedWeapon::Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) {
    const HitEntity* v = victim.TryGet();
    // A victim already gone ends the attack before PrepareAttack, so no round is spent.
    if (!v) return;
    const engine::SceneObject* muzzle = Muzzle.TryGet();
    if (!muzzle) {
        const engine::Vec3 from = owner ? owner->Owner().Position() : Owner().Position();
        Attack(owner, v->Owner().Position() - from);
        return;
    }
    // Aims from the muzzle at the victim's own aim offset rather than at its origin.
    engine::Vec3 dir = v->Owner().Position() + v->NPCShootVectorOffset() - muzzle->Position();
    // A victim right at the muzzle gives no usable direction, and normalizing it would divide by
    // almost nothing. Zero is passed on instead, leaving only the scatter.
    dir = glm::length(dir) < kMinDirection ? engine::Vec3{0} : engine::Normalized(dir);
    Attack(owner, dir);
}

}  // namespace Game
