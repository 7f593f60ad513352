/*
 * Arms an NPC from a pooled weapon set, keeps one weapon in hand, and splits every attack between
 * the brain's decision and the animation that carries it out. Each frame the brain asks for an
 * attack state and, when that allows it, names a victim. Nothing is fired then: the animator hooks
 * at the end find the same holder through the body's current controller and trigger the weapon at
 * the right moment of the clip. The weapon answers through handlers installed when it is taken in
 * hand, which play sounds and effects and deal the damage. Init has to run first, and DeInit must
 * undo it before the set serves another NPC.
 */
#include "game/npc/smart_humanoid_weapon_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_manager.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/specific_npc_links.h"

namespace Game {

namespace {
constexpr const char* kShootSpeed = "ShootSpeed";
constexpr const char* kMeleeParameter = "Melee";
constexpr const char* kForceGet = "ForceGet";
constexpr float kForceGetResetTime = 0.9f;  ///< share of the exit after which the forced flag is cleared

// The local pose is read before the parent changes and written back after, so the child keeps its
// offset relative to the new parent instead of its place in the world. If either object is
// missing, the child stays where it was.
void Reparent(engine::SceneObject* child, engine::SceneObject* parent) {
    if (!child || !parent) return;
    const engine::Vec3 position = child->LocalPosition();
    const engine::Quat rotation = child->LocalRotation();
    child->SetParent(parent);
    child->SetLocalPose(position, rotation);
}
}  // namespace

// ---------------------------------------------------------------- the set

void WeaponForSmartHumanoidNPC::Init(BaseNPC& npc, SmartHumanoidWeaponController& controller) {
    // A pooled set comes through here once per NPC it serves, but its weapons are gathered only
    // the first time. The two lists run in parallel, so a melee weapon gets a 0 entry to keep the
    // indexes matched.
    if (!m_collected) {
        m_collected = true;
        for (auto* w : Owner().GetAllInChildren<Weapon>(true)) {
            weaponsInCase.emplace_back(w);
            auto* gun = dynamic_cast<RangedWeapon*>(w);
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
            w->Owner().SetActive(false);
        }
    } else {
        // Later uses put the reserve ammo back to the amount first recorded, or a new NPC would
        // inherit what the last one had left.
        for (size_t i = 0; i < weaponsInCase.size(); ++i)
            if (auto* gun = dynamic_cast<RangedWeapon*>(weaponsInCase[i].TryGet()))
                gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
    }
    if (const auto* links = npc.SpecificNpcLinks.TryGet()) {
        Reparent(RightHandWeaponPlaceholder.TryGet(), links->RightHand.TryGet());
        Reparent(LeftHandWeaponPlaceholder.TryGet(), links->LeftHand.TryGet());
    }
    currentWeaponController = controller;
    for (const auto& w : weaponsInCase)
        if (w) controller.Weapons.push_back(w);
}

void WeaponForSmartHumanoidNPC::DeInit() {
    if (auto* controller = currentWeaponController.TryGet()) controller->Weapons.clear();
    // The placeholders must come back under the set before it is pooled; otherwise they would stay
    // attached to the hands of the NPC that is letting it go.
    Reparent(RightHandWeaponPlaceholder.TryGet(), &Owner());
    Reparent(LeftHandWeaponPlaceholder.TryGet(), &Owner());
    currentWeaponController = {};
}

// ---------------------------------------------------------------- the holder

void SmartHumanoidWeaponController::Init(BaseNPC& npc) {
    controllerOwner = engine::Ref<HitEntity>(npc.StatusNpc.TryGet());
    const auto* links = npc.SpecificNpcLinks.TryGet();
    usingWeapons = links ? links->UsingWeapons : engine::Template();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!usingWeapons || !pool) return;
    auto& set = pool->GetFromPool<WeaponForSmartHumanoidNPC>(usingWeapons, Owner().Position(), Owner().Rotation());
    currentInitedWeapons = set;
    set.Owner().SetParent(&Owner());
    set.Owner().SetLocalPose(engine::Vec3{0}, engine::kIdentity);
    set.Init(npc, *this);
    // A lone weapon is equipped directly because ActivateWeaponByType refuses to choose among
    // fewer than two. With more, a gun with ammo wins and melee is the fallback: an empty gun plus
    // a knife ends with the knife.
    if (Weapons.size() == 1) {
        if (auto* only = Weapons.front().TryGet()) ChangeWeapon(*only);
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = {};
    // The weapon in hand goes first, while its set is still held, so it returns to the pool
    // switched off and without handlers pointing at this controller.
    DeInitWeapon();
    if (auto* set = currentInitedWeapons.TryGet()) {
        set->DeInit();
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(*set);
    }
    Weapons.clear();
    currentInitedWeapons = {};
    m_victim = {};
    m_attackPending = false;
}

// Needs a weapon in hand, so callers test CurrentWeapon() first, as the brain's attack step does.
WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const { return currentWeapon->Archetype; }

// True means a weapon of this type is now in hand, which includes one already held, even an empty
// gun. False leaves the current weapon untouched.
bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (const auto* w = currentWeapon.TryGet(); w && w->Archetype == archetype) return true;
    if (Weapons.size() < 2) return false;
    for (const auto& ref : Weapons) {
        Weapon* w = ref.TryGet();
        if (!w || w->Archetype != archetype) continue;
        const auto* gun = dynamic_cast<const RangedWeapon*>(w);
        if (gun && gun->AmmoCount() <= 0) continue;
        ChangeWeapon(*w);
        return true;
    }
    return false;
}

