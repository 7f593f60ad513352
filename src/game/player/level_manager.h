#pragma once
// The level curve: each level needs a tenth more experience than the last; each level-up gives a point.
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Game {

class LevelManager : public engine::Component {
public:
    static engine::Ref<LevelManager> Instance;

    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< growth of the need per level
    int ExpForNextLevel = 0;               ///< experience needed to leave the current level
    engine::Event<> OnLevelUpAction;
    /// Raised with the new level; the game-event bus forwards it to quests and achievements.
    engine::Event<int> LevelEvent;

    void AddExperience(int exp, bool useVIPmult);
    void LevelUp();
    int CalculateExpForLvl(int lvl, int exp) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Game
