#include "game/npc/entity_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "game/player/hit_entity.h"
#include "game/player/level_manager.h"

namespace Game {

namespace {
std::unique_ptr<EntityManager> g_instance;
}

EntityManager& EntityManager::Instance() {
    if (!g_instance) {
        g_instance = std::make_unique<EntityManager>();
        engine::Engine::RegisterStaticReset([] { g_instance.reset(); });
    }
    return *g_instance;
}

bool EntityManager::Contains(const std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e) {
    return std::any_of(set.begin(), set.end(), [&](const auto& r) { return r.TryGet() == &e; });
}

void EntityManager::Erase(std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e) {
    std::erase_if(set, [&](const auto& r) { return !r || r.TryGet() == &e; });
}

void EntityManager::Register(HitEntity& entity) {
    Erase(m_killed, entity);
    if (!Contains(m_live, entity)) m_live.emplace_back(entity);
}

void EntityManager::RegisterPlayer(HitEntity& entity) {
    if (!Contains(m_players, entity)) m_players.emplace_back(entity);
}

bool EntityManager::IsPlayer(const HitEntity& entity) const { return Contains(m_players, entity); }

bool EntityManager::EntityWasKilled(const HitEntity& entity) const { return Contains(m_killed, entity); }

void EntityManager::OnDeath(HitEntity& entity) {
    HitEntity* killer = entity.LastHitOwner.TryGet();
    const bool byPlayer = killer && IsPlayer(*killer);
    // Relations between sides belong to the faction table; until it is placed, only the player's own side is
    // friendly to him.
    if (byPlayer && entity.Faction != Faction::Player) {
        if (auto* levels = LevelManager::Instance.TryGet())
            levels->AddExperience(static_cast<int>(entity.ExperienceForAKill), true);
    }
    if (byPlayer) PlayerKillEvent.Raise(entity);
    Erase(m_live, entity);
    if (!Contains(m_killed, entity)) m_killed.emplace_back(entity);
}

}  // namespace Game
