#pragma once
// The delayed scene loader, the device back key and the values that live for the whole run.
#include "engine/scene/component.h"
#include "game/core/constants.h"

namespace engine::ui {
class Button;
}
namespace Game::GlobalComponent {
class AsyncSceneLoader;
}

namespace Game {

/// Loads a scene after a delay, through an asynchronous loader when it has one.
class LoadSceneController : public engine::Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;
    engine::Ref<GlobalComponent::AsyncSceneLoader> Loader;
    float Delay = 0;  ///< s of game time

    void Load();
};

/// Raises its button's click when the back key (escape) goes down, while back buttons are active.
class BackButton : public engine::Component {
public:
    static bool BackButtonsActive();
    static void ChangeBackButtonsStatus(bool active);

protected:
    void OnCreate() override;
    void FrameStep() override;

private:
    engine::Ref<engine::ui::Button> m_button;
};

/// Values that live for the whole run.
class MApplication {
public:
    static Constants::MenuState& MenuState();
    static int& CurrentLevel();
};

}  // namespace Game
