/*
 * Keeps ten integer counters as InfoItem entries in a map keyed by PlayerInfoType, next to an
 * array of change events indexed by the same enum. The static accessors go through Get and Set,
 * while the member functions take the counter's type as an argument. Each item holds its current
 * value beside the last saved one, and the gap between them decides whether it is due for saving.
 * Listeners subscribe to one counter at a time and receive an int.
 */
#pragma once
// The player's saved counters: money, gems, experience, level, VIP level, upgrade points and lifetime totals.
// A rise of at least a counter's threshold is saved at once; the rest waits for the next full save.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Scene;
}

namespace Game {

// The numbers double as indexes into m_infoEvents, so they must stay contiguous from 0. A new
// counter takes the next number, and kPlayerInfoTypeCount grows with it.
enum class PlayerInfoType : int32_t {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9,
};
// Sizes m_infoEvents. With 10, the valid indexes are 0 to 9, and ValueChanged does no range check
// of its own.
inline constexpr int kPlayerInfoTypeCount = 10;
/// The value's declared name, which is also its save key's stem.
const char* ToString(PlayerInfoType type);

class PlayerInfoManager : public engine::Component {
public:
    static constexpr int UniversalMaxValue = 1000000;
    // Sits just under the 32-bit limit of 2147483647, leaving 483647 of headroom, so a sum that
    // may pass the maximum has to be formed in 64 bits.
    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";
    static constexpr int MoneyVipMultipler = 10;
    static constexpr int ExpVipMultipler = 20;

    // One counter with its limits and its save state. currentValue is the live number and
    // lastSavedValue the one last marked as saved; they move apart until OnValueSave makes them
    // equal again.
    class InfoItem {
    public:
        InfoItem() = default;
        InfoItem(int startValue, int minValue, int maxValue, float vipMultipler, int changeToSave);
        /// Bounds, bonus and threshold of `o`; both values start at o's current value.
        InfoItem(const InfoItem& o);
        // Unlike the copy constructor, assignment takes every field, so lastSavedValue and
        // lastValueChange come across and an unsaved gap stays unsaved.
        InfoItem& operator=(const InfoItem& o) = default;

        int Value() const { return currentValue; }
        /// Changes by the difference, without bonus.
        void SetValue(int value) { ChangeCurrentValue(static_cast<int64_t>(value) - currentValue, false); }
        float GetVipMult() const;
        int GetMaxValue() const { return maxValue; }
        int GetLastValueChange() const { return lastValueChange; }
        // Only a rise counts. With a threshold of 50 and 100 saved, 149 gives 49 and is not due,
        // while 150 is; a drop to 20 gives -80 and is not due either. The 64-bit subtraction keeps
        // a wide gap from overflowing.
        bool AvaibleToSave() const { return static_cast<int64_t>(currentValue) - lastSavedValue >= changeToSave; }
        // Only moves the mark and writes nothing itself, so it belongs with the actual save;
        // calling it alone would make unsaved progress look saved.
        void OnValueSave() { lastSavedValue = currentValue; }
        // The amount is 64-bit because the difference SetValue passes can exceed an int: going
        // from -2000000000 to 2000000000 is a change of 4000000000.
        void ChangeCurrentValue(int64_t amount, bool useVipMultipler);

        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< percent per VIP level
        int changeToSave = 1;
        int currentValue = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;
    };

    using OnInfoValueChanged = engine::Event<int>;

    static engine::Ref<PlayerInfoManager> Instance;
    static const std::map<PlayerInfoType, InfoItem>& ItemDefaultValues();
    static constexpr std::array<PlayerInfoType, 4> NotClearedInfo{
        PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney, PlayerInfoType::TotalSpentMoney,
        PlayerInfoType::TotalTimeInGame};

    std::map<PlayerInfoType, InfoItem> InfoItems;

    // Counters through the instance.
    static int Money() { return Get(PlayerInfoType::Money); }
    static void SetMoney(int v) { Set(PlayerInfoType::Money, v); }
    static int Gems() { return Get(PlayerInfoType::Gems); }
    static void SetGems(int v) { Set(PlayerInfoType::Gems, v); }
    static int Experience() { return Get(PlayerInfoType::Experience); }
    static void SetExperience(int v) { Set(PlayerInfoType::Experience, v); }
    static int Level() { return Get(PlayerInfoType::LvL); }
    static void SetLevel(int v) { Set(PlayerInfoType::LvL, v); }
    static int VipLevel() { return Get(PlayerInfoType::VipLvL); }
    static void SetVipLevel(int v) { Set(PlayerInfoType::VipLvL, v); }
    static int UpgradePoints() { return Get(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(int v) { Set(PlayerInfoType::UpgradePoints, v); }
    static int AllRecievedGems() { return Get(PlayerInfoType::AllReceivedGems); }
    static int TotalReceivedMoney() { return Get(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Get(PlayerInfoType::TotalSpentMoney); }
    static int TotalTimeInGame() { return Get(PlayerInfoType::TotalTimeInGame); }

    int GetInfoValue(PlayerInfoType type) const;
    void SetInfoValue(PlayerInfoType type, int value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler);
    int GetMaxValue(PlayerInfoType type) const;
    float GetVipMult(PlayerInfoType type) const;
    // Returns a reference to the stored event, so a listener added through it stays subscribed.
    // Keeping a copy instead would not reach this counter's event.
    OnInfoValueChanged& ValueChanged(PlayerInfoType type) { return m_infoEvents[static_cast<int>(type)]; }
    template <class C>
    void AddOnValueChangedEvent(PlayerInfoType type, C& owner, void (C::*listener)(int)) {
        ValueChanged(type).Add(owner, listener);
    }
    void AddSpendMoney(int money);

    static void ClearPlayerInfo();
    void SaveAllInfoValues();
    void InitInfoDictionary();
    static std::string SaveKey(PlayerInfoType type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static int Get(PlayerInfoType type);
    static void Set(PlayerInfoType type, int value);
    InfoItem& Item(PlayerInfoType type);
    const InfoItem& Item(PlayerInfoType type) const;
    void CallChangeEvents(PlayerInfoType type);
    void SaveItemInfoValue(PlayerInfoType type);
    void RemoveAllListeners();
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloaded(engine::Scene& scene);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void OnGemsChanged(int);
    void OnMoneyChanged(int);
    static bool TracksTotals(const engine::Scene& scene);

    std::array<OnInfoValueChanged, kPlayerInfoTypeCount> m_infoEvents;
};

}  // namespace Game
