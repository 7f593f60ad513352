// The enemy generator rules' choice of data set by count, and the zombie poison's timing.
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/npc_generators.h"
#include "game/missions/arena/rule_interpreters.h"
#include "game/missions/arena/survival_timer.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"

using namespace Brekko::SpawnSystem;

namespace {

struct Sets {
    GenerableData a0, a1, a2, b0, b1;
    std::string Name(const GenerableData* d) const {
        if (d == &a0) return "A0";
        if (d == &a1) return "A1";
        if (d == &a2) return "A2";
        if (d == &b0) return "B0";
        if (d == &b1) return "B1";
        return d ? "?" : "none";
    }
};

}  // namespace

TEST_F(ArenaTest, DataSetsFollowTheCycledArraysByCount) {
    Sets s;
    const std::vector<CycleGenerableDataArray> endless{{2, {&s.a0, &s.a1, &s.a2}}, {0, {&s.b0, &s.b1}}};
    std::vector<std::string> got;
    for (int n = -1; n <= 9; ++n) got.push_back(s.Name(ChooseData(endless, n)));
    EXPECT_EQ(got, (std::vector<std::string>{"A2", "A0", "A1", "A2", "A0", "A1", "A2", "B0", "B1", "B0", "B1"}));

    const std::vector<CycleGenerableDataArray> finite{{1, {&s.a0, &s.a1}}};
    EXPECT_EQ(s.Name(ChooseData(finite, 1)), "A1");
    EXPECT_EQ(ChooseData(finite, 2), nullptr);
    EXPECT_EQ(ChooseGenerator(finite, 2), nullptr);
    const std::vector<CycleGenerableDataArray> empty{{0, {}}};
    EXPECT_EQ(ChooseData(empty, 0), nullptr);  // an endless array with nothing in it
}

TEST_F(ArenaTest, PoisonWaitsOutItsGraceThenFillsAndAFightPushesItBack) {
    Brekko::GameModes::Inheritors::ZombiePosionInterpreter poison;
    poison.IncreaseTime = 5;
    poison.MaxTime = 10;
    poison.DecreaseTime = 3;
    poison.RuleBegin();
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            engine->Frame(kFrame);
            poison.RuleProcess();
        }
    };
    run(5);
    EXPECT_LT(Game::ZombiePosionTimer::Value(), 0.05f);
    run(9.5);
    EXPECT_NEAR(Game::ZombiePosionTimer::Value(), 9.5f, 0.1f);
    EXPECT_FALSE(Game::ZombiePosionTimer::Activate());
    run(1);
    EXPECT_TRUE(Game::ZombiePosionTimer::Activate());
    poison.RuleRestart();
    EXPECT_EQ(Game::ZombiePosionTimer::Value(), 0);
    poison.RuleEnd();
}

// A restart or an end clears the generator's zombies back into their pools without a degenerate event; the same
// body handed out again in the next run must push the poison back once a blow, not once for every run it was in.
TEST_F(ArenaTest, APooledZombieBackInANewRunPushesThePoisonBackOnceABlow) {
    Brekko::GameModes::Inheritors::NonstopNPCGeneratorInterpreter crowd;
    Brekko::GameModes::Inheritors::ZombiePosionInterpreter poison;
    poison.MaxTime = 10;
    poison.DecreaseTime = 3;
    poison.ZombieGenerator = &crowd;
    auto& zombie = Root("Zombie").Add<Game::HitEntity>();
    zombie.Health.Max = zombie.Health.Current = 100;
    auto blow = [&] {
        Game::ZombiePosionTimer::SetValue(9);
        zombie.OnHit(Game::DamageType::MeleeHit, nullptr, 1, engine::Vec3{0}, engine::Vec3{0});
        return Game::ZombiePosionTimer::Value();
    };

    poison.RuleBegin();
    for (int run = 0; run < 3; ++run) {
        crowd.OnEntityGenerate.Raise(&zombie);
        EXPECT_FLOAT_EQ(blow(), 6) << "run " << run;
        poison.RuleRestart();
        EXPECT_FLOAT_EQ(blow(), 9) << "a body cleared away is no longer watched";
    }
    crowd.OnEntityGenerate.Raise(&zombie);
    poison.RuleEnd();
    EXPECT_FLOAT_EQ(blow(), 9);
}

// Playing as the robot or the smasher switches the hero's own body off and makes another the current player: the
// poison drains whoever is played now, not the body it first found.
TEST_F(ArenaTest, ThePoisonDrainsTheBodyPlayedNowAfterASwitch) {
    auto& interactions = Root("Interactions").Add<Game::PlayerInteractionsManager>();
    auto body = [&](const char* name) -> Game::Player& {
        auto& player = Root(name).Add<Game::Player>();
        player.Health.Max = player.Health.Current = 100;
        return player;
    };
    Game::Player& hero = body("Hero");
    Game::Player& robot = body("Robot");
    Brekko::GameModes::Inheritors::ZombiePosionInterpreter poison;
    poison.MaxTime = 1;
    poison.PercentDamagePerSecond = 0.5f;
    auto drain = [&] {
        poison.RuleBegin();
        Game::ZombiePosionTimer::SetValue(1);
        engine->Frame(kFrame);
        poison.RuleProcess();
        poison.RuleEnd();
    };

    interactions.Player = hero;
    drain();
    EXPECT_FLOAT_EQ(hero.Health.Current, 99);
    hero.Owner().SetActive(false);
    interactions.Player = robot;
    drain();
    EXPECT_FLOAT_EQ(robot.Health.Current, 99);
    EXPECT_FLOAT_EQ(hero.Health.Current, 99) << "the switched-off hero is left alone";
}
