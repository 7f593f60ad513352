#pragma once
// The game's quest catalogue, built in code: every quest with its tasks, conversations, reward and follow-ups.
#include <memory>
#include <vector>

#include "game/missions/qwest.h"

namespace Game {

class NewLevels {
public:
    /// A fresh list, in story order; parents and follow-ups point into it.
    static std::vector<std::unique_ptr<GlobalComponent::Qwest::Qwest>> GetNewLevels();
};

}  // namespace Game
