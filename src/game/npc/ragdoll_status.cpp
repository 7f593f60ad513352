#include "game/npc/ragdoll_status.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/player/ragdoll_wake_uper.h"

namespace Game {

void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& defence, engine::SceneObject& ragdollRoot,
                         Game::Faction faction) {
    HitEntity::Initialization(false);
    Health.Setup(currentHp, maxHp);
    Defence = Game::Defence();
    Defence.Set(defence);
    Faction = faction;
    m_bodies.clear();
    for (auto* body : ragdollRoot.GetAllInChildren<engine::Rigidbody>(true)) m_bodies.emplace_back(body);
    wakeUper = Owner().Get<RagdollWakeUper>();
}

void RagdollStatus::CheckWakeUpAbility() {
    if (!Owner().ActiveInHierarchy()) return;
    if (m_check) StopRoutine(m_check);
    m_check = StartRoutine(WakeCheck());
}

bool RagdollStatus::AnyBoneMoving() const {
    for (const auto& b : m_bodies)
        if (b && glm::length(b->Velocity()) > canNotWakeUpSpeed) return true;
    return false;
}

engine::Routine RagdollStatus::WakeCheck() {
    co_await engine::Seconds(1);
    for (;;) {
        if (!AnyBoneMoving()) break;
        if (auto* w = wakeUper.TryGet()) w->TryWakeup();
        co_await engine::Seconds(1);
    }
    if (auto* w = wakeUper.TryGet()) w->SetRagdollWakeUpStatus(true);
}

void RagdollStatus::OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
                          const engine::Vec3& hitVector, float defenceReduction) {
    const float before = Health.Current;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (auto* w = wakeUper.TryGet()) w->OnHealthChange(before - Health.Current);
}

void RagdollStatus::DeInit() {
    if (m_check) StopRoutine(m_check);
    m_bodies.clear();
}

}  // namespace Game
