// Remote parameters with their defaults and loaded notice, and the memory advisor's classification.
#include <fstream>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/memory_advisor.h"
#include "game/services/remote_config_manager.h"

using namespace Tiverlund::RemoteData;
using Tiverlund::Quality::MemoryAdvisor;

namespace {

class Reader : public engine::Component {
public:
    std::vector<std::pair<bool, int>> calls;
    void Loaded(bool updated, int tries) { calls.emplace_back(updated, tries); }
};

class Remote : public test::EngineFixture {
protected:
    // The stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement. Each call replaces the previous contents.
    void WriteParameters(const std::string& text) { std::ofstream(dataDir + "/remote_parameters.json") << text; }
    // Waits on unscaled time, which the scale of the game clock does not affect.
    void Run(double seconds) {
        double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) Frames(1);
    }
};

}  // namespace

TEST_F(Remote, DefaultsHoldTheirOwnTypesBeforeAnyRead) {
    // No frame runs in this test, so the values below can only be the built-in defaults.
    auto& remote = RemoteConfigManager::Instance();
    EXPECT_FALSE(remote.IsLoaded());
    EXPECT_EQ(remote.GetLongValue(RemoteConfigParameterName::DecInterstImpAfter), 7);
    EXPECT_EQ(remote.GetDoubleValue(RemoteConfigParameterName::delayToShowFreq), 120.0);
    // Asking for a whole number from a parameter held as a Double converts it instead of failing.
    EXPECT_EQ(remote.GetLongValue(RemoteConfigParameterName::RewardAdsTime), 1);  // a Double
    EXPECT_EQ(remote.GetStringValue(RemoteConfigParameterName::MemAdvisorMB), "0.1,100,0.12,150");
    EXPECT_EQ(remote.GetLongValue(RemoteConfigParameterName::InisialSettingIndx), 4);
    EXPECT_EQ(remote.GetLongValue(RemoteConfigParameterName::Count), 1);
}

TEST_F(Remote, AFetchIsReportedHalfASecondLaterOnceAndLateReadersHearAtOnce) {
    // Three kinds of value: a text number with a decimal comma, which reads as 2.5; a text that is
    // no number, so the default 120 is kept; and a plain number.
    WriteParameters(R"({"RewardAdsTime":"2,5","delayToShowFreq":"abc","InisialSettingIndx":2})");
    auto& reader = engine->CreateObject("Reader").Add<Reader>();
    // The reader registers before any frame runs, so it is in place when the fetch is reported.
    RemoteConfigManager::AddListener(reader, &Reader::Loaded);
    auto& remote = RemoteConfigManager::Instance();
    Run(0.3);
    EXPECT_TRUE(reader.calls.empty());
    // 0.3 + 0.5 = 0.8 seconds in total, past the half second of waiting.
    Run(0.5);
    ASSERT_EQ(reader.calls.size(), 1u);
    EXPECT_EQ(reader.calls[0], (std::pair<bool, int>{true, 1}));
    EXPECT_EQ(remote.GetDoubleValue(RemoteConfigParameterName::RewardAdsTime), 2.5);
    EXPECT_EQ(remote.GetDoubleValue(RemoteConfigParameterName::delayToShowFreq), 120.0);  // kept
    EXPECT_EQ(remote.GetLongValue(RemoteConfigParameterName::InisialSettingIndx), 2);
    Run(40);
    EXPECT_EQ(reader.calls.size(), 1u);  // neither the fall-back nor a retry calls again

    auto& late = engine->CreateObject("Late").Add<Reader>();
    RemoteConfigManager::AddListener(late, &Reader::Loaded);
    // No frame has run since the registration, so the notice must have come from within
    // AddListener.
    EXPECT_EQ(late.calls.size(), 1u);
}

TEST_F(Remote, AFailedFetchIsRetriedAndReportedEachTime) {
    WriteParameters("{broken");
    auto& reader = engine->CreateObject("Reader").Add<Reader>();
    RemoteConfigManager::AddListener(reader, &Reader::Loaded);
    // Called for its effect alone; the returned manager is not needed here.
    RemoteConfigManager::Instance();
    Run(1);
    ASSERT_EQ(reader.calls.size(), 1u);
    EXPECT_EQ(reader.calls[0], (std::pair<bool, int>{false, 1}));
    // An empty object is valid JSON, so the next attempt counts as a success although it sets no
    // parameter.
    WriteParameters("{}");
    Run(41);
    ASSERT_EQ(reader.calls.size(), 2u);
    // The second number counts attempts, so the retry reports 2; the earlier failure was reported
    // with 1.
    EXPECT_EQ(reader.calls[1], (std::pair<bool, int>{true, 2}));
}

TEST(MemoryAdvisorRules, StatesFollowTheLimits) {
    MemoryAdvisor advisor;
    advisor.ReadLimits(MemoryAdvisor::MemAdvisorMB);
    constexpr int64_t MB = 1024 * 1024;
    using S = MemoryAdvisor::MemoryState;
    // The first two rows differ only in available memory, 120 MB against 99 MB, which tips the
    // state to Critical. In the third the heap may still grow by 512 - 128 = 384 MB while only 300
    // MB are available.
    struct {
        int64_t max, used, avail;
        S state;
    } cases[] = {
        {100 * MB, 25 * MB, 120 * MB, S::ApproachingLimit},
        {100 * MB, 25 * MB, 99 * MB, S::Critical},
        {512 * MB, 128 * MB, 300 * MB, S::Critical},  // below the heap's room
        {256 * MB, 0, 8000 * MB, S::OK},
    };
    for (auto c : cases) EXPECT_EQ(advisor.Classify(c.max, c.used, c.avail), c.state) << c.avail / MB;

    advisor.ReadLimits("0.25,100,0.5,150");
    // 75 of 100 MB used leaves a quarter of the heap, equal to the critical share of 0.25.
    // Equality does not count as critical, but 0.25 is below the near-critical 0.5.
    EXPECT_EQ(advisor.Classify(100 * MB, 75 * MB, 4000 * MB), S::ApproachingLimit);  // exactly the limit: strict

    // Spaces around the numbers are ignored. The second entry is no number, so criticalRamMB keeps
    // the 100 from the previous reading while the other three change.
    advisor.ReadLimits(" 0.2 , abc ,0.3, 900");
    EXPECT_EQ(advisor.criticalHeap, 0.2);
    EXPECT_EQ(advisor.criticalRamMB, 100);
    EXPECT_EQ(advisor.nearCriticalHeap, 0.3);
    EXPECT_EQ(advisor.nearCriticalRamMB, 900);
}
