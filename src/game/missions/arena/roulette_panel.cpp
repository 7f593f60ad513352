/*
 * Runs a prize spin from pull to payout. SetController copies the prize weights, OnCreate collects
 * the cells and OnStart measures them; until that measuring succeeds, FrameStep does nothing. A
 * good pull ends in Spin, which draws the prize, pays the chip and works out the scroll length and
 * how many cells to recycle before the drawn prize is placed. FrameStep then calls Move until no
 * length remains, and Finish gives the selected cell's prize. RouletteCount, the order of
 * MovableCells and the strip's position must stay in step, or the strip stops on another prize.
 */
#include "game/missions/arena/roulette_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/main_thread_executer.h"
#include "game/services/ads_manager.h"

using Roulette::LuckPrize;
using Roulette::Prize;
using Roulette::RouletteCell;

namespace Roulette {

engine::ui::RectTransform& RouletteCell::rectTransform() {
    if (!m_RectTransform) m_RectTransform = Owner().Get<engine::ui::RectTransform>();
    return *m_RectTransform;
}

void RouletteCell::SetPrize(Prize* prize) {
    m_Prize = prize;
    if (!m_IconImage) return;
    m_IconImage->Sprite = prize ? prize->Icon() : nullptr;
    m_IconImage->SetEnabled(prize != nullptr);
}

void RouletteCell::SetSelectState(bool selected) {
    // m_selected starts at -1, which equals neither state, so the first call sets the background
    // either way.
    if (m_selected == static_cast<int>(selected)) return;
    m_selected = selected;
    if (m_Background) m_Background->Sprite = selected ? m_SelectBackgroundSprite : m_UnselectBackgroundSprite;
}

engine::ui::Button* LuckUpButton::Button() {
    if (!m_Button) m_Button = Owner().Get<engine::ui::Button>();
    return m_Button.TryGet();
}

namespace {
/// A share as shown: tenths of a percent, rounded down.
std::string Percent(float share) { return fmt::format("{}", std::floor(share * 1000.0f) / 10.0f); }
}  // namespace

// Shares are fractions: 0.1256 shows as 12.5%. The bonus is the amount Boost adds before
// normalising, not the change in the final share.
void LuckUpButton::SetLuckPrize(Prize& prize, float current, float luck) {
    if (m_IconImage) m_IconImage->Sprite = prize.Icon();
    if (m_CurrentDiscribution) m_CurrentDiscribution->SetText(Percent(current) + "%");
    if (m_LuckDiscribution) m_LuckDiscribution->SetText("+" + Percent(luck) + "%");
}

}  // namespace Roulette

// --- set-up

void RoulettePanel::OnCreate() {
    if (!m_MovableContainer) return;
    MovableTransform = m_MovableContainer->Owner().Get<engine::ui::RectTransform>();
    FindCells();
}

void RoulettePanel::FindCells() {
    MovableCells.clear();
    for (engine::SceneObject* child : m_MovableContainer->Owner().Children())
        if (auto* cell = child->Get<RouletteCell>()) MovableCells.emplace_back(cell);
}

namespace {
/// Destroys the children at once and makes `count` copies of `prefab` in their place, named by their index.
void Regenerate(engine::SceneObject& holder, const engine::Template& prefab, int count) {
    auto& engine = engine::Engine::Current();
    // Walks a copy, as destroying a child may change the holder's own list.
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(holder.Children()))
        engine.DestroyImmediate(*child);
    for (int i = 0; i < count; ++i) engine::Instantiate(prefab, &holder).SetName(prefab.Name() + std::to_string(i));
}
}  // namespace

void RoulettePanel::GenerateCells() {
    if (!m_MovableContainer || !CellPrefab) return;
    Regenerate(m_MovableContainer->Owner(), CellPrefab, CellPoolCount);
    m_SelectedCell = nullptr;
    FindCells();
}

