#pragma once
// The arena's screens: the choose panel (mode buttons, description, result table; start, restart, leave), the
// mode info on the HUD (the wave, or the survival time and the poison bar) and the result panel of a run.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/config_asset.h"
#include "engine/scene/template.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/result_table.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace engine::ui
namespace Game {
class MenuPanelManager;
class ScalableElement;
}  // namespace Game

namespace Brekko::GameModes::UI {

struct ProgressStage {
    std::shared_ptr<engine::ui::Sprite> m_Icon;
    float m_MinThreshold = 0;
};

/// How a mode is presented: name, description, icon, competitors, the stored best and its badges.
class VisualGameMode : public engine::ConfigAsset {
public:
    std::string m_ModeName;
    std::string m_Description;
    std::shared_ptr<engine::ui::Sprite> m_Icon;
    engine::Ref<GameMode> m_gameMode;
    engine::Ref<ResultTableObject> m_DefaultTable;
    std::string TableKey;  ///< the preferences key of the player's best
    float DefaultValue = 0;
    std::vector<ProgressStage> progressStages;

    Game::PlayerInfo* PlayerInfo();
    /// The badge of the highest stage the best reaches, or none.
    std::shared_ptr<engine::ui::Sprite> ProgressIcon();
    /// A new table of the competitors with the player's best among them.
    Game::ResultTablePtr ResultTable();

private:
    std::unique_ptr<Game::PlayerInfo> m_PlayerInfo;
};

class GameModeButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> m_Button;
    engine::Ref<engine::ui::Image> m_ModeIcon, m_ProgressIcon;
    engine::Ref<engine::ui::Text> m_NameText;
    engine::Ref<Game::ScalableElement> m_ScalableElement;

    GameMode* Mode() const;
    VisualGameMode* VisualMode() const { return m_visualGameMode.TryGet(); }
    void SetVisualMode(VisualGameMode* mode);
    engine::ui::Button* Button() const { return m_Button.TryGet(); }
    void UpdateVisual();
    void SetSelecteStatus(bool selected);

protected:
    void OnEnable() override;

private:
    engine::Ref<VisualGameMode> m_visualGameMode;
};

/// One row of a table.
class ResultElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_NameText, m_ResultText;

    void SetResult(const ResultLine& line);
    void SetResult(const std::string& name, const std::string& result);
};

/// Rows of a table, best first; rows missing for a longer table are all made at once.
class ResultTableRows {
public:
    engine::Ref<engine::SceneObject> GroupContainer;
    engine::Template PrototypeElement;
    std::vector<engine::Ref<ResultElement>> ResultElements;

    void Show(const Game::ResultTable* table);
};

class ResultTableShower : public engine::Component {
public:
    ResultTableRows Rows;

    void ShowTable(const Game::ResultTable* table);
};

class GameModeResultPanel : public engine::Component {
public:
    ResultTableRows Rows;
    engine::Ref<engine::ui::Text> m_TitleText, m_NumericalResultText;

    void UpdateResult();
    void ShowTable();
    void ShowTable(const Game::ResultTable* table);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class GameModeInfo;

/// The HUD info of one mode.
class InfoManager : public engine::ConfigAsset {
public:
    engine::Ref<GameMode> ManagmentObject;

    virtual bool IsProcess(GameMode* mode) const { return ManagmentObject && ManagmentObject.TryGet() == mode; }
    virtual void BeginProcess(GameModeInfo&) {}
    virtual void UpdateProcess(GameModeInfo&) {}
    virtual void EndProcess(GameModeInfo&) {}
};

class SurvivalInfoManager : public InfoManager {
public:
    void BeginProcess(GameModeInfo& panel) override;
    void UpdateProcess(GameModeInfo& panel) override;
    void EndProcess(GameModeInfo& panel) override;
    /// "2 M 5 S " for 125 s, "59 S " below a minute.
    static std::string TimeText(int seconds);

private:
    int UIMinutes = -1, UISeconds = -1;
};

class WaveInfoManager : public InfoManager {
public:
    void BeginProcess(GameModeInfo& panel) override;
    void EndProcess(GameModeInfo& panel) override;

private:
    void WaveHandler(int number);
    engine::Ref<GameModeInfo> InfoPanel;
};

class GameModeInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_TextInfo, m_SliderText;
    engine::Ref<engine::ui::Slider> m_SliderInfo;
    std::vector<engine::Ref<InfoManager>> Managers;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void ChangeMode(GameMode* mode);
    void Activated();
    void Deactivated();
    std::vector<engine::Ref<InfoManager>> ActivaManagers;
};

}  // namespace Brekko::GameModes::UI

/// The arena's entry panel: pick a mode, then start, restart or leave it.
class ChooseGameModePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_Description;
    engine::Ref<Brekko::GameModes::UI::ResultTableShower> m_ResultTableShower;
    std::vector<engine::Ref<Brekko::GameModes::UI::GameModeButton>> m_GameModeButtons;

    void SelectGameModeButton(Brekko::GameModes::UI::GameModeButton& button);
    void StartGame();
    void RestartGame();
    void EndGame();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<Brekko::GameModes::UI::GameModeButton> lastSelected;
};

namespace Brekko::GameModes::UI {

/// The arena's menu root: opens the choose panel from the door and the result panel at a run's final.
class GameModeUI : public engine::Component {
public:
    engine::Ref<Game::MenuPanelManager> m_ParrentPanelManager, m_PanelManager;
    engine::Ref<ChooseGameModePanel> m_ChoosePanel;
    engine::Ref<GameModeResultPanel> m_ResultPanel;
    engine::Ref<engine::Animator> m_ChoosePanelAnimator, m_ResultPanelAnimator;

    void ShowChoosePanel();
    void ShowResultPanel();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OpenSelf();
    engine::Ref<engine::Animator> myAnimator;
};

}  // namespace Brekko::GameModes::UI
