// Sources keep their own real-time clock, voices go to what is heard, and placed sound pans through the device.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {
// Holds size_t(seconds * rate) samples, so 0.55 s at 48000 gives 26400. The clip lengths the tests
// rely on come from that count.
std::shared_ptr<AudioClip> Tone(float seconds, int rate = 48000, float hz = 440) {
    std::vector<float> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2 * kPi * hz * float(i) / float(rate));
    return AudioClip::Create("tone", std::move(s), rate);
}

// Each test picks its output through Open, which must come first: until then there is no scene and
// the audio pointer is null.
class Audio : public ::testing::Test {
protected:
    void Open(AudioOutput output) {
        audio = &engine.AddModule<AudioModule>(output);
        engine.RegisterScene("Empty", [](Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(kFrame);
    }
    // The count is read after Shutdown, so an exception caught while the engine winds down fails
    // the test too.
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    AudioSource& Source(const Vec3& at = Vec3{0}) { return engine.CreateObject("Source", at).Add<AudioSource>(); }

    // A coarse step keeps the arithmetic easy: n frames move a source's clock by n * 0.1 s at
    // pitch 1.
    static constexpr double kFrame = 0.1;
    Engine engine;
    AudioModule* audio = nullptr;
};
}  // namespace

TEST_F(Audio, ASourceStopsAtItsClipsEndInRealTimeWithoutADevice) {
    Open(AudioOutput::None);
    auto& s = Source();
    s.SetClip(Tone(0.55f));
    s.Play();
    Time::SetTimeScale(0);  // a paused game still plays its sounds
    // Five frames reach 0.5 s, just short of the clip's 0.55; the sixth would reach 0.6 and so
    // ends it.
    Frames(5);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.5f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(s.IsPlaying());

    // A loop wraps; a seek moves the clock; pitch speeds it up.
    s.Loop = true;
    s.Pitch = 2;
    s.Play();
    // The seek follows Play, so the clock runs from 0.4. One frame at pitch 2 adds 0.2, and 0.6
    // wraps past 0.55 to 0.05.
    s.SetTime(0.4f);
    Frames(1);
    EXPECT_NEAR(s.Time(), 0.05f, 1e-4f);
    EXPECT_TRUE(s.IsPlaying());
    // The scale is set on Time itself and not on this fixture's engine, so the test puts back 1
    // before it ends.
    Time::SetTimeScale(1);
}

TEST_F(Audio, DelayedStartsAndClipChanges) {
    Open(AudioOutput::None);
    auto& s = Source();
    auto clip = Tone(2);
    s.SetClip(clip);
    // Two frames make 0.2 s, still inside the delay. The third makes 0.3, and the 0.05 s beyond
    // the delay counts as played instead of being lost to frame rounding.
    s.PlayDelayed(0.25f);
    Frames(2);
    EXPECT_FALSE(s.IsPlaying());
    Frames(1);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.05f, 1e-4f);
    Frames(3);
    s.SetClip(clip);  // the same clip: it plays on
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.35f, 1e-4f);
    s.SetClip(Tone(1));  // another: it stops
    EXPECT_FALSE(s.IsPlaying());

    // A clip started part-way, as a radio station picks up where it would be.
    s.SetClip(clip);
    // Seeking a stopped source sets where the next Play begins: 1.5 plus one frame is 1.6. Only a
    // Play on a source already playing goes back to 0.
    s.SetTime(1.5f);
    s.Play();
    Frames(1);
    EXPECT_NEAR(s.Time(), 1.6f, 1e-4f);
    s.Play();  // again while playing: from the start
    EXPECT_NEAR(s.Time(), 0.0f, 1e-6f);
}

TEST_F(Audio, DistanceRollsOffAndTheVoiceLimitKeepsTheLoudest) {
    Open(AudioOutput::Loopback);
    ASSERT_TRUE(audio->HasDevice());
    engine.CreateObject("Ears").Add<AudioListener>();
    auto clip = Tone(5);
    // Logarithmic rows expect 1 / distance, held at 1 when closer than 1. Linear rows expect 1 -
    // (d - 1) / (100 - 1), so 10 gives about 0.91, 60 about 0.40, and 200 is held at 0.
    const struct {
        float distance;
        RollOff falloff;
        float audible;
    } rows[] = {{0.5f, RollOff::Logarithmic, 1},
                {4, RollOff::Logarithmic, 0.25f},
                {10, RollOff::Linear, 1 - 9 / 99.0f},
                {60, RollOff::Linear, 1 - 59 / 99.0f},
                {200, RollOff::Linear, 0}};
    for (const auto& r : rows) {
        auto& s = Source({r.distance, 0, 0});
        s.SpatialBlend = 1;
        s.Falloff = r.falloff;
        s.MaxDistance = r.falloff == RollOff::Linear ? 100.0f : 500.0f;
        s.SetClip(clip);
        s.Play();
        EXPECT_NEAR(s.Audibility(Vec3{0}), r.audible, 1e-4f) << r.distance;
    }
    // Five sources play for two voices. The loudest are rows 0 (1.0) and 2 (about 0.91); row 1, at
    // 0.25, goes without although it is nearer than row 2.
    audio->MaxVoices = 2;
    Frames(1);
    EXPECT_EQ(audio->VoicesInUse(), 2);
    // The indices below match the table only because the registry lists sources in the order they
    // were created.
    auto sources = AudioRegistry::Sources();
    EXPECT_GE(sources[0]->voice, 0);
    EXPECT_GE(sources[2]->voice, 0);
    EXPECT_LT(sources[1]->voice, 0);
    EXPECT_TRUE(sources[1]->IsPlaying()) << "a source without a voice keeps time";
}

TEST_F(Audio, ASourceToTheLeftIsLouderOnTheLeft) {
    Open(AudioOutput::Loopback);
    ASSERT_TRUE(audio->HasDevice());
    engine.CreateObject("Ears").Add<AudioListener>();  // at the origin, looking along +z
    auto& s = Source({-5, 0, 1});
    s.SpatialBlend = 1;
    // The source is about 5.1 away, inside this distance, so roll-off takes nothing and the
    // difference between the channels comes from panning.
    s.MinDistance = 10;
    s.SetClip(Tone(2));
    s.Loop = true;
    s.Play();
    Frames(1);
    // Samples are interleaved in pairs, so a channel is every second value from its own index. An
    // empty buffer gives 0 / 0, a NaN, which fails the comparisons below.
    auto rms = [](const std::vector<float>& pcm, int channel) {
        double sum = 0;
        for (size_t i = channel; i < pcm.size(); i += 2) sum += double(pcm[i]) * pcm[i];
        return std::sqrt(sum / double(pcm.size() / 2));
    };
    auto pcm = audio->RenderLoopback(9600);
    double left = rms(pcm, 0), right = rms(pcm, 1);
    // A floor on the level, since a nearly silent render could still meet the ratio.
    EXPECT_GT(left, 0.01);
    EXPECT_GT(left, right * 1.5) << "left " << left << ", right " << right;

    // Turned round, the same source is on the right.
    engine.FindObjectOfType<AudioListener>()->Owner().SetEulerAngles({0, 180, 0});
    // A frame has to pass before rendering so that the turned listener reaches the mix.
    Frames(1);
    pcm = audio->RenderLoopback(9600);
    EXPECT_GT(rms(pcm, 1), rms(pcm, 0) * 1.5);
}