void RoulettePanel::GenerateLuckUp() {
    if (!LuckUpContainer || !LuckUpPrefab) return;
    Regenerate(*LuckUpContainer, LuckUpPrefab, LuckUpPoolCount);
    m_LuckUpButtons.clear();
    m_luckButtonsFound = false;
}

void RoulettePanel::OnStart() {
    if (!MovableTransform || !m_Mask) return;
    engine::ui::RectTransform* window = MovableTransform->ParentRect();
    if (!window) return;
    const engine::ui::Rect area = window->LocalRect();
    leftBorder = area.min.x;
    rightBorder = area.Max().x;
    // A mask 600 wide with the share at 0.5 puts the selector at 300. The first cell's width
    // stands for all of them, so the stop worked out in Spin needs cells of equal width without
    // gaps.
    SelectOffset = m_Mask->Size().x * SelectPositionPercent;
    if (!MovableCells.empty()) CellSpace = MovableCells.front()->rectTransform().Size().x;
    m_measured = true;
}

void RoulettePanel::SetController(Roulette::RouletteController* controller) {
    m_PrizesDistribution.clear();
    m_Controller = controller;
    if (!controller) return;
    // A copy, so that a boost leaves the controller's own weights alone. It must be filled before
    // SetUpLuckButtons, which looks each prize up in it.
    if (auto* distribution = controller->Distribution()) m_PrizesDistribution = distribution->Probabilities();
    SetUpLuckButtons();
    m_Luck = false;
}

void RoulettePanel::OnEnable() {
    RouletteResidualLenght = 0;
    ResetSlider();
    FillCellsRandom();
    ShowSpins();
    if (SupportFinger) SupportFinger->SetActive(true);
    if (LuckIndicator) LuckIndicator->Owner().SetActive(false);
}

void RoulettePanel::ShowSpins() {
    if (m_Description && m_Controller) m_Description->SetText(fmt::format("You have {} spins", m_Controller->Spins()));
}

void RoulettePanel::ResetSlider() {
    const bool chips = m_Controller && m_Controller->Spins() > 0;
    if (m_Slider) {
        m_Slider->SetValueWithoutNotify(0);
        m_Slider->SetInteractable(chips);
    }
    if (chips && m_LuckButton) m_LuckButton->SetActive(LuckUpPossible());
    // Also at 0 chips, or the player could not leave.
    if (m_BackButton) m_BackButton->SetActive(true);
}

bool RoulettePanel::LuckUpPossible() const {
    if (!m_Controller || !Game::AdsManager::IsRewardReady()) return false;
    for (const LuckPrize& luck : m_Controller->LuckPrizes())
        if (luck.Prize() && luck.Prize()->CanBeGiven()) return true;
    return false;
}

// --- random fills

Prize* RoulettePanel::RandomEntry() const {
    if (m_PrizesDistribution.empty()) return nullptr;
    // Each entry is equally likely here; the weights count in Spin's draw, not in what the passing
    // cells show.
    const int i = engine::Random::Shared().Range(0, static_cast<int>(m_PrizesDistribution.size()));
    return m_PrizesDistribution[i].Prize.TryGet();
}

void RoulettePanel::FillCellsRandom() {
    LastGeneratedPrize = nullptr;
    for (auto& cell : MovableCells) {
        if (!cell) continue;
        Prize* prize = RandomEntry();
        // Redraws while the prize equals the one in the cell before. With a single prize that
        // cannot succeed, so the repeat is accepted after MaxFillAttempts.
        for (int attempt = 0; attempt < MaxFillAttempts && prize == LastGeneratedPrize.TryGet(); ++attempt)
            prize = RandomEntry();
        cell->SetPrize(prize);
        LastGeneratedPrize = prize;
    }
}

