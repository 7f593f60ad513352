// Asynchronous and additive scene loads: progress while loading, then the scene, also when activation was held
// back or the game stands paused; and the config assets that outlive every scene of a run.
#include <gtest/gtest.h>

#include "engine/scene/config_asset.h"
#include "scene_fixture.h"

using namespace engine;
using test::SceneFixture;

TEST_F(SceneFixture, AnAsynchronousLoadFinishesAndReplacesTheScene) {
    engine.RegisterScene("Next", [](Scene& s) { s.CreateRoot("NextRoot"); });
    auto op = engine.LoadSceneAsync("Next");
    Frames(1);
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    Frames(5);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(engine.ActiveScene().Name(), "Next");
}

TEST_F(SceneFixture, AHeldLoadWaitsAtNinetyPercentUntilAllowed) {
    engine.RegisterScene("Next", [](Scene&) {});
    auto op = engine.LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine.ActiveScene().Name(), "Next");
}

namespace {
/// Counts its hooks; the engine makes one a type for the run.
struct Tuning : ConfigAsset {
    static inline int loads = 0, unloads = 0;
    float value = 1;
    void OnLoad() override { ++loads; }
    void OnUnload() override { ++unloads; }
};
}  // namespace

// The city's districts come in beside the running scene while the game may stand paused.
TEST_F(SceneFixture, AnAdditiveLoadAdvancesWhilePausedGivesItsNoticesAndItsTaggedObjectsAreFound) {
    engine.RegisterScene("District", [](Scene& s) {
        s.CreateRoot("Shop").SetTag("Shop");
        auto& sleeper = s.CreateRoot("Stall");
        sleeper.SetTag("Shop");
        sleeper.SetActive(false);
    });
    engine.SceneLoaded.AddUnowned([this](Scene& s) { j.push_back("loaded " + s.Name()); });
    engine.SceneUnloaded.AddUnowned([this](Scene& s) { j.push_back("unloaded " + s.Name()); });
    Time::SetTimeScale(0);
    auto op = engine.LoadSceneAsync("District", LoadMode::Additive);
    Frames(10);
    ASSERT_TRUE(op->IsDone()) << "paused, the load goes on";
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(engine.ActiveScene().Name(), "Empty") << "an additive load leaves the active scene";
    EXPECT_EQ(engine.LoadedScenes().size(), 2u);
    ASSERT_NE(engine.FindWithTag("Shop"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Shop")->Name(), "Shop");
    EXPECT_EQ(engine.FindAllWithTag("Shop").size(), 1u) << "inactive objects are not found";

    engine.UnloadScene("District");
    EXPECT_EQ(engine.FindWithTag("Shop"), nullptr);
    EXPECT_EQ(j, (std::vector<std::string>{"loaded District", "unloaded District"}));
    Time::SetTimeScale(1);
}

TEST(ConfigAssets, OneSharedInstanceKeepsItsStateForTheRunAndHearsItsLoadAndUnload) {
    Tuning::loads = Tuning::unloads = 0;
    {
        Engine run;
        run.RegisterScene("A", [](Scene&) {});
        run.RegisterScene("B", [](Scene&) {});
        run.LoadScene("A");
        run.Frame(0.02);
        Tuning& first = run.Asset<Tuning>();
        first.value = 5;
        run.LoadScene("B");
        run.Frame(0.02);
        EXPECT_EQ(&run.Asset<Tuning>(), &first) << "compared by identity";
        EXPECT_EQ(run.Asset<Tuning>().value, 5) << "a scene load keeps its state";
        EXPECT_EQ(Tuning::loads, 1);
        EXPECT_EQ(Tuning::unloads, 0);
    }
    EXPECT_EQ(Tuning::unloads, 1) << "unloaded when the run ends";
}
