#pragma once
// The two stored quest values: the names of completed quests and the quest-arrow setting.
#include <string>

#include "game/core/dictionary.h"

namespace Game::GlobalComponent::Qwest {

enum class QwestProfileList : int32_t { QwestStatus = 0, QwestArrow = 1 };

class QwestProfile {
public:
    static constexpr const char* QwestStatusKey = "QwestStatus";
    static constexpr const char* QwestArrowKey = "QwestArrow";

    /// A missing or unreadable value stores the default (empty, on) and returns it; writing stores at once.
    static Dictionary<std::string, bool> QwestStatus();
    static void SetQwestStatus(const Dictionary<std::string, bool>& status);
    static bool QwestArrow();
    static void SetQwestArrow(bool on);
    /// A new game forgets both.
    static void Clear();
};

}  // namespace Game::GlobalComponent::Qwest
