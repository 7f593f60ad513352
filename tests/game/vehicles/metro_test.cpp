// The metro's police relief and the cutscene frames that walk the hero in and out of a station.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../player/player_fixture.h"
#include "engine/scene/scene_object.h"
#include "game/combat/factions.h"
#include "game/missions/cutscene_manager.h"
#include "game/vehicles/metro/metro.h"

using namespace Game;
using Game::GlobalComponent::Cutscene;
using Game::GlobalComponent::CutsceneManager;

namespace {

class MetroTest : public test::PlayerFixture {};

TEST_F(MetroTest, TheRideLosesOneOrTwoStarsByTheStandingsMagnitudeAndNoMore) {
    // Checked before the component is added, because both answers for an absent manager are
    // wanted: `InstanceExists` returns false quietly, while `Instance` throws.
    EXPECT_FALSE(MetroManager::InstanceExists());
    try {
        MetroManager::Instance();
        ADD_FAILURE() << "no manager has registered";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Metro Manager not find");
    }
    auto& factions = Object("Factions").Add<FactionsManager>();
    auto& metro = Object("Metro").Add<MetroManager>();
    Frames(1);
    ASSERT_TRUE(MetroManager::InstanceExists());
    struct Row {
        float before, after;
    };
    // -3 and -5 are one and two stars; -6 is three; a positive standing counts by its size too.
    const Row rows[] = {{-3, 1}, {-5, -1}, {-6, -6}, {3, 7}, {0, 0}, {-1.5f, -1.5f}};
    for (const Row& r : rows) {
        // `ChangePlayerRelations` adds to the standing, so the difference to the current value is
        // passed. The first row leaves 1, so the second row adds -5 - 1 = -6 and starts at -5 as
        // listed.
        factions.ChangePlayerRelations(Faction::Police, r.before - factions.GetPlayerRelationsValue(Faction::Police));
        // The relief is a flat 4 points towards the positive: -3 becomes 1 and -5 becomes -1,
        // while 0, -1.5 and -6 stay where they are.
        metro.ChangePoliceRelationOnEnter();
        EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), r.after) << "from " << r.before;
    }
}

/// A step that plays until told to end.
struct Step : Cutscene {};

class CutsceneTest : public test::PlayerFixture {
protected:
    CutsceneManager& Scene(std::vector<CutsceneManager::Frame> frames) {
        auto& o = Object("Cutscene");
        auto& m = o.Add<CutsceneManager>();
        m.Scenes = std::move(frames);
        return m;
    }
    Step& NewStep(bool main = false) {
        auto& s = Object("Step").Add<Step>();
        s.IsMainAction = main;
        return s;
    }
    // Counts of the two endings reported by the manager, so a test can tell a cutscene that ran
    // through from one that was stopped, and see that neither is reported twice.
    int done = 0, forced = 0;
    void Start(CutsceneManager& m) {
        m.Init([this] { done++; }, [this] { forced++; });
    }
};

TEST_F(CutsceneTest, AFrameEndsOnItsMainStepOrOnceAllItsStepsHaveEnded) {
    Step &main = NewStep(true), &side = NewStep(), &a = NewStep(), &b = NewStep();
    // The number is the frame's time limit in seconds. The last flag lets a main step end the
    // frame by itself.
    CutsceneManager& m = Scene({{"Walk", {main, side}, 10, true}, {"Both", {a, b}, 10, false}});
    Start(m);
    EXPECT_TRUE(main.IsPlaying && side.IsPlaying);
    // No frame of the engine runs between these calls: ending a step moves the manager on at once.
    main.EndScene(true);
    EXPECT_FALSE(side.IsPlaying) << "the main step ends its frame and the side step with it";
    EXPECT_EQ(m.CurrentIndex(), 1);
    a.EndScene(true);
    EXPECT_EQ(m.CurrentIndex(), 1) << "without the main-step rule the frame waits for every step";
    EXPECT_EQ(done, 0);
    b.EndScene(true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(forced, 0);
    EXPECT_FALSE(m.Inited());
}

TEST_F(CutsceneTest, AFrameThatOverrunsItsTimeStopsTheCutsceneAsForced) {
    Step& slow = NewStep();
    CutsceneManager& m = Scene({{"Slow", {slow}, 2, false}});
    Start(m);
    // Frames last 1/30 s here, so 45 of them stay under the 2 s limit and 20 more reach about 2.17
    // s.
    Frames(45);  // 1.5 s
    EXPECT_TRUE(m.Inited());
    Frames(20);
    EXPECT_FALSE(m.Inited());
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(slow.IsPlaying) << "the forced stop ends the steps still playing";
    m.StopAllFrame();
    EXPECT_EQ(forced, 1) << "a stop when nothing runs does nothing";
}

}  // namespace
