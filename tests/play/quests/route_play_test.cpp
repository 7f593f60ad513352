// The long play's ways across town: a cabinet on the pavement that a walk brushes starts its game, and the
// walker leaves it by its exit and goes on, as a player would; and the timed drives fit their clocks.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "story_player.h"

using namespace quests;

TEST(RoutePlay, AWalkAlongThePavementThroughTheArcadeCabinetsLeavesTheirGamesAndArrives) {
    Play p(Player());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    // East of the cabinets, on the line in front of their screens: the way west runs through both triggers.
    const Vec3 cabinet = Content::City::Place("Arcade").Point;
    const Vec3 from = cabinet + Vec3{8, 0.05f, -1.6f}, to = cabinet + Vec3{-9, 0, -1.6f};
    Game::PlayerInteractionsManager::Instance->TeleportPlayerToPosition(from, engine::LookRotation(Vec3{-1, 0, 0}));
    p.Seconds(1);

    Route route(p);
    EXPECT_TRUE(route.Walk(to, 1.0f)) << p.Describe();
    EXPECT_FALSE(Route::InAnArcadeGame());
    EXPECT_TRUE(Hero(p).Owner().ActiveInHierarchy());
    EXPECT_LT(FlatDistance(Hero(p).Owner().Position(), to), 1.5f);
}

namespace {

/// A timed quest and the story done before it.
struct TimedDrive {
    const char* quest;
    std::vector<const char*> done;
};

std::vector<const char*> And(std::vector<const char*> done, std::initializer_list<const char*> more) {
    done.insert(done.end(), more);
    return done;
}

const std::vector<const char*> kRookie{"Start", "Jumping testing"};
const std::vector<const char*> kRacer{"Start", "Jumping testing", "Streetracing"};
const std::vector<const char*> kRaceTwo{"Start", "Jumping testing", "Streetracing", "Race 2"};
const std::vector<const char*> kClubman{"Start", "Jumping testing", "Streetracing", "Race 2", "Race 3", "Race 4"};
const std::vector<const char*> kGunman{"Start", "Jumping testing", "First Blood", "Break down mafia", "Massacre 1"};

// clang-format off
const TimedDrive kTimedDrives[] = {
    {"Streetracing", kRookie},
    {"Race 2", kRacer},
    {"Race 3", kRaceTwo},
    {"Race 5", kClubman},
    {"Jumping", kClubman},
    {"Delivery man", kRacer},
    {"Massacre 2", kGunman},
    {"Massacres from Mr Vured", kGunman},
    {"Massacre line 2 (2)", And(kGunman, {"Massacres from Mr Vured"})},
    {"Massacre line 2 (3)", And(kGunman, {"Massacres from Mr Vured", "Massacre line 2 (2)"})},
    {"Massacre line 2 (4)", And(kGunman, {"Massacres from Mr Vured", "Massacre line 2 (2)", "Massacre line 2 (3)"})},
};
// clang-format on

class TimedDrives : public testing::TestWithParam<TimedDrive> {};

void PrintTo(const TimedDrive& drive, std::ostream* out) { *out << '"' << drive.quest << '"'; }

/// Pays him what the quests he has done paid, as the story would have: his money buys the kits and rounds that a
/// fight on the clock wants.
void PaidFor(const std::vector<const char*>& done) {
    int money = 0;
    for (const char* name : done)
        if (const Q::Qwest* quest = Quest(name); quest && !quest->Rewards.RewardInGems)
            money += quest->Rewards.MoneyReward;
    Game::PlayerInfoManager::SetMoney(Game::PlayerInfoManager::Money() + money);
}

}  // namespace

/// Timed quests by play, each from a start of its own: on its clock from the giver's beacon to its end, in seven
/// tenths of its time, which leaves a player room for a wrong turn or a car that stalls.
TEST_P(TimedDrives, AreDoneInSevenTenthsOfTheirTime) {
    const TimedDrive& drive = GetParam();
    Play p(Player(drive.done));
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    PaidFor(drive.done);
    StoryPlayer player(p);
    ASSERT_TRUE(player.Quest(drive.quest)) << p.Describe();
    const StoryPlayer::Clock& clock = player.LastClock();
    std::fprintf(stderr, "Route: \"%s\" took %.0f s of %.0f\n", drive.quest, clock.took, clock.given);
    EXPECT_TRUE(player.LastByPlay());
    EXPECT_GT(clock.given, 0);
    EXPECT_LE(clock.took, 0.7 * clock.given);
}

INSTANTIATE_TEST_SUITE_P(RoutePlay, TimedDrives, testing::ValuesIn(kTimedDrives),
                         [](const testing::TestParamInfo<TimedDrive>& info) {
                             std::string name;
                             for (const char* c = info.param.quest; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });
