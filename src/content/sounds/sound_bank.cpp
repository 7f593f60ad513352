/*
 * Synthesises the game's effects, ambient loops and tunes as sample buffers. AddTone and AddNoise
 * lengthen a buffer as needed and add to what it already holds; recipes such as Thud or Track
 * layer several of these calls, and Finish fades, levels and wraps the result as a clip. The
 * public functions keep their clips in function-local statics, so a sound is synthesised on its
 * first request and shared by later ones. Noise seeds are fixed numbers, so a clip does not vary
 * from run to run.
 */
#include "content/sounds/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Content::Sounds {

namespace {

constexpr int kRate = 22050;  ///< samples per second: plenty for these sounds, half the memory
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Used as a bit mask, so it has to stay one less than a power of two: `i & 1023` is zero at
// samples 0, 1024, 2048 and so on.
constexpr size_t kRenormalise = 1023;  ///< a tone's rotations are set back to unit length every 1024 samples
constexpr float kEdge = 0.004f;        ///< s of fade at both ends, so no clip starts or stops with a click

using Samples = std::vector<float>;

Samples Silence(float seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

/// Attack, then an exponential fall to silence.
float Envelope(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

/// A tone gliding from f0 to f1 (Hz), shaped by an envelope, mixed into `out` at `start` s. The wave and the
/// envelope's fall are stepped by rotation and a constant factor rather than a sine and an exponential a sample:
/// the radio's tunes alone are millions of samples, made while the city loads.
void AddTone(Samples& out, float start, float seconds, float f0, float f1, float gain, float attack, float decay,
             float bright = 0) {
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(seconds * kRate);
    if (out.size() < from + n) out.resize(from + n, 0.0f);
    // The phase advances by d0 + i * glide at sample i, so the step's own rotation turns by `glide` each sample.
    const double d0 = double(kTwoPi) * f0 / kRate;
    // After n samples the step has turned by n * glide, the whole way from f0 to f1: a tone from
    // 70 to 35 Hz over 1.2 s passes 52.5 Hz at 0.6 s. Equal f0 and f1 give a glide of 0 and a
    // steady pitch.
    const double glide = double(kTwoPi) * (f1 - f0) / (double(kRate) * kRate * seconds);
    std::complex<double> wave{1, 0}, step = std::polar(1.0, d0);
    const std::complex<double> turn = std::polar(1.0, glide);
    // Capped at n, so a tone shorter than its attack just rises and never reaches the fall. An
    // attack of 0.005 s gives ceil(110.25) = 111 rising samples; an attack of 0 gives none, so
    // nothing is divided by it.
    const size_t attackEnd = std::min(n, static_cast<size_t>(std::ceil(double(attack) * kRate)));
    const double fall = std::exp(-1.0 / (double(decay) * kRate));
    double envelope = 0;
    for (size_t i = 0; i < n; ++i) {
        wave *= step;
        step *= turn;
        // Rounding in the repeated products lets both lengths drift from 1, and a drift in `wave`
        // would change the loudness. Dividing by the length keeps the angle, so the phase does not
        // jump.
        if ((i & kRenormalise) == 0) wave /= std::abs(wave), step /= std::abs(step);
        if (i < attackEnd)
            envelope = double(i) / kRate / attack;
        else if (i == attackEnd)
            envelope = std::exp(-(double(i) / kRate - attack) / decay);
        else
            envelope *= fall;
        const double s = wave.imag(), c = wave.real();
        // sin 2x = 2 sin x cos x, sin 3x = 3 sin x - 4 sin^3 x
        const double harmonics = s + bright * 0.5 * (2 * s * c) + bright * 0.25 * (3 * s - 4 * s * s * s);
        out[from + i] += float(gain * envelope * harmonics);
    }
}

/// Noise through a one-pole low-pass; `cutoff` 0..1 from dull to bright.
void AddNoise(Samples& out, float start, float seconds, float gain, float attack, float decay, float cutoff,
              uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> white(-1, 1);
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(seconds * kRate);
    if (out.size() < from + n) out.resize(from + n, 0.0f);
    float low = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // `low` moves the share `cutoff` of the way towards the new random value: 1 would pass the
        // noise unchanged, 0 would give silence. A small cutoff also lowers the level, so gains of
        // layers with different cutoffs do not compare directly.
        low += cutoff * (white(random) - low);
        out[from + i] += gain * Envelope(t, attack, decay) * low;
    }
}

/// Fades both ends and scales the loudest sample to `peak`, so every clip sits at a matched level.
Clip Finish(const std::string& name, Samples s, float peak = 0.7f) {
    // Starts above zero so that an all-silent buffer does not divide by 0.
    float loudest = 1e-6f;
    for (float v : s) loudest = std::max(loudest, std::fabs(v));
    // 0.004 s is 88 samples; a clip shorter than 176 samples fades over half its length instead,
    // so the two fades do not overlap. With fewer than two samples `edge` is 0, neither branch
    // below is taken and nothing is divided by it.
    size_t edge = std::min(s.size() / 2, static_cast<size_t>(kEdge * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        float fade = 1;
        if (i < edge) fade = static_cast<float>(i) / edge;
        if (i >= s.size() - edge) fade = static_cast<float>(s.size() - 1 - i) / edge;
        s[i] *= fade * peak / loudest;
    }
    return engine::AudioClip::Create(name, std::move(s), kRate);
}

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

Clip Boom(uint32_t seed) {
    Samples s;
    AddNoise(s, 0, 1.6f, 1.0f, 0.005f, 0.35f, 0.08f, seed);
    AddTone(s, 0, 1.2f, 70, 35, 0.8f, 0.005f, 0.3f);
    return Finish("Explosion" + std::to_string(seed), s, 0.8f);
}

// `pitch` is where the tone lands: it starts 1.6 times higher, so 160 means a fall from 256 to 160
// Hz. `crack` is the gain of a noise burst that lasts half as long and dies away faster.
Clip Thud(const std::string& name, float pitch, float length, float crack, uint32_t seed) {
    Samples s;
    AddTone(s, 0, length, pitch * 1.6f, pitch, 0.9f, 0.002f, length * 0.25f);
    AddNoise(s, 0, length * 0.5f, crack, 0.001f, length * 0.1f, 0.5f, seed);
    return Finish(name, s);
}

Clip Crunch(const std::string& name, float length, uint32_t seed) {
    Samples s;
    AddNoise(s, 0, length, 1.0f, 0.002f, length * 0.3f, 0.35f, seed);
    // A second, brighter burst 30 ms in. It takes seed + 1 so as not to repeat the first burst's
    // noise, which means a call uses two seeds: CarHit's 10 also claims 11.
    AddNoise(s, 0.03f, length * 0.6f, 0.6f, 0.002f, length * 0.15f, 0.8f, seed + 1);
    AddTone(s, 0, length, 120, 60, 0.5f, 0.003f, length * 0.3f);
    return Finish(name, s, 0.75f);
}

Clip Horn() {
    Samples s;
    AddTone(s, 0, 0.55f, 415, 415, 0.6f, 0.02f, 2.0f, 1.0f);
    AddTone(s, 0, 0.55f, 523, 523, 0.5f, 0.02f, 2.0f, 1.0f);
    for (float& v : s) v = std::tanh(2.5f * v);  // the horn's rasp
    return Finish("Klaxon", s, 0.6f);
}

Clip Whoosh(const std::string& name, float length, float pitch) {
    Samples s;
    AddNoise(s, 0, length, 1.0f, length * 0.3f, length * 0.4f, 0.15f, 5);
    AddTone(s, 0, length, pitch, pitch * 2.2f, 0.3f, length * 0.2f, length * 0.4f);
    return Finish(name, s, 0.6f);
}

Clip Servo(const std::string& name, float length, float from, float to) {
    Samples s;
    AddTone(s, 0, length, from, to, 0.6f, 0.02f, length, 1.0f);
    AddNoise(s, 0, length, 0.3f, 0.02f, length, 0.3f, 9);
    for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.75f + 0.25f * std::sin(kTwoPi * 30 * i / kRate);  // gear whine
    return Finish(name, s, 0.6f);
}

Clip Arpeggio(const std::string& name, std::vector<int> notes, float step, float decay) {
    Samples s;
    for (size_t i = 0; i < notes.size(); ++i) {
        float f = Note(notes[i]);
        // A note outlasts its step by three decays, so it rings into the next and is below 5% when
        // it is cut. Four notes with step 0.09 and decay 0.25 take 4 * 0.09 + 0.75 = 1.11 s.
        AddTone(s, i * step, step + decay * 3, f, f, 0.6f, 0.004f, decay, 0.4f);
    }
    return Finish(name, s, 0.6f);
}

Clip Creak() {
    Samples s;
    AddTone(s, 0, 0.9f, 180, 120, 0.5f, 0.05f, 0.6f, 1.0f);
    // Runs before the latch is added, so the shudder, between 0.2 and 1 at 17 Hz, touches just the
    // creak's tone. The latch then lengthens the buffer from 0.9 to 1.1 s.
    for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.6f + 0.4f * std::sin(kTwoPi * 17 * i / kRate);
    AddTone(s, 0.85f, 0.25f, 90, 60, 0.8f, 0.002f, 0.06f);  // the latch
    return Finish("OpenDoor", s, 0.6f);
}

/// A loop of `bars` bars over a chord progression: soft pad, bass and an arpeggio on top.
Clip Track(const std::string& name, float bpm, std::vector<std::vector<int>> chords, int bars, float drive) {
    float beat = 60 / bpm;
    float bar = 4 * beat;
    Samples s = Silence(bars * bar + 0.5f);
    for (int b = 0; b < bars; ++b) {
        // Chords repeat when there are more bars than chords: four chords over 8 bars play twice.
        // The list must not be empty, as its size is the divisor.
        const auto& chord = chords[b % chords.size()];
        float t0 = b * bar;
        for (int tone : chord) AddTone(s, t0, bar + 0.4f, Note(tone), Note(tone), 0.12f, 0.3f, bar * 0.8f);
        AddTone(s, t0, bar, Note(chord[0] - 24), Note(chord[0] - 24), 0.35f, 0.02f, bar * 0.5f, 0.6f);
        for (int k = 0; k < 8; ++k) {
            // Walks up the chord, with k = 3 to 5 an octave higher: {0, 4, 7} gives 0, 4, 7, 12,
            // 16, 19, 0, 4.
            int tone = chord[k % chord.size()] + ((k / 3) % 2) * 12;
            AddTone(s, t0 + k * beat / 2, beat, Note(tone), Note(tone), 0.14f, 0.005f, beat * 0.35f, 0.3f);
        }
        if (drive > 0)
            for (int k = 0; k < 4; ++k) AddNoise(s, t0 + k * beat, 0.08f, drive, 0.001f, 0.02f, 0.9f, 100 + b * 4 + k);
    }
    // Cuts off the tails of the last bar, and does so before Finish, whose fades have to sit on
    // the final ends. 8 bars at 96 bpm come to 20 s.
    s.resize(static_cast<size_t>(bars * bar * kRate));  // loops back on the beat
    return Finish(name, s, 0.5f);
}

}  // namespace

std::vector<Clip> ForKind(Game::TypeOfSound kind) {
    using T = Game::TypeOfSound;
    // Filled per kind on first request. The vector is returned by value, but its elements are
    // shared pointers, so callers asking for one kind get the same clips.
    static std::map<T, std::vector<Clip>> bank;
    auto it = bank.find(kind);
    if (it != bank.end()) return it->second;
    std::vector<Clip> clips;
    switch (kind) {
        case T::Explosion:
            clips = {Boom(1), Boom(2)};
            break;
        case T::hit:
            clips = {Thud("Hit", 160, 0.18f, 0.5f, 3), Thud("Hit2", 190, 0.15f, 0.6f, 4)};
            break;
        case T::CarHit:
            clips = {Crunch("CarHit", 0.5f, 10)};
            break;
        case T::CarHitHuman:
            clips = {Thud("CarHitHuman", 110, 0.35f, 0.4f, 12)};
            break;
        case T::CarHitCar:
            clips = {Crunch("CarHitCar", 0.8f, 14)};
            break;
        case T::Klaxon:
            clips = {Horn()};
            break;
        case T::StrongCarHit:
            clips = {Crunch("StrongCarHit", 1.2f, 16)};
            break;
        case T::KickHumen:
            clips = {Thud("KickHuman", 130, 0.22f, 0.7f, 18)};
            break;
        case T::KickCar:
            clips = {Crunch("KickCar", 0.4f, 20)};
            break;
        case T::KickObj:
            clips = {Thud("KickObject", 240, 0.2f, 0.9f, 22)};
            break;
        case T::NormalLanding:
            clips = {Thud("Landing", 90, 0.2f, 0.3f, 24)};
            break;
        case T::HardLanding:
            clips = {Thud("HardLanding", 60, 0.5f, 0.8f, 26)};
            break;
        case T::RopeShoot:
            clips = {Whoosh("RopeShoot", 0.35f, 600)};
            break;
        case T::Mech:
            clips = {Servo("MechStep", 0.5f, 140, 90)};
            break;
        case T::TransformationMain:
            clips = {Servo("Transform", 1.4f, 200, 520)};
            break;
        case T::GetAchievment:
            clips = {Arpeggio("Achievement", {3, 7, 10, 15}, 0.09f, 0.25f)};
            break;
        case T::GetCollectionItem:
            clips = {Arpeggio("Collected", {10, 15}, 0.07f, 0.2f)};
            break;
        case T::Fail:
            clips = {Arpeggio("Fail", {3, -2, -6}, 0.16f, 0.3f)};
            break;
        case T::OpenDoorSound:
            clips = {Creak()};
            break;
        // Leaves the list empty, and that is cached like the others, so callers must cope with no
        // clips.
        case T::None:
            break;
    }
    bank[kind] = clips;
    return clips;
}

Clip QuestFailed() {
    static const Clip clip = Arpeggio("QwestFailed", {5, 1, -3, -7}, 0.22f, 0.45f);
    return clip;
}

Clip AcceptChime() {
    static const Clip clip = Arpeggio("Accept", {3, 10, 15}, 0.1f, 0.3f);
    return clip;
}

Clip CountdownBeep(bool go) {
    // Both beeps are made on the first call, whichever is asked for, so the go is ready by the
    // time it is due. It lies an octave higher: 1320 against 660 Hz.
    static const Clip ready = [] {
        Samples s;
        AddTone(s, 0, 0.3f, 660, 660, 0.8f, 0.005f, 0.12f, 0.6f);
        return Finish("CountdownBeep", s);
    }();
    static const Clip start = [] {
        Samples s;
        AddTone(s, 0, 0.7f, 1320, 1320, 0.8f, 0.005f, 0.3f, 0.6f);
        return Finish("CountdownGo", s);
    }();
    return go ? start : ready;
}

Clip ButtonClick() {
    static const Clip clip = Thud("Click", 900, 0.05f, 0.3f, 40);
    return clip;
}

std::vector<Clip> MenuTracks() {
    // Chords are semitones from A4: {0, 4, 7} is A major, followed by F sharp minor, D and E. The
    // last argument is the gain of a noise tick on the beat; 0 leaves the first tune without one.
    static const std::vector<Clip> tracks = {
        Track("SkylineDrift", 84, {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}}, 8, 0),
        Track("HarbourLights", 96, {{2, 5, 9}, {-2, 2, 5}, {0, 4, 7}, {-3, 0, 4}}, 8, 0.05f)};
    return tracks;
}

Clip TimeQuestTrack() {
    static const Clip clip =
        Track("AgainstTheClock", 138, {{-3, 0, 4}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}}, 8, 0.25f);
    return clip;
}

