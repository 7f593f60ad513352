#include "game/hud/menu_panels.h"

#include <chrono>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/core/base_profile.h"
#include "game/core/start_up.h"  // AsyncSceneLoader

namespace Game {

namespace {
void SetOpen(engine::SceneObject& panel, bool open) {
    if (auto* animator = panel.Get<engine::Animator>(); animator && animator->IsInitialized())
        animator->SetBool(MenuPanelManager::AnimKey, open);
}

struct RunState {
    Constants::MenuState menuState = Constants::MenuState::None;
    int currentLevel = 1;
    bool backButtonsActive = true;
};
RunState& Run() {
    static RunState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Engine::RegisterStaticReset([] { Run() = RunState{}; });
    }
    return state;
}
}  // namespace

Constants::MenuState& MApplication::MenuState() { return Run().menuState; }
int& MApplication::CurrentLevel() { return Run().currentLevel; }

void MenuPanelManager::OnStart() {
    if (FirstOpen && !m_current) OpenPanel(FirstOpen.TryGet());
}

void MenuPanelManager::OpenPanel(engine::SceneObject* panel) {
    if (panel == m_current.TryGet()) return;
    if (auto* open = m_current.TryGet()) {
        SetOpen(*open, false);
        open->SetActive(false);
    }
    if (panel) {
        panel->SetActive(true);
        SetOpen(*panel, true);
    }
    m_current = panel;
}

void MenuPanelManager::CloseCurrentPanel() {
    if (auto* open = m_current.TryGet()) {
        SetOpen(*open, false);
        open->SetActive(false);
    }
    m_current = nullptr;
}

void MenuPanelManager::ResetSaves() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void MenuPanelManager::ExitApplication() {
    if (auto* app = engine::Application::TryCurrent()) app->RequestQuit();
}

void MenuPanelManager::OpenLink(const std::string& link) {
    if (auto* platform = engine::Platform::TryCurrent()) platform->OpenUrl(link);
}

void LoadSceneController::Load() {
    Invoke(
        [this] {
            if (auto* loader = Loader.TryGet()) {
                loader->LoadScene(Constants::SceneName(SceneToLoad));
                return;
            }
            if (MenuState != Constants::MenuState::None) MApplication::MenuState() = MenuState;
            engine::Engine::Current().LoadScene(Constants::SceneName(SceneToLoad));
        },
        Delay);
}

bool BackButton::BackButtonsActive() { return Run().backButtonsActive; }
void BackButton::ChangeBackButtonsStatus(bool active) { Run().backButtonsActive = active; }

void BackButton::OnCreate() { m_button = Get<engine::ui::Button>(); }

void BackButton::FrameStep() {
    if (!Run().backButtonsActive || !engine::input::Keyboard::BackKeyDown()) return;
    if (auto* button = m_button.TryGet()) button->OnClick.Invoke();
}

}  // namespace Game
