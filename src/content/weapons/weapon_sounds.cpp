/*
 * Synthesises the weapon sounds: each is one or more short layers of noise or tone, some mixed
 * together with offsets in samples, then turned into a named clip. Most mixes pass through
 * Levelled, which softens the edges and sets the loudness, while the fist hit and the pistol shot
 * come ready from the shared recipes. Sounds with fixed parameters are kept in function-local
 * statics, so they are rendered once and shared by their callers. Those that take a name are
 * rendered anew on each call, so a caller should keep the clip it gets.
 */
#include "content/weapons/weapon_sounds.h"

#include "content/kit/sound/recipes.h"
#include "content/kit/sound/synth.h"

namespace Content::Weapons {

namespace {
namespace K = Kit;
// Two loudness classes: the hits and shots mixed here are matched to Impact, the swings and
// reloads to Foley.
constexpr float kImpact = Kit::Sounds::Level::Impact;
constexpr float kFoley = Kit::Sounds::Level::Foley;

// With no sustain the sound dies away by itself: the envelope peaks after 2 ms and reaches silence
// once the decay has run.
K::Envelope Snap(float decay) { return {.Attack = 0.002f, .Decay = decay, .Sustain = 0, .Release = 0.01f}; }

// Works on its own copy of the signal. The edges are faded before the level is matched, so the
// loudness is set on the shape that is finally heard.
K::Signal Levelled(K::Signal s, float level) {
    K::FadeEdges(s, 0.001f, 0.01f);
    K::MatchLevel(s, level);
    return s;
}

/// Air torn by a limb or a bat: band-passed noise whose centre falls as the swing passes.
K::Signal Whoosh(float from, float to, float seconds, uint32_t seed) {
    // The rise and the fall share the whole length: at 0.28 s the noise swells for 0.112 s and
    // fades for 0.168 s, while the filter's centre glides between the two frequencies.
    return K::Render({.Shape = K::Wave::Noise,
                      .Level = {.Attack = seconds * 0.4f, .Decay = seconds * 0.6f, .Sustain = 0, .Release = 0.02f},
                      .Tone = {.Kind = K::FilterKind::BandPass, .Cutoff = from, .CutoffEnd = to, .Resonance = 2.5f},
                      .Gain = 0.7f,
                      .Seed = seed},
                     seconds);
}
}  // namespace

Clip FistSwing() {
    // The static is initialised on the first call only, and C++ makes that initialisation
    // thread-safe. Callers share the one clip, so changing it would change it for all of them.
    static const Clip clip = K::ToClip("FistSwing", Levelled(Whoosh(2400, 900, 0.16f, 5), kFoley));
    return clip;
}

Clip FistHit() {
    // The recipe goes straight into the clip without Levelled, so its loudness is whatever the
    // recipe gives it.
    static const Clip clip = K::ToClip("FistHit", K::Sounds::Punch(2));
    return clip;
}

Clip BatSwing() {
    // A bat's swing is longer and lower than a fist's: 0.28 s falling from 1400 to 380 Hz, against
    // 0.16 s from 2400 to 900 Hz.
    static const Clip clip = K::ToClip("BatSwing", Levelled(Whoosh(1400, 380, 0.28f, 9), kFoley));
    return clip;
}

Clip BatHit() {
    // A hollow wooden knock: a short ringing mid tone over a dull thump.
    static const Clip clip = [] {
        // The ringing layer is 0.1 s long and the thump mixed in next is 0.14 s, so the tail of
        // the knock is the low tone alone.
        K::Signal s = K::Render(
            {.Shape = K::Wave::Triangle, .Frequency = 420, .FrequencyEnd = 300, .Level = Snap(0.09f), .Gain = 0.6f},
            0.1f);
        K::MixInto(
            s,
            K::Render({.Shape = K::Wave::Sine, .Frequency = 95, .FrequencyEnd = 50, .Level = Snap(0.14f), .Gain = 0.9f},
                      0.14f));
        // A 0.04 s burst of noise marks the moment of contact. The fixed seed gives the same burst
        // on every run.
        K::MixInto(s, K::Render({.Shape = K::Wave::Noise,
                                 .Level = Snap(0.03f),
                                 .Tone = {.Kind = K::FilterKind::LowPass, .Cutoff = 3000, .CutoffEnd = 800},
                                 .Gain = 0.5f,
                                 .Seed = 77},
                                0.04f));
        // The level is matched after mixing, so the gains of 0.6, 0.9 and 0.5 set only the balance
        // between the layers.
        return K::ToClip("BatHit", Levelled(s, kImpact));
    }();
    return clip;
}

Clip PistolShot() {
    static const Clip clip = K::ToClip("PistolShot", K::Sounds::Pistol());
    return clip;
}

namespace {
// One mechanical click: a narrow band of noise with a quieter square tone two octaves below its
// centre, so 3200 Hz noise comes with an 800 Hz tone. It is left unlevelled because the reloads
// mix several clicks and level the sum.
K::Signal Click(float freq, uint32_t seed) {
    K::Signal c = K::Render({.Shape = K::Wave::Noise,
                             .Level = Snap(0.018f),
                             .Tone = {.Kind = K::FilterKind::BandPass, .Cutoff = freq, .Resonance = 4},
                             .Gain = 0.8f,
                             .Seed = seed},
                            0.02f);
    K::MixInto(c, K::Render({.Shape = K::Wave::Square, .Frequency = freq * 0.25f, .Level = Snap(0.012f), .Gain = 0.25f},
                            0.015f));
    return c;
}
}  // namespace

Clip PistolReload() {
    // The magazine out, a beat, the magazine in and the slide racked: three clicks of rising weight.
    static const Clip clip = [] {
        auto click = [](float freq, uint32_t seed) { return Click(freq, seed); };
        // Starts empty, so it counts on MixInto to lengthen the signal to hold clicks placed at 0,
        // 0.35 and 0.6 s. The band falls from 3200 to 1800 Hz, which makes each click sound
        // heavier than the one before.
        K::Signal s;
        K::MixInto(s, click(3200, 3), 0);
        K::MixInto(s, click(2600, 4), K::SamplesOf(0.35f));
        K::MixInto(s, click(1800, 5), K::SamplesOf(0.6f));
        return K::ToClip("PistolReload", Levelled(s, kFoley));
    }();
    return clip;
}

Clip BulletHit() {
    static const Clip clip = [] {
        // A dull slap of noise, closing from 1800 to 400 Hz, over a short falling thud.
        K::Signal s = K::Render({.Shape = K::Wave::Noise,
                                 .Level = Snap(0.05f),
                                 .Tone = {.Kind = K::FilterKind::LowPass, .Cutoff = 1800, .CutoffEnd = 400},
                                 .Gain = 0.8f,
                                 .Seed = 61},
                                0.06f);
        K::MixInto(
            s, K::Render(
                   {.Shape = K::Wave::Sine, .Frequency = 160, .FrequencyEnd = 70, .Level = Snap(0.07f), .Gain = 0.7f},
                   0.08f));
        return K::ToClip("BulletHit", Levelled(s, kImpact));
    }();
    return clip;
}

Clip GunShot(const char* name, const ShotSound& p) {
    // The crack's filter closes to a tenth of where it opened, and the render runs 0.04 s past the
    // decay. With the defaults it falls from 6000 to 600 Hz and lasts 0.2 s.
    K::Signal s = K::Render({.Shape = K::Wave::Noise,
                             .Level = Snap(p.Decay),
                             .Tone = {.Kind = K::FilterKind::LowPass, .Cutoff = p.Bright, .CutoffEnd = p.Bright * 0.1f},
                             .Gain = 0.9f,
                             .Seed = p.Seed},
                            p.Decay + 0.04f);
    // The thump is shorter than the crack and scales with it: by default it drops from 110 to 44
    // Hz and is rendered for 0.128 s.
    K::MixInto(s, K::Render({.Shape = K::Wave::Sine,
                             .Frequency = p.Body,
                             .FrequencyEnd = p.Body * 0.4f,
                             .Level = Snap(p.Decay * 0.6f),
                             .Gain = 0.8f},
                            p.Decay * 0.8f));
    // A share of zero skips the layer. Otherwise the buzz lies under the thump, from 77 to 38.5 Hz
    // with the default body, and its harmonics are cut at 600 Hz.
    if (p.Square > 0)
        K::MixInto(s, K::Render({.Shape = K::Wave::Square,
                                 .Frequency = p.Body * 0.7f,
                                 .FrequencyEnd = p.Body * 0.35f,
                                 .Level = Snap(p.Decay * 0.5f),
                                 .Tone = {.Kind = K::FilterKind::LowPass, .Cutoff = 600},
                                 .Gain = p.Square},
                                p.Decay * 0.6f));
    return K::ToClip(name, Levelled(s, kImpact));
}

Clip LaserShot(const char* name, float from, float to, float seconds) {
    // The sawtooth's decay spans the whole clip, and its filter closes along with the falling
    // pitch.
    K::Signal s = K::Render({.Shape = K::Wave::Saw,
                             .Frequency = from,
                             .FrequencyEnd = to,
                             .Level = Snap(seconds),
                             .Tone = {.Kind = K::FilterKind::LowPass, .Cutoff = 5000, .CutoffEnd = 900},
                             .Gain = 0.6f},
                            seconds);
    // A second voice follows an octave below, so a zap from 1800 to 300 Hz carries a sine from 900
    // to 150 Hz. Its vibrato adds the wobble.
    K::MixInto(s, K::Render({.Shape = K::Wave::Sine,
                             .Frequency = from * 0.5f,
                             .FrequencyEnd = to * 0.5f,
                             .Vibrato = 2,
                             .VibratoRate = 40,
                             .Level = Snap(seconds * 0.8f),
                             .Gain = 0.5f},
                            seconds));
    return K::ToClip(name, Levelled(s, kImpact));
}

Clip LauncherShot(const char* name) {
    // The thump is rendered for 0.3 s and the hiss below for 0.6 s, so the second half is hiss
    // alone. Launchers differ in clip name only.
    K::Signal s = K::Render(
        {.Shape = K::Wave::Sine, .Frequency = 90, .FrequencyEnd = 40, .Level = Snap(0.25f), .Gain = 0.9f}, 0.3f);
    K::MixInto(
        s, K::Render({.Shape = K::Wave::Noise,
                      .Level = {.Attack = 0.01f, .Decay = 0.5f, .Sustain = 0, .Release = 0.1f},
                      .Tone = {.Kind = K::FilterKind::BandPass, .Cutoff = 2500, .CutoffEnd = 900, .Resonance = 1.5f},
                      .Gain = 0.6f,
                      .Seed = 203},
                     0.6f));
    return K::ToClip(name, Levelled(s, kImpact));
}

Clip Swing(const char* name, float from, float to, float seconds, uint32_t seed) {
    return K::ToClip(name, Levelled(Whoosh(from, to, seconds, seed), kFoley));
}

Clip BladeHit(const char* name, float ring) {
    // Only the ring changes from blade to blade, sagging by 8 percent, as from 1000 to 920 Hz. The
    // bite and the thud below are the same for all.
    K::Signal s = K::Render({.Shape = K::Wave::Triangle,
                             .Frequency = ring,
                             .FrequencyEnd = ring * 0.92f,
                             .Level = Snap(0.12f),
                             .Gain = 0.4f},
                            0.14f);
    K::MixInto(s, K::Render({.Shape = K::Wave::Noise,
                             .Level = Snap(0.05f),
                             .Tone = {.Kind = K::FilterKind::HighPass, .Cutoff = 2500},
                             .Gain = 0.5f,
                             .Seed = 131},
                            0.05f));
    K::MixInto(
        s, K::Render({.Shape = K::Wave::Sine, .Frequency = 120, .FrequencyEnd = 60, .Level = Snap(0.08f), .Gain = 0.7f},
                     0.08f));
    return K::ToClip(name, Levelled(s, kImpact));
}

Clip Reload(const char* name, int clicks, float seconds, float pitch) {
    K::Signal s;
    for (int i = 0; i < clicks; ++i) {
        // The first click falls at 0 and the last starts at `seconds`, so the clip ends slightly
        // later than that. Three clicks over 0.6 s land at 0, 0.3 and 0.6 s. A single click is
        // handled apart, since the division would be by zero.
        const float at = clicks > 1 ? seconds * static_cast<float>(i) / static_cast<float>(clicks - 1) : 0;
        // Each click drops by 15 percent of the starting pitch, as 3000, 2550 and 2100 Hz, and has
        // its own seed so that the noise does not repeat.
        K::MixInto(s, Click(pitch * (1.0f - 0.15f * static_cast<float>(i)), static_cast<uint32_t>(11 + i)),
                   K::SamplesOf(at));
    }
    return K::ToClip(name, Levelled(s, kFoley));
}

}  // namespace Content::Weapons
