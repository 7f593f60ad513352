/*
 * Drives the arena's screens from the mode facade, the player's results, the timers and the wave
 * counter. Choosing a button sets the current mode and fills the table and description; starting
 * activates that mode. Activation or a mode change makes the HUD info end its old info managers
 * and begin those that match, which are then updated each frame. The final event opens the menu
 * root and its result panel, which fills itself when enabled and follows later result changes.
 */
#include "game/missions/arena/game_mode_screens.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/small_widgets.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/survival_timer.h"

namespace Brekko::GameModes::UI {

namespace {
// Rounds down, so 12.9 reads "12".
std::string WholeNumber(float value) { return fmt::format("{}", static_cast<int>(std::floor(value))); }
void ShowText(engine::ui::Text* text, bool shown) {
    if (text) text->Owner().SetActive(shown);
}
}  // namespace

// --- visual modes

Game::PlayerInfo* VisualGameMode::PlayerInfo() {
    // Made on first use and then kept; without a key there is no stored best and the result is
    // null, which the callers check.
    if (!m_PlayerInfo && !TableKey.empty()) m_PlayerInfo = std::make_unique<Game::PlayerInfo>(TableKey, DefaultValue);
    return m_PlayerInfo.get();
}

std::shared_ptr<engine::ui::Sprite> VisualGameMode::ProgressIcon() {
    Game::PlayerInfo* info = PlayerInfo();
    if (!info) return nullptr;
    const float best = info->Value();
    const ProgressStage* chosen = nullptr;
    float threshold = -1;
    for (const ProgressStage& stage : progressStages) {
        // Stages may stand in any order: with thresholds 10, 0 and 50 and a best of 30, 10 is
        // taken, 0 is below it and 50 is out of reach. Of two equal thresholds the later stage
        // wins.
        if (stage.m_MinThreshold > best || stage.m_MinThreshold < threshold) continue;
        threshold = stage.m_MinThreshold;
        chosen = &stage;
    }
    return chosen ? chosen->m_Icon : nullptr;
}

Game::ResultTablePtr VisualGameMode::ResultTable() {
    Game::PlayerInfo* info = PlayerInfo();
    if (!info || !m_DefaultTable) return nullptr;
    auto table = m_DefaultTable->GetResultTable();
    table->Add({Game::PlayerInfo::PlayerName(), info->Value()});
    return table;
}

// --- mode buttons

GameMode* GameModeButton::Mode() const { return m_visualGameMode ? m_visualGameMode->m_gameMode.TryGet() : nullptr; }

void GameModeButton::SetVisualMode(VisualGameMode* mode) {
    m_visualGameMode = mode;
    UpdateVisual();
}

void GameModeButton::UpdateVisual() {
    // Without a mode the old icon and name stay.
    if (!m_visualGameMode) return;
    if (m_ModeIcon) m_ModeIcon->Sprite = m_visualGameMode->m_Icon;
    if (m_NameText) m_NameText->SetText(m_visualGameMode->m_ModeName);
}

// The badge is worked out anew each time the button is enabled, so it follows a best improved
// since the last visit. No stage reached hides it.
void GameModeButton::OnEnable() {
    if (!m_ProgressIcon || !m_visualGameMode) return;
    auto icon = m_visualGameMode->ProgressIcon();
    m_ProgressIcon->Sprite = icon;
    m_ProgressIcon->Owner().SetActive(icon != nullptr);
}

void GameModeButton::SetSelecteStatus(bool selected) {
    if (m_ScalableElement) m_ScalableElement->SetSelectStatus(selected);
}

// --- tables

void ResultElement::SetResult(const ResultLine& line) { SetResult(line.Name, fmt::format("{}", line.Result)); }

void ResultElement::SetResult(const std::string& name, const std::string& result) {
    if (m_NameText) m_NameText->SetText(name);
    if (m_ResultText) m_ResultText->SetText(result);
}

void ResultTableRows::Show(const Game::ResultTable* table) {
    if (!table) {
        for (auto& row : ResultElements)
            if (row) row->Owner().SetActive(false);
        return;
    }
    const auto lines = table->ResultLines();
    const int n = static_cast<int>(lines.size());
    // Without a prototype or container the table is cut to the rows there are. A copy lacking the
    // component still adds an empty entry, so the loop ends, and the fill below skips it.
    while (static_cast<int>(ResultElements.size()) < n && PrototypeElement && GroupContainer) {
        auto& copy = engine::Instantiate(PrototypeElement, GroupContainer.TryGet());
        ResultElements.emplace_back(copy.Get<ResultElement>());
    }
    for (int i = 0; i < static_cast<int>(ResultElements.size()); ++i) {
        ResultElement* row = ResultElements[i].TryGet();
        if (!row) continue;
        row->Owner().SetActive(i < n);
        if (i < n) row->SetResult(lines[table->IsInvers() ? i : n - 1 - i]);
    }
}

void ResultTableShower::ShowTable(const Game::ResultTable* table) { Rows.Show(table); }

void GameModeResultPanel::OnEnable() {
    // Both parts are refreshed before subscribing because the panel hears no changes while it is
    // disabled.
    UpdateResult();
    ShowTable();
    Game::PlayerInfo::OnChangeLastResult().Add(*this, &GameModeResultPanel::UpdateResult);
    Game::PlayerInfo::OnTableUpdate().Add(*this, [this] { ShowTable(); });
}

void GameModeResultPanel::OnDisable() {
    Game::PlayerInfo::OnChangeLastResult().Remove(*this, &GameModeResultPanel::UpdateResult);
    // The table listener is a lambda and cannot be named for removal, so it is removed by its
    // owner.
    Game::PlayerInfo::OnTableUpdate().RemoveAll(this);
}

void GameModeResultPanel::UpdateResult() {
    using State = Game::ArenaTutorial::TutorialState;
    const State state = Game::ArenaTutorial::State();
    // Only a won tutorial fight is a victory; dying in it shows the ordinary result.
    if (state == State::RoulettleClick || state == State::End) {
        if (m_TitleText) m_TitleText->SetText("Victory");
        if (m_NumericalResultText) m_NumericalResultText->SetText("You beat the zombies");
        // Returning here keeps the number and record title below from overwriting the victory
        // text.
        return;
    }
    if (m_NumericalResultText)
        m_NumericalResultText->SetText(WholeNumber(std::max(0.0f, Game::PlayerInfo::LastResult())));
    if (m_TitleText) m_TitleText->SetText(Game::PlayerInfo::LastIsRecord() ? "New Record!" : "Your result is");
}

void GameModeResultPanel::ShowTable() { ShowTable(Game::PlayerInfo::CurrentTable().get()); }

void GameModeResultPanel::ShowTable(const Game::ResultTable* table) {
    // No table leaves the present rows as they are, whereas Rows.Show would hide them.
    if (table) Rows.Show(table);
}

// --- HUD info

std::string SurvivalInfoManager::TimeText(int seconds) {
    // Minutes are not split into hours: 3600 s gives "60 M 0 S ", and exactly 60 s gives "1 M 0 S
    // ".
    if (seconds >= 60) return fmt::format("{} M {} S ", seconds / 60, seconds % 60);
    return fmt::format("{} S ", seconds);
}

void SurvivalInfoManager::BeginProcess(GameModeInfo& panel) {
    // No time from zero up matches -1, so the first update writes the text even at 0 s, replacing
    // the blank set below.
    UIMinutes = UISeconds = -1;
    if (panel.m_TextInfo) {
        panel.m_TextInfo->SetText("");
        ShowText(panel.m_TextInfo.TryGet(), true);
    }
    if (panel.m_SliderInfo) {
        const float full = Game::ZombiePosionTimer::ActivateValue();
        // The bar shows a share of the activation value, 3 of 12 being 0.25; the check avoids
        // dividing by zero.
        panel.m_SliderInfo->SetValue(full > 0 ? Game::ZombiePosionTimer::Value() / full : 0);
        panel.m_SliderInfo->Owner().SetActive(true);
    }
    if (panel.m_SliderText) {
        panel.m_SliderText->SetText("Zombie Posion");
        ShowText(panel.m_SliderText.TryGet(), true);
    }
}

void SurvivalInfoManager::UpdateProcess(GameModeInfo& panel) {
    const int t = Game::SurvivalTimer::CurrentTimeToInt();
    // The text is rebuilt only when the whole second changes, not every frame: 125 s is compared
    // as 2 and 5.
    if (t / 60 != UIMinutes || t % 60 != UISeconds) {
        UIMinutes = t / 60;
        UISeconds = t % 60;
        if (panel.m_TextInfo) panel.m_TextInfo->SetText(TimeText(t));
    }
    if (!panel.m_SliderInfo) return;
    // Also at 0, or a hit or a restart that empties the poison leaves the bar stale.
    const float full = Game::ZombiePosionTimer::ActivateValue();
    // Once the poison is active the bar is full, whatever the timer's value.
    const float share = Game::ZombiePosionTimer::Activate() ? 1.0f
                        : full > 0                          ? Game::ZombiePosionTimer::Value() / full
                                                            : 0;
    if (panel.m_SliderInfo->Value() != share) panel.m_SliderInfo->SetValue(share);
}

void SurvivalInfoManager::EndProcess(GameModeInfo& panel) {
    ShowText(panel.m_TextInfo.TryGet(), false);
    if (panel.m_SliderInfo) panel.m_SliderInfo->Owner().SetActive(false);
    ShowText(panel.m_SliderText.TryGet(), false);
}

void WaveInfoManager::BeginProcess(GameModeInfo& panel) {
    // The wave event carries only a number, so the panel to write to is remembered here.
    InfoPanel = &panel;
    Game::ArenaWave::OnNumberUpdate().Add(*this, &WaveInfoManager::WaveHandler);
    // The event reports later changes only, so the current wave is written by hand once.
    WaveHandler(Game::ArenaWave::Number());
    ShowText(panel.m_TextInfo.TryGet(), true);
}

void WaveInfoManager::WaveHandler(int number) {
    // Waves count from 0 but are shown from 1: number 0 reads "1 Wave", and -1, when no run is on,
    // reads "0 Wave".
    if (InfoPanel && InfoPanel->m_TextInfo) InfoPanel->m_TextInfo->SetText(fmt::format("{} Wave", number + 1));
}

void WaveInfoManager::EndProcess(GameModeInfo& panel) {
    InfoPanel = &panel;
    Game::ArenaWave::OnNumberUpdate().Remove(*this, &WaveInfoManager::WaveHandler);
    ShowText(panel.m_TextInfo.TryGet(), false);
}

void GameModeInfo::OnCreate() {
    Game::Manager::OnChangeGameMode().Add(*this, &GameModeInfo::ChangeMode);
    Game::Manager::OnActivate().Add(*this, &GameModeInfo::Activated);
    Game::Manager::OnDeactivate().Add(*this, &GameModeInfo::Deactivated);
}

void GameModeInfo::OnDestroy() {
    Game::Manager::OnChangeGameMode().Remove(*this, &GameModeInfo::ChangeMode);
    Game::Manager::OnActivate().Remove(*this, &GameModeInfo::Activated);
    Game::Manager::OnDeactivate().Remove(*this, &GameModeInfo::Deactivated);
    // Ends the info still running, so that a wave info drops its own subscription along with the
    // panel's.
    Deactivated();
}

// Mode changes are ignored while inactive, so the mode chosen before the start is read here.
void GameModeInfo::Activated() { ChangeMode(Game::Manager::CurrentMod()); }

void GameModeInfo::ChangeMode(GameMode* mode) {
    if (!Game::Manager::IsActivated()) return;
    // The old info ends first, so an info manager that serves both modes is ended before it begins
    // again. A null mode then leaves the HUD info empty.
    Deactivated();
    if (!mode) return;
    for (auto& manager : Managers) {
        if (!manager || !manager->IsProcess(mode)) continue;
        ActivaManagers.push_back(manager);
        manager->BeginProcess(*this);
    }
}

void GameModeInfo::Deactivated() {
    for (auto& manager : ActivaManagers)
        if (manager) manager->EndProcess(*this);
    ActivaManagers.clear();
}

void GameModeInfo::FrameStep() {
    // A copy is walked because an update that ends the run or changes the mode alters the member
    // list.
    for (auto& manager : std::vector(ActivaManagers))
        if (manager) manager->UpdateProcess(*this);
}

// --- the menu root

void GameModeUI::OnCreate() {
    myAnimator = Owner().Get<engine::Animator>();
    // Subscribed from creation to destruction rather than while enabled, so a closed menu can
    // still open itself at the final.
    Game::Manager::OnFinal().Add(*this, &GameModeUI::ShowResultPanel);
}

void GameModeUI::OnDestroy() { Game::Manager::OnFinal().Remove(*this, &GameModeUI::ShowResultPanel); }

void GameModeUI::OpenSelf() {
    if (Owner().ActiveSelf()) return;
    // Opening through the parent needs both the animator and the parent manager; otherwise the
    // object is just switched on.
    if (myAnimator && m_ParrentPanelManager)
        m_ParrentPanelManager->OpenPanel(myAnimator.TryGet());
    else
        Owner().SetActive(true);
}

void GameModeUI::ShowChoosePanel() {
    // The root opens before its inner panel, here and for the result.
    OpenSelf();
    if (m_PanelManager && m_ChoosePanelAnimator) m_PanelManager->OpenPanel(m_ChoosePanelAnimator.TryGet());
}

void GameModeUI::ShowResultPanel() {
    OpenSelf();
    if (m_PanelManager && m_ResultPanelAnimator) m_PanelManager->OpenPanel(m_ResultPanelAnimator.TryGet());
}

}  // namespace Brekko::GameModes::UI