// Draws at random but passes over the previous cell's prize, those that cannot be given and the
// drawn prize, so that the winning cell has no twin beside it.
Prize* RoulettePanel::NextCellPrize() {
    auto fits = [this](Prize* p) {
        return p && p != LastGeneratedPrize.TryGet() && p != m_NeedPrize.TryGet() && p->CanBeGiven();
    };
    Prize* prize = RandomEntry();
    for (int attempt = 0; attempt < MaxFillAttempts && !fits(prize); ++attempt) prize = RandomEntry();
    if (!fits(prize)) {
        // Too few different prizes: any givable one, so that the strip never stalls.
        prize = nullptr;
        // There is no break, so the last givable entry is taken, even if it is the drawn prize.
        // With none givable the cell stays empty.
        for (const auto& entry : m_PrizesDistribution)
            if (entry.Prize && entry.Prize->CanBeGiven()) prize = entry.Prize.TryGet();
    }
    LastGeneratedPrize = prize;
    return prize;
}

// --- luck-up

std::vector<Roulette::LuckUpButton*> RoulettePanel::LuckUpButtons() {
    // The container is searched once, even if it holds no buttons; GenerateLuckUp clears the flag.
    if (!m_luckButtonsFound && LuckUpContainer) {
        for (engine::SceneObject* child : LuckUpContainer->Children())
            if (auto* button = child->Get<Roulette::LuckUpButton>()) m_LuckUpButtons.emplace_back(button);
        m_luckButtonsFound = true;
    }
    std::vector<Roulette::LuckUpButton*> out;
    for (auto& b : m_LuckUpButtons)
        if (b) out.push_back(b.TryGet());
    return out;
}

void RoulettePanel::SetUpLuckButtons() {
    const auto& lucks = m_Controller->LuckPrizes();
    const auto buttons = LuckUpButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Roulette::LuckUpButton& button = *buttons[i];
        // SetController can run again on the same buttons; without this, one click would ask for
        // several ads.
        if (button.Button()) button.Button()->OnClick.RemoveAllListeners();
        // -1 also covers a button past the end of the list, so a value of 0 or more guarantees
        // that lucks[i] exists below.
        const int at = i < lucks.size() && lucks[i].Prize()
                           ? PrizeProbabilitiesUtility::IndexOf(m_PrizesDistribution, lucks[i].Prize())
                           : -1;
        // The first entry can be boosted too; a prize the wheel does not hold has no button.
        const bool usable = at >= 0 && lucks[i].Prize()->CanBeGiven();
        button.Owner().SetActive(usable);
        if (!usable) continue;
        button.SetLuckPrize(*lucks[i].Prize(), m_PrizesDistribution[at].Probability, lucks[i].LuckDistribution());
        const LuckPrize luck = lucks[i];
        if (button.Button())
            button.Button()->OnClick.AddListener(*this, [this, luck] {
                // The ad may end after the panel is gone, so the callback holds a Ref and tests it
                // when the boost runs. The boost changes UI objects, hence the main-thread queue.
                // An ad that was not finished gives nothing.
                Game::AdsManager::ShowRewardAd([self = engine::Ref<RoulettePanel>(this), luck](Game::AdsResult result) {
                    auto* queue = Game::GlobalComponent::MainThreadExecuter::Instance();
                    auto boost = [self, luck, result] {
                        if (result == Game::AdsResult::Finished && self) self->Boost(luck);
                    };
                    if (queue)
                        queue->Run(boost);
                    else
                        boost();
                });
                if (m_LuckPanel) m_LuckPanel->SetActive(false);
                if (m_LuckButton) m_LuckButton->SetActive(false);
            });
    }
}

void RoulettePanel::Boost(const LuckPrize& luck) {
    const int at = PrizeProbabilitiesUtility::IndexOf(m_PrizesDistribution, luck.Prize());
    if (at < 0) return;
    // Changes the panel's copy alone; m_Luck then tells Finish to read the weights afresh after
    // the spin.
    m_PrizesDistribution[at].Probability += luck.LuckDistribution();
    PrizeProbabilitiesUtility::Normalize(m_PrizesDistribution);
    if (LuckIndicator) {
        LuckIndicator->Sprite = luck.Prize()->Icon();
        LuckIndicator->Owner().SetActive(true);
    }
    m_Luck = true;
}

// --- the pull

