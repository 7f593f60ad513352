// The wheel's weighted lists and draw, the chip awards of runs and the controllers' stored chips.
#include "game/missions/arena/prize_wheel.h"
#include "engine/scene/scene_object.h"
#include "game/core/app_preferences.h"
#include "game/items/simple_game_item_hider.h"
#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/survival_timer.h"

using Roulette::PrizeProbability;

namespace {

// Checks the prize lists from normalizing to drawing with stub prizes whose givable flag a test
// can flip, then feeds wave numbers and clock time to the roulette rules and reads the chips they
// award from the controllers. The tests never connect a rule to a controller; both only have to
// exist. The last tests follow state through the preferences: chips survive the destruction of
// their controller, and a revealed item stays revealed for another hider with the same key.
class TestPrize : public Roulette::Prize {
public:
    bool givable = true;
    int given = 0;
    bool CanBeGiven() const override { return givable; }
    void WillBeGiven() override { ++given; }
};

}  // namespace

TEST_F(ArenaTest, NormalizingMergesPrizesAndDropsNegativeShares) {
    TestPrize a, b, c;
    // The two entries for a add up to 3 and b has 1. The null prize's 5 is left out of the total,
    // which gives 3/4 and 1/4.
    auto normal = PrizeProbabilitiesUtility::Normalized({{&a, 2}, {&b, 1}, {&a, 1}, {nullptr, 5}});
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_FLOAT_EQ(normal[0].Probability, 0.75f);
    EXPECT_FLOAT_EQ(normal[1].Probability, 0.25f);

    // The negative share goes before the total is taken. Counted in, it would make the total 1 and
    // leave a and c with a full share each.
    normal = PrizeProbabilitiesUtility::Normalized({{&a, 1}, {&b, -1}, {&c, 1}});
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(PrizeProbabilitiesUtility::IndexOf(normal, &b), -1);
    EXPECT_FLOAT_EQ(normal[0].Probability, 0.5f);
    EXPECT_FLOAT_EQ(normal[1].Probability, 0.5f);

    // With a total of zero the shares must stay 0 and not turn into NaN from a division.
    normal = PrizeProbabilitiesUtility::Normalized({{&a, 0}, {&b, 0}});
    EXPECT_FLOAT_EQ(normal[0].Probability, 0);
    EXPECT_EQ(PrizeProbabilitiesUtility::GetRandomPrize(normal), nullptr);  // bounded, gives nothing
}

TEST_F(ArenaTest, TheDrawNeverReturnsAPrizeThatCannotBeGiven) {
    TestPrize a, b;
    a.givable = false;
    const std::vector<PrizeProbability> list{{&a, 0.5f}, {&b, 0.5f}};
    // A single draw could land on b by chance, so the draw is repeated.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(PrizeProbabilitiesUtility::GetRandomPrize(list), &b);
    b.givable = false;
    EXPECT_EQ(PrizeProbabilitiesUtility::GetRandomPrize(list), nullptr);
}

TEST_F(ArenaTest, RunsAwardChipsAtOddWavesAndMinutes) {
    auto& wave = Root("Wave").Add<Roulette::WaveRouletteController>();
    auto& survival = Root("Survival").Add<Roulette::SurvivalRouletteController>();
    Roulette::WaveRouletteRule waveRule;
    waveRule.RuleBegin();
    for (int n = -1; n <= 7; ++n) Game::ArenaWave::SetNumber(n);
    waveRule.RuleEnd();
    // Set after RuleEnd, so this wave must add nothing to the sum below.
    Game::ArenaWave::SetNumber(9);
    EXPECT_EQ(wave.Spins(), 1 + 2 + 3);

    Roulette::SurvivorRouletteRule survivalRule;
    survivalRule.RuleBegin();
    Game::SurvivalTimer::Start();
    // Runs 421 seconds, one past the seventh minute, so that a small rounding error in the clock
    // cannot leave the last award out.
    for (int second = 0; second <= 7 * 60; ++second) {
        Run(1, 0.25);
        survivalRule.RuleProcess();
    }
    EXPECT_EQ(survival.Spins(), 1 + 2 + 3);

    // The wave rows pass -1 for the seconds; the time rows pass n * 60, as with 41 and 2460.
    struct Case {
        int n, seconds, chips;
    } table[] = {{3, -1, 1},  {5, -1, 2},  {39, -1, 3}, {41, -1, 4},
                 {3, 180, 1}, {5, 300, 2}, {7, 420, 3}, {41, 2460, 4}};
    for (const Case& c : table) EXPECT_EQ(Roulette::ChipsForStep(c.n, c.seconds), c.chips) << c.n;
}

TEST_F(ArenaTest, ChipsAreStoredWhenTheControllerGoesAndASecondOneRemovesItself) {
    Game::AppPreferences::SetInt("ChipsWave", 4);
    auto& button = Root("Show");
    auto& controller = Root("Wave").Add<Roulette::WaveRouletteController>();
    controller.m_ShowButton = &button;
    // The button was attached after the controller was added, so the loaded count is set again to
    // bring the button in line with it.
    controller.SetSpins(controller.Spins());
    EXPECT_EQ(controller.Spins(), 4);
    EXPECT_TRUE(button.ActiveSelf());
    auto& second = Root("Wave2");
    second.Add<Roulette::WaveRouletteController>();
    engine->Frame(kFrame);
    EXPECT_EQ(&Roulette::WaveRouletteController::Instance(), &controller);
    controller.SetSpins(0);
    EXPECT_FALSE(button.ActiveSelf());
    controller.SetSpins(2);
    engine->DestroyImmediate(controller.Owner());
    // Reads 2, the count at destruction, and not the 4 stored at the start.
    EXPECT_EQ(Game::AppPreferences::GetInt("ChipsWave"), 2);
    EXPECT_FALSE(Roulette::WaveRouletteController::HasInstance());
}

TEST_F(ArenaTest, AnUnhidingPrizeRevealsItsItemOnceAndTheRevealIsKept) {
    Game::Items::SimpleGameItemHider hider;
    hider.m_IsHide = true;
    hider.KeySave = "PrizeItemHidden";
    hider.OnLoad();
    Roulette::PrizeAntiHider reveal;
    reveal.m_Hider = &hider;
    ASSERT_TRUE(reveal.CanBeGiven());
    reveal.WillBeGiven();
    EXPECT_FALSE(hider.IsHide());
    EXPECT_FALSE(reveal.CanBeGiven());  // nothing left to reveal: the draw passes it over
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Game::AppPreferences::GetInt("PrizeItemHidden", -1), 0);

    // The next run reads the reveal over the authored flag; clearing goes back to the authored one.
    Game::Items::SimpleGameItemHider again;
    again.m_IsHide = true;
    again.KeySave = "PrizeItemHidden";
    again.OnLoad();
    EXPECT_FALSE(again.IsHide());
    again.Clear();
    EXPECT_TRUE(again.IsHide());
    EXPECT_FALSE(Game::AppPreferences::HasKey("PrizeItemHidden"));
}
