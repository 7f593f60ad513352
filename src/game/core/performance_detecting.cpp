/*
 * Runs timed device tests group by group and turns their mean score into a quality level. OnStart
 * concludes at once when memory is low, otherwise it starts the first group; the tests then
 * advance on engine frames or physics steps and report through their end event. EndTest records
 * each counted score, and StartGroup opens the next group or calls Conclude once the groups run
 * out or the mean falls below the middle threshold. FpsTest and CPUTest stay idle until Init. The
 * progress display follows a time estimate of its own, which Conclude cuts short.
 */
#include "game/core/performance_detecting.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <regex>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/base_profile.h"
#include "game/core/quality_manager.h"
#include "game/hud/menu_panels.h"
#include "game/services/ads_manager.h"

namespace Game::GlobalComponent {

void PerformanceTest::CallEndTestingEvent(float score, PerformanceTest* test) {
    // Set before the event is raised, because EndTest checks this flag on every test of the group,
    // including the one that is reporting.
    IsEnd = true;
    EndTestingEvent.Raise(score, test);
}

// ------------------------------------------------------------------------------------------------ frame rate

void FpsTest::Init() {
    m_timer = DetectingTime;
    m_isInit = true;
}

void FpsTest::FrameStep() {
    if (!m_isInit) return;
    float dt = engine::Time::DeltaTime();
    m_timer -= dt;
    if (m_timer <= 0) {
        m_isInit = false;
        // The final figure is frames over time, replacing the running mean of 1 / dt, in which
        // brief fast frames would weigh too much. With 116 frames in 2 s it is 58.
        m_absFps = m_fpsCounter / DetectingTime;
        EndTesting();
    }
    // A frame with no elapsed time is left out, as 1 / dt would be infinite.
    if (dt > 0) {
        m_sumFps += 1 / dt;
        m_fpsCounter += 1;
        m_fps = 1 / dt;
        m_absFps = m_sumFps / m_fpsCounter;
    }
}

void FpsTest::EndTesting() {
    // With MaxFps at 58, 29 frames per second score 50. Nothing caps the result, so a faster
    // display can exceed 100.
    Result = m_absFps * (100 / MaxFps);
    CallEndTestingEvent(Result, this);
}

// ------------------------------------------------------------------------------------------------ creation load

void InstantiateTest::Init() {
    IsEnd = false;
    float interval = DetectingTime / InstantiateObjectsCount;
    m_timer = interval;
    m_counter = 1;
    m_count = 0;
    float step = engine::Time::FixedDeltaTime();
    // When copies are due more often than physics steps occur, several are made per step: an
    // interval of 0.01 s and a step of 0.025 s give 2.5, which PhysicsStep cuts to 2.
    if (interval < step) m_counter = step / interval;
}

void InstantiateTest::PhysicsStep() {
    if (IsEnd) return;
    int n = static_cast<int>(m_counter);
    // m_timer is only a delay before the first batch. It is not wound up again, so after it runs
    // out each step creates n copies.
    if (m_timer <= 0 && n >= 1) {
        for (int i = 0; i < n; ++i) {
            try {
                CreateOne();
            } catch (const std::exception&) {
                // Deductions come off whatever Result held before the run, since Init does not set
                // it.
                Result -= 10;
            }
        }
    }
    m_timer -= engine::Time::FixedDeltaTime();
    // Checked after the whole batch, so the number made can pass the target by up to n - 1.
    if (static_cast<float>(m_count) >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::CreateOne() {
    if (InstantiatePoints.empty() || InstantiateObjects.empty()) throw std::runtime_error("nothing to create");
    auto& point = InstantiatePoints[m_random() % InstantiatePoints.size()].Get();
    const auto& prefab = InstantiateObjects[m_random() % InstantiateObjects.size()];
    auto& copy = engine::Instantiate(prefab, point.Position(), point.Rotation());
    copy.SetName(std::to_string(m_count));
    ++m_count;
    m_objectsInScene.emplace_back(copy);
    // One copy is added per call, so removing one is enough to hold the limit; at 50, the 51st
    // copy pushes out the first. TryGet covers a copy that is already gone.
    if (static_cast<float>(m_objectsInScene.size()) > MaxObjectOnScene) {
        if (auto* oldest = m_objectsInScene.front().TryGet()) engine::Engine::Current().Destroy(*oldest);
        m_objectsInScene.erase(m_objectsInScene.begin());
    }
}

void InstantiateTest::EndTesting() {
    IsEnd = true;
    engine::Log::Info("{} {}", ObjectName(), Result);
    CallEndTestingEvent(Result, this);
}

// ------------------------------------------------------------------------------------------------ processor

std::vector<std::string> Variants::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

void CPUTest::Init() {
    m_t = 0;
    m_absLeadTime = 0;
    m_timer = DetectingTime;
    // Starts high, and the maximum at 0, so that the first measured step replaces both.
    m_minLeadTime = 10000;
    m_maxLeadTime = 0;
    m_isInit = true;
}

void CPUTest::WorkloadPass() {
    // Compiled once; the input is the empty text, as standard input is never read.
    static const std::pair<std::regex, const char*> replacements[] = {
        {std::regex(">.*\n|\n"), ""},     {std::regex("tHa[Nt]"), "<4>"}, {std::regex("aND|caN|Ha[DS]|WaS"), "<3>"},
        {std::regex("a[NSt]|BY"), "<2>"}, {std::regex("<[^>]*>"), "|"},   {std::regex("\\|[^|][^|]*\\|"), "-"}};
    std::string text;
    for (const auto& [pattern, by] : replacements) text = std::regex_replace(text, pattern, by);
    auto variants = Variants::variantsCopy();
    (void)variants;
}

void CPUTest::PhysicsStep() {
    if (IsEnd || !m_isInit) return;
    auto start = std::chrono::steady_clock::now();
    // With count at 100 and point at 0.27 this is 27 passes per physics step.
    int passes = static_cast<int>(count * point);
    for (int i = 0; i < passes; ++i) WorkloadPass();
    m_t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    m_results.push_back(m_t);
    m_minLeadTime = std::min(m_minLeadTime, m_t);
    m_maxLeadTime = std::max(m_maxLeadTime, m_t);
    double sum = 0;
    // The mean is taken anew over all stored steps, outside the timed section, so this work does
    // not count towards the score.
    for (double r : m_results) sum += r;
    m_absLeadTime = sum / static_cast<double>(m_results.size());
    m_timer -= engine::Time::FixedDeltaTime();
    if (m_timer <= 0) {
        m_isInit = false;
        EndTesting();
    }
}

void CPUTest::EndTesting() {
    // A mean of 10 ms scores 80 and 50 ms scores 0; slower devices go below zero, which pulls the
    // overall mean down further.
    Result = static_cast<float>(100 - 2 * m_absLeadTime);
    engine::Log::Info("CPUTest {}", Result);
    CallEndTestingEvent(Result, this);
}

// ------------------------------------------------------------------------------------------------ the scene

void PerformanceDetecting::OnStart() {
    m_startTesting = true;
    // Without a platform the memory counts as 0, which falls under a positive MinRam and leads
    // straight to the panel.
    int64_t memory = engine::Platform::TryCurrent() ? engine::Platform::Current().SystemMemoryMB() : 0;
    if (auto* t = Test.TryGet()) t->SetText(std::to_string(memory));
    if (MinRam > static_cast<float>(memory)) {
        Conclude(0);
    } else {
        m_index = 0;
        // With no groups this concludes immediately. The total below is then 0, and PhysicsStep
        // shows 100% without dividing by m_maximum.
        StartGroup();
        float total = 0;
        for (const auto& group : TestGroups) {
            // Tests of a group run side by side, so only the longest counts: groups of 1 s and 3
            // s, then 2 s, give 5 s in all.
            float longest = 0;
            for (const auto& t : group.PerformanceTests)
                if (auto* test = t.TryGet()) longest = std::max(longest, test->DetectingTime);
            total += longest;
        }
        m_detectingTime = total;
        m_maximum = total;
        if (auto* bar = ProgressBar.TryGet()) bar->SetRange(0, total);
    }
    std::string version = engine::Application::TryCurrent() ? engine::Application::Current().Version() : "";
    if (auto* v = versionText.TryGet()) v->SetText("Version: " + version);
}

float PerformanceDetecting::RunningAverage() const {
    float sum = 0;
    for (const auto& [test, score] : m_testResults) sum += score;
    return sum / static_cast<float>(m_testResults.size());  // 0 / 0: not a number
}

void PerformanceDetecting::StartGroup() {
    // The negated comparison matters: before a score exists the mean is not a number, each
    // comparison with it is false, and the group still starts. Writing it as >= would stop the
    // benchmark before its first test.
    if (m_index < TestGroups.size() && !(RunningAverage() < ResultToMidQuality)) {
        for (const auto& t : TestGroups[m_index].PerformanceTests) {
            if (auto* test = t.TryGet()) {
                test->Init();
                test->EndTestingEvent.Add(*this, &PerformanceDetecting::EndTest);
            }
        }
        return;
    }
    Conclude(RunningAverage());
}

void PerformanceDetecting::EndTest(float score, PerformanceTest* test) {
    // Tests still running after an early conclusion also report here. Ignoring them avoids a
    // second conclusion and keeps m_index from being used past the last group.
    if (m_testEnd) return;
    if (!test->IsNotReturnResults) m_testResults[test] = score;
    bool allEnded = true;
    for (const auto& t : TestGroups[m_index].PerformanceTests)
        if (auto* other = t.TryGet(); other && !other->IsEnd) allEnded = false;
    // A low mean ends the run without waiting for the rest of the group: scores of 80 and 10
    // average 45, below 50, so StartGroup concludes with 45.
    if (allEnded || RunningAverage() < ResultToMidQuality) {
        ++m_index;
        StartGroup();
    }
}

// Thresholds are tested from the top and must be in falling order. Each one is exclusive: with the
// defaults, 70 gives 7 and 70.5 gives 8.
int PerformanceDetecting::LevelFor(float score) const {
    if (score > ResultToUltraQuality) return 9;
    if (score > ResultToHighQuality) return 8;
    if (score > ResultToMidQuality) return 7;
    if (score > ResultToLowQuality) return 6;
    return 0;
}

void PerformanceDetecting::Conclude(float score) {
    m_testEnd = true;
    // Uses up the estimated time, so the next physics step shows the progress as complete.
    m_detectingTime = 0;
    int level = LevelFor(score);
    if (level) {
        QualityManager::ChangeQuality(level, false);
        BaseProfile::StoreValue(true, "PerformanceDetected");
        if (auto* panel = ResultPanel.TryGet()) panel->SetActive(false);
        if (auto* loader = MainMenuLoader.TryGet()) loader->Load();
        return;
    }
    if (auto* panel = ResultPanel.TryGet()) panel->SetActive(true);
    // The panel path still sets a quality level, but leaves "PerformanceDetected" unstored;
    // PlayAnyway stores it if the player goes on, PlayBonusGame does not.
    QualityManager::ChangeQuality(6, false);
}

void PerformanceDetecting::PlayAnyway() {
    if (auto* panel = ResultPanel.TryGet()) panel->SetActive(false);
    BaseProfile::StoreValue(true, "PerformanceDetected");
    AdsManager::ShowFullscreenAd();
    if (auto* loader = MainMenuLoader.TryGet()) loader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    if (auto* panel = ResultPanel.TryGet()) panel->SetActive(false);
    AdsManager::ShowFullscreenAd();
    if (auto* loader = BonusGameLoader.TryGet()) loader->Load();
}

void PerformanceDetecting::PhysicsStep() {
    if (!m_startTesting) return;
    m_detectingTime -= engine::Time::FixedDeltaTime();
    // The estimate can also run out while tests are still going; the real bar then gives way to
    // the substitute one until the scene changes.
    if (m_detectingTime <= 0) {
        if (auto* t = ProgressText.TryGet()) t->SetText("100%");
        if (auto* bar = ProgressBar.TryGet()) {
            bar->SetValue(bar->MaxValue());
            bar->Owner().SetActive(false);
        }
        if (auto* fake = FakeProgressBar.TryGet()) fake->SetActive(true);
        return;
    }
    // With 10 s in all and 2.5 s left, done is 0.75 and the text reads 75%.
    float done = 1 - m_detectingTime / m_maximum;
    if (auto* bar = ProgressBar.TryGet()) bar->SetValue(bar->MaxValue() * done);
    if (auto* t = ProgressText.TryGet()) t->SetText(std::to_string(static_cast<int>(done * 100)) + "%");
}

}  // namespace Game::GlobalComponent