// --- the choose panel

using Brekko::GameModes::UI::GameModeButton;

void ChooseGameModePanel::OnCreate() {
    for (auto& button : m_GameModeButtons) {
        if (!button || !button->Button()) continue;
        // Only buttons listed when this runs get a handler. The handler keeps a reference, checked
        // at each click, instead of a raw pointer.
        button->Button()->OnClick.AddAuthored(*this, [this, ref = button] {
            if (ref) SelectGameModeButton(*ref);
        });
    }
}

void ChooseGameModePanel::OnEnable() {
    // The first visit selects the first button. Later visits select the last one again, which also
    // rebuilds its table with the current best.
    if (!lastSelected && !m_GameModeButtons.empty()) lastSelected = m_GameModeButtons.front();
    if (lastSelected) SelectGameModeButton(*lastSelected);
}

void ChooseGameModePanel::SelectGameModeButton(GameModeButton& button) {
    // During a run this switches the running interpreters at once. A button without a mode sets
    // none.
    Game::Manager::SetCurrentMod(button.Mode());
    if (m_ResultTableShower) {
        // The local variable keeps the table alive while the shower reads it through a raw
        // pointer; a null table hides the rows.
        auto table = button.VisualMode() ? button.VisualMode()->ResultTable() : nullptr;
        m_ResultTableShower->ShowTable(table.get());
    }
    for (auto& other : m_GameModeButtons)
        if (other) other->SetSelecteStatus(other.TryGet() == &button);
    if (m_Description && button.VisualMode()) m_Description->SetText(button.VisualMode()->m_Description);
    lastSelected = &button;
}

void ChooseGameModePanel::StartGame() {
    // The facade ignores a restart while inactive, so a first start has to activate instead.
    if (Game::Manager::IsActivated())
        Game::Manager::Restart();
    else
        Game::Manager::Activate();
}

void ChooseGameModePanel::RestartGame() { Game::Manager::Restart(); }
// Ends the mode's interpreters; the deactivation event then also clears the HUD info.
void ChooseGameModePanel::EndGame() { Game::Manager::Deactivate(); }
