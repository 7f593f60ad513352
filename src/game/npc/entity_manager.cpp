/*
 * Keeps lists of references to entities and answers questions about who is alive, killed, a player
 * or lying as a living ragdoll. An entity moves from the live list to the killed list in OnDeath
 * and back again when it registers anew. The alarm and the area clean-up both work from the live
 * list, filtered by distance and type. References may outlive their objects, so each walk over a
 * list tests them before use. Callers of the alarm are kept apart, with the time of their last
 * alarm, and are forgotten when their object returns to its pool.
 */
#include "game/npc/entity_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/core/pool_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/ragdoll_status.h"
#include "game/npc/specific_npc_links.h"
#include "game/player/hit_entity.h"
#include "game/player/human.h"
#include "game/player/level_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/player/ragdoll_wake_uper.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
std::unique_ptr<EntityManager> g_instance;

using GlobalComponent::PoolManager;

float Distance(const HitEntity& e, const engine::Vec3& point) { return glm::length(e.Owner().Position() - point); }

/// Hands a cleared ragdoll back a moment later, as dead, raising its owner's death.
engine::Routine HandBackLater(engine::Ref<RagdollStatus> ragdoll) {
    // The ragdoll or its wake-up component may be gone when the wait ends, so both are looked up
    // afterwards through references instead of being held as pointers.
    co_await engine::Seconds(EntityManager::kRagdollHandBackDelay);
    if (auto* r = ragdoll.TryGet())
        if (auto* wake = r->wakeUper.TryGet()) wake->DeInitRagdoll(true, true, false);
}
}  // namespace

EntityManager& EntityManager::Instance() {
    if (!g_instance) {
        g_instance = std::make_unique<EntityManager>();
        // The reset destroys the registry with all its lists; the next call to Instance makes an
        // empty one and registers the reset again.
        engine::Engine::RegisterStaticReset([] { g_instance.reset(); });
    }
    return *g_instance;
}

bool EntityManager::Contains(const std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e) {
    return std::any_of(set.begin(), set.end(), [&](const auto& r) { return r.TryGet() == &e; });
}

void EntityManager::Erase(std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e) {
    // Besides the entity itself this sweeps out references whose object no longer exists, which
    // keeps the lists from growing with stale entries.
    std::erase_if(set, [&](const auto& r) { return !r || r.TryGet() == &e; });
}

void EntityManager::Register(HitEntity& entity) {
    // A pooled entity that comes back to life registers again and must stop counting as killed.
    // Registering twice leaves a single live entry.
    Erase(m_killed, entity);
    if (!Contains(m_live, entity)) m_live.emplace_back(entity);
}

void EntityManager::RegisterPlayer(HitEntity& entity) {
    if (!Contains(m_players, entity)) m_players.emplace_back(entity);
}

void EntityManager::RegisterLivingRagdoll(RagdollStatus& ragdoll) {
    for (const auto& r : m_livingRagdolls)
        if (r.TryGet() == &ragdoll) return;
    m_livingRagdolls.emplace_back(ragdoll);
}

void EntityManager::UnregisterRagdoll(RagdollStatus& ragdoll) {
    std::erase_if(m_livingRagdolls, [&](const auto& r) { return !r || r.TryGet() == &ragdoll; });
}

bool EntityManager::IsPlayer(const HitEntity& entity) const { return Contains(m_players, entity); }

