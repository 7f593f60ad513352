// Saved counters, the level curve, stat tables and upgrades.
#include <gtest/gtest.h>

#include "game/core/base_profile.h"
#include "game/player/level_manager.h"
#include "game/player/player_info_manager.h"
#include "game/player/stats_manager.h"
#include "game/player/upgrade_manager.h"
#include "player_fixture.h"

using namespace Game;
using Info = PlayerInfoType;

namespace {

// The manager under test is created on top of the player fixture; values that go through its
// static methods and those set through info meet in the same counters.
class CountersTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        info = &Object("PlayerInfoManager").Add<PlayerInfoManager>();
    }
    // Reads the saved profile directly, past the manager's live value. The odd default keeps a
    // missing entry from passing as a stored 0.
    int Stored(Info type) { return BaseProfile::ResolveValue<int32_t>(PlayerInfoManager::SaveKey(type), -12345); }

    PlayerInfoManager* info = nullptr;
};

}  // namespace

TEST_F(CountersTest, ChangesClampToEachCountersBoundsWithoutOverflow) {
    struct Row {
        Info type;
        int start, change, expected;
    };
    // The second row's plain sum would pass the 32-bit limit of 2147483647 and turn negative, so
    // the bound has to be applied without overflowing. The lower bounds differ too: money stops at
    // 0, the level at 1 and spent money at -1000000.
    const Row rows[] = {
        {Info::Money, 2146999000, 5000, 2147000000},
        {Info::Money, 2146999000, 2147483647, 2147000000},
        {Info::Money, 10, -50, 0},
        {Info::LvL, 1, -3, 1},
        {Info::LvL, 49, 5, 50},
        {Info::VipLvL, 9, 4, 10},
        {Info::TotalSpentMoney, 0, -2000000, -1000000},
        {Info::Gems, 999999, 5, 1000000},
    };
    for (const Row& r : rows) {
        info->SetInfoValue(r.type, r.start);
        info->ChangeInfoValue(r.type, r.change, false);
        EXPECT_EQ(info->GetInfoValue(r.type), r.expected) << ToString(r.type) << " " << r.start << " " << r.change;
    }
}

TEST_F(CountersTest, TheVipBonusAddsItsPercentPerLevel) {
    struct Row {
        Info type;
        int vip, amount, added;
    };
    // Money gains 10 percent per VIP level and experience 20, so at VIP 3 an amount of 100 becomes
    // 130 or 160. For 7 at VIP 1 the bonus of 0.7 is cut to 0. A loss grows as well: -50 at VIP 2
    // becomes -60.
    const Row rows[] = {
        {Info::Money, 3, 100, 130},      {Info::Money, 0, 100, 100},
        {Info::Experience, 3, 100, 160}, {Info::Money, 1, 7, 7},  // the bonus is cut toward zero
        {Info::Money, 2, -50, -60},
    };
    for (const Row& r : rows) {
        PlayerInfoManager::SetVipLevel(r.vip);
        // Starting at 1000 keeps the negative row clear of the lower bound, which would hide the
        // bonus.
        info->SetInfoValue(r.type, 1000);
        info->ChangeInfoValue(r.type, r.amount, true);
        EXPECT_EQ(info->GetInfoValue(r.type) - 1000, r.added) << ToString(r.type) << " vip " << r.vip;
    }
}

TEST_F(CountersTest, ARiseOfTheThresholdSavesAtOnceTheRestWaitsForAFullSave) {
    EXPECT_EQ(Stored(Info::Money), 0);
    // A rise of 999 stays unsaved, and the next 1 brings the unsaved rise to 1000 and triggers the
    // save. Small gains therefore add up; the threshold is not tested against a single change. The
    // fall of 500 is saved only by the full save.
    info->ChangeInfoValue(Info::Money, 999, false);
    EXPECT_EQ(Stored(Info::Money), 0);
    info->ChangeInfoValue(Info::Money, 1, false);
    EXPECT_EQ(Stored(Info::Money), 1000);
    info->ChangeInfoValue(Info::Money, -500, false);
    EXPECT_EQ(Stored(Info::Money), 1000);
    info->SaveAllInfoValues();
    EXPECT_EQ(Stored(Info::Money), 500);

    info->ChangeInfoValue(Info::Gems, 1, false);  // threshold 1
    EXPECT_EQ(Stored(Info::Gems), 1);
}

TEST_F(CountersTest, ListenersHearTheNewValueInOrder) {
    std::vector<int> heard;
    // Both listeners hold a reference to the local vector and have no owner, so changes may be
    // raised only while that vector lives.
    info->ValueChanged(Info::Money).AddUnowned([&](int v) { heard.push_back(v); });
    info->ValueChanged(Info::Money).AddUnowned([&](int v) { heard.push_back(-v); });
    info->ChangeInfoValue(Info::Money, 40, false);
    EXPECT_EQ(heard, (std::vector<int>{40, -40}));
}

