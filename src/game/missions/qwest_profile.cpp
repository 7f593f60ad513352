/*
 * Stores the quest status table and the quest arrow switch in the base profile, each under its own
 * key.
 */
#include "game/missions/qwest_profile.h"

#include "game/core/base_profile.h"

namespace Game::GlobalComponent::Qwest {

Dictionary<std::string, bool> QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(QwestStatusKey, Dictionary<std::string, bool>{});
}

void QwestProfile::SetQwestStatus(const Dictionary<std::string, bool>& status) {
    BaseProfile::StoreValue(status, QwestStatusKey);
}

// The arrow's fallback value is on.
bool QwestProfile::QwestArrow() { return BaseProfile::ResolveValue(QwestArrowKey, true); }

void QwestProfile::SetQwestArrow(bool on) { BaseProfile::StoreValue(on, QwestArrowKey); }

// Both keys have to be listed here; a newly added one would otherwise survive the clearing.
void QwestProfile::Clear() {
    BaseProfile::ClearValue(QwestStatusKey);
    BaseProfile::ClearValue(QwestArrowKey);
}

}  // namespace Game::GlobalComponent::Qwest