HitEntity* EntityManager::Player() const {
    // Registered players that are not a Human are passed over, so the result can be null although
    // IsPlayer is true for some entity.
    for (const auto& p : m_players)
        if (auto* human = dynamic_cast<Human*>(p.TryGet())) return human;
    return nullptr;
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const { return Contains(m_killed, entity); }

void EntityManager::OnDeath(HitEntity& entity) {
    HitEntity* killer = entity.LastHitOwner.TryGet();
    const bool byPlayer = killer && IsPlayer(*killer);
    // Killing a friend earns no experience, but the kill event below is still raised for it. The
    // experience is cut to a whole number: 12.9 adds 12.
    if (byPlayer && FactionsManager::GetRelations(killer->Faction, entity.Faction) != Relations::Friendly) {
        if (auto* levels = LevelManager::Instance.TryGet())
            levels->AddExperience(static_cast<int>(entity.ExperienceForAKill), true);
    }
    // Listeners run before the lists change, so on a first death the victim is still live for them
    // and EntityWasKilled does not yet report it.
    if (byPlayer) PlayerKillEvent.Raise(entity);
    Erase(m_live, entity);
    if (!Contains(m_killed, entity)) m_killed.emplace_back(entity);
}

// ---------------------------------------------------------------- area alarm

EntityManager::Caller& EntityManager::CallerOf(HitEntity& disturber) {
    // Entries may be removed or added here, so a reference returned by an earlier call must not be
    // used after a new one.
    std::erase_if(m_overallCallers, [](const Caller& c) { return !c.disturber; });
    for (auto& c : m_overallCallers)
        if (c.disturber.TryGet() == &disturber) return c;
    // Dated one period back so that the first alarm passes at once: made at time 10 it reads 8,
    // and 10 is not below 8 + 2.
    m_overallCallers.push_back({disturber, engine::Time::GameTime() - kAlarmPeriod});
    if (auto* pool = PoolManager::TryInstance()) {
        engine::Ref<HitEntity> ref(disturber);
        // The callback can run after the registry has been reset, hence the test of g_instance;
        // calling Instance here would make a new registry just to clean it.
        pool->AddBeforeReturnEvent(&disturber.Owner().Root(), disturber, [ref](engine::SceneObject&) {
            if (g_instance)
                std::erase_if(g_instance->m_overallCallers, [&](const Caller& c) { return c.disturber == ref; });
        });
    }
    return m_overallCallers.back();
}

void EntityManager::OverallAlarm(engine::Ref<HitEntity> disturber, engine::Ref<HitEntity> victim,
                                 const engine::Vec3& position, float range) {
    HitEntity* who = disturber.TryGet();
    if (!who) return;
    const double now = engine::Time::GameTime();
    // After an alarm at time 10, calls by the same disturber are dropped until 12; another
    // disturber has his own clock.
    if (now < CallerOf(*who).lastAlarm + kAlarmPeriod) return;
    const HitEntity* hurt = victim.TryGet();
    for (BaseStatusNPC* npc : FindAllClosestNPCs(position, range, true)) {
        if (npc == who) continue;
        const BaseNPC* root = npc->Owner().Get<BaseNPC>();
        const SpecificNPCLinks* links = root ? root->SpecificNpcLinks.TryGet() : nullptr;
        const bool coward = links && links->SmartActionType == ActionType::Coward;
        if (coward || npc->Faction == Faction::Police) npc->OnStatusAlarm(disturber);
        if (hurt && npc != hurt && FactionsManager::GetRelations(npc->Faction, hurt->Faction) == Relations::Friendly)
            npc->OnStatusAlarm(disturber);
    }
    // Looked up afresh, since the alarms above run other code that might change the caller list.
    // The time is set even when nobody was near enough to hear.
    CallerOf(*who).lastAlarm = now;
}

std::vector<BaseStatusNPC*> EntityManager::FindAllClosestNPCs(const engine::Vec3& position, float radius,
                                                              bool onPlayerSignlineOnly) const {
    std::vector<BaseStatusNPC*> found;
    auto* manager = PlayerManager::Instance.TryGet();
    for (const auto& ref : m_live) {
        auto* npc = dynamic_cast<BaseStatusNPC*>(ref.TryGet());
        if (!npc || !npc->Owner().ActiveSelf() || npc->Faction == Faction::Player) continue;
        if (Distance(*npc, position) > radius) continue;
        // Without a player manager the sight line cannot be tested, and the NPC is kept on
        // distance alone.
        if (onPlayerSignlineOnly && manager && !manager->OnPlayerSignline(*npc, radius)) continue;
        found.push_back(npc);
    }
    return found;
}

HitEntity* EntityManager::Find(const engine::Vec3& position, float radius, std::string_view ignoreTag) const {
    HitEntity* best = nullptr;
    // Distances are compared squared, which spares the root. With a radius of 5 the limit starts
    // at 25, and an entity at 3 lowers it to 9. The comparison is strict, so one exactly at the
    // radius is not found, and of two equally near the earlier in the list wins.
    float bestRange = radius * radius;
    for (const auto& ref : m_live) {
        HitEntity* e = ref.TryGet();
        if (!e || e->Owner().CompareTag(ignoreTag)) continue;
        const engine::Vec3 d = e->Owner().Position() - position;
        const float r = glm::dot(d, d);
        if (r < bestRange) {
            bestRange = r;
            best = e;
        }
    }
    return best;
}

// ---------------------------------------------------------------- clean-up

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(const engine::Vec3& point, float radius) {
    auto* pool = PoolManager::TryInstance();
    if (pool) {
        // Over a copy: a return changes nothing here, but a pool's callbacks may.
        const auto live = m_live;
        for (const auto& ref : live) {
            HitEntity* e = ref.TryGet();
            if (!e || !e->Owner().ActiveSelf() || Distance(*e, point) > radius) continue;
            // An NPC is returned by its own object, but a vehicle's status sits on a child, so its
            // parent is what goes back. A status without a parent is left alone, as are entities
            // of other kinds.
            if (dynamic_cast<BaseStatusNPC*>(e))
                pool->ReturnToPool(&e->Owner());
            else if (dynamic_cast<Vehicle::VehicleStatus*>(e) && e->Owner().Parent())
                pool->ReturnToPool(e->Owner().Parent());
        }
    }
    // Outside the pool test, because ragdolls are handed back through their wake-up component and
    // not through the pool pointer above.
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(const engine::Vec3& point, float radius) {
    // Walked as a copy, so that a ragdoll leaving or joining the registry meanwhile cannot upset
    // the loop.
    const auto ragdolls = m_livingRagdolls;
    for (const auto& ref : ragdolls) {
        RagdollStatus* r = ref.TryGet();
        if (!r || !r->Owner().ActiveInHierarchy() || Distance(*r, point) > radius) continue;
        r->StartRoutine(HandBackLater(ref));
    }
}

}  // namespace Game
