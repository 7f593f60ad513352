// The daily bonus over a player's week: the device's clock decides the day, as it does on a phone.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/hud/small_widgets.h"
#include "game/player/player_info_manager.h"
#include "game/shop/daily_bonuses.h"
#include "play/harness/play.h"

using play::Play;

namespace {

/// Milliseconds since 1970 of a local date and time, in whatever zone the machine runs.
int64_t LocalTime(int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm)) * 1000;
}

/// Sets the device's clock, as a player does in the phone's settings, before the game reaches the city.
void SetClock(Play& p, int64_t unixMillis) {
    static_cast<engine::ManualClock&>(p.Game().Platform().GetClock()).unixMillis = unixMillis;
}

struct Day {
    bool offered = false;
    int highlighted = -1;
    int takenMarks = 0;  ///< days of the cycle shown as taken
};

/// Starts the game at that clock, enters the city and reads the bonus panel.
Day EnterOn(Play& p, int64_t unixMillis, bool restart = true) {
    if (restart) p.Restart();
    SetClock(p, unixMillis);
    EXPECT_TRUE(play::EnterCity(p));
    Day day;
    auto* bonuses = Game::DailyBonusesManager::Instance();
    if (!bonuses) {
        ADD_FAILURE() << "no daily bonus in the city";
        return day;
    }
    day.offered = bonuses->m_Panel->ActiveInHierarchy();
    if (!day.offered) return day;
    if (auto* selected = bonuses->currentSelected.TryGet()) day.highlighted = selected->BonusID;
    for (int i = 0; i < static_cast<int>(bonuses->Bonuses.size()); ++i)
        if (auto* button = bonuses->BonusButtonByIndex(i))
            if (button->Image && button->Image->Sprite == bonuses->Bonuses[i].ReceivedIcon) ++day.takenMarks;
    return day;
}

/// Taps the day's button of the open panel, as a finger would: the days share a name, so by their order.
bool TapDay(Play& p, int day) {
    auto* button = Game::DailyBonusesManager::Instance()->BonusButtonByIndex(day);
    if (!button) return false;
    int seen = 0;
    for (const auto& control : engine::ui::ReachableControls())
        if (control.name == button->Owner().Name() && seen++ == day) {
            p.TapAt(control.point);
            return true;
        }
    return false;
}

/// The reward lines the panel shows, in order.
std::vector<std::string> RewardLines() {
    std::vector<std::string> lines;
    engine::SceneObject* container = Game::DailyBonusesManager::Instance()->ContentContainer.TryGet();
    for (int i = 0; container && i < container->ChildCount(); ++i)
        if (auto* line = container->Child(i).Get<Game::BonusInfoPrimitive>(); line && line->Owner().ActiveSelf())
            if (auto* text = line->InfoText ? line->InfoText->Get<engine::ui::Text>() : nullptr)
                lines.push_back(text->GetText());
    return lines;
}

struct Wallet {
    int money = Game::PlayerInfoManager::Money();
    int gems = Game::PlayerInfoManager::Gems();
};

}  // namespace

TEST(DailyBonusPlay, OneBonusADayInOrderAMissedDayKeepsItsPlaceAndAClockSetBackPaysNothing) {
    play::PlayOptions o = play::NewPlayer();
    o.dailyBonus = true;
    Play p(o);

    // Day 1, a minute before midnight: the first bonus, nothing yet taken.
    Day day = EnterOn(p, LocalTime(3, 10, 23, 58), false);
    ASSERT_TRUE(day.offered);
    EXPECT_EQ(day.highlighted, 0);
    EXPECT_EQ(day.takenMarks, 0);
    Wallet before;
    ASSERT_TRUE(p.Tap("TakeBonusButton"));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 500);
    EXPECT_FALSE(Game::DailyBonusesManager::Instance()->m_Panel->ActiveInHierarchy());

    // The same day again, a minute later: nothing to take.
    EXPECT_FALSE(EnterOn(p, LocalTime(3, 10, 23, 59)).offered);

    // Two minutes past midnight is the next day: the second bonus, the first marked taken.
    day = EnterOn(p, LocalTime(3, 11, 0, 1));
    ASSERT_TRUE(day.offered);
    EXPECT_EQ(day.highlighted, 1);
    EXPECT_EQ(day.takenMarks, 1);
    p.Picture("daily_bonus_second_day");
    // A look at the third day's button shows what it holds; the take button still gives today's.
    ASSERT_TRUE(TapDay(p, 2));
    EXPECT_EQ(Game::DailyBonusesManager::Instance()->currentSelected->BonusID, 2);
    EXPECT_EQ(RewardLines(), std::vector<std::string>{"Gems: 5"});
    before = Wallet{};
    ASSERT_TRUE(p.Tap("TakeBonusButton"));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 1000);
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems);

    // A day missed: the cycle neither starts again nor pays the missed day; the third bonus is five gems.
    day = EnterOn(p, LocalTime(3, 13, 9, 0));
    ASSERT_TRUE(day.offered);
    EXPECT_EQ(day.highlighted, 2);
    EXPECT_EQ(day.takenMarks, 2);
    before = Wallet{};
    ASSERT_TRUE(p.Tap("TakeBonusButton"));
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems + 5);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money);

    // The clock set back two days: no second claim for a day already paid, and nothing taken away.
    before = Wallet{};
    EXPECT_FALSE(EnterOn(p, LocalTime(3, 11, 12, 0)).offered);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money);
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems);
    EXPECT_EQ(Game::DailyBonusesManager::Instance()->currentBonusIndex, 3);

    // Set right again, the next day goes on where the cycle was.
    day = EnterOn(p, LocalTime(3, 14, 8, 0));
    ASSERT_TRUE(day.offered);
    EXPECT_EQ(day.highlighted, 3);
    before = Wallet{};
    ASSERT_TRUE(p.Tap("TakeBonusButton"));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 2000);
}

TEST(DailyBonusPlay, TheLastDayOfTheWeekStartsTheCycleAgain) {
    play::PlayOptions o = play::NewPlayer();
    o.dailyBonus = true;
    auto arrangeStart = o.arrange;
    o.arrange = [arrangeStart](engine::Store& prefs, engine::Store& settings) {
        arrangeStart(prefs, settings);  // six days taken, the last on the 9th
        prefs.SetString("v1_3_BonusIndex", R"({"$content":6,"$type":"System.Int32"})");
    };
    Play p(o);
    Day day = EnterOn(p, LocalTime(3, 10, 10, 0), false);
    ASSERT_TRUE(day.offered);
    EXPECT_EQ(day.highlighted, 6);
    EXPECT_EQ(day.takenMarks, 6);
    const Wallet before;
    ASSERT_TRUE(p.Tap("TakeBonusButton"));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), before.money + 5000);
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), before.gems + 20);

    day = EnterOn(p, LocalTime(3, 11, 10, 0));
    ASSERT_TRUE(day.offered);
    EXPECT_EQ(day.highlighted, 0);
    EXPECT_EQ(day.takenMarks, 0);
}
