/*
 * Runs the game canvas: it pauses and resumes play, closes a level once with a win or a loss, and
 * leads back to the menu. The live canvas registers itself on creation, which also resumes the
 * game and clears the completed flag. A win opens its panel and then records stars and unlocks the
 * next level in the levels profile. The setters at the end write to optional widgets and do
 * nothing where one is absent.
 */
#include "game/hud/ui_game.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/core/constants.h"
#include "game/core/gameplay_utils.h"
#include "game/hud/levels_profile.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/menu_panels.h"
#include "game/hud/universal_yes_no_panel.h"

namespace Game::UI {

namespace {
UIGame*& Registered() {
    static UIGame* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}
// Kept outside the component, so IsCompleted can be asked without a canvas; a new canvas clears it
// in OnCreate.
bool& Completed() {
    static bool completed = false;
    return completed;
}
constexpr auto kExitWait = std::chrono::milliseconds(500);
}  // namespace

UIGame* UIGame::Instance() { return Registered(); }
bool UIGame::IsCompleted() { return Completed(); }

void UIGame::OnCreate() {
    GameplayUtils::ResumeGame();  // a game scene always starts running
    Registered() = this;
    Completed() = false;
}

void UIGame::OnDestroy() {
    // A canvas destroyed after its successor was created must not clear the successor's
    // registration.
    if (Registered() == this) Registered() = nullptr;
}

void UIGame::FrameStep() {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) return;
    if (platform->Input().WentDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
}

void UIGame::Pause(bool) {
    // Listeners are told first, so they run before this call pauses the game.
    OnPausePanelOpen.Raise();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() { GameplayUtils::ResumeGame(); }

void UIGame::OpenEndPanel(engine::Animator* panel) {
    if (auto* manager = PanelManager.TryGet()) manager->OpenPanel(panel);
    if (panel)
        if (auto* sound = panel->Owner().Get<engine::AudioSource>()) sound->Play();
}

void UIGame::Complete(bool won, int starsCount) {
    // The first result stands: a loss reported after a win, or a second win, is ignored until a
    // new canvas is created.
    if (Completed()) return;
    Completed() = true;
    GameplayUtils::PauseGame();
    if (!won) {
        OpenEndPanel(LoosePanel.TryGet());
        return;
    }
    OpenEndPanel(WinPanel.TryGet());
    int level = MApplication::CurrentLevel();
    LevelInfo info = LevelsProfile::GetLevelInfo(level);
    // Stars only go up: a win with 2 after an earlier 3 keeps the 3.
    if (info.StarsCount < starsCount) {
        info.StarsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, info);
    }
    // Written only while the next level is locked, because this entry has zero stars and would
    // wipe a result already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable) LevelsProfile::SetLevelInfo(level + 1, {0, true});
}

void UIGame::ExitInMenu() {
    UniversalYesNoPanel* panel = UniversalYesNoPanel::Instance();
    // Shared by both ways out: run by the yes/no panel as its callback, or directly when there is
    // no such panel.
    auto leave = [this] {
        // Raised before the wait and the scene load, so listeners still run in the game scene.
        OnExitInMenu.Raise();
        // The wait blocks the main thread; under a hand-set clock (plays) it only moves that clock.
        auto* platform = engine::Platform::TryCurrent();
        if (auto* manual = platform ? dynamic_cast<engine::ManualClock*>(&platform->GetClock()) : nullptr)
            manual->seconds += std::chrono::duration<double>(kExitWait).count();
        else
            std::this_thread::sleep_for(kExitWait);
        engine::Engine::Current().LoadScene(Constants::SceneName(Constants::Scenes::Menu));
    };
    if (!panel) {
        leave();
        return;
    }
    panel->DisplayOffer(std::string("Main Menu"), "'Are you sure you want to exit to the Main Menu?", leave, nullptr,
                        false);
}

void UIGame::SetProgress(float value) {
    if (auto* s = ProgeressBar.TryGet()) s->SetValue(value);
}
void UIGame::SetHP(float value) {
    if (auto* s = HpBar.TryGet()) s->SetValue(value);
}

void UIGame::SetTime(std::chrono::milliseconds time) {
    if (!Timer) return;
    auto total = time.count();
    // Integer division cuts and does not round: 83456 ms gives 1 minute, 23 seconds and 4 tenths,
    // shown as "01:23.4".
    int minutes = static_cast<int>(total / 60000 % 60);
    int seconds = static_cast<int>(total / 1000 % 60);
    int tenths = static_cast<int>(total / 100 % 10);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d.%d", minutes, seconds, tenths);
    Timer->SetText(buf);
}

void UIGame::SetScore(int score) {
    if (Score) Score->SetText(std::to_string(score));
}

}  // namespace Game::UI
