#pragma once
// The menu scene's pieces: new game and quit behind the yes/no question, the launch counter, the level select,
// the pre-setter that opens the level list after a level, the sound sliders' bridge and two store links.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud/levels_profile.h"

namespace Game {
class MenuPanelManager;
class LoadSceneController;
}  // namespace Game

namespace Game::UI {

class UIMenu : public engine::Component {
public:
    int appLaunchCount = 0;
    engine::Ref<MenuPanelManager> PanelManager;
    engine::Ref<LoadSceneController> SceneController;
    engine::Ref<engine::Animator> LoadingPanel;
    engine::Ref<engine::SceneObject> Background1;

    void StartNewGame();
    void CloseApplication();
    void CloseApplication2();
    /// Offers coins for a rewarded video; Refresh then asks for the next video, whatever the answer.
    void ShowAdForMoney();
    void Refresh(bool watched);
    void showRateUs() {}

protected:
    void OnStart() override;
};

}  // namespace Game::UI

namespace Game {

class LevelButtonController : public engine::Component {
public:
    using LevelSelected = std::function<void(int)>;
    std::vector<engine::Ref<engine::SceneObject>> Stars;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Button> Button;

    void Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level);
    void SelectLevel();

private:
    LevelSelected _levelSelected;
    int _level = 0;
    LevelInfo _levelInfo;
};

class LevelSelectManager : public engine::Component {
public:
    engine::Ref<Game::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LoadingPanel;
    engine::Template LevelButtonPrefab;
    int LevelsCount = 0;

    void SelectLevel(int level);
    void LoadLevel();

protected:
    void OnCreate() override;
};

/// Opens the level list first when the game comes back from a level.
class MenuPreSetter : public engine::Component {
public:
    engine::Ref<Game::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LevelsPanel;

protected:
    void OnCreate() override;
};

/// The menu's volume sliders call these.
class LocalSoundManager : public engine::Component {
public:
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

protected:
    void OnStart() override;
};

class Links : public engine::Component {
public:
    std::string FirstStoreLink = "https://example.org/skywarden/games/first";
    std::string SecondStoreLink = "https://example.org/skywarden/games/second";
    void Cricket();
    void CarStunt();
};

}  // namespace Game
