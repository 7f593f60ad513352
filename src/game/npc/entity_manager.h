#pragma once
// The one registry of everything that can be hurt: live entities, players, the killed and the ragdolls alive now.
// Around it: the area alarm that wakes NPCs near a disturbance, death booking (kill experience and the player-kill
// event), the area clean-up and a nearest-entity query.
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace Game {

class BaseStatusNPC;
class HitEntity;
class RagdollStatus;

class EntityManager {
public:
    static constexpr float kAlarmPeriod = 2;              ///< s between two alarms by one disturber
    static constexpr float kRagdollHandBackDelay = 0.2f;  ///< s before a cleared ragdoll is handed back

    /// Made on first use; reset with the engine.
    static EntityManager& Instance();

    void Register(HitEntity& entity);
    void RegisterPlayer(HitEntity& entity);
    void RegisterLivingRagdoll(RagdollStatus& ragdoll);
    void UnregisterRagdoll(RagdollStatus& ragdoll);
    /// Books a death: experience and the player-kill event when the player dealt the last hit.
    void OnDeath(HitEntity& entity);
    bool EntityWasKilled(const HitEntity& entity) const;
    bool IsPlayer(const HitEntity& entity) const;
    /// The first registered player whose body still exists.
    HitEntity* Player() const;

    /// Wakes the NPCs on the player's sight line round a disturbance: cowards and police always, the victim's
    /// friends too. At most once per disturber every two seconds.
    void OverallAlarm(engine::Ref<HitEntity> disturber, engine::Ref<HitEntity> victim, const engine::Vec3& position,
                      float range);
    std::vector<BaseStatusNPC*> FindAllClosestNPCs(const engine::Vec3& position, float radius,
                                                   bool onPlayerSignlineOnly) const;
    HitEntity* Find(const engine::Vec3& position, float radius, std::string_view ignoreTag) const;
    /// NPCs and vehicles round a point go back to their pools, then the ragdolls.
    void ReturnToPoolAllEnemiesAroundPoint(const engine::Vec3& point, float radius);
    void ReturnAllLivingRagdollsAroundPoint(const engine::Vec3& point, float radius);

    engine::Event<HitEntity&> PlayerKillEvent;

private:
    struct Caller {
        engine::Ref<HitEntity> disturber;
        double lastAlarm = 0;
    };
    static bool Contains(const std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e);
    static void Erase(std::vector<engine::Ref<HitEntity>>& set, const HitEntity& e);
    Caller& CallerOf(HitEntity& disturber);
    void ForgetCaller(engine::SceneObject& disturberObject);

    std::vector<engine::Ref<HitEntity>> m_live;
    std::vector<engine::Ref<HitEntity>> m_killed;
    std::vector<engine::Ref<HitEntity>> m_players;
    std::vector<engine::Ref<RagdollStatus>> m_livingRagdolls;
    std::vector<Caller> m_overallCallers;
};

}  // namespace Game
