// Result tables, stored bests, the wave counter, the survival clock and the poison value.
#include "engine/platform/platform.h"
#include "game/core/app_preferences.h"
#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/survival_timer.h"

using Brekko::GameModes::ResultLine;
using Game::ResultTable;

namespace {

// Follows a result from the wave counter or the survival clock, through the check against the
// stored best, into the table a player would see, and tests the table and the poison value on
// their own as well. The counter, clock, poison value and last result are reached through static
// calls, so a run is started, advanced and saved in order before its result is read from
// PlayerInfo. Tables list their lines in ascending order whichever direction counts as better.
std::vector<float> Results(const ResultTable& table) {
    std::vector<float> out;
    for (const auto& line : table.ResultLines()) out.push_back(line.Result);
    return out;
}

// Five lines that read 2, 4, 5, 7, 9 once sorted. The flag decides which end loses a line when a
// sixth comes in.
ResultTable Authored(bool invers) { return ResultTable({{"A", 4}, {"B", 9}, {"C", 7}, {"D", 2}, {"E", 5}}, invers); }

}  // namespace

TEST(ResultTables, KeepTheBestLinesSortedAndBounded) {
    struct Case {
        bool invers;
        float player;
        std::vector<float> expected;
    } cases[] = {
        {false, 6, {4, 5, 6, 7, 9}},  // the smallest falls out
        {false, 1, {2, 4, 5, 7, 9}},  // a best below every competitor does not appear
        {true, 3, {2, 3, 4, 5, 7}},   // inverse: the largest falls out
        {true, 10, {2, 4, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        ResultTable table = Authored(c.invers);
        int updates = 0;
        engine::Object owner;
        table.OnLinesUpdate.Add(owner, [&updates] { ++updates; });
        // With 6 in the normal table the six lines are 2, 4, 5, 6, 7, 9 and the 2 goes. With 10 in
        // the inverse one the new line itself goes, and the update is still raised once.
        table.Add({"Player", c.player});
        EXPECT_EQ(Results(table), c.expected) << c.invers << " " << c.player;
        EXPECT_EQ(updates, 1);
    }
}

TEST(ResultTables, AnEqualResultGoesBeforeTheOldLine) {
    ResultTable table({{"A", 5}, {"B", 3}}, true);
    table.Add({"Player", 5});
    auto lines = table.ResultLines();
    ASSERT_EQ(lines.size(), 2u);
    // Sorted, the lines are 3, the new 5, the old 5. The limit of two cuts off the last, so the
    // new line stays only because it goes before its equal.
    EXPECT_EQ(lines[1].Name, "Player");
}

TEST_F(ArenaTest, TheFirstPositiveResultIsARecordAndIsStored) {
    Game::PlayerInfo info("WaveKey", 0);
    // A zero does not count as a result: it sets no record and writes no key.
    info.CheckResult(0, false);
    EXPECT_FALSE(Game::PlayerInfo::LastIsRecord());
    EXPECT_FALSE(Game::AppPreferences::HasKey("WaveKey"));
    info.CheckResult(4, false);
    EXPECT_TRUE(Game::PlayerInfo::LastIsRecord());
    EXPECT_EQ(Game::AppPreferences::GetFloat("WaveKey"), 4);
    EXPECT_FALSE(engine::Platform::Current().Preferences().HasPending()) << "the record is committed at once";
    info.CheckResult(3, false);
    EXPECT_FALSE(Game::PlayerInfo::LastIsRecord());
    // The last result follows each check, while the stored best stays at 4.
    EXPECT_EQ(Game::PlayerInfo::LastResult(), 3);
    EXPECT_EQ(info.Value(), 4);
}

TEST_F(ArenaTest, AWaveRunEndingInTheFourthWaveScoresThreeAndRefreshesTheTable) {
    auto authored = std::make_shared<ResultTable>(std::vector<ResultLine>{{"A", 1}, {"B", 6}}, false);
    Game::ArenaWave::InitTable(authored);
    int notices = 0;
    engine::Object owner;
    Game::ArenaWave::OnNumberUpdate().Add(owner, [&notices](int) { ++notices; });
    Game::ArenaWave::Reset();
    for (int i = 0; i < 4; ++i) Game::ArenaWave::Next();
    Game::ArenaWave::SetNumber(3);  // the same number still notifies
    // One notice from Reset, four from Next and one from SetNumber.
    EXPECT_EQ(notices, 6);
    Game::ArenaWave::SaveCurrentValue();
    EXPECT_EQ(Game::PlayerInfo::LastResult(), 3);
    EXPECT_TRUE(Game::PlayerInfo::LastIsRecord());
    ASSERT_EQ(Game::PlayerInfo::CurrentTable(), Game::ArenaWave::Table());
    // The best of 3 joins the authored 1 and 6, and the 1 falls out because the table keeps two
    // lines.
    EXPECT_EQ(Results(*Game::PlayerInfo::CurrentTable()), (std::vector<float>{3, 6}));
}

TEST_F(ArenaTest, ASurvivalRunStoppedAt125Point9SecondsScores125) {
    EXPECT_EQ(Game::SurvivalTimer::Stop(), 0);  // a stopped clock records nothing
    EXPECT_FALSE(Game::AppPreferences::HasKey("SurvivalKey"));
    Game::SurvivalTimer::Start();
    Run(125.9, 0.1);
    // The fraction is cut off; rounding would give 126.
    EXPECT_EQ(Game::SurvivalTimer::CurrentTimeToInt(), 125);
    Game::SurvivalTimer::Stop();
    EXPECT_EQ(Game::PlayerInfo::LastResult(), 125);
    EXPECT_EQ(Game::AppPreferences::GetFloat("SurvivalKey"), 125);
    // Stopping sets the clock back to zero, so the score has to be read from PlayerInfo.
    EXPECT_EQ(Game::SurvivalTimer::CurrentTime(), 0);
}

TEST_F(ArenaTest, PoisonClampsAndReportsFullnessChangesOnce) {
    using Game::ZombiePosionTimer;
    ZombiePosionTimer::SetActivateValue(10);
    int full = 0, notFull = 0;
    engine::Object owner;
    ZombiePosionTimer::OnActivate().Add(owner, [&full] { ++full; });
    ZombiePosionTimer::OnDeactivate().Add(owner, [&notFull] { ++notFull; });
    ZombiePosionTimer::SetValue(12);
    // The value is already held at the limit of 10, so this raises no second event.
    ZombiePosionTimer::SetValue(15);
    EXPECT_EQ(ZombiePosionTimer::Value(), 10);
    EXPECT_EQ(full, 1);
    // Dropping below the limit ends fullness and raises the opposite event once.
    ZombiePosionTimer::SetValue(9);
    EXPECT_EQ(notFull, 1);
    EXPECT_FALSE(ZombiePosionTimer::Activate());
    ZombiePosionTimer::SetValue(-1);
    EXPECT_EQ(ZombiePosionTimer::Value(), 0);
}
