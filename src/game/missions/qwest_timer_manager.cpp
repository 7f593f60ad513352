/*
 * Counts down the time of one quest in physics steps, writes it to the HUD and fails the quest
 * when it runs out. StartCountdown sets the quest and its time, PhysicsStep lowers the time, and
 * EndCountdown clears both after a failure, a cancel or a direct call. The quest is held as a
 * plain pointer, so the countdown must end before the quest is destroyed.
 */
#include "game/missions/qwest_timer_manager.h"

#include <fmt/core.h>
#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/hud/in_game_log_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/services/helpful_ads.h"

namespace Game::GlobalComponent::Qwest {

namespace {
engine::Ref<QwestTimerManager> g_instance;
constexpr float kHelpOfferedBelow = 5;  ///< s left from which extra time is offered
}  // namespace

QwestTimerManager& QwestTimerManager::Instance() {
    if (auto* t = g_instance.TryGet()) return *t;
    throw std::runtime_error("Qwest Timer Manager not found!");
}

QwestTimerManager* QwestTimerManager::TryInstance() { return g_instance.TryGet(); }

void QwestTimerManager::OnCreate() { g_instance = this; }

void QwestTimerManager::OnDestroy() {
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

std::string QwestTimerManager::Format(float seconds) {
    // The last step may overshoot below zero; the display stops at 00:00.
    float shown = std::max(0.0f, seconds);
    // Both parts round down: 125.7 s gives 2 minutes and 5.7 seconds, shown as 02:05. Two digits
    // are a minimum, so 6000 s reads 100:00.
    return fmt::format("{:02}:{:02}", static_cast<int>(std::floor(shown / 60)),
                       static_cast<int>(std::floor(std::fmod(shown, 60.0f))));
}

void QwestTimerManager::ShowText(bool on) {
    if (auto* text = TimerText.TryGet()) text->Owner().SetActive(on);
    if (auto* panel = TimerPanel.TryGet()) panel->SetActive(on);
}

void QwestTimerManager::StartCountdown(float timerValue, Qwest& qwest) {
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = &qwest;
    // No real time reads -1, so the refresh below writes the text even if the new time looks like
    // the last one shown.
    displayedMin = displayedSec = -1;
    RefreshDisplay();
    ShowText(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    if (auto* text = TimerText.TryGet()) text->SetText("");
    currentTimerValue = 0;
    currentQwest = nullptr;
    displayedMin = displayedSec = 0;
    ShowText(false);
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The share is a fraction of the full time, not of what is left: 0.25 of 120 s adds 30 s. The
    // full time stays as it was, so a second call adds the same amount again. The log shows whole
    // seconds, cut off: 4.5 reads 4.
    float added = maxTimerValue * procent;
    currentTimerValue += added;
    if (auto* log = InGameLogManager::TryInstance())
        log->RegisterNewMessage(MessageType::AddQuestTime, std::to_string(static_cast<int>(added)));
}

void QwestTimerManager::QwestCanceled(const Qwest& qwest) {
    // Compares by address, so canceling another quest leaves this countdown running.
    if (currentQwest == &qwest) EndCountdown();
}

void QwestTimerManager::RefreshDisplay() {
    float shown = std::max(0.0f, currentTimerValue);
    float min = std::floor(shown / 60), sec = std::floor(std::fmod(shown, 60.0f));
    // The text is rewritten when the shown second changes, not on each physics step.
    if (min == displayedMin && sec == displayedSec) return;
    displayedMin = min;
    displayedSec = sec;
    if (auto* text = TimerText.TryGet()) text->SetText(Format(shown));
}

void QwestTimerManager::PhysicsStep() {
    if (!countdown) return;
    if (currentTimerValue > 0) {
        currentTimerValue -= engine::Time::FixedDeltaTime();
        RefreshDisplay();
        // Offered again on each step while the time is above zero and below the limit; at exactly
        // 5 s there is no offer yet.
        if (currentTimerValue > 0 && currentTimerValue < kHelpOfferedBelow)
            HelpfulAds::HelpfullAdsManager::Offer(HelpfulAds::HelpfullAdsType::Time);
        return;
    }
    // Reached one step after the time hit zero, so 00:00 is shown first and time added in between
    // still saves the quest. The countdown ends even without a manager, or this branch would run
    // again on the next step.
    Qwest* failed = currentQwest;
    if (auto* manager = GameEventManager::TryInstance(); manager && failed) manager->QwestFailed(*failed);
    EndCountdown();
}

}  // namespace Game::GlobalComponent::Qwest