TEST_F(CountersTest, TotalsGrowOnlyInGameAndMenuAndSurviveAProfileReset) {
    info->ChangeInfoValue(Info::Gems, 5, false);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 0);  // no totals outside "Game" and "Menu"

    engine->LoadScene("Game");
    Frames(1);
    // The info pointer is raw and is used again after the load, so the test stops here if the
    // manager did not survive.
    ASSERT_TRUE(PlayerInfoManager::Instance);  // kept across the load
    info->ChangeInfoValue(Info::Gems, 7, false);
    info->ChangeInfoValue(Info::Gems, -3, false);
    info->ChangeInfoValue(Info::Money, 250, false);
    info->ChangeInfoValue(Info::Money, 0, false);
    info->ChangeInfoValue(Info::Money, -100, false);
    // Totals count rises only: neither the 3 gems nor the 100 money taken away lowers them, and a
    // change of 0 adds nothing.
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 7);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 250);
    info->AddSpendMoney(100);
    PlayerInfoManager::SetLevel(12);

    engine->LoadScene("Empty");  // leaving "Game" saves everything
    Frames(1);
    // 250 received less 100 taken leaves 150. The last fall was not saved by itself, so the value
    // comes from the save on leaving the scene.
    EXPECT_EQ(Stored(Info::Money), 150);

    PlayerInfoManager::ClearPlayerInfo();
    // The reset sets gems to the received total of 7, not to 0 and not to the 9 held before it (5
    // + 7 - 3). Money and level fall back to their lowest values.
    EXPECT_EQ(PlayerInfoManager::Gems(), 7);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 7);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 250);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 100);
}

TEST_F(CountersTest, ASecondManagerRemovesItselfAndStoredValuesAreClampedOnLoad) {
    // Writing straight to the profile skips the manager's bounds. The 77 is cut to 50 only when
    // InitInfoDictionary reads the counters again.
    BaseProfile::StoreValue<int32_t>(77, PlayerInfoManager::SaveKey(Info::LvL));
    auto& second = Object("Second");
    // The reference turns false once its object is destroyed, so the check covers the whole object
    // and not just the duplicate component.
    engine::Ref<engine::SceneObject> secondRef(second);
    second.Add<PlayerInfoManager>();
    Frames(1);
    EXPECT_FALSE(secondRef);  // destroyed by the first manager
    info->InitInfoDictionary();
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
}

TEST_F(CountersTest, TheLevelCurveGrowsATenthPerLevelInWholeNumbers) {
    auto& levels = Object("Levels").Add<LevelManager>();
    // The fraction is cut at every level, not once at the end. Multiplying step by step gives 2591
    // at level 10, where 1000 times 1.1 to the tenth would give 2593.
    const std::pair<int, int> rows[] = {{0, 1000},  {1, 1100},  {2, 1210},   {3, 1331},   {4, 1464},   {5, 1610},
                                        {10, 2591}, {20, 6715}, {30, 17409}, {40, 45145}, {50, 117087}};
    for (auto [level, need] : rows) EXPECT_EQ(levels.CalculateExpForLvl(level, 1000), need) << level;
}

TEST_F(CountersTest, ExperienceLevelsUpAsOftenAsItSuffices) {
    struct Row {
        int vip, exp;
        bool useVip;
        int levels, leftover;
    };
    // Level 1 needs 1100 and level 2 needs 1210, so 2310 pays for both exactly and 2400 leaves 90.
    // With VIP 2 an amount of 1000 grows to 1400, which pays for one level and leaves 300.
    const Row rows[] = {{0, 1099, false, 0, 1099},
                        {0, 1100, false, 1, 0},
                        {0, 2310, false, 2, 0},
                        {2, 1000, true, 1, 300},
                        {0, 2400, false, 2, 90}};
    for (const Row& r : rows) {
        PlayerInfoManager::SetLevel(1);
        PlayerInfoManager::SetExperience(0);
        PlayerInfoManager::SetUpgradePoints(0);
        PlayerInfoManager::SetVipLevel(r.vip);
        auto& levels = Object("Levels").Add<LevelManager>();
        int events = 0;
        levels.OnLevelUpAction.AddUnowned([&] { ++events; });
        levels.AddExperience(r.exp, r.useVip);
        EXPECT_EQ(PlayerInfoManager::Level(), 1 + r.levels) << r.exp;
        EXPECT_EQ(PlayerInfoManager::UpgradePoints(), r.levels) << r.exp;
        EXPECT_EQ(PlayerInfoManager::Experience(), r.leftover) << r.exp;
        EXPECT_EQ(events, r.levels);
        // The cached need must follow the new level, or the next gain would be measured against
        // the old threshold.
        EXPECT_EQ(levels.ExpForNextLevel, levels.CalculateExpForLvl(1 + r.levels, 1000));
    }
}

