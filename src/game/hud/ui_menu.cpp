/*
 * Drives the menu scene, from the new game and quit questions to the start of a level. A chosen
 * level travels from LevelButtonController through its stored callback to LevelSelectManager,
 * which records it, opens the loading panel, asks for an ad and loads the game scene after a short
 * delay. MApplication carries the current level and the menu state from one scene to another. The
 * questions only hand callbacks to UniversalYesNoPanel, so nothing is reset or closed until the
 * player agrees.
 */
#include "game/hud/ui_menu.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/core/constants.h"
#include "game/core/sound_manager.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/menu_panels.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/services/ads_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/helpful_ads.h"

namespace Game::UI {

namespace {
constexpr const char* kLaunchCountKey = "appLaunchCount";
}

void UIMenu::OnStart() {
    if (auto* p = engine::Platform::TryCurrent()) {
        // A missing key reads as 0, so the first run stores 1 and the next one 2.
        appLaunchCount = static_cast<int>(p->Preferences().GetInt(kLaunchCountKey, 0)) + 1;
        p->Preferences().SetInt(kLaunchCountKey, appLaunchCount);
        p->Preferences().Commit();
    }
}

// The work sits in a lambda that the panel keeps until yes is pressed. It captures this, so the
// menu has to live as long as the question; with no panel registered, nothing happens.
void UIMenu::StartNewGame() {
    auto start = [this] {
        if (auto* m = PanelManager.TryGet()) {
            m->ResetSaves();
            m->OpenPanel(LoadingPanel.TryGet());
        }
        if (auto* loader = SceneController.TryGet()) loader->Load();
        if (auto* bg = Background1.TryGet()) bg->SetActive(false);
    };
    // The null no-action means that a refusal just closes the panel.
    if (auto* panel = UniversalYesNoPanel::Instance())
        panel->DisplayOffer(std::string("New Game"), "Start a new game? All progress will be lost.", start, nullptr,
                            false);
}

void UIMenu::CloseApplication() {
    auto quit = [this] {
        if (auto* m = PanelManager.TryGet()) m->ExitApplication();
    };
    if (auto* panel = UniversalYesNoPanel::Instance()) panel->DisplayOffer("Are you sure you want to quit?", quit);
}

// Quits at once, without the question CloseApplication asks.
void UIMenu::CloseApplication2() {
    if (auto* m = PanelManager.TryGet()) m->ExitApplication();
}

void UIMenu::ShowAdForMoney() {
    // The answer comes back later, when the menu may already be gone. The callback therefore holds
    // a Ref and tests it instead of capturing this.
    engine::Ref<UIMenu> self = *this;
    GlobalComponent::HelpfulAds::HelpfullAdsManager::Offer(GlobalComponent::HelpfulAds::HelpfullAdsType::Money,
                                                           [self](bool watched) {
                                                               if (self) self->Refresh(watched);
                                                           });
}

void UIMenu::Refresh(bool) {
    // Whatever the answer, the next offer needs a video ready.
    if (auto* ads = Tiverlund::Ads::AdsController::TryInstance())
        ads->LoadRewarded(Tiverlund::Ads::AdsController::ShowAllAvailableNetworks);
}

}  // namespace Game::UI

namespace Game {

namespace {
constexpr float kLoadLevelDelay = 0.5f;  ///< s of game time between the choice and the load
}

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = levelInfo;
    _level = level;
    if (levelInfo.IsAvailable) {
        // Bounded by both the star objects and the earned count: with 3 objects, a count of 2
        // lights the first two and a count of 5 lights all three. Stars are only switched on here,
        // so the prefab must keep them off.
        for (int i = 0; i < static_cast<int>(Stars.size()) && i < levelInfo.StarsCount; ++i)
            if (auto* s = Stars[static_cast<size_t>(i)].TryGet()) s->SetActive(true);
    } else if (Button) {
        Button->SetInteractable(false);
    }
    if (LevelText) LevelText->SetText(std::to_string(level));
}

void LevelButtonController::SelectLevel() {
    if (_levelSelected) _levelSelected(_level);
}

void LevelSelectManager::OnCreate() {
    // Level 1 must be open before the loop below, since each button copies its LevelInfo when it
    // is built. The record is read, changed and written back whole, which keeps its other fields.
    LevelInfo first = LevelsProfile::GetLevelInfo(1);
    if (!first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(1, first);
    }
    if (!LevelButtonPrefab) return;
    // Levels count from 1 and LevelsCount is included; at 0 no button is made.
    for (int level = 1; level <= LevelsCount; ++level) {
        engine::SceneObject& b = engine::Instantiate(LevelButtonPrefab, &Owner());
        b.SetLocalScale(engine::Vec3{1});
        if (auto* c = b.GetInChildren<LevelButtonController>(true))
            c->Init([this](int l) { SelectLevel(l); }, LevelsProfile::GetLevelInfo(level), level);
        b.SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    // Written before the load because LoadLevel passes only the scene name, not the level.
    MApplication::CurrentLevel() = level;
    if (auto* m = MenuPanelManager.TryGet()) m->OpenPanel(LoadingPanel.TryGet());
    AdsManager::ShowFullscreenAd();
    // The delay runs on game time, so it needs a time scale above zero; MenuPreSetter sets it to 1
    // when the menu is created.
    Invoke([this] { LoadLevel(); }, kLoadLevelDelay);
}

void LevelSelectManager::LoadLevel() {
    engine::Engine::Current().LoadScene(Constants::SceneName(Constants::Scenes::Game));
}

void MenuPreSetter::OnCreate() {
    engine::Time::SetTimeScale(1);
    if (MApplication::MenuState() == Constants::MenuState::Levels) {
        if (auto* m = MenuPanelManager.TryGet()) m->FirstOpen = LevelsPanel;
        // Cleared once used, so that a later visit to the menu does not open the level list again.
        MApplication::MenuState() = Constants::MenuState::None;
    }
}

void LocalSoundManager::OnStart() {
    // Sends the stored values through the same setters the sliders use, so both paths have the
    // same effect.
    SetSoundVolume(Managers::SoundManager::GetSoundValue());
    SetMusicVolume(Managers::SoundManager::GetMusicValue());
}
void LocalSoundManager::SetSoundVolume(float value) { Managers::SoundManager::SetSoundValue(value); }
void LocalSoundManager::SetMusicVolume(float value) { Managers::SoundManager::SetMusicValue(value); }

void Links::Cricket() {
    if (auto* p = engine::Platform::TryCurrent()) p->OpenUrl(FirstStoreLink);
}
void Links::CarStunt() {
    if (auto* p = engine::Platform::TryCurrent()) p->OpenUrl(SecondStoreLink);
}

}  // namespace Game
