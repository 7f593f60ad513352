// The soak's level-off measure on a game that leaks: objects left in the city, hidden in the persistent scene, kept
// inactive as an unbounded pool would, pooled copies switched off instead of given back, or memory that is never
// given back, each fail it; a game that leaks nothing passes, and so does one with a crowd of people and cars round
// the hero at one sample, whether it is still there at the end or went back and left its pools fuller.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content/people/people.h"
#include "content/vehicles/car_table.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "play/harness/play.h"
#include "play/soak/soak_watch.h"

namespace {

using Game::GlobalComponent::PoolManager;

constexpr int kSamples = 12;                  ///< as many as a few game minutes of soak give
constexpr double kSampleEvery = 30;           ///< game seconds between them, as in the soak
constexpr int kObjectsLeakedPerSample = 300;  ///< a copy every tenth of a game second: a slow leak
constexpr int kCopiesLostPerSample = 4;       ///< passers-by, some 300 objects
constexpr size_t kBytesLeakedPerSample = 12u << 20;
constexpr int kCrowdPeople = 24;
constexpr int kCrowdCars = 12;
constexpr int kCrowdSample = 9;  ///< in the last third

enum class Leak { Nothing, CityObjects, PersistentObjects, InactiveObjects, LostCopies, Memory, Crowd, CrowdAtTheEnd };

struct LeakCase {
    Leak leak;
    const char* name;
    const char* found;  ///< what the measure must say, naming what leaked; empty for a game that levels off
};

class LeakingGame : public testing::TestWithParam<LeakCase> {};

struct Leaker {
    play::Play& p;
    Leak leak;
    std::vector<std::unique_ptr<char[]>> kept;
    std::vector<engine::SceneObject*> crowd;

    void LeaveObjects() {
        engine::Scene* city = p.Engine().FindScene("Game");
        ASSERT_NE(city, nullptr);
        for (int i = 0; i < kObjectsLeakedPerSample; ++i) {
            engine::Scene& scene = leak == Leak::PersistentObjects ? p.Engine().PersistentScene() : *city;
            engine::SceneObject& left = scene.CreateRoot("LeftBehind");
            if (leak == Leak::InactiveObjects) left.SetActive(false);
        }
    }

    void LoseCopies() {
        for (int i = 0; i < kCopiesLostPerSample; ++i)
            PoolManager::Instance().GetFromPool(Content::People::CivilianTemplate(0), Spot(i)).SetActive(false);
    }

    /// Passers-by and parked cars all round the hero, out of their pools.
    void GatherCrowd() {
        auto& pools = PoolManager::Instance();
        for (int i = 0; i < kCrowdPeople; ++i)
            crowd.push_back(
                &pools.GetFromPool(Content::People::CivilianTemplate(i % Content::People::kCivilianLooks), Spot(i)));
        for (int i = 0; i < kCrowdCars; ++i)
            crowd.push_back(&pools.GetFromPool(Content::Vehicles::CarTemplate(Content::Vehicles::CarModels()[0].Name),
                                               Spot(2 * i) + engine::Vec3{0, 0, 14}));
    }

    void SendCrowdBack() {
        for (engine::SceneObject* o : crowd) ASSERT_TRUE(PoolManager::Instance().ReturnToPool(o));
        crowd.clear();
    }

    /// In a row beside the hero.
    engine::Vec3 Spot(int i) const { return play::Hero(p).Owner().Position() + engine::Vec3{i * 3.0f - 24, 0.1f, 12}; }

    void BeforeSample(int sample) {
        switch (leak) {
            case Leak::CityObjects:
            case Leak::PersistentObjects:
            case Leak::InactiveObjects:
                LeaveObjects();
                break;
            case Leak::LostCopies:
                LoseCopies();
                break;
            case Leak::Memory:
                kept.emplace_back(new char[kBytesLeakedPerSample]);
                std::memset(kept.back().get(), 1, kBytesLeakedPerSample);  // touched, so it is resident
                break;
            case Leak::Crowd:
                if (sample == kCrowdSample) GatherCrowd();
                if (sample == kCrowdSample + 1) SendCrowdBack();
                break;
            case Leak::CrowdAtTheEnd:
                if (sample == kSamples - 1) GatherCrowd();
                break;
            case Leak::Nothing:
                break;
        }
    }
};

}  // namespace

TEST_P(LeakingGame, TheLevelOffMeasureFindsTheLeak) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(3);  // past the city's first settling
    soak::Watch watch(p);
    Leaker leaker{p, GetParam().leak, {}, {}};
    for (int i = 0; i < kSamples; ++i) {
        leaker.BeforeSample(i);
        p.Frames(10);
        watch.TakeSample(i * kSampleEvery);
    }
    const std::string found = watch.LevelOff(soak::kLongRunMargin);
    std::string samples;
    for (const soak::Sample& s : watch.Samples()) samples += fmt::format(" {} {} {:.0f};", s.objects, s.kept, s.rssMb);
    if (GetParam().leak == Leak::Crowd || GetParam().leak == Leak::CrowdAtTheEnd) {
        const int crowdAt = GetParam().leak == Leak::Crowd ? kCrowdSample : kSamples - 1;
        // As in the soak, the crowd alone is more than the margin allows.
        const soak::Sample& first = watch.Samples()[0];
        ASSERT_GT(watch.Samples()[crowdAt].objects,
                  first.objects * (1 + soak::kLongRunMargin.objectsShare) + soak::kLongRunMargin.objectsSlack)
            << "a crowd too small to judge by:" << samples;
    }
    if (*GetParam().found)
        EXPECT_NE(found.find(GetParam().found), std::string::npos) << found << "samples:" << samples;
    else
        EXPECT_EQ(found, "") << "samples:" << samples;
}

INSTANTIATE_TEST_SUITE_P(
    Leaks, LeakingGame,
    testing::Values(LeakCase{Leak::Nothing, "Nothing", ""},
                    LeakCase{Leak::CityObjects, "CityObjects", "most grown: LeftBehind"},
                    LeakCase{Leak::PersistentObjects, "PersistentObjects", "most grown: LeftBehind"},
                    LeakCase{Leak::InactiveObjects, "InactiveObjects", "most grown: LeftBehind"},
                    LeakCase{Leak::LostCopies, "LostCopies", "most grown: Pedestrian0"},
                    LeakCase{Leak::Memory, "Memory", "resident memory grew"}, LeakCase{Leak::Crowd, "Crowd", ""},
                    LeakCase{Leak::CrowdAtTheEnd, "CrowdAtTheEnd", ""}),
    [](const testing::TestParamInfo<LeakCase>& info) { return std::string(info.param.name); });
