/*
 * Declares the contract between a weapon and its holder: the holder fills the two handler lists
 * and calls one of the Attack overloads, which the concrete kinds implement. The protected Raise
 * methods carry the results back through those lists. Reach, damage and delay may be left at zero,
 * and StartUp then fills them once.
 */
#pragma once
// The base of every weapon: owner, tuning, cool-down, sounds and the two events its holder listens to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/combat/ammo_types.h"
#include "game/combat/weapon_types.h"
#include "game/items/weapon_name_list.h"
#include "game/player/damage_types.h"

namespace engine {
class AudioClip;
class AudioSource;
namespace ui {
struct Sprite;
}
}  // namespace engine

namespace Game {

class HitEntity;

// The controller's GetTargetSlot turns this into a slot kind; some types share one, such as Rifle
// and Shotgun.
enum class WeaponTypes : int32_t { None = -1, Melee = 0, Pistol = 1, Rifle = 2, Heavy = 3, Shotgun = 4, SMG = 5 };
// Selects which Attack overload the controller calls; None matches no overload and ends in a
// logged warning.
enum class AttackMethod : int32_t { None = -1, Attack = 0, AttackByDirection = 1, AttackEntity = 2 };

class Weapon : public engine::Component {
public:
    using AttackEvent = std::function<void(Weapon&)>;
    using DamageEvent = std::function<void(Weapon&, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                                           const engine::Vec3& hitPos, const engine::Vec3& hitDir, float defence)>;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    std::string Name;
    float AttackDistance = 0;  ///< m; 0 takes the camera's far clip (guns) or 1 (melee)
    // Zero or less becomes 1 in StartUp; the controller multiplies it for a player's melee hit.
    float Damage = 0;
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;
    float AttackDelay = 0;  ///< s between attacks
    std::shared_ptr<engine::AudioClip> SoundAttack;
    std::shared_ptr<engine::AudioClip> SoundHit;
    std::shared_ptr<engine::ui::Sprite> image;  ///< the icon the HUD shows
    std::vector<engine::Ref<engine::SceneObject>> WeaponObjects;
    engine::Vec2 AimOffset{0};
    // Far enough in the past that a new weapon is not on cool-down at game time 0, for delays up
    // to 1000 s.
    double lastAttackTime = -1000;
    // The weapon controller assigns both lists whole when it takes the weapon in hand, so handlers
    // added before that are lost.
    std::vector<AttackEvent> PerformAttackEvent;
    std::vector<DamageEvent> InflictDamageEvent;

    engine::Ref<HitEntity> WeaponOwner() const { return m_owner; }
    // The base Init looks the owner up in the hierarchy again and overwrites what is set here.
    void SetWeaponOwner(engine::Ref<HitEntity> owner) { m_owner = owner; }
    bool IsOnCooldown() const;
    bool StartedUp() const { return m_startedUp; }

    virtual void Init();
    virtual void DeInit() {}
    virtual void Attack(engine::Ref<HitEntity> owner) = 0;
    virtual void Attack(engine::Ref<HitEntity> owner, const engine::Vec3& direction) = 0;
    virtual void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) = 0;

    void PlaySound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) const;
    void PlayAttackSound(engine::AudioSource* source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(const engine::Vec3& hitPosition) const;

protected:
    void OnStart() override { StartUp(); }
    /// Fills the defaults once; kinds extend it and may be started early by their holder.
    virtual void StartUp();
    void RaisePerformAttack();
    static void ShowKillingBlow(const HitEntity& victim, const engine::Vec3& at);
    void RaiseInflictDamage(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim, const engine::Vec3& pos,
                            const engine::Vec3& dir, float defence);
    bool m_startedUp = false;

private:
    engine::Ref<HitEntity> m_owner;
};

}  // namespace Game
