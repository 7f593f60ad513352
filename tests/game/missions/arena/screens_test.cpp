// What the arena's screens show: badges, table order, the survival clock's text and the result panel's words.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/app_preferences.h"
#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/game_mode_screens.h"

using namespace Brekko::GameModes::UI;
using State = Game::ArenaTutorial::TutorialState;

namespace {

// Builds small screens by hand, feeds them stored bests, tables, seconds or a finished run's
// state, and reads back the sprite or text they would show. Badges are compared by pointer, so
// each call makes a distinct sprite even though all of them are blank. Table rows come from a
// template, and the helper that reads them reports only the active ones, in display order.
std::shared_ptr<engine::ui::Sprite> Badge() { return std::make_shared<engine::ui::Sprite>(); }

engine::Template Row() {
    // The callback builds a row with its text children and links both texts to it, as Shown reads
    // the result text of every active row.
    return engine::Template("Row", [](engine::SceneObject& o) {
        auto& row = o.Add<ResultElement>();
        row.m_NameText = &o.AddChild("Name").Add<engine::ui::Text>();
        row.m_ResultText = &o.AddChild("Result").Add<engine::ui::Text>();
    });
}

std::vector<std::string> Shown(const ResultTableRows& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows.ResultElements)
        if (row && row->Owner().ActiveSelf()) out.push_back(row->m_ResultText->GetText());
    return out;
}

}  // namespace

TEST_F(ArenaTest, TheBadgeIsTheHighestStageTheBestReaches) {
    auto low = Badge(), mid = Badge(), high = Badge(), later = Badge();
    struct Case {
        std::vector<ProgressStage> stages;
        float best;
        std::shared_ptr<engine::ui::Sprite> badge;
    } cases[] = {
        {{{low, 0}, {mid, 5}, {high, 10}}, 7, mid},
        {{{low, 0}, {mid, 5}, {high, 10}}, 10, high},
        {{{mid, 5}, {later, 5}}, 6, later},
        {{{mid, 5}}, 2, nullptr},
    };
    // A best of 7 reaches stages 0 and 5 but not 10, so mid is shown. A best of 10 meets its stage
    // exactly, which is enough. Of two stages at 5 the later one wins, and a best of 2 below a
    // lone stage at 5 gives no badge.
    for (const Case& c : cases) {
        // The mode gets the best only through the preferences, under the key it is given below.
        Game::AppPreferences::SetFloat("WaveKey", c.best);
        VisualGameMode mode;
        mode.TableKey = "WaveKey";
        mode.progressStages = c.stages;
        EXPECT_EQ(mode.ProgressIcon(), c.badge) << c.best;
    }
    VisualGameMode keyless;
    EXPECT_EQ(keyless.ProgressIcon(), nullptr);
    EXPECT_EQ(keyless.ResultTable(), nullptr);
}

TEST_F(ArenaTest, TablesShowTheBestFirstAndMakeEveryMissingRow) {
    auto& holder = Root("Table");
    auto& shower = holder.Add<ResultTableShower>();
    shower.Rows.GroupContainer = &holder;
    // No rows exist beforehand: ShowTable makes them from this template inside the container, so
    // both must be set first.
    shower.Rows.PrototypeElement = Row();
    Game::ResultTable normal({{"A", 4}, {"B", 9}, {"C", 7}}, false);
    shower.ShowTable(&normal);
    EXPECT_EQ(Shown(shower.Rows), (std::vector<std::string>{"9", "7", "4"}));
    Game::ResultTable inverse({{"A", 4}, {"B", 9}, {"C", 7}}, true);
    shower.ShowTable(&inverse);
    // In an inverse table the lowest result is the best, so the same three lines appear the other
    // way round.
    EXPECT_EQ(Shown(shower.Rows), (std::vector<std::string>{"4", "7", "9"}));
    shower.ShowTable(nullptr);
    EXPECT_TRUE(Shown(shower.Rows).empty());
}

TEST(ArenaScreens, TheSurvivalClockReadsInMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0 S "}, {59, "59 S "}, {60, "1 M 0 S "}, {125, "2 M 5 S "}};
    // 125 seconds is 2 * 60 + 5. The minutes are left out below 60, and the trailing space is part
    // of the text.
    for (const Case& c : cases) EXPECT_EQ(SurvivalInfoManager::TimeText(c.seconds), c.text);
}

TEST_F(ArenaTest, OnlyAWonTutorialFightIsAVictory) {
    auto& object = Root("Result");
    auto& panel = object.Add<GameModeResultPanel>();
    panel.m_TitleText = &object.AddChild("Title").Add<engine::ui::Text>();
    panel.m_NumericalResultText = &object.AddChild("Result").Add<engine::ui::Text>();
    struct Case {
        State state;
        float last;
        bool record;
        const char* title;
        const char* result;
    } cases[] = {
        {State::None, 3, true, "New Record!", "3"},
        {State::None, 2.7f, false, "Your result is", "2"},
        {State::WinArena, -1, false, "Your result is", "0"},  // died in the tutorial fight
        {State::RoulettleClick, -1, false, "Victory", "You beat the zombies"},
    };
    // State, record flag and last result are static and carry over from row to row, so each pass
    // sets all three before the panel reads them. A result of 2.7 is cut to 2, and -1 shows as 0
    // unless the state makes it a victory, where words replace the number.
    for (const Case& c : cases) {
        Game::ArenaTutorial::SetState(c.state);
        Game::PlayerInfo::SetLastIsRecord(c.record);
        Game::PlayerInfo::SetLastResult(c.last);
        panel.UpdateResult();
        EXPECT_EQ(panel.m_TitleText->GetText(), c.title);
        EXPECT_EQ(panel.m_NumericalResultText->GetText(), c.result);
    }
}
