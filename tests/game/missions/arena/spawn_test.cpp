// Spawn data walked by the generators, and the health the modifiers give.
#include <map>
#include <string>
#include <vector>

#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/spawn_system.h"
#include "game/missions/arena/survival_timer.h"
#include "game/player/hit_entity.h"

using namespace Brekko::SpawnSystem;

namespace {

// Checks the spawn generators and the two health modifiers. Walk drains a generator through
// HasCurrent, CurrentSpawnPair and Next, and the tests compare the names it collected. The
// templates have builders that do nothing, so the name is what tells one kind of entity from
// another. ModifyHealth takes no argument, so the health tests first set the wave number or run
// the survival timer it reads.
engine::Template Kind(const std::string& name) {
    return engine::Template(name, [](engine::SceneObject&) {});
}

std::vector<std::string> Walk(Generator& generator) {
    std::vector<std::string> out;
    // The guard stops after 100 pairs, so a generator that never runs out fails the comparison
    // instead of hanging the test.
    for (int guard = 0; generator.HasCurrent() && guard < 100; ++guard) {
        out.push_back(generator.CurrentSpawnPair().Entity.Name());
        generator.Next();
    }
    return out;
}

}  // namespace

TEST_F(ArenaTest, BlocksGiveTheirSubblocksInOrderOrAtRandom) {
    const engine::Template a = Kind("A"), b = Kind("B");
    GenerableBlock block{false, {{2, a, nullptr}, {1, b, nullptr}}};
    BlockGenerator sequential(block);
    EXPECT_EQ(Walk(sequential), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_FALSE(sequential.HasCurrent());

    // A random order can't be compared as a list, so only the counts are: three draws, A twice and
    // B once. Subblock counts are used up, not drawn with replacement.
    block.IsRandom = true;
    BlockGenerator random(block);
    auto drawn = Walk(random);
    std::map<std::string, int> counts;
    for (auto& name : drawn) ++counts[name];
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(counts["A"], 2);
    EXPECT_EQ(counts["B"], 1);
}

TEST_F(ArenaTest, DataIsSpentAfterEveryBlockAndResetsToTheSameWalk) {
    const engine::Template a = Kind("A"), b = Kind("B"), c = Kind("C");
    GenerableData data;
    data.m_Blocks = {{false, {{3, a, nullptr}}}, {false, {{1, b, nullptr}, {1, c, nullptr}}}};
    DataGenerator generator(&data);
    const auto first = Walk(generator);
    EXPECT_EQ(first, (std::vector<std::string>{"A", "A", "A", "B", "C"}));
    generator.Reset();
    EXPECT_EQ(Walk(generator), first);
}

TEST_F(ArenaTest, AnEmptyLeadingBlockStopsNothingButGivesNoPair) {
    GenerableData data;
    data.m_Blocks = {{false, {}}, {false, {{1, Kind("A"), nullptr}}}};
    DataGenerator generator(&data);
    // HasCurrent is true although the first block has no subblocks, so a caller must ask the pair
    // for Empty() before using its entity.
    EXPECT_TRUE(generator.HasCurrent());
    EXPECT_TRUE(generator.CurrentSpawnPair().Empty());
}

TEST_F(ArenaTest, WaveHealthFollowsTheCurveThenTheLine) {
    WaveHitEntityModifier modifier;
    modifier.HealthCurve = engine::Curve::Linear(0, 50, 10, 150);
    modifier.HealthInfiniteCoef = 20;
    modifier.HealthInfiniteOffset = 5;
    // The curve rises from 50 at wave 0 to 150 at wave 10. Wave 11 lies past its end and takes the
    // line: 20 * 11 + 5 = 225. A wave of -1 gives 1.
    struct Case {
        int wave;
        float health;
    } cases[] = {{-1, 1}, {0, 50}, {10, 150}, {11, 225}};
    for (const Case& c : cases) {
        Game::ArenaWave::SetNumber(c.wave);
        EXPECT_FLOAT_EQ(modifier.ModifyHealth(), c.health) << c.wave;
    }
    auto& entity = Root().Add<Game::HitEntity>();
    // The wave number is still 11 from the last case.
    modifier.Modify(entity);
    EXPECT_FLOAT_EQ(entity.Health.Max, 225);
    EXPECT_FLOAT_EQ(entity.Health.Current, 225);
}

TEST_F(ArenaTest, SurvivalHealthReadsTheCurveInMinutes) {
    SurvivalHitEntityModifier modifier;
    modifier.HealthCurve = engine::Curve::Linear(0, 100, 4, 300);
    Game::SurvivalTimer::Start();
    // 90 s are 1.5 minutes: 100 + 200 * 1.5 / 4 = 175. The tolerance of 0.5 is worth 0.6 s of
    // play.
    Run(90, 0.1);
    EXPECT_NEAR(modifier.ModifyHealth(), 175, 0.5f);
}
