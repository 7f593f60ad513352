#pragma once
// A spawn point whose one person exists only while a given quest is on a given task: the boss a quest sends the
// player after, who is not standing about the rest of the time.
#include <string>

#include "game/core/object_respawner.h"

namespace Game::GlobalComponent {

class ObjectBossRespawner : public ObjectRespawner {
public:
    static constexpr float CheckPeriod = 1;  ///< s between looks at the quests

    std::string QuestName;
    std::string TaskName;

    /// True while an active quest of that name is on the task of that text.
    bool QuestAllows() const;

protected:
    void OnEnable() override;

private:
    engine::Routine Watch();
};

}  // namespace Game::GlobalComponent
