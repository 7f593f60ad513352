#pragma once
// A voice: an oscillator (or noise) swept in pitch, shaped by an envelope and a filter. Every sound of the game is
// a few voices mixed.
#include <cstdint>

#include "content/kit/sound/signal.h"

namespace Content::Kit {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// Attack, decay, sustain level and release, seconds. Ramps shorter than a few milliseconds click, so they are
/// lengthened to kMinRamp.
struct Envelope {
    float Attack = 0.005f;
    float Decay = 0.1f;
    float Sustain = 0.7f;  ///< 0..1
    float Release = 0.1f;
    /// Level at a time after the note started, for a note held `held` seconds.
    float At(float t, float held) const;
};
inline constexpr float kMinRamp = 0.002f;  ///< s

enum class FilterKind { None, LowPass, HighPass, BandPass };

/// A state-variable filter whose cutoff sweeps from start to end over the sound (Hz).
struct Filter {
    FilterKind Kind = FilterKind::None;
    float Cutoff = 2000;     ///< Hz at the start
    float CutoffEnd = -1;    ///< Hz at the end; negative keeps Cutoff
    float Resonance = 0.7f;  ///< 0.5 flat .. 10 ringing
};

struct Voice {
    Wave Shape = Wave::Sine;
    float Frequency = 440;     ///< Hz at the start
    float FrequencyEnd = -1;   ///< Hz at the end (an exponential sweep); negative holds the pitch
    float Vibrato = 0;         ///< semitones of wobble
    float VibratoRate = 5.5f;  ///< Hz
    float PulseWidth = 0.5f;   ///< of a square
    Envelope Level = {};       ///< loudness over time
    Filter Tone = {};
    float Gain = 0.5f;
    uint32_t Seed = 1;  ///< of the noise
};

/// Renders a voice held for `held` seconds, release tail included.
Signal Render(const Voice& v, float held);

/// The frequency of a MIDI note (69 is A 440).
float NoteFrequency(float midi);

}  // namespace Content::Kit
