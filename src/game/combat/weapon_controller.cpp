/*
 * Keeps a character's weapon slots and its weapon in hand, and links that weapon to ammo text,
 * sounds, camera kick and damage. Choosing, switching or falling back to the fists goes through
 * MakeCurrent, which unhooks the old weapon before hooking up the new one. An attack takes two
 * steps: an Attack overload records the request, and AttackWithWeapon passes it to the weapon,
 * whose events come back to OnPerformAttack and OnInflictDamage. Equipping builds an instance from
 * the item's prefab and records the item in the loadout.
 */
#include "game/combat/weapon_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/camera_effects.h"
#include "game/combat/melee_weapon.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_manager.h"
#include "game/core/pool_manager.h"
#include "game/hud/ui_game.h"
#include "game/items/player_store_profile.h"
#include "game/player/attack_state.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

namespace {

engine::SceneObject& TakeInstance(const engine::Template& prefab) {
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) return pool->GetFromPool(prefab);
    return engine::Instantiate(prefab);
}

// An instance the pool does not take back is destroyed, so the caller must drop its reference
// either way.
void GiveBack(engine::SceneObject& instance) {
    if (auto* pool = GlobalComponent::PoolManager::TryInstance(); pool && pool->ReturnToPool(&instance)) return;
    engine::Engine::Current().Destroy(instance);
}
}  // namespace

// ---------------------------------------------------------------- slots

// Unlock items are sold in either currency: owning it in either half of the shop's store opens the slot.
bool WeaponSlot::Available() const {
    return BuyToUnlock == 0 || ShopManager::GetBIValue(BuyToUnlock, true) > 0 ||
           ShopManager::GetBIValue(BuyToUnlock, false) > 0;
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes wantedType) {
    const int i = FirstSlotOfType(wantedType);
    return i < 0 ? nullptr : &Slots[static_cast<size_t>(i)];
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes wantedType) const {
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i].WeaponSlotType == wantedType) return static_cast<int>(i);
    return -1;
}

// Takes the first fit in slot order, with no preference for an exact match: with an empty open
// Universal slot at 1 and an empty open Main slot at 2, a search for Main gives 1. Emptiness is
// judged by the prefab, not the instance.
int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes wantedType) const {
    for (size_t i = 0; i < Slots.size(); ++i) {
        const WeaponSlot& s = Slots[i];
        const bool fits = s.WeaponSlotType == wantedType || s.WeaponSlotType == WeaponSlotTypes::Universal;
        if (fits && s.Available() && !s.WeaponPrefab) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into Slots itself, so it must not be kept across a change to that vector. An
// index out of range and an empty slot both give null.
const engine::Template* WeaponSet::WeaponInSlot(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(Slots.size())) return nullptr;
    const engine::Template& t = Slots[static_cast<size_t>(slotIndex)].WeaponPrefab;
    return t ? &t : nullptr;
}

// ---------------------------------------------------------------- controller

WeaponController* WeaponController::PlayerController() {
    // A missing manager, player or component gives null, so callers have to test the result.
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    Player* p = interactions ? interactions->Player.TryGet() : nullptr;
    return p ? p->Owner().Get<WeaponController>() : nullptr;
}

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& weapon) {
    switch (weapon.Type) {
        case WeaponTypes::None:
            return WeaponSlotTypes::None;
        case WeaponTypes::Melee:
            return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
            return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
            return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy:
            return WeaponSlotTypes::Heavy;
        case WeaponTypes::Shotgun:
            return WeaponSlotTypes::Main;
        case WeaponTypes::SMG:
            return WeaponSlotTypes::Additional;
    }
    // Every named type is handled above; this catches a number outside the enum.
    return WeaponSlotTypes::Universal;
}

