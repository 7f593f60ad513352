// Junction lights on the shared game clock: the phase table, the mirrored light, a late start.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/traffic/traffic_light.h"

namespace {

using Game::Traffic::TrafficLight;
using Color = TrafficLight::TrafficLightColor;

class LightFixture : public test::EngineFixture {
protected:
    /// A light of Red 20, Yellow 4, Green 20 with a lamp object per phase.
    TrafficLight& MakeLight(bool redFirst) {
        auto& object = engine->CreateObject("Light");
        object.SetActive(false);
        auto& light = object.Add<TrafficLight>();
        light.RedFirst = redFirst;
        light.LightAndObjects = {{Color::Red, 20, {}}, {Color::Yellow, 4, {}}, {Color::Green, 20, {}}};
        for (auto& phase : light.LightAndObjects) phase.Objects.emplace_back(&object.AddChild("Lamp"));
        object.SetActive(true);
        return light;
    }
    void RunTo(double gameTime) {
        while (engine::Time::GameTime() < gameTime) Frames(1);
    }
    bool LampOn(const TrafficLight& light, Color c) const {
        return light.LightAndObjects[size_t(c)].Objects.front()->ActiveSelf();
    }
};

TEST_F(LightFixture, PhasesRunUpAndDownOnTheSharedClockMirroredAcrossTheJunction) {
    TrafficLight& first = MakeLight(true);
    TrafficLight& other = MakeLight(false);
    EXPECT_FLOAT_EQ(first.CycleTime(), 24) << "the end phases are halved";
    struct Step {
        double at;
        Color first, other;
    };
    const Step steps[] = {{1, Color::Red, Color::Green},      {11, Color::Yellow, Color::Yellow},
                          {15, Color::Green, Color::Red},     {33, Color::Green, Color::Red},
                          {35, Color::Yellow, Color::Yellow}, {39, Color::Red, Color::Green},
                          {57, Color::Red, Color::Green},     {59, Color::Yellow, Color::Yellow}};
    for (const Step& s : steps) {
        RunTo(s.at);
        EXPECT_EQ(first.Current(), s.first) << "at " << s.at;
        EXPECT_EQ(other.Current(), s.other) << "at " << s.at;
        EXPECT_TRUE(LampOn(first, s.first));
        EXPECT_FALSE(LampOn(first, s.first == Color::Red ? Color::Green : Color::Red));
    }
}

TEST_F(LightFixture, ALateLightJoinsTheClock) {
    // Enabled with 4 s of green left before the cycle turns, it shows the whole second half after the turn:
    // green until 82, as every other light, not for the 4 s it had left.
    RunTo(68);
    TrafficLight& inGreen = MakeLight(true);
    EXPECT_EQ(inGreen.Current(), Color::Green);
    RunTo(77);
    EXPECT_EQ(inGreen.Current(), Color::Green);
    RunTo(81.5);
    EXPECT_EQ(inGreen.Current(), Color::Green);
    RunTo(83);
    EXPECT_EQ(inGreen.Current(), Color::Yellow);

    RunTo(100);
    TrafficLight& late = MakeLight(true);
    EXPECT_EQ(late.Current(), Color::Red);
    EXPECT_NEAR(late.NextChangeTime(), 106, 0.05) << "cycle 4, 4 s in: 6 s of red left";
}

}  // namespace
