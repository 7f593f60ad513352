/*
 * Synthesises each sound from a few Render voices layered with MixInto, often a pitched body plus
 * filtered noise. One-shots end in Levelled and drifting loops in Looped, while Heartbeat and the
 * two themes wrap their tails round instead of cross-fading. The loudness match comes last on
 * every path, because fades and blends change the energy it sets. Noise seeds are constants or
 * derive from variant, so repeated calls ask for the same noise.
 */
#include "content/kit/sound/recipes.h"

#include <cmath>

#include "content/kit/hash.h"

namespace Content::Kit::Sounds {

namespace {

constexpr float kPi = 3.14159265358979f;

// A percussive envelope: with no sustain the voice dies by itself, and the release scales with the
// decay, so Hit(0.05f) releases over 0.015 s.
Envelope Hit(float decay, float attack = 0.002f) {
    return {.Attack = attack, .Decay = decay, .Sustain = 0, .Release = decay * 0.3f};
}

Signal Levelled(Signal s, float target) {
    // Short edge fades keep a one-shot from starting or stopping on a step, which would click.
    FadeEdges(s, 0.001f, 0.004f);
    MatchLevel(s, target);
    return s;
}

// A loop made from a sound that drifts: its ends cross-fade into each other over `blend` seconds.
Signal Looped(Signal s, float seconds, float blend, float target) {
    // The source should hold at least seconds + blend; a shorter one is padded with silence, and
    // the head then fades in from less than full sound.
    size_t length = SamplesOf(seconds), overlap = std::min(SamplesOf(blend), length / 2);
    s.resize(length + overlap, 0.0f);
    for (size_t i = 0; i < overlap; i++) {
        // At i = 0 the head has weight 0 and the tail 1, so the loop restarts on the sample that
        // followed its last one. Sine and cosine weights keep in² + out² = 1, which holds the
        // loudness of noise steady; linear weights would sag midway.
        float t = float(i) / float(overlap), in = std::sin(0.5f * kPi * t), out = std::cos(0.5f * kPi * t);
        s[i] = s[i] * in + s[length + i] * out;
    }
    s.resize(length);
    MatchLevel(s, target);
    return s;
}

// Multiplies by a slow wobble: tremolo for engines and sirens.
void Wobble(Signal& s, float rate, float depth) {
    // For depths in 0..1 the factor swings between 1 and 1 - depth, so it never boosts: 0.4 takes
    // it from 1 down to 0.6. A loop stays even if rate times its length is a whole number.
    for (size_t i = 0; i < s.size(); i++) s[i] *= 1 - depth * 0.5f * (1 + std::sin(2 * kPi * rate * SecondsOf(i)));
}

}  // namespace

Signal Footstep(uint32_t variant) {
    // Variant shifts pitch and brightness a little: k = 0.4 gives a thud from 105 Hz and a noise
    // cutoff of 500 Hz.
    float k = Hash01(variant, 11);
    // A dull thud with a little grit on top: most of the energy sits low, as a sole on stone does.
    Signal s = Render(
        {.Shape = Wave::Sine, .Frequency = 95 + 25 * k, .FrequencyEnd = 55, .Level = Hit(0.05f), .Gain = 0.5f}, 0.06f);
    MixInto(s, Render({.Shape = Wave::Noise,
                       .Level = Hit(0.04f),
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 400 + 250 * k, .Resonance = 0.9f},
                       .Gain = 0.9f,
                       .Seed = variant * 7 + 1},
                      0.05f));
    // The grit lags the thud by 10 ms, and its seed formula differs so that the two noise layers
    // do not run in step.
    MixInto(s,
            Render({.Shape = Wave::Noise,
                    .Level = Hit(0.01f),
                    .Tone = {.Kind = FilterKind::BandPass, .Cutoff = 1800, .Resonance = 1.5f},
                    .Gain = 0.25f,
                    .Seed = variant * 13 + 5},
                   0.012f),
            SamplesOf(0.01f));
    return Levelled(s, Level::Foley);
}

Signal Punch(uint32_t variant) {
    float k = Hash01(variant, 3);
    // The drop to 55 Hz gives the weight, the closing noise the slap. k = 0.5 starts the sine at
    // 145 Hz.
    Signal s = Render(
        {.Shape = Wave::Sine, .Frequency = 130 + 30 * k, .FrequencyEnd = 55, .Level = Hit(0.11f), .Gain = 0.9f}, 0.12f);
    MixInto(s, Render({.Shape = Wave::Noise,
                       .Level = Hit(0.06f),
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 2200, .CutoffEnd = 600},
                       .Gain = 0.6f,
                       .Seed = variant + 17},
                      0.07f));
    return Levelled(s, Level::Impact);
}

