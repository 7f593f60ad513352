/*
 * Joins, shapes and levels mono sample buffers in place, then hands a finished one to the engine
 * as a one-channel clip. MixInto and WrapTail can change a buffer's length, while FadeEdges and
 * MatchLevel change its values alone. MatchLevel measures with RmsDb and converts decibels to a
 * factor with FromDb.
 */
#include "content/kit/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"

namespace Content::Kit {

namespace {
float FromDb(float db) { return std::pow(10.0f, db / 20.0f); }
constexpr float kPi = 3.14159265358979f;
}  // namespace

void MixInto(Signal& dst, const Signal& src, size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); i++) dst[at + i] += src[i] * gain;
}

void FadeEdges(Signal& s, float inSeconds, float outSeconds) {
    size_t in = std::min(SamplesOf(inSeconds), s.size()), out = std::min(SamplesOf(outSeconds), s.size());
    for (size_t i = 0; i < in; i++) s[i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(in));
    for (size_t i = 0; i < out; i++) s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(out));
}

void WrapTail(Signal& s, size_t length) {
    if (s.size() <= length) {
        s.resize(length, 0.0f);
        return;
    }
    // The modulo lets a tail longer than the loop wrap several times: with length 4, sample 9
    // lands on 1.
    for (size_t i = length; i < s.size(); i++) s[i % length] += s[i];
    s.resize(length);
}

float Peak(const Signal& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

float RmsDb(const Signal& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * double(v);
    if (s.empty() || sum <= 0) return -std::numeric_limits<float>::infinity();
    // The factor is 10, not 20, because the mean is of squares: a full sine averages 0.5, giving
    // -3 dB.
    return 10.0f * float(std::log10(sum / double(s.size())));
}

void MatchLevel(Signal& s, float targetRmsDb, float ceilingDb) {
    float now = RmsDb(s);
    // Silence measures as -inf and would ask for infinite gain, so it is left as it is.
    if (!std::isfinite(now)) return;
    float gain = FromDb(targetRmsDb - now), ceiling = FromDb(ceilingDb);
    // Above the knee, peaks bend smoothly towards the ceiling instead of clipping.
    const float knee = ceiling * 0.7f, room = ceiling - knee;
    for (float& v : s) {
        float x = v * gain, a = std::abs(x);
        // tanh has slope 1 at zero, so the curve leaves the knee without a kink. At a -1 dB
        // ceiling (0.891) the knee is 0.624 and a peak of 1.0 comes out near 0.861.
        if (a > knee) a = knee + room * std::tanh((a - knee) / room);
        v = x < 0 ? -a : a;
    }
}

std::shared_ptr<engine::AudioClip> ToClip(std::string name, Signal s) {
    return engine::AudioClip::Create(std::move(name), std::move(s), kSampleRate, 1);
}

}  // namespace Content::Kit
