#pragma once
// A spawn point whose one person turns up only once a given quest reaches a given task: the boss a quest sends the
// player after, who is not standing about before that.
#include <string>

#include "game/core/object_respawner.h"

namespace Game::GlobalComponent {

class ObjectBossRespawner : public ObjectRespawner {
public:
    static constexpr float CheckPeriod = 1;  ///< s of game time between looks at the quests

    std::string QuestName;
    std::string TaskName;

    /// Spawns the boss when an active quest of that name is on the task of that text; true once it did. A template
    /// that is no boss never spawns.
    bool CheckTheTask();

protected:
    /// Looks at once and then every second while enabled, until the boss came.
    void OnEnable() override;
    /// Routines outlive a disabled component: the looks stop here, or a re-enable would run two.
    void OnDisable() override { StopAllRoutines(); }
    /// A boss who went away unbeaten (the player left his sector) keeps his wounds for his return.
    bool LossCounts(engine::SceneObject& copy) override;

private:
    engine::Routine Watch();

    float m_woundedHealth = 0;  ///< what he had left when he went away hurt and unbeaten; 0 for none
};

}  // namespace Game::GlobalComponent
