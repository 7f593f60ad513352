/*
 * Offers one bonus of a cycle a day and remembers the position in the profile. OnCreate loads the
 * stored index and claim time, which OnStart needs to decide whether the panel opens. Opening
 * rebuilds the list of buttons, and selecting one shows its reward in pooled lines. A claim pays
 * the bonus at todayBonusIndex, moves currentBonusIndex on and stores it with the day's midnight.
 * Buttons are found by child position, so child i of the list has to stand for bonus i.
 */
#include "game/shop/daily_bonuses.h"

#include <algorithm>
#include <ctime>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/base_profile.h"
#include "game/core/pool_manager.h"
#include "game/core/time_manager.h"
#include "game/hud/small_widgets.h"
#include "game/items/game_item.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

namespace {

engine::Ref<DailyBonusesManager> g_instance;
const engine::Vec3 kSelectedScale{1.3f, 1.2f, 1};

/// Local midnight of today, as a file time.
int64_t TodayMidnight() {
    const int64_t now = TimeManager::Now();
    // Subtracting the file time of the Unix epoch and dividing by the ticks of a second gives Unix
    // seconds, the unit localtime_r takes.
    const std::time_t unix =
        static_cast<std::time_t>((now - TimeManager::FromUnixMillis(0)) / TimeManager::TicksPerSecond);
    std::tm local{};
    localtime_r(&unix, &local);
    // 14:35:20 local time becomes 00:00:00 of the same date; mktime turns that back into Unix
    // seconds.
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    const std::time_t midnight = std::mktime(&local);
    return TimeManager::FromUnixMillis(static_cast<int64_t>(midnight) * 1000);
}

/// Adds in 64 bits and keeps the counter within its bounds: near the maximum a sum in 32 bits would wrap.
void AddWithinBounds(PlayerInfoType type, int amount) {
    auto* info = PlayerInfoManager::Instance.TryGet();
    if (!info) return;
    // With 990 held, a maximum of 1000 and 50 added, the sum 1040 is stored as 1000.
    const int64_t sum = static_cast<int64_t>(info->GetInfoValue(type)) + amount;
    info->SetInfoValue(type, static_cast<int>(std::clamp<int64_t>(sum, 0, info->GetMaxValue(type))));
}

}  // namespace

void DailyBonusUIButton::OnClick() {
    if (auto* manager = DailyBonusesManager::Instance()) manager->SelectBonusUIButton(this);
}

DailyBonusesManager* DailyBonusesManager::Instance() {
    // The search runs only when no live manager is registered, for example before OnCreate;
    // without an engine the result is null.
    if (auto* m = g_instance.TryGet()) return m;
    auto* engine = engine::Engine::TryCurrent();
    g_instance = engine ? engine->FindObjectOfType<DailyBonusesManager>(true) : nullptr;
    return g_instance.TryGet();
}

void DailyBonusesManager::OnCreate() {
    g_instance = this;
    Init();
}