void WeaponController::Initialization() {
    // Set before the fists are activated, because UpdateAmmoText does nothing while player is
    // null.
    player = Owner().Get<Player>();
    ActivateFists();
    OwnerEntity = Owner().Get<HitEntity>();
    if (!OwnerEntity)
        engine::Log::Error("Can't find owner!");
    else if (player && !AmmoText)
        engine::Log::Error("AmmoText is not set");
    // Until an Attack overload records a request, InvokedAttack finds no method to call and only
    // logs a warning.
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (auto* hud = UI::UIGame::Instance()) hud->OnExitInMenu.Add(*this, &WeaponController::OnExitToMenu);
}

void WeaponController::OnExitToMenu() {
    // Any controller initialised while the HUD exists subscribes, so those that are not the
    // player's ignore the event here.
    if (PlayerController() == this) Deinitialization();
}

void WeaponController::Deinitialization() {
    if (Weapon* w = CurrentWeapon()) w->DeInit();
}

void WeaponController::InitWeapon() {
    Weapon* w = CurrentWeapon();
    if (!w) return;
    if (auto* img = WeaponImage.TryGet()) img->Sprite = w->image;
    w->Owner().SetActive(true);
    w->Init();
    // Assigned rather than appended, so running InitWeapon twice on one weapon does not double the
    // sound or the damage. The lambdas hold a raw pointer to this controller; DeInitWeapon clears
    // these two lists when the weapon leaves the hand.
    w->PerformAttackEvent = {[this](Weapon& weapon) { OnPerformAttack(weapon); }};
    w->InflictDamageEvent = {[this](Weapon& weapon, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                                    const engine::Vec3& pos, const engine::Vec3& dir,
                                    float defence) { OnInflictDamage(weapon, owner, victim, pos, dir, defence); }};
    auto* ranged = dynamic_cast<RangedWeapon*>(w);
    // A gun with an energy cost gets no ammo text or recharge sound from here; it falls to the
    // branch that hides the text, as melee weapons do.
    if (ranged && ranged->EnergyCost == 0) {
        ranged->AmmoChangedEvent = {[this](Weapon& weapon) { UpdateAmmoText(static_cast<RangedWeapon&>(weapon)); }};
        ranged->RechargeStartedEvent = {
            [this](Weapon& weapon) { static_cast<RangedWeapon&>(weapon).PlayRechargeSound(AudioSource.TryGet()); }};
        if (auto* text = AmmoText.TryGet()) text->Owner().SetActive(true);
        UpdateAmmoText(*ranged);
    } else if (auto* text = AmmoText.TryGet()) {
        text->Owner().SetActive(false);
    }
}

void WeaponController::DeInitWeapon(Weapon* weapon) {
    if (!weapon) return;
    // The two lists are emptied first, so nothing DeInit raises can reach this controller through
    // them.
    weapon->PerformAttackEvent.clear();
    weapon->InflictDamageEvent.clear();
    weapon->DeInit();
    if (auto* text = AmmoText.TryGet()) text->Owner().SetActive(false);
    weapon->Owner().SetActive(false);
}

void WeaponController::MakeCurrent(Weapon* weapon) {
    // The old weapon is let go while currentWeapon still names it. A null weapon is allowed and
    // leaves the hand empty, since both helpers return early on null.
    DeInitWeapon(CurrentWeapon());
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    // An empty slot can be chosen: its instance is null, and there is then no weapon in hand.
    MakeCurrent(WeaponSet.Slots[static_cast<size_t>(slotIndex)].WeaponInstance.TryGet());
    currentSlotIndex = slotIndex;
}

void WeaponController::ActivateFists() {
    // A locked set keeps its weapon; InitWeapon runs again only when the HUD icon differs from
    // that weapon's own.
    if (WeaponSet.Locked) {
        const Weapon* w = CurrentWeapon();
        const auto* img = WeaponImage.TryGet();
        if (w && img && img->Sprite != w->image) InitWeapon();
        return;
    }
    // The fists are the first slot of type None. currentSlotIndex is left alone, so it can name a
    // slot whose weapon is not in hand.
    WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
    MakeCurrent(fists ? fists->WeaponInstance.TryGet() : nullptr);
}