Signal Pistol() {
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = Hit(0.16f, 0.001f),
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 6000, .CutoffEnd = 700},
                       .Gain = 0.9f,
                       .Seed = 41},
                      0.2f);
    MixInto(
        s, Render({.Shape = Wave::Sine, .Frequency = 110, .FrequencyEnd = 45, .Level = Hit(0.1f, 0.001f), .Gain = 0.8f},
                  0.12f));
    return Levelled(s, Level::Impact);
}

Signal Rifle() {
    // Longer and darker than Pistol: 0.24 s of decay against 0.16, and a cutoff that starts at
    // 4500 Hz, not 6000.
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = Hit(0.24f, 0.001f),
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 4500, .CutoffEnd = 400},
                       .Gain = 0.9f,
                       .Seed = 43},
                      0.3f);
    MixInto(s, Render({.Shape = Wave::Square,
                       .Frequency = 80,
                       .FrequencyEnd = 40,
                       .Level = Hit(0.09f, 0.001f),
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 500},
                       .Gain = 0.5f},
                      0.1f));
    return Levelled(s, Level::Impact);
}

Signal Explosion() {
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = {.Attack = 0.004f, .Decay = 1.2f, .Sustain = 0, .Release = 0.4f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 2500, .CutoffEnd = 120, .Resonance = 0.8f},
                       .Gain = 1,
                       .Seed = 97},
                      1.5f);
    // The rumble is asked for 1 s and the noise for 1.5 s, so the tail is noise alone, its cutoff
    // sinking towards 120 Hz.
    MixInto(s,
            Render({.Shape = Wave::Sine, .Frequency = 70, .FrequencyEnd = 28, .Level = Hit(0.9f, 0.003f), .Gain = 0.9f},
                   1.0f));
    return Levelled(s, Level::Impact);
}

Signal Splash() {
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = {.Attack = 0.01f, .Decay = 0.5f, .Sustain = 0, .Release = 0.15f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 4000, .CutoffEnd = 350},
                       .Gain = 0.8f,
                       .Seed = 5},
                      0.6f);
    // Starts run from 0.15 s to 0.47 s, inside the 0.6 s of noise. Each chirps up to 1300 Hz, and
    // hashing the index scatters the starting pitches without a random source.
    for (int i = 0; i < 5; i++)  // bubbles
        MixInto(s,
                Render({.Shape = Wave::Sine,
                        .Frequency = 500 + 300 * Hash01(uint32_t(i), 2),
                        .FrequencyEnd = 1300,
                        .Level = Hit(0.04f),
                        .Gain = 0.18f},
                       0.05f),
                SamplesOf(0.15f + 0.08f * float(i)));
    return Levelled(s, Level::Foley);
}

Signal RopeShot() {
    // The band-pass sinks along with the saw, so the filter follows the pitch down from 1600 to
    // 240 Hz.
    Signal s = Render({.Shape = Wave::Saw,
                       .Frequency = 1600,
                       .FrequencyEnd = 240,
                       .Level = Hit(0.2f),
                       .Tone = {.Kind = FilterKind::BandPass, .Cutoff = 2500, .CutoffEnd = 600, .Resonance = 2},
                       .Gain = 0.6f},
                      0.24f);
    MixInto(s, Render({.Shape = Wave::Noise,
                       .Level = Hit(0.15f),
                       .Tone = {.Kind = FilterKind::HighPass, .Cutoff = 3000},
                       .Gain = 0.3f,
                       .Seed = 23},
                      0.2f));
    return Levelled(s, Level::Impact);
}

Signal Landing() {
    Signal s = Render({.Shape = Wave::Sine, .Frequency = 90, .FrequencyEnd = 35, .Level = Hit(0.3f, 0.002f), .Gain = 1},
                      0.35f);
    MixInto(s, Render({.Shape = Wave::Noise,
                       .Level = Hit(0.25f),
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1500, .CutoffEnd = 200},
                       .Gain = 0.7f,
                       .Seed = 61},
                      0.3f));
    return Levelled(s, Level::Impact);
}

Signal FlyWind() {
    constexpr float kSeconds = 4;
    // The spare second covers the 0.8 s blend. The envelope's attack falls where the head has
    // almost no weight, and its release lies past the 4.8 s that Looped uses, so neither marks the
    // join.
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = {.Attack = 0.01f, .Decay = 0.01f, .Sustain = 1, .Release = 0.01f},
                       .Tone = {.Kind = FilterKind::BandPass, .Cutoff = 500, .CutoffEnd = 900, .Resonance = 1.6f},
                       .Gain = 0.8f,
                       .Seed = 77},
                      kSeconds + 1);
    // At 0.5 Hz, 4 s hold two full gusts, so the tail blended into the head is at the same point
    // of the wobble.
    Wobble(s, 0.5f, 0.4f);  // gusts, a whole number of them a loop
    return Looped(std::move(s), kSeconds, 0.8f, Level::Loop);
}

