// Cutscenes: frames end with their steps or their main step, a frame past its time or the player's death stops
// the whole cutscene with the forced callback, and an empty frame only passes straight after a main step.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/missions/cutscene_manager.h"
#include "game/player/player_die_manager.h"
#include "quest_fixture.h"

namespace G = Game::GlobalComponent;

namespace {

/// A step the test ends by hand.
class HandStep : public G::Cutscene {
public:
    void Finish() { EndScene(true); }
};

}  // namespace

class CutsceneScene : public QuestScene {
protected:
    /// Frames of the given step counts, each `time` long; step 0 of each frame is its main step.
    void Build(std::vector<int> steps, bool endMainAction, float time = 10) {
        ended = forced = 0;
        m_extra = [=, this](engine::Scene& s) {
            s.CreateRoot("Deaths").Add<Game::PlayerDieManager>();
            engine::SceneObject& root = s.CreateRoot("Cutscene");
            cutscene = &root.Add<G::CutsceneManager>();
            hand.clear();
            for (int count : steps) {
                G::CutsceneManager::Frame frame;
                frame.Time = time;
                frame.EndMainAction = endMainAction;
                for (int i = 0; i < count; ++i) {
                    auto& step = root.AddChild("Step").Add<HandStep>();
                    step.IsMainAction = i == 0;
                    frame.Scenes.emplace_back(step);
                    hand.push_back(&step);
                }
                cutscene->Scenes.push_back(frame);
            }
        };
        Load([] { return Quests{}; });
        cutscene->Init([this] { ++ended; }, [this] { ++forced; });
    }

    G::CutsceneManager* cutscene = nullptr;
    std::vector<HandStep*> hand;
    int ended = 0, forced = 0;
};

TEST_F(CutsceneScene, AFrameWaitsForAllItsStepsUnlessItEndsWithItsMainOne) {
    for (bool endMain : {false, true}) {
        Build({2, 1}, endMain);
        hand[0]->Finish();  // the main step of frame 0
        EXPECT_EQ(cutscene->CurrentIndex(), endMain ? 1 : 0) << endMain;
        EXPECT_EQ(hand[1]->IsPlaying, !endMain) << "the other step is ended with its frame";
        if (!endMain) hand[1]->Finish();
        EXPECT_EQ(cutscene->CurrentIndex(), 1);
        hand[2]->Finish();
        EXPECT_FALSE(cutscene->Inited());
        EXPECT_EQ(cutscene->CurrentIndex(), 1);
        EXPECT_EQ(std::pair(ended, forced), std::pair(1, 0));
    }
}

TEST_F(CutsceneScene, AnEmptyFramePassesOnlyRightAfterAMainStep) {
    Build({1, 0, 1}, true);
    hand[0]->Finish();
    EXPECT_EQ(cutscene->CurrentIndex(), 2);
    hand[1]->Finish();
    EXPECT_EQ(ended, 1);

    // As the first frame it has nothing to end it: its time runs out.
    Build({0, 1}, true, 2);
    Seconds(1);
    EXPECT_TRUE(cutscene->Inited());
    Seconds(1.2);
    EXPECT_EQ(std::pair(ended, forced), std::pair(0, 1));
}

TEST_F(CutsceneScene, OverTimeOrThePlayersDeathStopsItForcedAndADeathAfterwardsDoesNothing) {
    Build({2}, false, 2);
    hand[0]->Finish();
    Seconds(2.2);
    EXPECT_EQ(std::pair(ended, forced), std::pair(0, 1));
    EXPECT_FALSE(hand[1]->IsPlaying);

    Build({1}, false);
    auto& deaths = Game::PlayerDieManager::Instance()->PlayerDiedEvent;
    deaths.Raise(1.0);
    EXPECT_EQ(std::pair(ended, forced), std::pair(0, 1));
    EXPECT_FALSE(hand[0]->IsPlaying);
    deaths.Raise(2.0);
    EXPECT_EQ(forced, 1);
}
