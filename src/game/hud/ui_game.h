#pragma once
// The game canvas's root: pauses for the panels that stop play, ends a level with a win or loss panel, asks before
// leaving for the menu, and holds the optional timer, score and bars.
#include <chrono>

#include "engine/animation/animator.h"
#include "engine/platform/input_events.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Game {
class MenuPanelManager;
}

namespace Game::UI {

class UIGame : public engine::Component {
public:
    engine::KeyCode ScreenshotKey = engine::Key::F12;
    engine::KeyCode PauseKey = engine::Key::F11;
    engine::Ref<MenuPanelManager> PanelManager;
    engine::Ref<engine::SceneObject> achievmentUI;
    engine::Ref<engine::Animator> GamePanel, PausePanel, LoosePanel, WinPanel;
    engine::Ref<engine::ui::Text> Timer, Score;
    engine::Ref<engine::ui::Slider> ProgeressBar, HpBar;
    bool HDScreenshots = false;
    engine::Event<> OnPausePanelOpen;
    engine::Event<> OnExitInMenu;

    static UIGame* Instance();
    static bool IsCompleted();

    void Pause(bool isFromRewardBtn = false);
    void Resume();
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    void ExitInMenu();
    void SetProgress(float value);
    void SetHP(float value);
    /// "mm:ss.f".
    void SetTime(std::chrono::milliseconds time);
    void SetScore(int score);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void OpenEndPanel(engine::Animator* panel);
};

}  // namespace Game::UI