Signal Engine(float rpmShare) {
    constexpr float kSeconds = 1;
    float f = 38 + 70 * std::clamp(rpmShare, 0.0f, 1.0f);  // firing frequency, Hz
    Signal s = Render({.Shape = Wave::Saw,
                       .Frequency = f,
                       .Level = {.Attack = 0.01f, .Decay = 0.01f, .Sustain = 1, .Release = 0.01f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 300 + 500 * rpmShare, .Resonance = 1.8f},
                       .Gain = 0.7f},
                      kSeconds + 0.5f);
    // An octave below the saw: at rpmShare 0.5 the pair runs at 73 and 36.5 Hz. Neither has to fit
    // whole cycles into the second, as the cross-fade joins the loop.
    MixInto(s, Render({.Shape = Wave::Square,
                       .Frequency = f / 2,
                       .Level = {.Attack = 0.01f, .Decay = 0.01f, .Sustain = 1, .Release = 0.01f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 220},
                       .Gain = 0.35f},
                      kSeconds + 0.5f));
    Wobble(s, 8, 0.25f);
    return Looped(std::move(s), kSeconds, 0.25f, Level::Loop);
}

Signal Siren() {
    constexpr float kSeconds = 2;
    Signal s;
    for (int half : {0, 1}) {  // up then down, each a second
        // The second sweep ends on the 650 Hz where the first begins, so the pitch carries on
        // across the loop. Asking for 0.98 s leaves 20 ms, the length of the release, before the
        // next sweep. s begins empty, so MixInto is relied on to lengthen it.
        MixInto(s,
                Render({.Shape = Wave::Triangle,
                        .Frequency = half ? 1050.0f : 650.0f,
                        .FrequencyEnd = half ? 650.0f : 1050.0f,
                        .Level = {.Attack = 0.02f, .Decay = 0.01f, .Sustain = 1, .Release = 0.02f},
                        .Gain = 0.6f},
                       0.98f),
                SamplesOf(float(half)));
    }
    return Looped(std::move(s), kSeconds, 0.02f, Level::Loop);
}

Signal Heartbeat() {
    constexpr float kSeconds = 0.9f;
    Signal s(SamplesOf(kSeconds), 0.0f);
    // The second beat is softer. Both are over well before 0.9 s, so the loop joins in silence and
    // needs no cross-fade.
    for (float at : {0.0f, 0.22f})
        MixInto(s,
                Render({.Shape = Wave::Sine,
                        .Frequency = 70,
                        .FrequencyEnd = 45,
                        .Level = Hit(0.12f),
                        .Gain = at ? 0.6f : 0.9f},
                       0.14f),
                SamplesOf(at));
    WrapTail(s, SamplesOf(kSeconds));
    MatchLevel(s, Level::Loop);
    return s;
}

Signal Click() {
    return Levelled(
        Render({.Shape = Wave::Sine, .Frequency = 1900, .FrequencyEnd = 1200, .Level = Hit(0.025f), .Gain = 0.6f},
               0.03f),
        Level::Interface);
}

Signal Confirm() {
    Signal s;
    for (int i : {0, 1})
        MixInto(s,
                Render({.Shape = Wave::Triangle,
                        .Frequency = NoteFrequency(i ? 81.0f : 76.0f),
                        .Level = Hit(0.12f),
                        .Gain = 0.5f},
                       0.12f),
                SamplesOf(0.07f * float(i)));
    return Levelled(s, Level::Interface);
}

Signal Coin() {
    Signal s;
    // The first note (83) is a 0.06 s flick; the second (88) enters at 0.07 s and is held for 0.2
    // s.
    for (int i : {0, 1})
        MixInto(s,
                Render({.Shape = Wave::Square,
                        .Frequency = NoteFrequency(i ? 88.0f : 83.0f),
                        .PulseWidth = 0.25f,
                        .Level = {.Attack = 0.002f, .Decay = 0.2f, .Sustain = 0.2f, .Release = 0.1f},
                        .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 6000},
                        .Gain = 0.3f},
                       i ? 0.2f : 0.06f),
                SamplesOf(0.07f * float(i)));
    return Levelled(s, Level::Interface);
}

