/*
 * Draws prizes by weight, applies them to the player or the shop, and keeps one chip count for
 * survival and one for waves. Normalized merges and scales a list so that GetRandomPrize can treat
 * the shares as parts of 1, and each prize decides whether it can be given and what giving it
 * does. Award rules add chips through SetSpins on the registered controller of their mode, which
 * reads the stored count on creation and writes it back on destruction.
 */
#include "game/missions/arena/prize_wheel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/app_preferences.h"
#include "game/items/items_manager.h"
#include "game/items/simple_game_item_hider.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/class_wide.h"
#include "game/missions/arena/roulette_panel.h"
#include "game/missions/arena/survival_timer.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"

using Roulette::Prize;
using Roulette::PrizeProbability;

// --- weighted lists

int PrizeProbabilitiesUtility::IndexOf(const std::vector<PrizeProbability>& list, const Prize* prize) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Prize.TryGet() == prize) return static_cast<int>(i);
    return -1;
}

std::vector<PrizeProbability> PrizeProbabilitiesUtility::Normalized(const std::vector<PrizeProbability>& list) {
    std::vector<PrizeProbability> sums;  // one per prize, in order of first appearance
    float total = 0;
    for (const auto& entry : list) {
        if (!entry.Prize) continue;
        total += entry.Probability;
        const int at = IndexOf(sums, entry.Prize.TryGet());
        if (at < 0)
            sums.push_back(entry);
        else
            sums[at].Probability += entry.Probability;
    }
    // Signs are judged after merging, and dropping a negative sum adds its amount back to total.
    // Weights A 3, A 1, B 4, C -2 give total 6; C goes, total becomes 8, and A and B each end at
    // 0.5.
    std::erase_if(sums, [&total](const PrizeProbability& p) {
        if (p.Probability >= 0) return false;
        total -= p.Probability;
        return true;
    });
    engine::Log::Info("Sum = {}", total);
    // Weights that are all zero stay 0 instead of being divided by zero.
    for (auto& p : sums) p.Probability = total == 0 ? 0 : p.Probability / total;
    return sums;
}

Prize* PrizeProbabilitiesUtility::GetRandomPrize(const std::vector<PrizeProbability>& list) {
    for (int attempt = 0; attempt < MaxDrawAttempts; ++attempt) {
        float r = engine::Random::Shared().Range(0.0f, 1.0f);
        for (const auto& entry : list) {
            // The entry that brings the remainder to 0 or below is hit: with shares 0.5, 0.3, 0.2
            // and a roll of 0.6 it goes 0.1, then -0.2, so the second.
            r -= entry.Probability;
            if (r > 0) continue;
            if (entry.Prize && entry.Prize->CanBeGiven()) return entry.Prize.TryGet();
            // A prize that cannot be given costs an attempt and a new roll; sliding on to the next
            // entry would inflate that entry's odds.
            break;
        }
    }
    return nullptr;
}

