/*
 * Stands between an incoming hit and the entity that suffers it. A driver status must first be
 * bound through Init, which either keeps a reference to a player or takes over an NPC's health,
 * armour and side. On a hit it first asks whether the cabin stops it, then tells the factions
 * about an attack by the player's side, and last passes the damage to the player or takes it
 * itself. A body part has no such state: it scales the damage and forwards it.
 */
#include "game/npc/driver_status.h"

#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/vehicles/dummy_driver.h"

namespace Game {

void DriverStatus::Init(engine::SceneObject& driverObject, bool vulnerable) {
    Initialization(true);
    InArmoredVehicle = !vulnerable;
    Dead = false;
    // Cleared before the dummy branch can return, so a status once bound to a player does not go
    // on forwarding hits to him when an NPC has the seat.
    playerScript = nullptr;
    IsPlayer = false;
    if (const auto* seated = driverObject.Get<Vehicle::DummyDriver>()) {
        // The one at the wheel is the person who gets out: his health, armour and side.
        if (const auto* person = seated->DriverNPC ? seated->DriverNPC.Proto<BaseStatusNPC>() : nullptr)
            TakeOn(*person);
        return;
    }
    playerScript = driverObject.Get<Game::Player>();
    IsPlayer = static_cast<bool>(playerScript);
    if (auto* p = playerScript.TryGet()) TakeOn(*p);
}

void DriverStatus::TakeOn(const HitEntity& person) {
    Health.Setup(person.Health.Current, person.Health.Max);
    Defence = person.Defence;
    Faction = person.Faction;
}

void DriverStatus::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                         const engine::Vec3& hitVector, float defenceReduction) {
    Game::Player* p = playerScript.TryGet();
    const bool transformer = p && p->IsTransformer;
    // Leaving here also skips the faction report below, so a shot stopped by the cabin is not an
    // attack on a human. A player with IsTransformer set is hit through the armour by every damage
    // type.
    if (InArmoredVehicle && damageType != DamageType::Instant && !transformer) return;
    if (const auto* attacker = owner.TryGet(); attacker && attacker->Faction == Faction::Player)
        if (auto* factions = FactionsManager::TryInstance()) factions->PlayerAttackHuman(*this);
    if (p) {
        p->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void DriverStatus::OnDie() {
    // A second lethal hit must not hand the object to the pool twice.
    if (Dead) return;
    HitEntity::OnDie();
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

void BodyPartDamageReciever::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage,
                                   const engine::Vec3& hitPos, const engine::Vec3& hitVector, float defenceReduction) {
    HitEntity* target = RerouteEntity.TryGet();
    if (!target) return;
    // With a DamageCounter of 2, a hit of 10 reaches the body as 20, but a melee hit of 10 stays
    // 10.
    const float factor = damageType == DamageType::MeleeHit ? 1 : DamageCounter;
    target->OnHit(damageType, owner, damage * factor, hitPos, hitVector, defenceReduction);
}

}  // namespace Game
