#pragma once
// Mono float sound at one rate, and the operations that join, shape and level it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Content::Kit {

inline constexpr int kSampleRate = 44100;  ///< per second

using Signal = std::vector<float>;

inline size_t SamplesOf(float seconds) { return seconds <= 0 ? 0 : size_t(seconds * float(kSampleRate) + 0.5f); }
inline float SecondsOf(size_t samples) { return float(samples) / float(kSampleRate); }

/// Adds src into dst starting at a sample, growing dst as needed.
void MixInto(Signal& dst, const Signal& src, size_t at = 0, float gain = 1);
/// Ramps the first and last seconds in and out (raised cosine), so edges never click.
void FadeEdges(Signal& s, float inSeconds, float outSeconds);
/// Folds a tail that runs past length back onto the start, for seamless loops.
void WrapTail(Signal& s, size_t length);

float Peak(const Signal& s);
/// Root mean square in decibels of full scale (a full sine is -3 dBFS); -inf for silence.
float RmsDb(const Signal& s);
/// Scales to the loudness target, then softly limits peaks to the ceiling (dBFS).
void MatchLevel(Signal& s, float targetRmsDb, float ceilingDb = -1);

/// The engine clip of a finished signal.
std::shared_ptr<engine::AudioClip> ToClip(std::string name, Signal s);

}  // namespace Content::Kit
