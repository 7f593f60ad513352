#include "game/npc/driver_status.h"

#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"

namespace Game {

void DriverStatus::Init(engine::SceneObject& driverObject, bool vulnerable) {
    Initialization(true);
    InArmoredVehicle = !vulnerable;
    Dead = false;
    playerScript = driverObject.Get<Game::Player>();
    IsPlayer = static_cast<bool>(playerScript);
    if (auto* p = playerScript.TryGet()) {
        Health.Setup(p->Health.Current, p->Health.Max);
        Defence = p->Defence;
        Faction = p->Faction;
    }
}

void DriverStatus::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                         const engine::Vec3& hitVector, float defenceReduction) {
    Game::Player* p = playerScript.TryGet();
    const bool transformer = p && p->IsTransformer;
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
    if (Dead) return;
    HitEntity::OnDie();
    if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
}

void BodyPartDamageReciever::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage,
                                   const engine::Vec3& hitPos, const engine::Vec3& hitVector, float defenceReduction) {
    HitEntity* target = RerouteEntity.TryGet();
    if (!target) return;
    const float factor = damageType == DamageType::MeleeHit ? 1 : DamageCounter;
    target->OnHit(damageType, owner, damage * factor, hitPos, hitVector, defenceReduction);
}

}  // namespace Game