void WeaponController::Attack() {
    if (!CurrentWeapon()) return;
    // Only the method is recorded; the weapon is called when InvokedAttack runs. A victim or
    // direction from an earlier request stays stored but is not used by this method.
    attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(engine::Ref<HitEntity> entity) {
    if (!CurrentWeapon()) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(const engine::Vec3& direction) {
    if (!CurrentWeapon()) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::AttackWithWeapon() { InvokedAttack(); }

void WeaponController::InvokedAttack() {
    Weapon* w = CurrentWeapon();
    if (!w) return;
    // The request stays: a held trigger keeps firing along the last one.
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack:
            w->Attack(OwnerEntity);
            break;
        case AttackMethod::AttackByDirection:
            w->Attack(OwnerEntity, attackTargetParameters.Direction);
            break;
        case AttackMethod::AttackEntity:
            w->Attack(OwnerEntity, attackTargetParameters.Victim);
            break;
        default:
            engine::Log::Warning("Unsupported attack method!");
            break;
    }
}

void WeaponController::MeleeWeaponAttack(MeleeAttackState attackState) {
    // Casting a null pointer gives null, so an empty hand and a gun are both passed over.
    if (auto* melee = dynamic_cast<MeleeWeapon*>(CurrentWeapon())) melee->MeleeAttack(attackState);
}

void WeaponController::HideWeapon() {
    if (Weapon* w = CurrentWeapon()) w->Owner().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (Weapon* w = CurrentWeapon()) w->Owner().SetActive(true);
}

void WeaponController::CheckReloadOnWakeUp() {
    auto* ranged = dynamic_cast<RangedWeapon*>(CurrentWeapon());
    if (ranged && ranged->IsCartridgeEmpty()) ranged->RechargeFinish();
}

void WeaponController::UpdateAmmoText(RangedWeapon& weapon) {
    // A controller without a Player never writes to the ammo text.
    if (!player) return;
    if (auto* text = AmmoText.TryGet()) text->SetText(weapon.AmmoCountText());
}

void WeaponController::UpdateAmmoText() {
    if (auto* ranged = dynamic_cast<RangedWeapon*>(CurrentWeapon())) UpdateAmmoText(*ranged);
}

void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    // A set may have fewer slots than the melee index needs, and then only the multiplier is
    // refreshed.
    if (MeleeSlotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    if (auto* melee = dynamic_cast<MeleeWeapon*>(WeaponSet.Slots[MeleeSlotIndex].WeaponInstance.TryGet()))
        melee->UpdateStats(*player);
}

void WeaponController::OnPerformAttack(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource.TryGet());
    auto* ranged = dynamic_cast<RangedWeapon*>(&weapon);
    // Melee weapons end here, after their sound; the muzzle effect and the kick are for guns.
    if (!ranged) return;
    auto* effects = WeaponManager::Instance();
    if (engine::SceneObject* muzzle = ranged->Muzzle.TryGet(); effects && muzzle)
        effects->StartShootSFX(*muzzle, ranged->ShotSfx);
    // The kick moves the camera, so shots by owners other than a Player stop here.
    if (!dynamic_cast<Player*>(OwnerEntity.TryGet())) return;
    namespace Effects = Character::CameraEffects;
    if (auto* camera = Effects::EffectManager::Instance()) {
        if (auto* kick = dynamic_cast<Effects::FireKick*>(camera->Create(Effects::Type::FireKick))) {
            kick->KickAngle = ranged->FireKickPower;
            kick->Play();
        }
    }
}

void WeaponController::OnInflictDamage(Weapon& weapon, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                                       const engine::Vec3& hitPos, const engine::Vec3& hitDir, float defence) {
    HitEntity* v = victim.TryGet();
    if (!v) return;
    // With a multiplier of 1.5 and a Damage of 10, a player's melee hit passes 15 to OnHit; a
    // player's shot, or any hit from a controller without a Player, passes 10.
    const bool melee = player && weapon.Archetype == WeaponArchetype::Melee;
    const float multiplier = melee ? meleeWeaponDamageMultipler : 1.0f;
    v->OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitDir, defence);
}

