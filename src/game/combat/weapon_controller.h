#pragma once
// A character's weapon holder: its slots, the current weapon, the pending attack request, and the turn of every
// hit into damage on the victim.
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/combat/weapon.h"
#include "game/items/loadout.h"

namespace engine {
class AudioSource;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game {

class MeleeWeapon;
class Player;
class RangedWeapon;
struct AttackState;

enum class WeaponSlotTypes : int32_t { None = -1, Melee = 0, Additional = 1, Main = 2, Heavy = 3, Universal = 4 };

/// A catalogue weapon as the shop sells it: its item id and the template it puts in hand.
struct GameItemWeapon {
    int ID = 0;
    engine::Template Weapon;
};

struct AttackTargetParameters {
    Game::AttackMethod AttackMethod = Game::AttackMethod::None;
    engine::Ref<HitEntity> Victim;
    engine::Vec3 Direction{0};
};

struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    engine::Template WeaponPrefab;
    engine::Ref<Weapon> WeaponInstance;
    engine::Ref<engine::SceneObject> Placeholder;
    int BuyToUnlock = 0;  ///< catalogue item that opens the slot; 0 for always open

    bool Available() const;
};

struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    bool Locked = false;

    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes wantedType);
    int FirstSlotOfType(WeaponSlotTypes wantedType) const;
    int GetEmptySlotOfTypeInt(WeaponSlotTypes wantedType) const;
    const engine::Template* WeaponInSlot(int slotIndex) const;
    bool SlotIsEmpty(int slotIndex) const { return WeaponInSlot(slotIndex) == nullptr; }
};

class WeaponController : public engine::Component {
public:
    static constexpr int MeleeSlotIndex = 1;  ///< the slot whose weapon takes the hero's attack-speed stat

    bool DebugLog = false;
    engine::Ref<engine::AudioSource> AudioSource;
    engine::Ref<HitEntity> OwnerEntity;  ///< the character's own entity, on whose behalf it strikes
    engine::Ref<engine::ui::Text> AmmoText;
    engine::Ref<engine::ui::Image> WeaponImage;
    std::vector<engine::Ref<Weapon>> Weapons;
    Game::WeaponSet WeaponSet;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    float meleeWeaponDamageMultipler = 1;

    /// The current player's holder, or null.
    static WeaponController* PlayerController();
    static std::string KeyFromWeaponSlot(int slotIndex) { return Shop::Loadout::KeyFromWeaponSlot(slotIndex); }
    /// The player's loadout, loaded on first use: the catalogue item in each slot.
    static Shop::Loadout& CurrentLoadout();
    static WeaponSlotTypes GetTargetSlot(const Weapon& weapon);

    void Initialization();
    void Deinitialization();
    Weapon* CurrentWeapon() const { return currentWeapon.TryGet(); }
    void ChooseSlot(int slotIndex);
    void ActivateFists();
    void Attack();
    void Attack(engine::Ref<HitEntity> entity);
    void Attack(const engine::Vec3& direction);
    void AttackWithWeapon();
    void MeleeWeaponAttack(MeleeAttackState attackState);
    void Aim() {}
    void Hold() {}
    void HideWeapon();
    void ShowWeapon();
    void CheckReloadOnWakeUp();
    void UpdateAmmoText(RangedWeapon& weapon);
    void UpdateAmmoText();
    void UpdatePlayerStats();
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon.TryGet() == &weapon; }
    int EquipWeapon(const GameItemWeapon& weaponItem, int slotIndex, bool temporary);
    /// A weapon a body is made with: held, but written into the loadout only where the loadout says nothing of
    /// that slot yet, so a body made later (a restart, a power-up's body) never overwrites what the player chose;
    /// a slot he emptied stays empty.
    void HoldStartingWeapon(const GameItemWeapon& weaponItem, int slotIndex);
    void UnEquipWeapon(int slotIndex);
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }

    // --- the list-based selection
    void SwitchWeapon(bool right);
    void GetWeapon(const std::string& name);
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Weapon& weapon);
    void RemoveWeaponFromList(Weapon& weapon);

    /// Fills the body's attack record of this step from the weapon in hand, filing a request when it may strike.
    void FillAttackState(AttackState& state, bool attack);

private:
    void PutInSlot(const GameItemWeapon& weaponItem, int slotIndex, bool temporary);
    void OnExitToMenu();
    void InvokedAttack();
    void InitWeapon();
    void DeInitWeapon(Weapon* weapon);
    void MakeCurrent(Weapon* weapon);
    void OnPerformAttack(Weapon& weapon);
    void OnInflictDamage(Weapon& weapon, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                         const engine::Vec3& hitPos, const engine::Vec3& hitDir, float defence);
    void SaveLoadout() const;

    engine::Ref<Weapon> currentWeapon;
    Game::Player* player = nullptr;
};

}  // namespace Game
