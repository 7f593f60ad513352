/*
 * Holds the player's counters, such as money, gems, levels and running totals, as clamped integers
 * in a map keyed by type, and mirrors them in the profile store. SetInfoValue and ChangeInfoValue
 * both end in CallChangeEvents, which tries a save and then raises that counter's event. While the
 * game or menu scene is loaded, listeners on gems and money turn each gain into a received total.
 * Single saves may be held back by a counter's threshold, so pausing, quitting, unloading a scene
 * and opening the pause panel write everything. One manager survives scene changes, and the static
 * Get and Set go through it.
 */
#include "game/player/player_info_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/combat/weapon_controller.h"
#include "game/core/base_profile.h"
#include "game/core/new_game_reset.h"
#include "game/hud/ui_game.h"
#include "game/player/player_manager.h"

namespace Game {

engine::Ref<PlayerInfoManager> PlayerInfoManager::Instance;

namespace {
constexpr const char* kGameScene = "Game";
constexpr const char* kMenuScene = "Menu";
}  // namespace

// These strings are also the first half of the save keys (see SaveKey): changing one orphans the
// value players already have stored under it.
const char* ToString(PlayerInfoType type) {
    switch (type) {
        case PlayerInfoType::Money:
            return "Money";
        case PlayerInfoType::Gems:
            return "Gems";
        case PlayerInfoType::Experience:
            return "Experience";
        case PlayerInfoType::LvL:
            return "LvL";
        case PlayerInfoType::VipLvL:
            return "VipLvL";
        case PlayerInfoType::UpgradePoints:
            return "UpgradePoints";
        case PlayerInfoType::AllReceivedGems:
            return "AllReceivedGems";
        case PlayerInfoType::TotalReceivedMoney:
            return "TotalReceivedMoney";
        case PlayerInfoType::TotalSpentMoney:
            return "TotalSpentMoney";
        case PlayerInfoType::TotalTimeInGame:
            return "TotalTimeInGame";
    }
    return "";
}

// ---------------------------------------------------------------- one counter

PlayerInfoManager::InfoItem::InfoItem(int startValue, int minValue, int maxValue, float vipMultipler, int changeToSave)
    : minValue(minValue),
      maxValue(maxValue),
      vipMultipler(vipMultipler),
      changeToSave(changeToSave),
      currentValue(startValue),
      lastSavedValue(startValue) {}

// The saved mark is taken from the other's current value, not from its saved mark, so a fresh copy
// has no unsaved difference. The last change is not carried over.
PlayerInfoManager::InfoItem::InfoItem(const InfoItem& o)
    : minValue(o.minValue),
      maxValue(o.maxValue),
      vipMultipler(o.vipMultipler),
      changeToSave(o.changeToSave),
      currentValue(o.currentValue),
      lastSavedValue(o.currentValue) {}

// A percentage: the counter's own multiplier times the VIP level. With multiplier 5 at VIP level 3
// it is 15, and a gain of 200 becomes 230. Level 0, or no manager, gives no bonus.
float PlayerInfoManager::InfoItem::GetVipMult() const {
    return vipMultipler * static_cast<float>(Instance ? Instance->GetInfoValue(PlayerInfoType::VipLvL) : 0);
}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(int64_t amount, bool useVipMultipler) {
    if (useVipMultipler) {
        // The bonus is figured in single precision and cut toward zero, as the shop's prices assume.
        const float bonus = GetVipMult() * static_cast<float>(amount) / 100.0f;
        // With a 10 percent bonus, 33 earns 3.3, cut to 3, and so changes the counter by 36; -33
        // likewise becomes -36.
        amount += static_cast<int64_t>(std::trunc(bonus));
    }
    // Records the amount asked for, bonus included, not what is left after the clamp below: taking
    // 50 from a counter at 0 with minimum 0 records -50 while the value stays 0.
    lastValueChange = static_cast<int>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
    // The sum is made in 64 bits, so it cannot wrap before it is clamped to the counter's range.
    currentValue = static_cast<int>(std::clamp<int64_t>(currentValue + amount, minValue, maxValue));
}

// Columns are start, minimum, maximum, VIP multiplier and the change that calls for a save. A type
// without a row gets a default InfoItem when the counters are loaded.
const std::map<PlayerInfoType, PlayerInfoManager::InfoItem>& PlayerInfoManager::ItemDefaultValues() {
    static const std::map<PlayerInfoType, InfoItem> table{
        {PlayerInfoType::Money, InfoItem(0, 0, MoneyMaxValue, MoneyVipMultipler, 1000)},
        {PlayerInfoType::Experience, InfoItem(0, 0, UniversalMaxValue, ExpVipMultipler, 1000)},
        {PlayerInfoType::LvL, InfoItem(1, 1, LevelMaxValue, 1, 1)},
        {PlayerInfoType::VipLvL, InfoItem(0, 0, VipLvLmaxValue, 1, 1)},
        {PlayerInfoType::TotalSpentMoney, InfoItem(0, -UniversalMaxValue, UniversalMaxValue, 0, 1000)},
    };
    return table;
}

// ---------------------------------------------------------------- life

void PlayerInfoManager::OnCreate() {
    // A later manager removes its own object and leaves before subscribing to anything, so the
    // first one keeps the counters and no event is handled twice.
    if (Instance && Instance.TryGet() != this) {
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    Instance = this;
    NewGameReset::SetStep(ProgressOwner::PlayerInfo, &PlayerInfoManager::ClearPlayerInfo);
    auto& engine = engine::Engine::Current();
    engine.SceneLoaded.Add(*this, &PlayerInfoManager::OnSceneLoaded);
    engine.SceneUnloaded.Add(*this, &PlayerInfoManager::OnSceneUnloaded);
    if (auto* app = engine::Application::TryCurrent()) {
        app->PauseChanged.Add(*this, &PlayerInfoManager::OnApplicationPause);
        app->Quitting.Add(*this, &PlayerInfoManager::OnApplicationQuit);
    }
    InitInfoDictionary();
    engine.DontDestroyOnLoad(Owner().Root());
}

void PlayerInfoManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the manager that stays.
    if (Instance.TryGet() == this) Instance = nullptr;
}

bool PlayerInfoManager::TracksTotals(const engine::Scene& scene) {
    return scene.Name() == kGameScene || scene.Name() == kMenuScene;
}

void PlayerInfoManager::OnSceneLoaded(engine::Scene& scene) {
    if (!TracksTotals(scene)) return;
    // Added on each load and cleared on unload; left in place, they would pile up and count the
    // same gain several times.
    ValueChanged(PlayerInfoType::Gems).Add(*this, &PlayerInfoManager::OnGemsChanged);
    ValueChanged(PlayerInfoType::Money).Add(*this, &PlayerInfoManager::OnMoneyChanged);
    // A rise under its threshold is only on disk after a full save: the pause panel is the last sure moment
    // before a phone puts the game away.
    if (scene.Name() == kGameScene)
        if (auto* ui = UI::UIGame::Instance()) ui->OnPausePanelOpen.Add(*this, &PlayerInfoManager::SaveAllInfoValues);
}

void PlayerInfoManager::OnSceneUnloaded(engine::Scene& scene) {
    if (!TracksTotals(scene)) return;
    RemoveAllListeners();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationQuit() {
    // The gun in hand gives its cartridge back to the kept reserve, or the rounds in it are lost.
    if (auto* manager = PlayerManager::Instance.TryGet())
        if (WeaponController* weapons = manager->DefaultWeaponController()) weapons->Deinitialization();
    SaveAllInfoValues();
}

void PlayerInfoManager::RemoveAllListeners() {
    // Drops other listeners along with the manager's own, so whoever follows a counter has to
    // subscribe again after the game or menu scene is unloaded.
    for (auto& e : m_infoEvents) e.Clear();
}

// The event passes the new value, which is ignored: the total needs the size of the last change.
// Spending is skipped, so it never lowers the total.
void PlayerInfoManager::OnGemsChanged(int) {
    const int change = Item(PlayerInfoType::Gems).GetLastValueChange();
    if (change > 0) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change, false);
}

void PlayerInfoManager::OnMoneyChanged(int) {
    const int change = Item(PlayerInfoType::Money).GetLastValueChange();
    // The change already includes any VIP bonus, so it is added without one.
    if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change, false);
}

// ---------------------------------------------------------------- values

// Without the manager (a scene started without the first scene's services) a counter reads its start value: the
// player's level is 1 then, never 0, so what needs level 1 is not locked.
int PlayerInfoManager::Get(PlayerInfoType type) {
    if (Instance) return Instance->GetInfoValue(type);
    const auto& defaults = ItemDefaultValues();
    auto row = defaults.find(type);
    return row == defaults.end() ? 0 : row->second.Value();
}

void PlayerInfoManager::Set(PlayerInfoType type, int value) {
    // Without a manager the value is dropped, neither kept nor stored.
    if (Instance) Instance->SetInfoValue(type, value);
}

// Adds a default counter if the type is not in the map yet; the const overload returns a shared
// empty one instead and leaves the map alone.
PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) { return InfoItems[type]; }

const PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) const {
    static const InfoItem empty;
    auto it = InfoItems.find(type);
    return it == InfoItems.end() ? empty : it->second;
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const { return Item(type).Value(); }

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    Item(type).SetValue(value);
    CallChangeEvents(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler) {
    Item(type).ChangeCurrentValue(amount, useVipMultipler);
    CallChangeEvents(type);
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType type) const { return Item(type).GetMaxValue(); }

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const { return Item(type).GetVipMult(); }

void PlayerInfoManager::AddSpendMoney(int money) {
    SetInfoValue(PlayerInfoType::TotalSpentMoney, GetInfoValue(PlayerInfoType::TotalSpentMoney) + money);
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type) {
    // Saving comes before the listeners run. A gem or money listener then changes its total, which
    // passes through here again for its own save and event.
    SaveItemInfoValue(type);
    ValueChanged(type).Raise(GetInfoValue(type));
}

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType type) {
    InfoItem& item = Item(type);
    if (!item.AvaibleToSave()) return;
    BaseProfile::StoreValue<int32_t>(item.Value(), SaveKey(type));
    item.OnValueSave();
}

std::string PlayerInfoManager::SaveKey(PlayerInfoType type) { return std::string(ToString(type)) + SavedInfoSubstring; }

// ---------------------------------------------------------------- store

void PlayerInfoManager::SaveAllInfoValues() {
    if (Instance.TryGet() != this) return;
    // Writes each counter whatever its threshold says, and raises no events.
    for (const auto& [type, item] : InfoItems) BaseProfile::StoreValue<int32_t>(item.Value(), SaveKey(type));
}

void PlayerInfoManager::InitInfoDictionary() {
    const auto& defaults = ItemDefaultValues();
    for (int i = 0; i < kPlayerInfoTypeCount; ++i) {
        const auto type = static_cast<PlayerInfoType>(i);
        auto row = defaults.find(type);
        const InfoItem templ = row == defaults.end() ? InfoItem() : row->second;
        // Replaces any earlier counter, so a second run after a reset starts from the defaults and
        // not from old values.
        InfoItem& item = InfoItems.insert_or_assign(type, InfoItem(templ)).first->second;
        const int stored = BaseProfile::ResolveValue<int32_t>(SaveKey(type), templ.Value());
        // Applied as a change so that the stored number is clamped too: for the level, which
        // starts at 1, a stored 7 is a change of 6, while a stored -3 is a change of -4 and ends
        // at the minimum, 1. No event is raised.
        item.ChangeCurrentValue(static_cast<int64_t>(stored) - item.Value(), false);
    }
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (int i = 0; i < kPlayerInfoTypeCount; ++i) {
        const auto type = static_cast<PlayerInfoType>(i);
        // AllReceivedGems has to be in this list for the refill below to work: with its key
        // cleared, the gems would restart at 0.
        if (std::find(NotClearedInfo.begin(), NotClearedInfo.end(), type) != NotClearedInfo.end()) continue;
        BaseProfile::ClearValue(SaveKey(type));
    }
    // A new game starts with every gem ever received.
    BaseProfile::StoreValue<int32_t>(BaseProfile::ResolveValue<int32_t>(SaveKey(PlayerInfoType::AllReceivedGems), 0),
                                     SaveKey(PlayerInfoType::Gems));
    // Reloads the live counters from the store; otherwise the next full save would write the old
    // game's values back.
    if (Instance) Instance->InitInfoDictionary();
}

}  // namespace Game