void RoulettePanel::MouseDown() {
    if (!m_Slider) return;
    // A press that reads above MaxPullStart is taken for a jump along the track: at 0.5 the slider
    // is reset and disabled until MouseUp, at 0.1 it may be pulled. A slider that is not
    // interactable fails too, which keeps EndDrag from spinning.
    Fail = m_Slider->Value() > MaxPullStart || !m_Slider->Interactable();
    if (!m_Slider->Interactable()) return;
    m_Slider->SetEnabled(!Fail);
    if (Fail) m_Slider->SetValueWithoutNotify(0);
}

void RoulettePanel::BeginDrag() {
    if (SupportFinger) SupportFinger->SetActive(false);
    // Kept apart from Fail, because MouseUp may clear that before EndDrag asks.
    FailDrag = Fail;
    if (FailDrag || !m_Slider) return;
    if (m_Slider->Value() > MaxPullStart) {
        FailDrag = true;
        if (m_Slider->Interactable()) m_Slider->SetValueWithoutNotify(0);
        m_Slider->SetEnabled(false);
        return;
    }
    m_Slider->SetEnabled(true);
    if (m_LuckButton) m_LuckButton->SetActive(false);
    if (m_BackButton) m_BackButton->SetActive(false);
}

void RoulettePanel::EndDrag() {
    if (!FailDrag) Spin();
    MouseUp();
}

void RoulettePanel::MouseUp() {
    if (!Fail) return;
    Fail = false;
    if (m_Slider) m_Slider->SetEnabled(true);
}

// --- the spin

float RoulettePanel::StripX() const { return MovableTransform ? MovableTransform->AnchoredPosition().x : 0; }

void RoulettePanel::SetStripX(float x) {
    if (MovableTransform) MovableTransform->SetAnchoredPosition({x, MovableTransform->AnchoredPosition().y});
}

void RoulettePanel::Spin() {
    if (!m_Slider || !m_Slider->Interactable() || !m_Controller || CellSpace <= 0) return;
    OnSpin.Raise();
    // The outcome is settled here, by weight; the scroll only has to stop on it.
    m_NeedPrize = PrizeProbabilitiesUtility::GetRandomPrize(m_PrizesDistribution);
    if (!m_NeedPrize) {
        // Nothing can be drawn: no spin, and the chip stays.
        ResetSlider();
        return;
    }
    engine::Log::Info("You must get {}", m_NeedPrize->Description());
    m_Controller->SetSpins(m_Controller->Spins() - 1);
    ShowSpins();
    RouletteCell* selected = m_SelectedCell.TryGet();
    // How far the selected cell lies to the right of the selector, such as after the last stop's
    // jitter. A cell seen at 330 with the selector at 300 gives 30, which is scrolled as well.
    const float start = selected ? selected->rectTransform().LocalPosition().x - SelectOffset + StripX() : 0;
    RouletteCount = static_cast<int>(std::floor(m_TotalLenghtPerSlider.Evaluate(m_Slider->Value()) / CellSpace));
    const float jitter = engine::Random::Shared().Range(-StopJitter, StopJitter);
    // With cells 100 wide and a curve length of 2050 the count is 20, and the strip runs start +
    // 2100, give or take 30. The jitter stays under half a cell, so the nearest cell is still the
    // intended one.
    RouletteResidualLenght = RouletteTotalLenght = start + (RouletteCount + 1 + jitter) * CellSpace;
    m_Slider->SetInteractable(false);
    int selectedIndex = 0;
    for (size_t i = 0; i < MovableCells.size(); ++i)
        if (MovableCells[i] == m_SelectedCell) selectedIndex = static_cast<int>(i) + 1;
    // Turns the count into recyclings to go before the drawn prize. With 6 cells, the third one
    // selected and a count of 20, this gives 17, so Move puts the prize on the 18th recycled cell.
    // That cell is 3 + 18 = 21 places right of the selected one, matching the 21 cells scrolled.
    // The curve must be long enough to keep this at 0 or more, since Move tests for exactly 0.
    RouletteCount += selectedIndex - static_cast<int>(MovableCells.size());
    if (m_MusicSource) m_MusicSource->Play();
}

