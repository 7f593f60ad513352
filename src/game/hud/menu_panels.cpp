/*
 * Keeps the run-wide menu state, level and back-key switch in one static record, reached through
 * MApplication and BackButton. The scene loader writes the menu state there just before a direct
 * load.
 */
#include "game/hud/menu_panels.h"

#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/core/start_up.h"  // AsyncSceneLoader

namespace Game {

namespace {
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
        // Registered once; it assigns defaults in place, so references handed out by MApplication
        // stay valid and see the reset values.
        engine::Engine::RegisterStaticReset([] { Run() = RunState{}; });
    }
    return state;
}
}  // namespace

Constants::MenuState& MApplication::MenuState() { return Run().menuState; }
int& MApplication::CurrentLevel() { return Run().currentLevel; }

void LoadSceneController::Load() {
    // The fields are read when the delay ends, so changes made during the wait still count.
    Invoke(
        [this] {
            if (auto* loader = Loader.TryGet()) {
                loader->LoadScene(Constants::SceneName(SceneToLoad));
                return;
            }
            // None means leave the current menu state as it is.
            if (MenuState != Constants::MenuState::None) MApplication::MenuState() = MenuState;
            engine::Engine::Current().LoadScene(Constants::SceneName(SceneToLoad));
        },
        Delay);
}

bool BackButton::BackButtonsActive() { return Run().backButtonsActive; }
void BackButton::ChangeBackButtonsStatus(bool active) { Run().backButtonsActive = active; }

void BackButton::OnCreate() { m_button = Get<engine::ui::Button>(); }

void BackButton::FrameStep() {
    // The switch is shared, so turning it off silences every BackButton at once.
    if (!Run().backButtonsActive || !engine::input::Keyboard::BackKeyDown()) return;
    if (auto* button = m_button.TryGet()) button->OnClick.Invoke();
}

}  // namespace Game
