#pragma once
// The base of everything that can be damaged: health, resistance, side, the last hit, death and resurrection.
// All damage enters through OnHit.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/items/weapon_name_list.h"
#include "game/player/character_stat.h"
#include "game/player/damage_types.h"
#include "game/player/defence.h"

namespace engine {
class Collider;
}

namespace Game {

class HitEntity : public engine::Component {
public:
    Game::Faction Faction = Game::Faction::NoneFaction;
    engine::Ref<engine::Collider> MainCollider;  ///< what weapons aim at
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;  ///< hits are recorded but change nothing
    engine::Vec3 LastHitVector{0};
    float LastDamage = 0;
    engine::Ref<HitEntity> LastHitOwner;  ///< empty for environment damage
    DamageType LastDamageType = DamageType::Instant;
    bool IsInWater = false;
    CharacterStat Health{"Health", 100, 0};
    bool Dead = false;
    WeaponNameList KilledByAbillity = WeaponNameList::None;
    Game::Defence Defence;
    float ExperienceForAKill = 100;
    engine::Event<engine::Ref<HitEntity>> OnHitEvent;          ///< the hit's owner
    engine::Event<float, engine::Ref<HitEntity>> DamageEvent;  ///< damage after defence, owner
    engine::Event<> DiedEvent;
    engine::Event<> ResurrectedEvent;

    bool IsDead() const { return Dead; }
    /// The aim-point offset in world axes; stored in the entity's own.
    engine::Vec3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(const engine::Vec3& local) { m_npcShootVectorOffset = local; }
    void DiedEventClear() { DiedEvent.Clear(); }

    virtual void Initialization(bool setUpHealth = true);
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageMult*/) {}
    virtual void Resurrect();
    /// Kills through the damage path: twice the current health as Instant damage.
    virtual void Die() { Die(nullptr); }
    virtual void Die(engine::Ref<HitEntity> lastHitOwner);
    virtual void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                       const engine::Vec3& hitVector, float defenceReduction = 0);
    virtual void SpecifficEffect(const engine::Vec3& hitPos);
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller() { OnDie(); }
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }

protected:
    void OnCreate() override;
    virtual void OnDie();

    /// The player's body armour may take a hit whole; true when it did.
    virtual bool AbsorbedByArmour(DamageType, float) { return false; }
    /// The player may survive a killing hit on a health kit; true when one was used.
    virtual bool UsedHealthKit(DamageType) { return false; }

private:
    engine::Vec3 m_npcShootVectorOffset{0};
};

}  // namespace Game