void SmartHumanoidWeaponController::ChangeWeapon(Weapon& weapon) {
    if (currentWeapon.TryGet() == &weapon) return;
    DeInitWeapon();
    InitWeapon(weapon);
}

// Only a gun can run dry: a melee weapon or an empty hand also answers true, so neither makes the
// brain switch weapons.
bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const auto* gun = dynamic_cast<const RangedWeapon*>(currentWeapon.TryGet());
    return !gun || gun->AmmoCount() > 0;
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    Weapon* w = currentWeapon.TryGet();
    if (!w) return;
    w->PerformAttackEvent.clear();
    w->InflictDamageEvent.clear();
    w->DeInit();
    if (auto* gun = dynamic_cast<RangedWeapon*>(w)) gun->RechargeStartedEvent.clear();
    w->Owner().SetActive(false);
    currentWeapon = {};
}

void SmartHumanoidWeaponController::InitWeapon(Weapon& weapon) {
    currentWeapon = weapon;
    weapon.Owner().SetActive(true);
    weapon.Init();
    // Handlers are assigned, not appended, so taking the same weapon again does not double its
    // sounds or damage.
    weapon.PerformAttackEvent = {[this](Weapon& w) {
        w.PlayAttackSound(WeaponAudio.TryGet());
        auto* gun = dynamic_cast<RangedWeapon*>(&w);
        auto* manager = WeaponManager::Instance();
        if (gun && manager)
            if (auto* muzzle = gun->Muzzle.TryGet()) manager->StartShootSFX(*muzzle, gun->ShotSfx);
    }};
    weapon.InflictDamageEvent = {[](Weapon& w, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                                    const engine::Vec3& at, const engine::Vec3& dir, float defence) {
        // Damage lands here, when the weapon reports a hit, and is dropped if the victim has gone
        // by then.
        if (auto* v = victim.TryGet()) v->OnHit(w.WeaponDamageType, owner, w.Damage, at, dir, defence);
    }};
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon))
        gun->RechargeStartedEvent = {
            [this](Weapon& w) { static_cast<RangedWeapon&>(w).PlayRechargeSound(WeaponAudio.TryGet()); }};
}

const AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    // Everything is reset first, so a frame with no attack or no weapon cannot repeat the last
    // frame's permission. The gun's type is filled in before the early return and so is reported
    // even when idle.
    attackState.Aim = false;
    attackState.CanAttack = false;
    attackState.MeleeAttackState = MeleeAttackState::None;
    attackState.RangedAttackState = RangedAttackState::None;
    attackState.RangedWeaponType = RangedWeaponType::None;
    attackState.MeleeWeaponType = MeleeWeaponType::Hand;
    Weapon* w = currentWeapon.TryGet();
    auto* gun = dynamic_cast<RangedWeapon*>(w);
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;
    if (DebugLog && w) engine::Log::Info("{}", w->Name);
    if (!attack || !w) return attackState;
    if (gun) {
        // Aiming holds even when the shot is refused. A friend in the line gives ShootInFriendly
        // with CanAttack false, which the brain answers by side-stepping.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<MeleeWeapon*>(w)) {
        attackState.MeleeWeaponType = melee->MeleeType;
        attackState.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        // The sign of the enumerator decides, so renumbering MeleeAttackState changes which states
        // may strike.
        attackState.CanAttack = static_cast<int>(attackState.MeleeAttackState) >= 0;
    }
    return attackState;
}