Signal LevelUp() {
    Signal s;
    const float notes[] = {72, 76, 79, 84};
    // A rising C major arpeggio in steps of 0.1 s; the last note is held for 0.5 s and alone gets
    // vibrato.
    for (int i = 0; i < 4; i++)
        MixInto(s,
                Render({.Shape = Wave::Square,
                        .Frequency = NoteFrequency(notes[i]),
                        .Vibrato = i == 3 ? 0.15f : 0.0f,
                        .PulseWidth = 0.3f,
                        .Level = {.Attack = 0.004f, .Decay = 0.1f, .Sustain = 0.6f, .Release = 0.2f},
                        .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 4000},
                        .Gain = 0.28f},
                       i == 3 ? 0.5f : 0.1f),
                SamplesOf(0.1f * float(i)));
    return Levelled(s, Level::Interface);
}

namespace {

// Chords as bass roots; each bar holds one.
std::vector<Note> BassLine(const std::vector<float>& roots, float barBeats) {
    // Six notes a bar, the first accented. The steps need bars of about four beats, as the last
    // note ends at 3.9. With barBeats 4, step 0.75 of bar 1 lands on beat 4.75.
    std::vector<Note> notes;
    for (size_t bar = 0; bar < roots.size(); bar++)
        for (float step : {0.0f, 0.75f, 1.5f, 2.0f, 3.0f, 3.5f})
            notes.push_back({float(bar) * barBeats + step, 0.4f, roots[bar], step == 0 ? 1.0f : 0.75f});
    return notes;
}

std::vector<Note> Repeat(std::vector<Note> bar, int times, float barBeats) {
    std::vector<Note> out;
    for (int i = 0; i < times; i++)
        for (Note n : bar) {
            // n is a copy, so each pass shifts the original bar: four passes put beat 3.5 at 3.5,
            // 7.5, 11.5 and 15.5.
            n.beat += float(i) * barBeats;
            out.push_back(n);
        }
    return out;
}

}  // namespace

Signal CityTheme() {
    Song song{.tempo = 112, .beats = 16, .tracks = {}};
    song.tracks.push_back({"kick", Instruments::Kick(), Repeat(Steps("x...x...x...x..."), 4, 4), 1});
    song.tracks.push_back({"snare", Instruments::Snare(), Repeat(Steps("....x.......x..x"), 4, 4), 0.7f});
    song.tracks.push_back({"hats", Instruments::HiHat(), Repeat(Steps("x.x.x.xxx.x.x.x."), 4, 4), 0.6f});
    song.tracks.push_back({"bass", Instruments::Bass(), BassLine({45, 41, 43, 40}, 4), 0.9f});  // A F G E
    // Each entry is beat, length, midi. Rests fall at beats 3 and 11, and the last note ends
    // exactly on 16, the song's length.
    std::vector<Note> lead{{0, 1, 69}, {1, 0.5f, 72}, {1.5f, 1.5f, 76}, {4, 1, 77},     {5, 1, 76},        {6, 2, 72},
                           {8, 1, 74}, {9, 0.5f, 76}, {9.5f, 1.5f, 79}, {12, 1.5f, 76}, {13.5f, 0.5f, 74}, {14, 2, 71}};
    song.tracks.push_back({"lead", Instruments::Lead(), lead, 0.8f});
    Signal s = RenderSong(song);
    // MatchLevel is called directly, as the edge fades in Levelled would cut a dip into the loop's
    // seam.
    MatchLevel(s, Level::Music);
    return s;
}

Signal MenuTheme() {
    Song song{.tempo = 84, .beats = 16, .tracks = {}};
    // A minor, F, G and E minor, one bar each.
    const float chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}};
    std::vector<Note> pad, pluck;
    for (int bar = 0; bar < 4; bar++) {
        for (float m : chords[bar]) pad.push_back({float(bar) * 4, 4, m, 0.8f});
        // Eighth notes cycle through the chord an octave up, and from k = 4 two octaves up. In bar
        // 0, k = 4 picks chords[0][1], so 60 + 24 = 84 plays on beat 2.
        for (int k = 0; k < 8; k++)
            pluck.push_back(
                {float(bar) * 4 + float(k) * 0.5f, 0.5f, chords[bar][k % 3] + 12 + (k > 3 ? 12.0f : 0.0f), 0.6f});
    }
    song.tracks.push_back({"pad", Instruments::Pad(), pad, 1});
    song.tracks.push_back({"pluck", Instruments::Pluck(), pluck, 0.7f});
    song.tracks.push_back({"kick", Instruments::Kick(), Repeat(Steps("x.......x......."), 4, 4), 0.6f});
    Signal s = RenderSong(song);
    MatchLevel(s, Level::Music);
    return s;
}

}  // namespace Content::Kit::Sounds
