// The soak's level-off measure on a game that leaks: objects left in the city, hidden in the persistent scene or
// kept inactive as an unbounded pool would, or memory that is never given back, each fail it; a game that leaks
// nothing passes.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "play/harness/play.h"
#include "play/soak/soak_watch.h"

namespace {

constexpr int kSamples = 12;                  ///< as many as a few game minutes of soak give
constexpr double kSampleEvery = 30;           ///< game seconds between them, as in the soak
constexpr int kObjectsLeakedPerSample = 300;  ///< a copy every tenth of a game second: a slow leak
constexpr size_t kBytesLeakedPerSample = 12u << 20;

enum class Leak { Nothing, CityObjects, PersistentObjects, InactiveObjects, Memory };

struct LeakCase {
    Leak leak;
    const char* name;
    const char* found;  ///< what the measure must say, naming what leaked; empty for a game that levels off
};

class LeakingGame : public testing::TestWithParam<LeakCase> {};

void LeakOnce(play::Play& p, Leak leak, std::vector<std::unique_ptr<char[]>>& kept) {
    engine::Scene* city = p.Engine().FindScene("Game");
    ASSERT_NE(city, nullptr);
    for (int i = 0; i < kObjectsLeakedPerSample && leak != Leak::Nothing && leak != Leak::Memory; ++i) {
        engine::Scene& scene = leak == Leak::PersistentObjects ? p.Engine().PersistentScene() : *city;
        engine::SceneObject& left = scene.CreateRoot("LeftBehind");
        if (leak == Leak::InactiveObjects) left.SetActive(false);
    }
    if (leak == Leak::Memory) {
        kept.emplace_back(new char[kBytesLeakedPerSample]);
        std::memset(kept.back().get(), 1, kBytesLeakedPerSample);  // touched, so it is resident
    }
}

}  // namespace

TEST_P(LeakingGame, TheLevelOffMeasureFindsTheLeak) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(3);  // past the city's first settling
    soak::Watch watch(p);
    std::vector<std::unique_ptr<char[]>> kept;
    for (int i = 0; i < kSamples; ++i) {
        LeakOnce(p, GetParam().leak, kept);
        p.Frames(10);
        watch.TakeSample(i * kSampleEvery);
    }
    const std::string found = watch.LevelOff(soak::kLongRunMargin);
    std::string samples;
    for (const soak::Sample& s : watch.Samples()) samples += fmt::format(" {} {:.0f};", s.objects, s.rssMb);
    if (*GetParam().found)
        EXPECT_NE(found.find(GetParam().found), std::string::npos) << found << "samples:" << samples;
    else
        EXPECT_EQ(found, "") << "samples:" << samples;
}

INSTANTIATE_TEST_SUITE_P(Leaks, LeakingGame,
                         testing::Values(LeakCase{Leak::Nothing, "Nothing", ""},
                                         LeakCase{Leak::CityObjects, "CityObjects", "most grown: LeftBehind"},
                                         LeakCase{Leak::PersistentObjects, "PersistentObjects",
                                                  "most grown: LeftBehind"},
                                         LeakCase{Leak::InactiveObjects, "InactiveObjects", "most grown: LeftBehind"},
                                         LeakCase{Leak::Memory, "Memory", "resident memory grew"}),
                         [](const testing::TestParamInfo<LeakCase>& info) { return std::string(info.param.name); });