TEST_F(CountersTest, AtTheTopLevelLevelUpsStillPayPoints) {
    PlayerInfoManager::SetLevel(50);
    auto& levels = Object("Levels").Add<LevelManager>();
    std::vector<int> announced;
    levels.LevelEvent.AddUnowned([&](int l) { announced.push_back(l); });
    // The level stays at 50, yet each call still pays a point and announces 50 again, so listeners
    // cannot take the event as proof of a rise.
    levels.LevelUp();
    levels.LevelUp();
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 2);
    EXPECT_EQ(announced, (std::vector<int>{50, 50}));
}

TEST_F(CountersTest, StatValuesComeFromTheLastMatchingTableAtTheStoredLevel) {
    StatsManager stats;
    stats.upgradeValues = {
        {"hp", StatsList::Health, {100, 110, 120, 130, 140, 150}},
        {"stamina", StatsList::Stamina, {50, 60, 70, 80, 90, 120}},
        {"hp again", StatsList::Health, {200, 210, 220, 230, 240, 250}},
    };
    // Levels are saved before Init, which reads them to pick the values. Level 2 picks 220 from
    // the later health table, and a stat without a table reads 0.
    StatsManager::SaveStat(StatsList::Health, 2);
    StatsManager::SaveStat(StatsList::Stamina, 9);  // out of range: read as the top level
    stats.Init();
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Health), 220);
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Stamina), 120);
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::CarHealth), 0);
    EXPECT_FLOAT_EQ(stats.stamina.Max, 120);
    EXPECT_FLOAT_EQ(stats.stamina.Current, 120);
    EXPECT_FLOAT_EQ(stats.stamina.RegenPerSecond, 2);  // a full bar in 60 s
}

TEST_F(CountersTest, SavingAStatRefreshesTheCurrentPlayersRecordNotAStaleOne) {
    auto table = std::vector<StatsMas>{{"stamina", StatsList::Stamina, {50, 60, 70, 80, 90, 100}}};
    auto first = std::make_unique<StatsManager>();
    first->upgradeValues = table;
    first->Init();
    StatsManager second;
    second.upgradeValues = table;
    // Init makes the second manager the current Instance. Destroying the first afterwards must not
    // clear that pointer, or SaveStat would have no record to refresh. Level 3 then reads 80 from
    // the table.
    second.Init();  // a player switch initialises the new player's record
    first.reset();  // and the old player goes
    StatsManager::SaveStat(StatsList::Stamina, 3);
    EXPECT_FLOAT_EQ(second.stamina.Max, 80);
    EXPECT_EQ(StatsManager::Instance, &second);
}

TEST_F(CountersTest, UpgradesSpendAPointAndAreGatedByTheLevelAndTheTopLevel) {
    auto& screen = Object("Upgrades");
    auto& upgrades = screen.Add<UpgradeManager>();
    // Indexed by the stat's current level: a stat at 1 needs player level 5, which 7 meets, and a
    // stat at 2 needs 10, which it does not.
    upgrades.LevelPerStatLevel = {1, 5, 10, 15, 20, 25};
    auto& element = Object("StaminaButton").Add<UpgradeElement>();
    element.stat = StatsList::Stamina;
    struct Row {
        int playerLevel, statLevel, points;
        bool allowed;
    };
    const Row rows[] = {
        {7, 1, 1, true},    // level 7 may raise a stat from 1 to 2
        {7, 2, 1, false},   // but not from 2 to 3
        {25, 4, 1, true},   // at the last entry everything goes
        {30, 5, 1, false},  // a stat at 5 keeps its point
        {30, 0, 0, false},  // no points, no upgrade
    };
    for (const Row& r : rows) {
        PlayerInfoManager::SetLevel(r.playerLevel);
        PlayerInfoManager::SetUpgradePoints(r.points);
        StatsManager::SaveStat(StatsList::Stamina, r.statLevel);
        EXPECT_EQ(upgrades.Upgrade(element), r.allowed) << r.playerLevel << " " << r.statLevel;
        // A refused upgrade must change neither the stat nor the points, so both are checked in
        // every row.
        EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), r.statLevel + (r.allowed ? 1 : 0));
        EXPECT_EQ(PlayerInfoManager::UpgradePoints(), r.points - (r.allowed ? 1 : 0));
    }
}