// Only remembers the victim; a later call replaces an earlier one that has not been used yet.
void SmartHumanoidWeaponController::Attack(engine::Ref<HitEntity> victim) {
    m_victim = victim;
    m_attackPending = true;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    // Uses whatever weapon is in hand when the animation gets here, which may differ from the one
    // held when the attack was requested.
    if (auto* w = currentWeapon.TryGet()) w->Attack(controllerOwner, m_victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int meleeState) {
    if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.TryGet()))
        melee->MeleeAttack(static_cast<MeleeAttackState>(meleeState));
}

void SmartHumanoidWeaponController::HideWeapon() {
    // Only the object is switched off. The weapon stays current with its handlers, so ShowWeapon
    // can bring it back without another Init.
    if (auto* w = currentWeapon.TryGet()) w->Owner().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (auto* w = currentWeapon.TryGet()) w->Owner().SetActive(true);
}

void SmartHumanoidWeaponController::OnEnable() {
    auto* gun = dynamic_cast<RangedWeapon*>(currentWeapon.TryGet());
    if (gun && gun->AmmoInCartridgeCount() == 0) gun->RechargeFinish();
}

// ---------------------------------------------------------------- state hooks

SmartHumanoidWeaponController* FindNpcWeaponController(engine::Animator& animator) {
    // Gives null when the body has no NPC or another kind of controller is in charge; the hooks
    // then do nothing.
    auto* npc = animator.Owner().Get<BaseNPC>();
    auto* brain = npc ? dynamic_cast<SmartHumanoidController*>(npc->CurrentController()) : nullptr;
    return brain ? brain->WeaponController.TryGet() : nullptr;
}

void NPCShootingAssistant::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    // Looked up at every entry: brains are pooled and pass from body to body.
    weaponController = FindNpcWeaponController(animator);
    // A delay of 0.5 s gives a speed of 2. A zero delay is skipped to avoid dividing by it,
    // leaving the parameter as it was.
    if (auto* controller = weaponController.TryGet())
        if (const auto* w = controller->CurrentWeapon(); w && w->AttackDelay > 0)
            animator.SetFloat(kShootSpeed, 1 / w->AttackDelay);
    // Starts as already fired, so entering the state releases no shot. The first update past
    // kShotWindow arms it and the next one fires.
    shooted = true;
}

void NPCShootingAssistant::OnStateUpdate(engine::Animator&, const engine::StateInfo& state, int) {
    // State updates can still arrive while the game is paused, and must not fire.
    if (engine::Time::TimeScale() == 0) return;
    if (!shooted) {
        if (auto* controller = weaponController.TryGet()) controller->AttackWithWeapon();
        shooted = true;
    }
    if (state.normalizedTime > kShotWindow) shooted = false;
}

void NPCMeleeHitAssistant::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    weaponController = FindNpcWeaponController(animator);
    // Read once on entry, so a parameter changed during the swing does not alter the blow, which
    // is passed on once at the first update.
    meleeAttackState = animator.GetInteger(kMeleeParameter);
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(engine::Animator&, const engine::StateInfo&, int) {
    if (hitted) return;
    if (auto* controller = weaponController.TryGet()) controller->MeleeWeaponAttack(meleeAttackState);
    hitted = true;
}

void ForceGetOutReset::OnStateMachineEnter(engine::Animator&, int) { reseted = false; }

void ForceGetOutReset::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int) {
    // Clears the flag once per entry: at 0.85 it still stands, at 0.95 it is cleared. The latch
    // keeps later updates from wiping a flag raised again meanwhile.
    if (reseted || state.normalizedTime <= kForceGetResetTime) return;
    animator.SetBool(kForceGet, false);
    reseted = true;
}

}  // namespace Game
