#include "content/weapons/weapon_sounds.h"

#include "content/kit/sound/recipes.h"
#include "content/kit/sound/synth.h"

namespace Content::Weapons {

namespace {
namespace K = Kit;
constexpr float kImpact = Kit::Sounds::Level::Impact;
constexpr float kFoley = Kit::Sounds::Level::Foley;

K::Envelope Snap(float decay) { return {.Attack = 0.002f, .Decay = decay, .Sustain = 0, .Release = 0.01f}; }

K::Signal Levelled(K::Signal s, float level) {
    K::FadeEdges(s, 0.001f, 0.01f);
    K::MatchLevel(s, level);
    return s;
}

/// Air torn by a limb or a bat: band-passed noise whose centre falls as the swing passes.
K::Signal Whoosh(float from, float to, float seconds, uint32_t seed) {
    return K::Render({.Shape = K::Wave::Noise,
                      .Level = {.Attack = seconds * 0.4f, .Decay = seconds * 0.6f, .Sustain = 0, .Release = 0.02f},
                      .Tone = {.Kind = K::FilterKind::BandPass, .Cutoff = from, .CutoffEnd = to, .Resonance = 2.5f},
                      .Gain = 0.7f,
                      .Seed = seed},
                     seconds);
}
}  // namespace

Clip FistSwing() {
    static const Clip clip = K::ToClip("FistSwing", Levelled(Whoosh(2400, 900, 0.16f, 5), kFoley));
    return clip;
}

Clip FistHit() {
    static const Clip clip = K::ToClip("FistHit", K::Sounds::Punch(2));
    return clip;
}

Clip BatSwing() {
    static const Clip clip = K::ToClip("BatSwing", Levelled(Whoosh(1400, 380, 0.28f, 9), kFoley));
    return clip;
}

Clip BatHit() {
    // A hollow wooden knock: a short ringing mid tone over a dull thump.
    static const Clip clip = [] {
        K::Signal s = K::Render(
            {.Shape = K::Wave::Triangle, .Frequency = 420, .FrequencyEnd = 300, .Level = Snap(0.09f), .Gain = 0.6f},
            0.1f);
        K::MixInto(
            s,
            K::Render({.Shape = K::Wave::Sine, .Frequency = 95, .FrequencyEnd = 50, .Level = Snap(0.14f), .Gain = 0.9f},
                      0.14f));
        K::MixInto(s, K::Render({.Shape = K::Wave::Noise,
                                 .Level = Snap(0.03f),
                                 .Tone = {.Kind = K::FilterKind::LowPass, .Cutoff = 3000, .CutoffEnd = 800},
                                 .Gain = 0.5f,
                                 .Seed = 77},
                                0.04f));
        return K::ToClip("BatHit", Levelled(s, kImpact));
    }();
    return clip;
}

Clip PistolShot() {
    static const Clip clip = K::ToClip("PistolShot", K::Sounds::Pistol());
    return clip;
}

Clip PistolReload() {
    // The magazine out, a beat, the magazine in and the slide racked: three clicks of rising weight.
    static const Clip clip = [] {
        auto click = [](float freq, uint32_t seed) {
            K::Signal c = K::Render({.Shape = K::Wave::Noise,
                                     .Level = Snap(0.018f),
                                     .Tone = {.Kind = K::FilterKind::BandPass, .Cutoff = freq, .Resonance = 4},
                                     .Gain = 0.8f,
                                     .Seed = seed},
                                    0.02f);
            K::MixInto(
                c,
                K::Render({.Shape = K::Wave::Square, .Frequency = freq * 0.25f, .Level = Snap(0.012f), .Gain = 0.25f},
                          0.015f));
            return c;
        };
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

}  // namespace Content::Weapons
