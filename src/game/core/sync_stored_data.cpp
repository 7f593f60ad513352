#include "game/core/sync_stored_data.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/app_preferences.h"
#include "game/core/base_profile.h"
#include "game/core/new_game_reset.h"
#include "game/items/player_store_profile.h"
#include "game/player/player_info_manager.h"

namespace Game {

namespace {
constexpr int kOldWeaponBonus = 3000;  ///< money for each weapon an older save owned
}

void SyncStoredData::OnCreate() { m_weaponsNames = NewGameReset::WeaponNames(); }

void SyncStoredData::OnStart() {
    if (!work) return;
    if (UserHaventActualVersionKey()) {
        if (HaveDataForSave()) {
            BaseProfile::ClearBaseProfileWithoutSystemSettings();
            UpdateData();
        } else {
            // Nothing to convert; marked all the same, or money earned later would be taken for an old save's.
            AddVersionKey();
        }
    }
    Invoke([this] { DisablePanel(); }, PanelSeconds);
}

bool SyncStoredData::UserHaventActualVersionKey() {
    if (!AppPreferences::HasKey(VersionKeyName)) return true;
    if (AppPreferences::GetString(VersionKeyName) == VersionKey) {
        SetDebug("User already have version actual key");
        return false;
    }
    return true;
}

bool SyncStoredData::HaveDataForSave() {
    m_currentMoney = PlayerInfoManager::Money();
    m_currentExp = PlayerInfoManager::Experience();
    m_currentSP = PlayerInfoManager::UpgradePoints();
    auto& store = PlayerStoreProfile::Instance();
    for (const std::string& weapon : m_weaponsNames)
        if (store.GetOldWeapon(weapon)) m_currentMoney += kOldWeaponBonus;
    return m_currentMoney != 0 || m_currentExp != 0;
}

void SyncStoredData::ClearAllPrefs() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void SyncStoredData::UpdateData() {
    ConvertStats();
    AddVersionKey();
    ShowMessage();
}

void SyncStoredData::ConvertStats() {
    m_newMoney = static_cast<int>(MoneyExchangeRate * static_cast<float>(m_currentMoney));
    m_newExp = static_cast<int>(ExpExchangeRate * static_cast<float>(m_currentExp));
    PlayerInfoManager::SetMoney(m_newMoney);
    PlayerInfoManager::SetExperience(m_newExp);
    PlayerInfoManager::SetUpgradePoints(m_currentSP);
}

void SyncStoredData::AddVersionKey() {
    AppPreferences::SetString(VersionKeyName, VersionKey);
    AppPreferences::Save();  // a mark with no commit of its own would be lost by a crash before the next one
}

void SyncStoredData::ShowMessage() {
    // The note is up only for a save converted: the other texts are a check's trace, not news to the player.
    if (auto* panel = Panel.TryGet()) panel->SetActive(true);
    SetDebug(fmt::format("old money {}, new money {} \n old exp {}, new exp {}", m_currentMoney, m_newMoney,
                         m_currentExp, m_newExp));
}

void SyncStoredData::DisablePanel() {
    if (auto* panel = Panel.TryGet()) panel->SetActive(false);
}

void SyncStoredData::SetDebug(const std::string& text) {
    if (auto* t = debug.TryGet()) t->SetText(text);
}

}  // namespace Game