namespace Roulette {

// --- prizes

void PrizeCurrency::WillBeGiven() {
    if (HasMoney()) Game::PlayerInfoManager::SetMoney(Game::PlayerInfoManager::Money() + m_Money);
    if (HasGems()) Game::PlayerInfoManager::SetGems(Game::PlayerInfoManager::Gems() + m_Gems);
}

void PrizeExperience::WillBeGiven() {
    if (m_Value > 0) Game::PlayerInfoManager::SetExperience(Game::PlayerInfoManager::Experience() + m_Value);
}

namespace {
Game::Items::GameItem* KnownItem(int id) {
    // Both managers are required because callers go on to use ShopManager with the item.
    if (!Game::ShopManager::HasInstance() || !Game::Items::ItemsManager::HasInstance()) return nullptr;
    return Game::Items::ItemsManager::Instance()->GetItem(id);
}
}  // namespace

bool PrizeGameItem::CanBeGiven() const {
    const auto* item = KnownItem(GameItemID);
    return item && Game::ShopManager::ItemAvailableForBuy(*item);
}

void PrizeGameItem::WillBeGiven() {
    auto* item = KnownItem(GameItemID);
    if (!item) return;
    // A hidden item that is won is shown in the shop from then on.
    if (auto* hider = dynamic_cast<const Game::Items::SimpleGameItemHider*>(item->ShopVariables.Hider))
        const_cast<Game::Items::SimpleGameItemHider*>(hider)->SetHide(false);
    Game::ShopManager::Instance()->Give(*item, true);
}

// Once the item is revealed this turns false, so the prize drops out of later draws.
bool PrizeAntiHider::CanBeGiven() const { return m_Hider && m_Hider->IsHide(); }

void PrizeAntiHider::WillBeGiven() {
    if (m_Hider) m_Hider->SetHide(false);
}

Prize* PrizeDistribution::GetRandomPrize() const { return PrizeProbabilitiesUtility::GetRandomPrize(m_Distributions); }
void PrizeDistribution::Normalize() { PrizeProbabilitiesUtility::Normalize(m_Distributions); }

// --- controllers

void RouletteController::OnCreate() {
    // A second controller of the same kind destroys its own object and must return at once, before
    // it touches the chips or the display.
    if (!Register()) {
        engine::Engine::Current().DestroyImmediate(Owner());
        return;
    }
    if (Game::AppPreferences::HasKey(ChipsKey())) m_RouletteChips = Game::AppPreferences::GetInt(ChipsKey());
    ShowChips();
}

void RouletteController::OnDestroy() {
    // SetSpins does not save, so the count is stored here. A rejected duplicate is not in the
    // slot, so Unregister fails and its count does not overwrite the stored one.
    if (Unregister()) Game::AppPreferences::SetInt(ChipsKey(), m_RouletteChips);
}

void RouletteController::SetSpins(int spins) {
    m_RouletteChips = spins;
    ShowChips();
}

void RouletteController::ShowChips() {
    if (m_RouletteChips > 0 && m_ChipsIndicator) m_ChipsIndicator->SetText(std::to_string(m_RouletteChips));
    if (m_ShowButton && m_ShowButton->ActiveSelf() != (m_RouletteChips > 0))
        m_ShowButton->SetActive(m_RouletteChips > 0);
}

void RouletteController::SetCurrent() {
    if (m_RoulettePanel) m_RoulettePanel->SetController(this);
}

void RouletteController::ClearPrefs() {
    if (Game::AppPreferences::HasKey(ChipsKey())) Game::AppPreferences::DeleteKey(ChipsKey());
}

template <class Kind>
void RouletteControllerOf<Kind>::Clear() {
    if (Game::AppPreferences::HasKey(Kind::Key)) Game::AppPreferences::DeleteKey(Kind::Key);
}

template <class Kind>
bool RouletteControllerOf<Kind>::Register() {
    if (Kind::Slot()) return false;
    Kind::Slot() = static_cast<Kind*>(this);
    return true;
}

template <class Kind>
bool RouletteControllerOf<Kind>::Unregister() {
    if (Kind::Slot().TryGet() != this) return false;
    Kind::Slot() = nullptr;
    return true;
}

// The template bodies are in this source file, so each controller kind needs its instantiation
// here for other files to link.
template class RouletteControllerOf<SurvivalRouletteController>;
template class RouletteControllerOf<WaveRouletteController>;

engine::Ref<SurvivalRouletteController>& SurvivalRouletteController::Slot() {
    return Game::Arena::ClassWide<engine::Ref<SurvivalRouletteController>>();
}

engine::Ref<WaveRouletteController>& WaveRouletteController::Slot() {
    return Game::Arena::ClassWide<engine::Ref<WaveRouletteController>>();
}

// --- award rules

int ChipsForStep(int n, int survivalSeconds) {
    constexpr int kLateStep = 41, kMiddleStep = 6, kSecondStep = 5;
    constexpr int kLateSeconds = 2460, kMiddleSeconds = 360, kSecondSeconds = 300;
    // A time of 0 or more decides alone and n is ignored; -1 switches to n. The limits in seconds
    // are the step limits times 60, as 41 * 60 = 2460, so minute 5 and wave 5 both give 2.
    if (survivalSeconds >= 0) {
        if (survivalSeconds >= kLateSeconds) return 4;
        if (survivalSeconds >= kMiddleSeconds) return 3;
        if (survivalSeconds >= kSecondSeconds) return 2;
        return 1;
    }
    if (n >= kLateStep) return 4;
    if (n >= kMiddleStep) return 3;
    if (n == kSecondStep) return 2;
    return 1;
}

void SurvivorRouletteRule::RuleProcess() {
    constexpr int kFirstAwardSeconds = 120;
    if (!SurvivalRouletteController::HasInstance()) return;
    const int t = Game::SurvivalTimer::CurrentTimeToInt();
    const int minute = t / 60;
    if (minute == LastTimeCheck) return;
    LastTimeCheck = minute;
    // Minute 1 is odd but fails the 120 s limit, so the first award comes in minute 3, from 180 s,
    // with 1 chip; minute 5 gives 2.
    if (t >= kFirstAwardSeconds && minute % 2 == 1) {
        auto& controller = SurvivalRouletteController::Instance();
        controller.SetSpins(controller.Spins() + ChipsForStep(minute, t));
    }
}

void WaveRouletteRule::RuleBegin() { Game::ArenaWave::OnNumberUpdate().Add(*this, &WaveRouletteRule::WaveHandler); }
void WaveRouletteRule::RuleEnd() { Game::ArenaWave::OnNumberUpdate().Remove(*this, &WaveRouletteRule::WaveHandler); }

void WaveRouletteRule::WaveHandler(int number) {
    constexpr int kFirstAwardWave = 3;
    if (number < kFirstAwardWave || number % 2 == 0 || !WaveRouletteController::HasInstance()) return;
    auto& controller = WaveRouletteController::Instance();
    // The -1 selects the wave scale: waves 3, 5, 7 and 41 give 1, 2, 3 and 4 chips.
    controller.SetSpins(controller.Spins() + ChipsForStep(number, -1));
}

void GetPrizePanel::Show(Prize& prize) {
    // Only presents the prize; WillBeGiven is not called here.
    Owner().SetActive(true);
    if (m_Icon) m_Icon->Sprite = prize.Icon();
    if (m_PrizeName) m_PrizeName->SetText(prize.Description());
}

}  // namespace Roulette
