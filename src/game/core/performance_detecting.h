#pragma once
// The first-run benchmark: groups of device tests run one after the other; their mean score picks quality
// level 9, 8, 7 or 6. A low score or too little memory shows a panel: play anyway, or the bonus game.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace Game {
class LoadSceneController;
}

namespace Game::GlobalComponent {

class PerformanceTest : public engine::Component {
public:
    using CalcOfResults = engine::Event<float, PerformanceTest*>;

    bool IsEnd = false;
    bool IsNotReturnResults = false;  ///< its score is not counted
    float DetectingTime = 1;          ///< s
    float Result = 0;
    CalcOfResults EndTestingEvent;

    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    virtual void EndTesting() = 0;
    void CallEndTestingEvent(float score, PerformanceTest* test);
};

/// Frame rate as a percentage of MaxFps; counts the frames before the one on which its time runs out.
class FpsTest : public PerformanceTest {
public:
    float MaxFps = 58;

    void Init() override;
    void EndTesting() override;

protected:
    void FrameStep() override;

private:
    float m_timer = 0, m_sumFps = 0, m_fpsCounter = 0, m_fps = 0, m_absFps = 0;
    bool m_isInit = false;
};

/// Creates copies of its templates at random points every physics step; loses 10 points per failure.
class InstantiateTest : public PerformanceTest {
public:
    std::vector<engine::Template> InstantiateObjects;
    std::vector<engine::Ref<engine::SceneObject>> InstantiatePoints;
    float MaxObjectOnScene = 50;
    float InstantiateObjectsCount = 100;

    void Init() override;
    void EndTesting() override;

protected:
    void PhysicsStep() override;

private:
    void CreateOne();
    float m_timer = 0, m_counter = 1;
    int m_count = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_objectsInScene;
    std::mt19937 m_random{1};
};

/// A text-pattern workload each physics step; the score falls 2 points per millisecond of its mean cost.
class CPUTest : public PerformanceTest {
public:
    static constexpr float point = 0.27f;
    static constexpr double MaxLeadTime = 50;  ///< ms at which the score reaches 0
    float count = 100;

    void Init() override;
    void EndTesting() override;
    double MeanLeadTime() const { return m_absLeadTime; }

protected:
    void PhysicsStep() override;

private:
    static void WorkloadPass();
    double m_t = 0, m_absLeadTime = 0, m_minLeadTime = 10000, m_maxLeadTime = 0;
    std::vector<double> m_results;
    bool m_isInit = false;
    float m_timer = 0;
};

struct Variants {
    static std::vector<std::string> variantsCopy();
};

class PerformanceDetecting : public engine::Component {
public:
    struct TestGroup {
        std::vector<engine::Ref<PerformanceTest>> PerformanceTests;
    };

    engine::Ref<engine::ui::Text> versionText;
    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    float MinRam = 600;  ///< MB
    std::vector<TestGroup> TestGroups;
    engine::Ref<engine::SceneObject> ResultPanel;
    engine::Ref<LoadSceneController> MainMenuLoader, BonusGameLoader;
    engine::Ref<engine::ui::Slider> ProgressBar;
    engine::Ref<engine::SceneObject> FakeProgressBar;
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::ui::Text> Test;

    void PlayAnyway();
    void PlayBonusGame();
    void EndTest(float score, PerformanceTest* test);
    /// The mean of the recorded scores; not a number while none is recorded.
    float RunningAverage() const;
    bool Concluded() const { return m_testEnd; }
    /// The level a score picks, or 0 when it is at or below the lowest threshold (or not a number).
    int LevelFor(float score) const;

protected:
    void OnStart() override;
    void PhysicsStep() override;

private:
    void StartGroup();
    void Conclude(float score);
    float m_detectingTime = 0;
    float m_maximum = 1;
    size_t m_index = 0;
    std::map<const PerformanceTest*, float> m_testResults;
    bool m_testEnd = false;
    bool m_startTesting = false;
};

}  // namespace Game::GlobalComponent
