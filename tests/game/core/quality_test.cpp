// Quality tiers, their stored settings and fog, the paused apply behind the waiting panel, and the benchmark's rules.
#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_profile.h"
#include "game/core/gameplay_utils.h"
#include "game/core/performance_detecting.h"
#include "game/core/quality_manager.h"

using namespace Game;

namespace {
class Quality : public test::EngineFixture {};

// Init does nothing, so this test ends only when a case calls EndTesting, and then reports the
// score set beforehand.
class FixedScore : public GlobalComponent::PerformanceTest {
public:
    float score = 0;
    void Init() override {}
    void EndTesting() override { CallEndTestingEvent(score, this); }
};
}  // namespace

TEST_F(Quality, TiersStoreTheirLevelsClipAndTrafficCaps) {
    // With false the level is only stored, not applied to the renderer.
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
    EXPECT_EQ(QualityManager::CountPedestrians(), 3);
    QualityManager::ChangeQuality(QualityLvls::High, false);
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
    EXPECT_EQ(QualityManager::FarClipPlane(), 250);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);  // the stored caps, not the earlier defaults
    // Levels on either side of the tiers; both fall back to 6 and its clip distance of 100.
    for (int level : {5, 10}) {
        QualityManager::ChangeQuality(level, false);
        EXPECT_EQ(QualityManager::QualityLevel(), 6);
        EXPECT_EQ(QualityManager::FarClipPlane(), 100);
    }
    // Values above the cap are cut to 10.
    QualityManager::SetCountVehicles(40);
    EXPECT_EQ(QualityManager::CountVehicles(), 10);
}

TEST_F(Quality, ApplyingSetsPresetAndFogAndAPausedApplyWaitsThirtyFrames) {
    QualityManager::ChangeQuality(QualityLvls::Ultra, true);
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 9);
    EXPECT_TRUE(engine::RenderSettings::Fog().enabled);
    // Fog starts at a quarter of the clip distance, without the fraction: 450 / 4 = 112.5 gives
    // 112, and 171 / 4 = 42.75 gives 42 below.
    EXPECT_EQ(engine::RenderSettings::Fog().start, 112);
    EXPECT_EQ(engine::RenderSettings::Fog().end, 450);
    QualityManager::SetFarClipPlane(171);
    QualityManager::ChangeFog(false);
    EXPECT_EQ(engine::RenderSettings::Fog().start, 42);

    auto& waitingObject = engine->CreateObject("Waiting");
    auto& panel = waitingObject.AddChild("Panel");
    // Closed beforehand, so finding it open later shows that the paused apply opened it.
    panel.SetActive(false);
    waitingObject.Add<WaitingPanelController>().PanelWaiting = panel;
    // While paused, a change of quality is stored immediately but reaches the renderer only after
    // the wait.
    GameplayUtils::PauseGame();
    QualityManager::ChangeQuality(QualityLvls::Low, true);
    EXPECT_EQ(QualityManager::QualityLevel(), 6);  // stored at once
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 9);
    // The wait is counted in frames, since game time stands still; 29 must not be enough and the
    // next one must be.
    Frames(29);
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 9);
    Frames(1);
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 6);
    EXPECT_FALSE(engine::RenderSettings::Fog().enabled);
    EXPECT_FALSE(panel.ActiveSelf());
    GameplayUtils::ResumeGame();
    // The apply during the pause must not disturb the time scale that resuming restores.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(Quality, TheBenchmarkPicksLevelsByStrictThresholds) {
    GlobalComponent::PerformanceDetecting rules;
    struct {
        float score;
        int level;
    } cases[] = {{96, 9}, {95, 8}, {71, 8}, {70, 7}, {50.5f, 7}, {50, 6}, {21, 6}, {20, 0}, {0, 0}};
    for (auto c : cases) EXPECT_EQ(rules.LevelFor(c.score), c.level) << c.score;
    // Each comparison with NaN is false, so it passes no threshold and ends at the lowest level.
    EXPECT_EQ(rules.LevelFor(std::nanf("")), 0);
}

TEST_F(Quality, ALowFirstGroupStopsTheBenchmarkEarly) {
    auto& o = engine->CreateObject("Benchmark");
    auto& a = o.AddChild("A").Add<FixedScore>();
    a.score = 40;
    auto& b = o.AddChild("B").Add<FixedScore>();
    b.score = 100;
    auto& detecting = o.Add<GlobalComponent::PerformanceDetecting>();
    // No memory requirement, so the outcome depends on the scores alone.
    detecting.MinRam = 0;
    // Two groups of one test each; the second would run only if the first scored well enough.
    detecting.TestGroups = {{{a}}, {{b}}};
    Frames(1);
    a.EndTesting();
    EXPECT_TRUE(detecting.Concluded());
    EXPECT_EQ(QualityManager::QualityLevel(), 6);  // 40 > 20
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    b.EndTesting();  // ignored
    // Counting B's 100 would raise the average to 70.
    EXPECT_FLOAT_EQ(detecting.RunningAverage(), 40);
}

TEST_F(Quality, TooLittleMemoryShowsTheResultPanelAndStoresNoFlag) {
    auto& o = engine->CreateObject("Benchmark");
    auto& panel = o.AddChild("Result");
    panel.SetActive(false);
    auto& detecting = o.Add<GlobalComponent::PerformanceDetecting>();
    // A requirement no device meets, so the benchmark is skipped for the result panel.
    detecting.MinRam = 1e12f;
    detecting.ResultPanel = panel;
    Frames(1);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_FALSE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    // Choosing the bonus game does not settle the matter; only PlayAnyway stores the flag.
    detecting.PlayBonusGame();
    EXPECT_FALSE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    detecting.PlayAnyway();
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
}
