#pragma once
// The item classes by kind: what each adds to the base item, and how it matches a shop search.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/combat/weapon_controller.h"
#include "game/items/game_item.h"
#include "game/items/weapon_name_list.h"
#include "game/player/damage_types.h"
#include "game/player/stat_icons.h"
#include "game/player/stats_list.h"

namespace engine::ui {
struct Sprite;
}

namespace engine {
class Mesh;
class Material;
}  // namespace engine

namespace Game::Items {

class GameItemAbility;

/// A weapon the hero can put into a weapon slot. Its shown stats come from the weapon it names.
class GameItemWeapon : public GameItem {
public:
    static constexpr float DamageLimit = 300;
    static inline float maxDamage = 0;       ///< highest in the catalogue, at most DamageLimit
    static inline float minAttackDelay = 0;  ///< s, shortest in the catalogue

    WeaponNameList Weapon = WeaponNameList::None;
    engine::Template WeaponPrefab;  ///< what the hero holds; empty: the item can be owned but not held yet
    WeaponSlotTypes SlotType = WeaponSlotTypes::Universal;
    float Damage = 0;
    float AttackDelay = 0;       ///< s between attacks
    float DefenceIgnorence = 0;  ///< 0 to 1
    int AmmoType = -1;           ///< the rounds it takes; -1 none
    ::Game::DamageType DamageType = ::Game::DamageType::Bullet;

    void Init() override;
    bool SameParametrWithOther(const std::vector<std::any>& parameters) const override;
};

/// Ammunition of one kind; its owned count is the reserve in rounds, always in the coin map.
class GameItemAmmo : public GameItem {
public:
    int AmmoType = -1;  ///< the weapons' ammunition kind; -1 none
    bool SameParametrWithOther(const std::vector<std::any>& parameters) const override;
};

/// Something worn in body slots; the first slot is its own.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;
    std::vector<engine::Ref<GameItemAbility>> RelatedAbilitys;
};

class GameItemAccessory;

class GameItemClothes : public GameItemSkin {
public:
    /// Drawn on the renderer of the first occupied slot; none keeps the body's mesh.
    std::shared_ptr<engine::Mesh> SkinMesh;
    std::vector<std::shared_ptr<engine::Material>> SkinMaterials;
    std::vector<engine::Ref<GameItemAccessory>> RelatedAccesories;
    bool HideByDefault = false;
};

class GameItemAccessory : public GameItemSkin {
public:
    engine::Template ModelPrefab;  ///< made under the placeholder of its first slot
};

/// A super power or movement ability, worn in one of 3 active or 5 passive slots.
class GameItemAbility : public GameItem {
public:
    std::vector<engine::Ref<GameItemSkin>> RelatedSkins;
    bool IsActive = false;

    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
    virtual void Enable() {}
    virtual void Disable() {}
};

class GameItemFly : public GameItemAbility {
public:
    engine::Ref<engine::SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;
    void Enable() override;
    void Disable() override;

private:
    void Switch(bool on);
};

class GameItemRope : public GameItemAbility {
public:
    engine::Ref<engine::SceneObject> ShotRopeButton;
    bool UseInFly = false;
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

class GameItemSuperKick : public GameItemAbility {
public:
    engine::Ref<engine::SceneObject> KickButton;
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

class GameItemSuperLanding : public GameItemAbility {
public:
    bool SuperLandingExplosion = false;
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

class GameItemWallClimb : public GameItemAbility {
public:
    void Enable() override;
    void Disable() override;
};

/// Several items given together.
class GameItemPack : public GameItem {
public:
    std::vector<engine::Ref<GameItem>> PackedItems;
    bool SameParametrWithOther(const std::vector<std::any>& parameters) const override;
};

/// A VIP level, coins or a weapon slot.
class GameItemBonus : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;
    bool CanBeBought() const override;
    bool SameParametrWithOther(const std::vector<std::any>& parameters) const override;
};

/// A vehicle the hero can own and keep in the garage.
class GameItemVehicle : public GameItem {
public:
    static inline float maxSpeed = 0;         ///< km/h, highest in the catalogue
    static inline float maxAcceleration = 0;  ///< highest in the catalogue
    static inline float maxHealth = 0;        ///< highest in the catalogue

    engine::Template VehiclePrefab;
    /// Top speed, acceleration and health: their values come from the vehicle itself.
    std::vector<StatAttribute> StatAttributes;
    std::vector<AdditionalFeature> AdditionalFeatures;  ///< lines under the stats

    void Init() override;
    bool SameParametrWithOther(const std::vector<std::any>& parameters) const override;
};

/// A health kit: its owned count is the number of kits.
class GameItemHealth : public GameItem {
public:
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
};

/// A body-armour kit: its owned count is the number of kits.
class GameItemBodyArmor : public GameItem {
public:
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
};

}  // namespace Game::Items
