/*
 * Synthesises the calls of the city's people at first use. Say renders a list of syllables into
 * one clip, SynthesisePhrases groups such clips by occasion, and VoicePhrases keeps a low and a
 * high set for the whole run.
 */
#include "content/people/voices.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Content::People {

namespace {

constexpr int kRate = 22050;
constexpr float kTau = 6.2831853f;

/// One voiced syllable: a buzz through two formants, its pitch gliding from `from` to `to` (Hz).
struct Syllable {
    float seconds = 0.25f;
    float from = 140, to = 160;
    float formant1 = 650, formant2 = 1100;  ///< Hz: the vowel
};

std::shared_ptr<engine::AudioClip> Say(std::string name, const std::vector<Syllable>& syllables) {
    std::vector<float> samples;
    // Runs on across syllables as a fraction of one wave, kept within 0 to 1.
    float phase = 0;
    for (const Syllable& s : syllables) {
        const size_t n = size_t(s.seconds * kRate);
        float low1 = 0, band1 = 0, low2 = 0, band2 = 0;
        // Turns a formant into the filter's step per sample: 650 Hz gives 2 * sin(pi * 650 /
        // 22050), about 0.185.
        const float f1 = 2 * std::sin(kTau * 0.5f * s.formant1 / kRate);
        const float f2 = 2 * std::sin(kTau * 0.5f * s.formant2 / kRate);
        constexpr float kDamping = 0.25f;
        for (size_t i = 0; i < n; ++i) {
            const float t = float(i) / float(n);
            // The pitch moves in a straight line from one value to the other; at 140 Hz each
            // sample adds 140 / 22050, about 0.0063 of a wave.
            phase += (s.from + (s.to - s.from) * t) / kRate;
            phase -= std::floor(phase);
            const float buzz = phase * 2 - 1;
            // Two state-variable band-passes shape the buzz into a vowel.
            low1 += f1 * band1;
            band1 += f1 * (buzz - low1 - kDamping * band1);
            low2 += f2 * band2;
            band2 += f2 * (buzz - low2 - kDamping * band2);
            // Half a sine wave: the syllable starts and ends at silence, which avoids clicks at
            // its edges.
            const float envelope = std::sin(3.1415926f * t);
            samples.push_back((band1 * 0.6f + band2 * 0.3f) * envelope * 0.35f);
        }
        // A gap of 0.05 s, 1102 samples, follows each syllable, the last one too.
        samples.insert(samples.end(), size_t(0.05f * kRate), 0.0f);
    }
    return engine::AudioClip::Create(std::move(name), std::move(samples), kRate);
}

using Phrase = Game::TalkingObject::Phrase;
using Type = Game::TalkingObject::PhraseType;

std::vector<Phrase> SynthesisePhrases(bool high) {
    // Scales the pitches only. The formants stay as they are, so both voices speak the same
    // vowels: the hello starts at 120 Hz or at 216 Hz.
    const float p = high ? 1.8f : 1.0f;  // pitch of the voice
    const std::string who = high ? "High" : "Low";
    std::vector<Phrase> phrases;
    phrases.push_back(
        {Type::Greeting,
         {Say(who + "Hello", {{0.18f, 120 * p, 150 * p, 500, 1700}, {0.3f, 150 * p, 190 * p, 700, 1200}})},
         0.5f});
    phrases.push_back({Type::Alarm,
                       {Say(who + "Hey", {{0.35f, 200 * p, 230 * p, 750, 1300}}),
                        Say(who + "Stop", {{0.15f, 190 * p, 200 * p, 400, 900}, {0.3f, 210 * p, 170 * p, 700, 1100}})},
                       0.7f});
    phrases.push_back({Type::RunOut,
                       {Say(who + "Cry", {{0.6f, 320 * p, 180 * p, 800, 1400}}),
                        Say(who + "Help", {{0.2f, 260 * p, 280 * p, 550, 1900}, {0.4f, 300 * p, 200 * p, 750, 1200}})},
                       0.8f});
    phrases.push_back({Type::Attack, {Say(who + "Grunt", {{0.2f, 110 * p, 90 * p, 500, 900}})}, 0.6f});
    return phrases;
}

}  // namespace

// Every passer-by of a voice shares its clips: they are synthesised once, not once a person.
std::vector<Phrase> VoicePhrases(bool high) {
    // The first call builds both voices, whichever it asks for.
    static const std::vector<Phrase> low = SynthesisePhrases(false), higher = SynthesisePhrases(true);
    return high ? higher : low;
}

}  // namespace Content::People
