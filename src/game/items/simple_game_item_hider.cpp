/*
 * Holds a hide flag whose authored value a stored 1 or 0 can override.
 */
#include "game/items/simple_game_item_hider.h"

#include "game/core/app_preferences.h"

namespace Game::Items {

void SimpleGameItemHider::OnLoad() {
    // Must be saved before the stored flag replaces it, since Clear returns to it.
    DefaultValue = m_IsHide;
    if (KeySave.empty() || !AppPreferences::HasKey(KeySave)) return;
    m_IsHide = AppPreferences::GetInt(KeySave) > 0;
    BeChanged = true;
}

void SimpleGameItemHider::SetHide(bool hide) {
    if (hide == m_IsHide) return;
    m_IsHide = hide;
    AppPreferences::SetInt(KeySave, hide ? 1 : 0);
    BeChanged = true;
}

void SimpleGameItemHider::Clear() {
    if (AppPreferences::HasKey(KeySave)) AppPreferences::DeleteKey(KeySave);
    // Unchanged, m_IsHide is left alone.
    if (BeChanged) m_IsHide = DefaultValue;
    BeChanged = false;
}

}  // namespace Game::Items
