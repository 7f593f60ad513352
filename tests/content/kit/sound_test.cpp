/*
 * Renders voices, a short song and finished sounds into sample buffers and judges them by
 * measurement: edge samples, peak, RMS in decibels, zero crossings and the size of
 * sample-to-sample steps. The synth tests work on single voices, the sequencer test on step
 * strings and a looping song, and the sound tests on whole recipes. Every test renders its own
 * signals, so the tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/sound/recipes.h"

namespace {

using namespace Content::Kit;

// Each sample is compared with the one before it, so the range starts at 1 at the earliest and
// ends at the signal's end at the latest. An empty range gives 0.
float LargestStep(const Signal& s, size_t from, size_t to) {
    float most = 0;
    for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); i++)
        most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

TEST(KitSynth, NotesStartAndEndWithoutClicksWhateverTheirEnvelope) {
    const Wave waves[] = {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Noise};
    for (Wave w : waves) {
        SCOPED_TRACE(int(w));
        // Zero-length ramps are what click; the voice must stretch them.
        Voice v{
            .Shape = w, .Frequency = 880, .Level = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0}, .Gain = 0.8f};
        Signal s = Render(v, 0.1f);
        // Strictly longer than asked: with a zero release the voice has to add its own ramp after
        // the 0.1 s. The check also keeps the indexing from both ends below in bounds.
        ASSERT_GT(s.size(), SamplesOf(0.1f));
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        // Within the first and last half millisecond the sound may only be rising or falling, not at full level.
        size_t edge = SamplesOf(0.0005f);
        // Walks inwards from both ends at once. The limit is 30 % of the gain, 0.8 * 0.3 = 0.24.
        for (size_t i = 0; i < edge; i++) {
            EXPECT_LT(std::abs(s[i]), 0.8f * 0.3f);
            EXPECT_LT(std::abs(s[s.size() - 1 - i]), 0.8f * 0.3f);
        }
    }
}

TEST(KitSynth, FiltersAndSweepsShapeTheSound) {
    Voice bright{.Shape = Wave::Saw, .Frequency = 3000, .Level = {.Sustain = 1}, .Gain = 0.5f};
    Voice dull = bright;
    dull.Tone = {.Kind = FilterKind::LowPass, .Cutoff = 300};
    // 12 dB is about a factor of 4 in amplitude. The saw's lowest partial, 3000 Hz, already lies
    // ten times above the 300 Hz cutoff, so the filter has to take away nearly everything.
    EXPECT_LT(RmsDb(Render(dull, 0.3f)), RmsDb(Render(bright, 0.3f)) - 12);
    // A falling sweep: more zero crossings early than late.
    Signal sweep = Render({.Shape = Wave::Sine, .Frequency = 2000, .FrequencyEnd = 200, .Level = {.Sustain = 1}}, 0.5f);
    auto crossings = [&](size_t from, size_t to) {
        int n = 0;
        // A sample of exactly 0 counts as positive, so touching zero from above is no crossing.
        for (size_t i = from + 1; i < to; i++) n += (sweep[i - 1] < 0) != (sweep[i] < 0);
        return n;
    };
    size_t quarter = sweep.size() / 4;
    // Were the sweep linear, the first quarter would average 1775 Hz and the last 425 Hz, a ratio
    // of about 4.2, so a factor of 3 leaves room.
    EXPECT_GT(crossings(0, quarter), 3 * crossings(3 * quarter, sweep.size()));
    EXPECT_NEAR(NoteFrequency(69), 440, 1e-3f);
    EXPECT_NEAR(NoteFrequency(81), 880, 1e-2f);
}

TEST(KitSynth, MatchLevelHitsTheTargetUnderTheCeiling) {
    // A sine of gain 0.05 has an RMS near 0.035, about -29 dB, so reaching -18 dB means raising it
    // by some 11 dB.
    Signal s = Render({.Shape = Wave::Sine, .Frequency = 220, .Level = {.Sustain = 1}, .Gain = 0.05f}, 0.5f);
    MatchLevel(s, -18);
    EXPECT_NEAR(RmsDb(s), -18, 0.3f);
    Signal loud = Render({.Shape = Wave::Square, .Frequency = 220, .Level = {.Sustain = 1}, .Gain = 0.9f}, 0.5f);
    MatchLevel(loud, -3);
    // The ceiling is -1 dB, 10^(-1/20) or about 0.891 in amplitude; the 1e-4 absorbs rounding.
    EXPECT_LE(Peak(loud), std::pow(10.0f, -1.0f / 20) + 1e-4f);
}

TEST(KitSequencer, NotesLandOnTheirBeatsAndTheLoopWraps) {
    // Four characters are four quarter beats: "x" starts a note, "-" holds it to 0.5 beats, "."
    // rests, and the last "x" falls at 3 * 0.25 = 0.75.
    EXPECT_EQ(Steps("x-.x").size(), 2u);
    EXPECT_FLOAT_EQ(Steps("x-.x")[0].beats, 0.5f);
    EXPECT_FLOAT_EQ(Steps("x-.x")[1].beat, 0.75f);
    Song song{.tempo = 120, .beats = 4, .tracks = {}};
    // At tempo 120 a beat lasts 0.5 s: the first note starts at 1.0 s, the second at 1.95 s, just
    // before the loop ends at 2.0 s.
    song.tracks.push_back({"pluck", Instruments::Pluck(), {{2, 1, 60, 1}, {3.9f, 1, 64, 1}}, 1});
    Signal s = RenderSong(song);
    ASSERT_EQ(s.size(), SamplesOf(2.0f));
    // By 0.5 s the wrapped note must have died away, and the window stops 10 ms short of the note
    // at 1.0 s, so only silence may lie in it.
    Signal before(s.begin() + long(SamplesOf(0.5f)), s.begin() + long(SamplesOf(0.99f)));
    Signal after(s.begin() + long(SamplesOf(1.0f)), s.begin() + long(SamplesOf(1.2f)));
    EXPECT_LT(Peak(before), 1e-6f);
    EXPECT_GT(Peak(after), 0.05f);
    // The last note rings past the end and is heard again at the start.
    EXPECT_GT(Peak(Signal(s.begin(), s.begin() + long(SamplesOf(0.1f)))), 0.01f);
}

TEST(KitSounds, EveryRecipeIsLevelledClickFreeAndLoopsCloseTheirSeam) {
    struct Row {
        const char* name;
        // A std::function lets plain functions and lambdas that fix an argument stand in one
        // table.
        std::function<Signal()> make;
        float level;
        bool loop;
    };
    namespace S = Sounds;
    const Row rows[] = {
        {"footstep", [] { return S::Footstep(3); }, S::Level::Foley, false},
        {"punch", [] { return S::Punch(1); }, S::Level::Impact, false},
        {"pistol", S::Pistol, S::Level::Impact, false},
        {"rifle", S::Rifle, S::Level::Impact, false},
        {"explosion", S::Explosion, S::Level::Impact, false},
        {"splash", S::Splash, S::Level::Foley, false},
        {"rope", S::RopeShot, S::Level::Impact, false},
        {"landing", S::Landing, S::Level::Impact, false},
        {"wind", S::FlyWind, S::Level::Loop, true},
        {"engine idle", [] { return S::Engine(0); }, S::Level::Loop, true},
        {"engine high", [] { return S::Engine(1); }, S::Level::Loop, true},
        {"siren", S::Siren, S::Level::Loop, true},
        {"heartbeat", S::Heartbeat, S::Level::Loop, true},
        {"click", S::Click, S::Level::Interface, false},
        {"confirm", S::Confirm, S::Level::Interface, false},
        {"coin", S::Coin, S::Level::Interface, false},
        {"level up", S::LevelUp, S::Level::Interface, false},
        {"city theme", S::CityTheme, S::Level::Music, true},
        {"menu theme", S::MenuTheme, S::Level::Music, true},
    };
    const float ceiling = std::pow(10.0f, -1.0f / 20) + 1e-4f;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Signal s = r.make();
        ASSERT_GT(s.size(), SamplesOf(0.02f));
        // Checked before the measurements because std::max in LargestStep keeps its old value when
        // it meets a NaN, which would hide it.
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
        EXPECT_NEAR(RmsDb(s), r.level, 1.0f);
        EXPECT_LE(Peak(s), ceiling);
        if (r.loop) {
            // Across the seam the wave moves no more than it does inside the loop.
            float seam = std::abs(s.front() - s.back()), inside = LargestStep(s, 1, s.size());
            // A loop need not begin or end at zero. If its largest inner step is 0.02, the jump
            // from last to first sample may be up to 0.0211.
            EXPECT_LE(seam, inside * 1.05f + 1e-4f);
        } else {
            EXPECT_LT(std::abs(s.front()), 0.01f);
            EXPECT_LT(std::abs(s.back()), 0.01f);
        }
    }
}

// Brightness as a loudness-weighted frequency (the slope's level over the level, in Hz): a click is high, a shot
// bright, a step and an explosion low.
TEST(KitSounds, EachSitsInItsOwnRegister) {
    // Counts no crossings despite its name. For a sine of f Hz the RMS step between samples is
    // about 2 * pi * f / rate times its RMS level, so the quotient scaled by rate / (2 * pi) gives
    // back f.
    auto crossingsPerSecond = [](const Signal& s) {
        double slope = 0, level = 0;
        for (size_t i = 1; i < s.size(); i++)
            slope += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]), level += double(s[i]) * s[i];
        return float(std::sqrt(slope / level) * kSampleRate / (2 * 3.14159265));
    };
    float click = crossingsPerSecond(Sounds::Click()), pistol = crossingsPerSecond(Sounds::Pistol());
    float step = crossingsPerSecond(Sounds::Footstep(1)), boom = crossingsPerSecond(Sounds::Explosion());
    EXPECT_GT(click, 1500);
    EXPECT_GT(click, pistol);
    EXPECT_GT(pistol, step);
    EXPECT_GT(pistol, boom);
    for (float low : {step, boom}) {
        EXPECT_GT(low, 80);
        EXPECT_LT(low, 800);
    }
    EXPECT_LT(crossingsPerSecond(Sounds::Engine(0)), crossingsPerSecond(Sounds::Engine(1)));  // revs rise
}

}  // namespace