Clip ParkLoop() {
    static const Clip clip = [] {
        Samples s = Silence(12);
        AddNoise(s, 0, 12, 0.25f, 3, 1e6f, 0.02f, 60);  // a breeze in the leaves
        std::mt19937 random(61);
        for (int i = 0; i < 14; ++i) {
            // Chirps start between 0.3 and 11.29 s and have three parts 0.09 s apart, so the
            // latest possible one ends at 11.55 s, inside the loop. The fixed seed puts them at
            // the same places in each run.
            float at = 0.3f + static_cast<float>(random() % 1100) / 100.0f;
            float f = 2600 + static_cast<float>(random() % 1400);
            for (int k = 0; k < 3; ++k) AddTone(s, at + k * 0.09f, 0.08f, f, f * 1.25f, 0.35f, 0.01f, 0.03f);
        }
        s.resize(12 * kRate);
        return Finish("ParkLoop", s, 0.45f);
    }();
    return clip;
}

Clip BeachLoop() {
    static const Clip clip = [] {
        Samples s = Silence(12);
        // A wave lasts 3.2 s and so overlaps the next by 0.2 s; the last would run to 12.2 s, and
        // the resize trims it.
        for (int w = 0; w < 4; ++w) AddNoise(s, w * 3.0f, 3.2f, 1.0f, 1.2f, 0.9f, 0.06f, 70 + w);  // a wave every 3 s
        s.resize(12 * kRate);
        return Finish("BeachLoop", s, 0.45f);
    }();
    return clip;
}