void DailyBonusesManager::OnDestroy() {
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

void DailyBonusesManager::Init() {
    // Loading a second time would replace the indices in memory with the stored ones.
    if (inited) return;
    currentBonusIndex = todayBonusIndex = BaseProfile::ResolveValue<int32_t>(currentBonusIndexKey, 0);
    bonusReceivingTime = BaseProfile::ResolveValue<int64_t>(bonusReceivingTimeKey, 0);
    // A stored index beyond an edited, shorter cycle starts the cycle again.
    if (todayBonusIndex < 0 || todayBonusIndex >= static_cast<int>(Bonuses.size()))
        currentBonusIndex = todayBonusIndex = 0;
    inited = true;
}

void DailyBonusesManager::OnStart() {
    if (inited && SomeBonusAvailable() && !Bonuses.empty()) ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const { return TimeManager::AnotherDay(bonusReceivingTime); }

engine::SceneObject* DailyBonusesManager::ListContent() const {
    auto* list = BonusListRect.TryGet();
    auto* content = list ? list->Content.TryGet() : nullptr;
    return content ? &content->Owner() : nullptr;
}

void DailyBonusesManager::ShowBonusesPanel() {
    if (auto* panel = m_Panel.TryGet()) panel->SetActive(true);
    GenerateBonusList();
}

void DailyBonusesManager::HideBonusesPanel() {
    if (auto* panel = m_Panel.TryGet()) panel->SetActive(false);
}

void DailyBonusesManager::GenerateBonusList() {
    auto* content = ListContent();
    if (!content || !EmptyBonus) return;
    // The old buttons must be gone at once, or the new ones would not start at child 0 and
    // BonusButtonByIndex would find the wrong ones. Going backwards keeps the remaining indices
    // valid.
    for (int i = content->ChildCount() - 1; i >= 0; --i) engine::Engine::Current().DestroyImmediate(content->Child(i));
    for (int i = 0; i < static_cast<int>(Bonuses.size()); ++i) {
        engine::SceneObject& copy = engine::Instantiate(EmptyBonus, content);
        copy.SetLocalScale(engine::Vec3{1});
        auto* button = copy.Get<DailyBonusUIButton>();
        if (!button) continue;
        button->BonusID = i;
        // With currentBonusIndex at 3, buttons 0 to 2 show the received icon and the rest the
        // plain one.
        if (auto* image = button->Image.TryGet())
            image->Sprite = i < currentBonusIndex ? Bonuses[i].ReceivedIcon : Bonuses[i].Icon;
    }
    SelectBonusUIButton(BonusButtonByIndex(currentBonusIndex));
}

DailyBonusUIButton* DailyBonusesManager::BonusButtonByIndex(int index) const {
    auto* content = ListContent();
    if (!content || index < 0 || index >= content->ChildCount()) return nullptr;
    return content->Child(index).Get<DailyBonusUIButton>();
}

void DailyBonusesManager::SelectBonusUIButton(DailyBonusUIButton* button) {
    // The old selection shrinks before the new one grows, so at most one button is enlarged; a
    // null button just clears the selection.
    if (auto* previous = currentSelected.TryGet()) previous->Owner().SetLocalScale(engine::Vec3{1});
    currentSelected = button;
    if (!button) return;
    button->Owner().SetLocalScale(kSelectedScale);
    ShowBonusInfo(button->BonusID);
}

void DailyBonusesManager::ShowBonusInfo(int bonusIndex) {
    if (bonusIndex < 0 || bonusIndex >= static_cast<int>(Bonuses.size())) return;
    const DailyBonus& bonus = Bonuses[bonusIndex];
    const auto* shop = ShopManager::Instance();
    std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>> lines;
    // Zero amounts get no line, and without a shop the money and gem lines come without an icon.
    if (bonus.Gems != 0)
        lines.emplace_back("Gems: " + std::to_string(bonus.Gems), shop ? shop->ShopIcons.Gems : nullptr);
    if (bonus.Money != 0)
        lines.emplace_back("Money: " + std::to_string(bonus.Money), shop ? shop->ShopIcons.Money : nullptr);
    if (bonus.Item) lines.emplace_back(bonus.Item->ShopVariables.Name, bonus.Item->ShopVariables.ItemIcon);
    ShowBonusReward(lines);
}

void DailyBonusesManager::ShowBonusReward(
    const std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>>& lines, bool) {
    ClearRewardContainer();
    auto* container = ContentContainer.TryGet();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!container || !pool || !InfoPrimitivePrefab) return;
    for (const auto& [text, icon] : lines) {
        engine::SceneObject& line = pool->GetFromPool(InfoPrimitivePrefab);
        line.SetParent(container, false);
        // A pooled line may carry the scale of its earlier use.
        line.SetLocalScale(engine::Vec3{1});
        auto* primitive = line.Get<BonusInfoPrimitive>();
        if (!primitive) continue;
        if (auto* image = primitive->IconImage.TryGet()) image->Sprite = icon;
        if (auto* info = primitive->InfoText.TryGet())
            if (auto* t = info->Get<engine::ui::Text>()) t->SetText(text);
    }
}

void DailyBonusesManager::ClearRewardContainer() {
    auto* container = ContentContainer.TryGet();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    if (!container || !pool) return;
    // Backwards, because a child that leaves the container shifts those after it.
    for (int i = container->ChildCount() - 1; i >= 0; --i) pool->ReturnToPool(&container->Child(i));
}

// The pointer leads into Bonuses and holds until that list changes; an index outside it, as in an
// empty cycle, gives null.
const DailyBonus* DailyBonusesManager::GetTodayBonus() const {
    if (todayBonusIndex < 0 || todayBonusIndex >= static_cast<int>(Bonuses.size())) return nullptr;
    return &Bonuses[todayBonusIndex];
}

void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus) {
    if (bonus.Money != 0) AddWithinBounds(PlayerInfoType::Money, bonus.Money);
    if (bonus.Gems != 0) AddWithinBounds(PlayerInfoType::Gems, bonus.Gems);
    if (bonus.Item)
        if (auto* shop = ShopManager::Instance()) shop->Give(*bonus.Item, false);
}

void DailyBonusesManager::ProceedCurrentBonus() {
    if (const DailyBonus* today = GetTodayBonus()) ProceedBonus(*today);
    // In a cycle of seven, index 5 leads to 6, and 6 leads to 7, which wraps to 0.
    currentBonusIndex = todayBonusIndex + 1;
    if (currentBonusIndex >= static_cast<int>(Bonuses.size())) currentBonusIndex = 0;
    // Midnight stands for the whole day, so the hour of the claim does not matter.
    bonusReceivingTime = TodayMidnight();
    // Stored as int32_t, the type Init reads back.
    BaseProfile::StoreValue(static_cast<int32_t>(currentBonusIndex), currentBonusIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    HideBonusesPanel();
}

}  // namespace Game
