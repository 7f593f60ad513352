#pragma once
// Converts the progress of a player whose save comes from an earlier version: clears the progress keys,
// converts money and experience by configured rates, keeps the upgrade points and marks the save as current.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Game {

class SyncStoredData : public engine::Component {
public:
    static constexpr const char* VersionKeyName = "VersionKey";
    static constexpr float PanelSeconds = 5;  ///< game seconds the result stays shown

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 1;
    float ExpExchangeRate = 1;
    engine::Ref<engine::ui::Text> debug;
    engine::Ref<engine::SceneObject> Panel;

    bool UserHaventActualVersionKey();
    bool HaveDataForSave();
    void ClearAllPrefs();
    void UpdateData();
    void ConvertStats();
    void AddVersionKey();
    void ShowMessage();
    void DisablePanel();
    int CurrentMoney() const { return m_currentMoney; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetDebug(const std::string& text);
    std::vector<std::string> m_weaponsNames;
    int m_currentMoney = 0, m_currentExp = 0, m_currentSP = 0, m_newMoney = 0, m_newExp = 0;
};

}  // namespace Game
