/*
 * Renders a voice to samples, one at a time. For each sample, Render sweeps the pitch, advances a
 * phase by it, turns the phase into a wave, filters that and scales it by the envelope. The phase,
 * noise state and filter memory are local to a call, so the same voice and held time give the same
 * signal again.
 */
#include "content/kit/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace Content::Kit {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMaxCutoffShare = 0.45f;  ///< of the sample rate: the filter stays stable below Nyquist

// Band-limited step correction: rounds the corners of saw and square so high notes do not alias into hiss.
float PolyBlep(float t, float dt) {
    // Just after the wrap, the correction climbs from -1 to 0 within one sample step; just before
    // it, from 0 to 1. Subtracted from a saw, both sides of the jump meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

class Noise {
public:
    // The shifts and xors in Next turn zero into zero, so a zero seed would give a constant -1
    // instead of noise.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1) {}
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return float(m_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_state;
};

// The two memories carry over from sample to sample, so each sound needs its own instance, stepped
// in order. Coefficients are worked out anew at each step, which lets the cutoff move.
class StateVariableFilter {
public:
    float Step(float in, float cutoff, float resonance, FilterKind kind) {
        // tan shoots up towards half the sample rate, so the cutoff is capped at 0.45 * 44100 =
        // 19845 Hz.
        float g = std::tan(kPi * std::min(cutoff, kMaxCutoffShare * float(kSampleRate)) / float(kSampleRate));
        float k = 1 / std::max(resonance, 0.1f);
        float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        float v3 = in - m_ic2, v1 = a1 * m_ic1 + a2 * v3, v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        switch (kind) {
            case FilterKind::LowPass:
                return v2;
            case FilterKind::HighPass:
                return in - k * v1 - v2;
            case FilterKind::BandPass:
                return v1 * k;
            case FilterKind::None:
                break;
        }
        return in;
    }

private:
    float m_ic1 = 0, m_ic2 = 0;
};

// Moves by equal ratios, as pitch is heard: from 200 to 50, halfway is 100. A negative end holds
// the start value.
float Sweep(float from, float to, float t) { return to < 0 ? from : from * std::pow(to / from, t); }

float Oscillate(Wave w, float phase, float dt, float width, Noise& noise) {
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw:
            return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Square: {
            float v = phase < width ? 1.0f : -1.0f;
            // Shifts the phase so that the falling edge sits at 0 and takes the same correction as
            // the rising one: with width 0.5, phase 0.6 becomes 0.1 and 0.4 becomes 0.9.
            float shifted = phase - width + (phase < width ? 1.0f : 0.0f);
            return v + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
        }
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

}  // namespace

float Envelope::At(float t, float held) const {
    float attack = std::max(Attack, kMinRamp), decay = std::max(Decay, kMinRamp), release = std::max(Release, kMinRamp);
    auto holding = [&](float time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) return 1 + (Sustain - 1) * (time - attack) / decay;
        return Sustain;
    };
    if (t < 0) return 0;
    if (t < held) return holding(t);
    // The release starts from the level reached when the note is let go, so a short note does not
    // jump: attack 0.1 s held for 0.05 s fades from 0.5.
    float from = holding(held), after = t - held;
    return after >= release ? 0 : from * (1 - after / release);
}

float NoteFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12); }

Signal Render(const Voice& v, float held) {
    float release = std::max(v.Level.Release, kMinRamp);
    size_t n = SamplesOf(held + release) + 1;  // the last sample is the silent end of the release
    Signal out(n);
    Noise noise(v.Seed);
    StateVariableFilter filter;
    float phase = 0, total = std::max(held + release, 1e-6f);
    for (size_t i = 0; i < n; i++) {
        float t = SecondsOf(i), along = t / total;
        float f = Sweep(v.Frequency, v.FrequencyEnd, along);
        if (v.Vibrato > 0) f *= std::pow(2.0f, v.Vibrato / 12 * std::sin(2 * kPi * v.VibratoRate * t));
        float dt = f / float(kSampleRate);
        float s = Oscillate(v.Shape, phase, dt, v.PulseWidth, noise);
        phase += dt;
        // Keeps the phase within one cycle, as Oscillate and PolyBlep expect.
        phase -= std::floor(phase);
        if (v.Tone.Kind != FilterKind::None)
            s = filter.Step(s, Sweep(v.Tone.Cutoff, v.Tone.CutoffEnd, along), v.Tone.Resonance, v.Tone.Kind);
        out[i] = s * v.Gain * v.Level.At(t, held);
    }
    return out;
}

}  // namespace Content::Kit
