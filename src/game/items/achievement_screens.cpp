/*
 * Fills achievement rows from an AchievmentInfo, which comes either from a live achievement or
 * from its stored record. The in-game panel borrows rows from the pool on enable and gives them
 * back on disable, while the other list destroys its old rows and builds new ones on each enable.
 * Both end in InitInfo, the one place that decides which parts of a row are visible. A small timer
 * here also hides the achievement notice.
 */
#include "game/items/achievement_screens.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/base_profile.h"
#include "game/core/pool_manager.h"
#include "game/items/achievements.h"
#include "game/missions/game_event_manager.h"

namespace Game::GameAchievements {

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.TryGet()) t->SetText(value);
}

void Show(const engine::Ref<engine::SceneObject>& part, bool on) {
    if (auto* o = part.TryGet()) o->SetActive(on);
}

// The order must match the fields of AchievmentInfo, since the values are assigned by position.
AchievmentInfo LiveInfo(const Achievement& a) {
    return {a.achievementName,
            a.achievementDiscription,
            a.achievementPicture,
            a.achiveParams.isDone,
            a.achiveParams.achiveCounter,
            a.achiveParams.achiveTarget,
            true};
}

}  // namespace

void AchievementPanelItem::Init(const Achievement& achievement) { InitInfo(LiveInfo(achievement)); }

// Sets the visibility of each part it finds both ways, because a pooled row may still show the
// state of another achievement. Parts that are not assigned are skipped.
void AchievementPanelItem::InitInfo(const AchievmentInfo& info) {
    SetText(AchievName, info.id);
    SetText(AchievDescription, info.description);
    if (auto* icon = AchievIcon.TryGet()) {
        icon->Sprite = info.icon;
        icon->Owner().SetActive(info.icon != nullptr);
    }
    // Without a target there is no meaningful range, so the bar and its text are hidden. A record
    // of 3 out of 10 gives a slider from 0 to 10 standing at 3 and the text "3 / 10".
    const bool bar = info.showFullInfo && info.targetValue != 0;
    if (auto* slider = StatusSlider.TryGet()) {
        slider->Owner().SetActive(bar);
        if (bar) {
            slider->SetRange(0, static_cast<float>(info.targetValue));
            // Set without notifying, so filling the row does not look like a user's change to
            // listeners.
            slider->SetValueWithoutNotify(static_cast<float>(info.currentProgress));
            slider->SetInteractable(false);
        }
    }
    if (auto* status = StatusText.TryGet()) {
        status->Owner().SetActive(bar);
        status->SetText(std::to_string(info.currentProgress) + " / " + std::to_string(info.targetValue));
    }
    Show(DoneContrainer, info.showFullInfo && info.isDone);
    Show(NotDoneContainer, info.showFullInfo && !info.isDone);
}

void AchievmentPanel::OnEnable() {
    auto* bus = GlobalComponent::Qwest::GameEventManager::TryInstance();
    auto* holder = achievHolder.TryGet();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    // Leaves the list empty when any of the four is missing.
    if (!bus || !holder || !pool || !AchievPanelItem) return;
    for (const Achievement* achievement : bus->allAchievements) {
        engine::SceneObject& row = pool->GetFromPool(AchievPanelItem);
        row.SetParent(holder, false);
        row.SetLocalScale(engine::Vec3{1});
        if (auto* item = row.Get<AchievementPanelItem>()) {
            item->Init(*achievement);
            achievItems.emplace_back(item);
        }
    }
}

// The references are cleared even without a pool, so the next enable starts from an empty list.
// Rows that no longer exist are skipped.
void AchievmentPanel::OnDisable() {
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    for (auto& row : achievItems)
        if (auto* item = row.TryGet(); item && pool) pool->ReturnToPool(*item);
    achievItems.clear();
}

// Name, text and picture come from the template's achievement, progress from the profile. Without
// a readable record showFullInfo stays false, and InitInfo then hides the bar and both done
// markers.
AchievmentInfo AchievmentsViewController::GenerateInfo(const Achievement& achievement) {
    AchievmentInfo info;
    info.id = achievement.achievementName;
    info.description = achievement.achievementDiscription;
    info.icon = achievement.achievementPicture;
    if (auto stored = BaseProfile::Read<Achievement::SaveLoadAchievmentStruct>(achievement.achievementName)) {
        info.isDone = stored->isDone;
        info.currentProgress = stored->achiveCounter;
        info.targetValue = stored->achiveTarget;
        info.showFullInfo = true;
    }
    return info;
}

void AchievmentsViewController::OnEnable() {
    auto* holder = achievHolder.TryGet();
    if (!holder) return;
    auto& engine = engine::Engine::Current();
    // Counting down keeps the remaining indices valid should a child leave the list at once. Old
    // rows go before the templates are checked, so a missing template leaves an empty list.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) engine.Destroy(holder->Child(i));
    if (!GameEventManagerPrefab || !AchievPanelItem) return;
    // Reads the template's prototype directly, so no event bus has to be instantiated for the
    // list.
    for (const Achievement* achievement : GameEventManagerPrefab.Prototype().GetAllInChildren<Achievement>(true)) {
        engine::SceneObject& row = engine::Instantiate(AchievPanelItem, holder);
        if (auto* item = row.Get<AchievementPanelItem>()) item->InitInfo(GenerateInfo(*achievement));
    }
}

void AchievementNoticeTimer::FrameStep() {
    // Also returns when ShowSeconds is zero or negative, in which case the notice stays up.
    if (m_left <= 0) return;
    m_left -= engine::Time::UnscaledDeltaTime();
    if (m_left <= 0) Owner().SetActive(false);
}

}  // namespace Game::GameAchievements