int WeaponController::EquipWeapon(const GameItemWeapon& weaponItem, int slotIndex, bool temporary) {
    // Slot indices may come from stored data: anything out of range is refused.
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return -1;
    const std::string key = KeyFromWeaponSlot(slotIndex);
    // PutInSlot gives the old instance away, so a weapon in hand has to be unhooked and replaced
    // first.
    if (slotIndex == currentSlotIndex) ActivateFists();
    Shop::Loadout& loadout = CurrentLoadout();
    const int32_t* found = loadout.Weapons.Find(key);
    // Copied out before Set changes the entry. A slot with no entry and one stored as empty both
    // report 0, while a refusal reports -1.
    const int previous = found ? *found : 0;
    loadout.Weapons.Set(key, weaponItem.ID);
    PutInSlot(weaponItem, slotIndex, temporary);
    // A temporary weapon changes the loadout in memory without asking for a save.
    if (!temporary) SaveLoadout();
    return previous;
}

// The stored entry decides. With none, the item is equipped and saved; with 0, a real item is left
// out; with any other value, the item goes into the slot and the loadout stays as it is.
void WeaponController::HoldStartingWeapon(const GameItemWeapon& weaponItem, int slotIndex) {
    const int32_t* stored = CurrentLoadout().Weapons.Find(KeyFromWeaponSlot(slotIndex));
    if (!stored) {
        EquipWeapon(weaponItem, slotIndex, false);
        return;
    }
    if (*stored == 0 && weaponItem.ID != 0) return;  // the player took it off
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    if (slotIndex == currentSlotIndex) ActivateFists();
    PutInSlot(weaponItem, slotIndex, false);
}

// The caller must have checked the index and taken the slot's weapon out of hand; neither is
// tested here. An item without a prefab leaves the slot empty.
void WeaponController::PutInSlot(const GameItemWeapon& weaponItem, int slotIndex, bool temporary) {
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    slot.WeaponPrefab = weaponItem.Weapon;
    if (Weapon* old = slot.WeaponInstance.TryGet()) GiveBack(old->Owner());
    slot.WeaponInstance = nullptr;
    if (weaponItem.Weapon) {
        engine::SceneObject& made = TakeInstance(weaponItem.Weapon);
        // A pooled instance may still carry an earlier transform, so position, rotation and scale
        // are set afresh under the placeholder.
        made.SetParent(slot.Placeholder.TryGet(), false);
        made.SetLocalPosition(engine::Vec3{0});
        made.SetLocalRotation(engine::Quat{1, 0, 0, 0});
        made.SetLocalScale(engine::Vec3{1});
        slot.WeaponInstance = made.Get<Weapon>();
        // The instance stays inactive until InitWeapon takes it in hand.
        made.SetActive(false);
    }
    // A temporary gun has IsFiniteAmmo off; any other gun put in a slot has it on.
    if (auto* ranged = dynamic_cast<RangedWeapon*>(slot.WeaponInstance.TryGet())) ranged->IsFiniteAmmo = !temporary;
    // A new melee instance has not been given the player's stats yet, so they are passed to it
    // now.
    if (dynamic_cast<MeleeWeapon*>(slot.WeaponInstance.TryGet())) UpdatePlayerStats();
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    if (slotIndex == currentSlotIndex) ActivateFists();
    // Stored as 0 rather than removed: HoldStartingWeapon reads a missing entry as a first start
    // and would equip the starting weapon again.
    CurrentLoadout().Weapons.Set(KeyFromWeaponSlot(slotIndex), 0);
    WeaponSlot& slot = WeaponSet.Slots[static_cast<size_t>(slotIndex)];
    slot.WeaponPrefab = engine::Template{};
    if (Weapon* old = slot.WeaponInstance.TryGet()) GiveBack(old->Owner());
    slot.WeaponInstance = nullptr;
    SaveLoadout();
}