Clip StreetLoop() {
    static const Clip clip = [] {
        Samples s = Silence(12);
        AddNoise(s, 0, 12, 0.6f, 2, 1e6f, 0.015f, 80);  // distant traffic
        AddTone(s, 0, 12, 55, 55, 0.15f, 2, 1e6f);
        AddTone(s, 7.5f, 0.4f, 415, 415, 0.08f, 0.02f, 0.3f, 1.0f);  // a far horn
        s.resize(12 * kRate);
        return Finish("StreetLoop", s, 0.4f);
    }();
    return clip;
}

std::vector<Station> RadioStations() {
    // The first call makes all four tunes, about 70 s of sound, so it is far slower than later
    // ones. `name` is a bare pointer and needs text that outlives the station, as a literal does.
    static const std::vector<Station> stations = {
        {"Harbour FM",
         {Track("TideLine", 104, {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {5, 9, 12}}, 8, 0.12f),
          Track("NightFerry", 92, {{-3, 0, 4}, {-7, -3, 0}, {-2, 2, 5}, {-5, -1, 2}}, 8, 0.08f)}},
        {"Rooftop Radio",
         {Track("NeonClimb", 128, {{2, 6, 9}, {-1, 2, 6}, {-5, -1, 2}, {0, 4, 7}}, 8, 0.3f),
          Track("SkyRun", 120, {{-5, -1, 2}, {0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}}, 8, 0.25f)}}};
    return stations;
}

}  // namespace Content::Sounds
