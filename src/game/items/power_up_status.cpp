/*
 * Shows countdown entries for the running power-ups. The panel compares its tracked list with
 * StuffManager::ActivePowerUps when enabled and on a slow tick, gives the entries of ended
 * power-ups back to the pool and takes new ones from it. Each entry then runs its own clock every
 * frame and corrects it against the power-up. trackedPowerUps and powerUpToStatus describe the
 * same entries and must change together.
 */
#include "game/items/power_up_status.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/pool_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/items/power_ups.h"
#include "game/items/stuff_manager.h"

namespace Game::Items {

namespace {
// Pads to two digits: 5 gives 05, while 125 keeps all three.
std::string TwoDigits(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}
}  // namespace

// ---------------------------------------------------------------- one entry

void PowerUpTimeStatusItem::Init(GameItemPowerUp& powerUp) {
    CurrentPowerUp = &powerUp;
    if (auto* image = ShowedImage.TryGet()) image->Sprite = powerUp.ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(powerUp.RemainingDuration());
    // No shown value is -1 here, so the first UpdateTimer must write the text; a pooled entry may
    // still carry the time of its last use.
    lastRemMin = lastRemSec = -1;
}

// With 125 s left this gives 2 and GetRemainingSeconds gives 5.
int PowerUpTimeStatusItem::GetRemainingMinutes() const { return static_cast<int>(std::floor(remainingTime / 60)); }

int PowerUpTimeStatusItem::GetRemainingSeconds() const {
    // The remainder keeps the sign of the time, so -0.5 s would floor to -1; the clamp turns that
    // into 0.
    return std::clamp(static_cast<int>(std::floor(std::fmod(remainingTime, 60.0f))), 0, 60);
}

void PowerUpTimeStatusItem::FrameStep() {
    if (!CurrentPowerUp) return;
    // Goes first, because the timer and the filler both read the time it corrects.
    SyncTime();
    UpdateTimer();
    UpdateFiller();
}

void PowerUpTimeStatusItem::SyncTime() {
    // The item counts in steps of 3 s. After 2.9 s the display may say 57.1 while the item still
    // says 60; that gap is under MaxTimeDiff, so the display does not jump. A refill or a long
    // hold of the item exceeds it and the item's value is taken.
    remainingTime -= engine::Time::DeltaTime();
    const float exact = static_cast<float>(CurrentPowerUp->RemainingDuration());
    // Runs smoothly between the item's 3 s ticks and is pulled back after a pause.
    if (std::abs(remainingTime - exact) > MaxTimeDiff) remainingTime = exact;
}

void PowerUpTimeStatusItem::UpdateTimer() {
    auto* text = TimerText.TryGet();
    if (!text) return;
    // Above a minute only whole minutes are shown: 125 s reads 2m, 59 s reads 59. The text is set
    // only when the shown number changes.
    const int minutes = GetRemainingMinutes();
    if (minutes > 0) {
        if (minutes != lastRemMin) text->SetText(std::to_string(minutes) + "m");
        lastRemMin = minutes;
        return;
    }
    const int seconds = GetRemainingSeconds();
    // lastRemSec is not updated while minutes are shown, so the minutes test forces the first text
    // after the switch to seconds, even if the second happens to match.
    if (seconds != lastRemSec || lastRemMin != minutes) text->SetText(TwoDigits(seconds));
    lastRemSec = seconds;
    lastRemMin = minutes;
}

void PowerUpTimeStatusItem::UpdateFiller() {
    auto* filler = Filler.TryGet();
    if (!filler) return;
    // Duration is the time of one stack, so the bar stays empty while more than one stack is left.
    // With a Duration of 60, 150 s gives a ratio of 2.5 and a fill of 0, and 30 s gives a fill of
    // 0.5. The lower bound of 1 avoids dividing by zero.
    const float ratio = remainingTime / static_cast<float>(std::max(1, CurrentPowerUp->Duration));
    filler->SetFillAmount(ratio < 0 ? 1 : 1 - std::min(ratio, 1.0f));
}

void PowerUpTimeStatusItem::ShowDescription() {
    if (!ShowDescriptionOnClick || !CurrentPowerUp) return;
    auto* descriptor = UI::UIDescriptor::Instance();
    auto* rect = Owner().Get<engine::ui::RectTransform>();
    if (!descriptor || !rect) return;
    // With 125 s left the text ends in (02:05).
    const std::string text = CurrentPowerUp->ShopVariables.Description + " (" + TwoDigits(GetRemainingMinutes()) + ":" +
                             TwoDigits(GetRemainingSeconds()) + ")";
    descriptor->ShowInfo(*rect, text, DescriptionShowedTime);
}

// ---------------------------------------------------------------- the row

void PowerUpTimeStatusPanel::OnCreate() {
    m_ticker = GlobalComponent::SlowUpdateProc([this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod);
    m_image = Get<engine::ui::Image>();
    if (auto* fitter = RatioFitter.TryGet()) m_lastAspectRatio = fitter->AspectRatio;
}

void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    // A tracked pointer is only compared and used as a key in this loop, not dereferenced, so the
    // check does not depend on an ended power-up still existing.
    const auto& running = StuffManager::ActivePowerUps;
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    for (auto it = trackedPowerUps.begin(); it != trackedPowerUps.end();) {
        if (std::find(running.begin(), running.end(), *it) != running.end()) {
            ++it;
            continue;
        }
        if (auto entry = powerUpToStatus.find(*it); entry != powerUpToStatus.end()) {
            if (auto* item = entry->second.TryGet(); item && pool) pool->ReturnToPool(*item);
            powerUpToStatus.erase(entry);
        }
        it = trackedPowerUps.erase(it);
    }
    // With a limit or a filter the sizes can stay different, and FillContent then runs at every
    // check; it passes over power-ups that already have an entry.
    if (running.size() != trackedPowerUps.size()) FillContent();
    ShowPanel(!trackedPowerUps.empty());
}

void PowerUpTimeStatusPanel::FillContent() {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    auto* content = ContentContainer.TryGet();
    if (!pool || !content || !StatusItemPrefab) return;
    for (GameItemPowerUp* powerUp : StuffManager::ActivePowerUps) {
        if (MaxShowedItemsCount > 0 && static_cast<int>(trackedPowerUps.size()) >= MaxShowedItemsCount) break;
        if (powerUpToStatus.contains(powerUp)) continue;
        // Skipped for now, not for good: with a limit of 30, a power-up with 90 s left gets its
        // entry at the first check that finds 30 s or less.
        if (MinRemainingDurationToShow > 0 && powerUp->RemainingDuration() > MinRemainingDurationToShow) continue;
        engine::SceneObject& entry = pool->GetFromPool(StatusItemPrefab);
        entry.SetParent(content, false);
        entry.SetLocalScale(engine::Vec3{1});
        auto* item = entry.Get<PowerUpTimeStatusItem>();
        if (!item) continue;
        item->Init(*powerUp);
        trackedPowerUps.push_back(powerUp);
        powerUpToStatus[powerUp] = item;
    }
}

void PowerUpTimeStatusPanel::ShowPanel(bool on) {
    if (auto* image = m_image.TryGet()) image->SetEnabled(on);
    if (auto* grid = GridLayoutGroup.TryGet()) grid->SetEnabled(on);
    auto* fitter = RatioFitter.TryGet();
    if (!fitter) return;
    fitter->SetEnabled(on);
    // Each entry adds 1 to the aspect ratio, so three entries with the extra 0.5 give 3.5. The
    // tracked list must be up to date before this call.
    const float ratio = AdditionalAspectRatio + static_cast<float>(trackedPowerUps.size());
    if (on && ratio != m_lastAspectRatio) fitter->AspectRatio = ratio;
}

}  // namespace Game::Items