Shop::Loadout& WeaponController::CurrentLoadout() {
    // Loaded on first use; the dereference below relies on LoadLoadout setting the pointer.
    if (!PlayerStoreProfile::CurrentLoadout) PlayerStoreProfile::LoadLoadout();
    return *PlayerStoreProfile::CurrentLoadout;
}

void WeaponController::SaveLoadout() const { PlayerStoreProfile::SaveLoadout(); }

// ---------------------------------------------------------------- list-based selection

void WeaponController::SwitchWeapon(bool right) {
    const int n = static_cast<int>(Weapons.size());
    if (n < 2) return;
    // Adding n before the second remainder keeps the index from going negative: with 3 weapons,
    // left from 0 gives (-1 + 3) % 3 = 2, and right from 2 gives 0. An index left over from a
    // longer list is folded back into range too.
    currentWeaponIndex = ((currentWeaponIndex + (right ? 1 : -1)) % n + n) % n;
    MakeCurrent(Weapons[static_cast<size_t>(currentWeaponIndex)].TryGet());
}

void WeaponController::GetWeapon(const std::string& name) {
    if (Weapons.empty()) return;
    // An unknown name falls back to the first entry; with duplicate names the last one wins, as
    // the loop does not stop at a match.
    currentWeapon = Weapons.front();
    for (auto& w : Weapons)
        if (w && w->Owner().Name() == name) currentWeapon = w;
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Weapons.size() < 2) return false;
    for (auto& w : Weapons) {
        if (!w || w->Archetype != archetype) continue;
        if (archetype == WeaponArchetype::Ranged) {
            auto* ranged = dynamic_cast<RangedWeapon*>(w.TryGet());
            // A gun without ammo is skipped and the search goes on, so a later gun in the list can
            // still be taken.
            if (!ranged || ranged->AmmoCount() <= 0) continue;
        }
        MakeCurrent(w.TryGet());
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Weapon& weapon) {
    // Compared by address, so two instances of the same kind can both be listed, but one instance
    // only once.
    for (auto& w : Weapons)
        if (w.TryGet() == &weapon) return;
    Weapons.emplace_back(&weapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& weapon) {
    for (auto& w : Weapons) {
        if (w && w->Archetype == WeaponArchetype::Melee) {
            MakeCurrent(w.TryGet());
            break;
        }
    }
    std::erase_if(Weapons, [&](const engine::Ref<Weapon>& w) { return w.TryGet() == &weapon; });
}

// ---------------------------------------------------------------- the body's attack record

void WeaponController::FillAttackState(AttackState& state, bool attack) {
    Weapon* w = CurrentWeapon();
    // With no weapon in hand the record is left exactly as it was passed in.
    if (!w) return;
    if (auto* ranged = dynamic_cast<RangedWeapon*>(w)) {
        state.RangedWeaponType = ranged->RangedWeaponType;
        state.RangedAttackState = attack ? ranged->GetRangedAttackState() : RangedAttackState::Idle;
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<MeleeWeapon*>(w)) {
        state.MeleeWeaponType = melee->MeleeType;
        // Without an attack the caller's MeleeAttackState stands, and CanAttack is worked out from
        // that value.
        if (attack) state.MeleeAttackState = melee->GetMeleeAttackState();
        state.CanAttack =
            state.MeleeAttackState != MeleeAttackState::None && state.MeleeAttackState != MeleeAttackState::Idle;
    }
    // This only records the request; the shot or blow itself comes with AttackWithWeapon.
    if (state.CanAttack) Attack();
}

}  // namespace Game
