// The arena tutorial's states, its stored completion and the free spin it lends.
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/core/app_preferences.h"
#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/prize_wheel.h"

using Game::ArenaTutorial;
using State = ArenaTutorial::TutorialState;

namespace {

// Runs the arena tutorial beside a prize wheel and six finger objects, and checks which finger
// shows, what is stored and how many spins the wheel holds. The tests change state through static
// calls of ArenaTutorial and read the effect on the objects SetUp made. A spin is played by hand
// in two steps: SpinHandler tells the tutorial, then SetSpins takes one off the wheel.
class Tutorial : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        wheel = &Root("Wheel").Add<Roulette::SurvivalRouletteController>();
        tutorial = &Root("Tutorial").Add<ArenaTutorial>();
        for (auto* finger :
             {&tutorial->m_FingerToTutorial, &tutorial->m_FingerToRestart, &tutorial->m_FingerToBackInMenu,
              &tutorial->m_FingerToBackInGame, &tutorial->m_FingerToRoulette, &tutorial->m_FingerToBackRoulette}) {
            auto& object = Root("Finger");
            // Every finger starts hidden, so one found active later was shown by the tutorial.
            object.SetActive(false);
            *finger = &object;
        }
    }
    Roulette::SurvivalRouletteController* wheel = nullptr;
    ArenaTutorial* tutorial = nullptr;
};

}  // namespace

TEST_F(Tutorial, SettingTheSameStateAgainDoesNothing) {
    std::vector<State> seen;
    engine::Object owner;
    ArenaTutorial::OnChangeState().Add(owner, [&seen](State s) { seen.push_back(s); });
    ArenaTutorial::SetState(State::WinArena);
    // The repeated call must raise no event, so seen holds one entry and not two.
    ArenaTutorial::SetState(State::WinArena);
    EXPECT_EQ(seen, (std::vector<State>{State::WinArena}));
    EXPECT_TRUE(tutorial->m_FingerToRestart->ActiveSelf());
}

TEST_F(Tutorial, TheEndIsStoredAndLeavesEverythingShownAsBefore) {
    ArenaTutorial::SetState(State::RoulettleClick);
    EXPECT_EQ(wheel->Spins(), 1);
    EXPECT_TRUE(tutorial->m_FingerToRoulette->ActiveSelf());
    ArenaTutorial::ClickRouletteBack();  // not spun yet: the tutorial goes on
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    // Once the spin is reported, the same back click that was ignored above ends the tutorial and
    // writes its completion to the preferences.
    ArenaTutorial::SpinHandler();
    wheel->SetSpins(wheel->Spins() - 1);
    ArenaTutorial::ClickRouletteBack();
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    EXPECT_EQ(Game::AppPreferences::GetInt(ArenaTutorial::CompletedKey), 1);
    EXPECT_TRUE(ArenaTutorial::IsCompleted());
    EXPECT_FALSE(tutorial->m_FingerToRoulette->ActiveSelf());
    EXPECT_FALSE(tutorial->m_FingerToBackRoulette->ActiveSelf());
}

TEST_F(Tutorial, AFreeSpinNeverUsedIsTakenBackButTheWinnersOwnAreKept) {
    wheel->SetSpins(3);
    ArenaTutorial::SetState(State::RoulettleClick);
    EXPECT_EQ(wheel->Spins(), 4);
    // The loan was not used, so leaving takes it back: 3 + 1 - 1 = 3.
    ArenaTutorial::SetState(State::None);
    EXPECT_EQ(wheel->Spins(), 3);

    ArenaTutorial::SetState(State::RoulettleClick);
    ArenaTutorial::SpinHandler();  // the free spin is used
    // The loan makes 4 and the spin brings it back to 3. Leaving must not take another one, or the
    // player would lose a spin of his own and hold 2.
    wheel->SetSpins(wheel->Spins() - 1);
    ArenaTutorial::SetState(State::None);
    EXPECT_EQ(wheel->Spins(), 3);
}