void RoulettePanel::FrameStep() {
    if (!m_measured) return;
    // Runs while idle too, so that Spin has a current selection to measure from.
    FindSelected();
    if (RouletteResidualLenght <= 0) return;
    // Unscaled time keeps the strip moving when game time is slowed or stopped. The speed curve
    // must stay above 0 until the length is used up, or the spin would not end.
    Move(engine::Time::UnscaledDeltaTime() * m_SpeedPerLenght.Evaluate(RouletteResidualLenght));
    if (RouletteResidualLenght > 0) return;
    RouletteResidualLenght = 0;
    // Move has changed the positions since the last search, and Finish gives whatever is selected
    // now.
    FindSelected();
    Finish();
    ResetSlider();
}

void RoulettePanel::FindSelected() {
    const float p = StripX();
    RouletteCell* best = nullptr;
    float bestDistance = 0;
    for (auto& cell : MovableCells) {
        if (!cell) continue;
        // With the strip at -120 and the selector at 300, cells at 350 and 450 are 70 and 30 away,
        // so the second wins. On a tie the earlier cell stays.
        const float d = std::abs(SelectOffset - cell->rectTransform().LocalPosition().x - p);
        if (!best || d < bestDistance) {
            best = cell.TryGet();
            bestDistance = d;
        }
    }
    m_SelectedCell = best;
    for (auto& cell : MovableCells)
        if (cell) cell->SetSelectState(cell.TryGet() == best);
}

void RoulettePanel::Move(float distance) {
    // Clamped, so that a long frame cannot carry the strip past its stop.
    const float step = std::min(distance, RouletteResidualLenght);
    const float x = StripX() - step;
    SetStripX(x);
    RouletteResidualLenght -= step;
    float correction = 0;
    // Each cell is looked at once; a recycled one leaves its place to the next.
    const size_t count = MovableCells.size();
    for (size_t k = 0, i = 0; k < count && i < MovableCells.size(); ++k) {
        RouletteCell& cell = *MovableCells[i];
        engine::ui::RectTransform& rect = cell.rectTransform();
        // True while the cell's right edge is still inside the window. The layout is forced only
        // after the loop, so the test uses x without the correction.
        if (rect.LocalPosition().x + rect.LocalRect().Max().x + x >= leftBorder) {
            ++i;
            continue;
        }
        engine::Ref<RouletteCell> moved = MovableCells[i];
        MovableCells.erase(MovableCells.begin() + static_cast<long>(i));
        MovableCells.push_back(moved);
        // Made the last sibling as well, so that the layout order and the order of MovableCells
        // stay the same.
        cell.Owner().SetSiblingIndex(static_cast<int>(cell.Owner().Parent()->Children().size()) - 1);
        cell.SetPrize(RouletteCount == 0 ? m_NeedPrize.TryGet() : NextCellPrize());
        --RouletteCount;
        correction += rect.Size().x;
    }
    // The layout closes the gap by moving the other cells left by the recycled width; moving the
    // strip right by as much keeps them still on screen. One cell 100 wide recycled at -130 puts
    // the strip at -30. The layout is forced at once because FindSelected reads the new positions.
    SetStripX(x + correction);
    if (correction != 0 && MovableTransform) MovableTransform->ForceLayout();
}

void RoulettePanel::Finish() {
    // Gives what the player sees under the selector; an empty cell gives nothing.
    if (RouletteCell* cell = m_SelectedCell.TryGet(); cell && cell->GetPrize()) {
        Prize& prize = *cell->GetPrize();
        prize.WillBeGiven();
        if (m_GetPrizePanel) m_GetPrizePanel->Show(prize);
    }
    if (!m_Luck) return;
    if (LuckIndicator) LuckIndicator->Owner().SetActive(false);
    m_Luck = false;
    if (m_Controller && m_Controller->Distribution())
        m_PrizesDistribution = m_Controller->Distribution()->Probabilities();
}
