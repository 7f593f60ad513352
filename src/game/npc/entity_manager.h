#pragma once
// The registry of live and killed hit entities and of players; books deaths and pays kill experience.
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Game {

class HitEntity;

class EntityManager {
public:
    /// Made on first use; reset with the engine.
    static EntityManager& Instance();

    void Register(HitEntity& entity);
    void RegisterPlayer(HitEntity& entity);
    /// Books a death: experience and the player-kill event when the player dealt the last hit.
    void OnDeath(HitEntity& entity);
    bool EntityWasKilled(const HitEntity& entity) const;
    bool IsPlayer(const HitEntity& entity) const;

    engine::Event<HitEntity&> PlayerKillEvent;

private:
    static bool Contains(const std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e);
    static void Erase(std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e);

    std::vector<engine::Ref<HitEntity>> m_live;
    std::vector<engine::Ref<HitEntity>> m_killed;
    std::vector<engine::Ref<HitEntity>> m_players;
};

}  // namespace Game
