/*
 * Renders a song by calling each track's instrument once per note and summing the results into one
 * buffer. An instrument is a function from a note and its held time to samples; the drums and
 * Pluck ignore the held time and use a fixed length. Velocity stays out of the instruments:
 * RenderSong applies it with the track's gain when it mixes.
 */
#include "content/kit/sound/sequencer.h"

#include <cmath>

namespace Content::Kit {

Signal RenderSong(const Song& song) {
    size_t length = SamplesOf(song.beats * song.SecondsPerBeat());
    Signal out(length, 0.0f);
    for (const Track& track : song.tracks) {
        if (!track.instrument) continue;
        for (const Note& n : track.notes) {
            // With beats of 0.5 s, a note at beat 3 lasting 2 beats is held for 1 s and mixed in
            // at 1.5 s.
            Signal voice = track.instrument(n, n.beats * song.SecondsPerBeat());
            MixInto(out, voice, SamplesOf(n.beat * song.SecondsPerBeat()), track.gain * n.velocity);
        }
    }
    // Notes near the end can ring past length; folding that excess onto the start closes the loop,
    // so this must follow the last track.
    WrapTail(out, length);
    return out;
}

// X plays at full velocity, x at 0.7 of it, - lengthens the latest note, and other characters are
// rests. A leading - has nothing to extend and is skipped. With stepBeats 0.25, "X--x" gives a
// 0.75-beat note at 0 and a softer one at 0.75.
std::vector<Note> Steps(const std::string& pattern, float stepBeats, float midi, float velocity) {
    std::vector<Note> notes;
    for (size_t i = 0; i < pattern.size(); i++) {
        char c = pattern[i];
        if (c == 'x' || c == 'X')
            notes.push_back({float(i) * stepBeats, stepBeats, midi, c == 'X' ? velocity : velocity * 0.7f});
        else if (c == '-' && !notes.empty())
            notes.back().beats += stepBeats;
    }
    return notes;
}

namespace Instruments {

Instrument Kick() {
    return [](const Note&, float) {
        Voice body{.Shape = Wave::Sine,
                   .Frequency = 150,
                   .FrequencyEnd = 42,
                   .Level = {.Attack = 0.002f, .Decay = 0.18f, .Sustain = 0, .Release = 0.05f},
                   .Gain = 0.9f};
        // The sine's falling pitch makes the thump; this brief noise burst gives it an audible
        // front edge.
        Voice click{.Shape = Wave::Noise,
                    .Level = {.Attack = 0.001f, .Decay = 0.012f, .Sustain = 0, .Release = 0.01f},
                    .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 3000},
                    .Gain = 0.3f};
        Signal s = Render(body, 0.2f);
        MixInto(s, Render(click, 0.015f));
        return s;
    };
}

Instrument Snare() {
    return [](const Note& n, float) {
        Voice tone{.Shape = Wave::Triangle,
                   .Frequency = 220,
                   .FrequencyEnd = 160,
                   .Level = {.Attack = 0.001f, .Decay = 0.08f, .Sustain = 0, .Release = 0.03f},
                   .Gain = 0.4f};
        // The seed follows the beat, so hits differ yet repeat on each render: beat 1 gives 100.
        // Beats must not be negative, as the cast would then be undefined.
        Voice rattle{.Shape = Wave::Noise,
                     .Level = {.Attack = 0.001f, .Decay = 0.16f, .Sustain = 0, .Release = 0.05f},
                     .Tone = {.Kind = FilterKind::HighPass, .Cutoff = 1200},
                     .Gain = 0.5f,
                     .Seed = uint32_t(n.beat * 97) + 3};
        Signal s = Render(tone, 0.1f);
        MixInto(s, Render(rattle, 0.18f));
        return s;
    };
}

Instrument HiHat() {
    return [](const Note& n, float) {
        Voice v{.Shape = Wave::Noise,
                .Level = {.Attack = 0.001f, .Decay = 0.04f, .Sustain = 0, .Release = 0.02f},
                .Tone = {.Kind = FilterKind::HighPass, .Cutoff = 7000, .Resonance = 1.2f},
                .Gain = 0.35f,
                .Seed = uint32_t(n.beat * 31) + 7};
        return Render(v, 0.05f);
    };
}

Instrument Bass() {
    return [](const Note& n, float held) {
        Voice v{.Shape = Wave::Saw,
                .Frequency = NoteFrequency(n.midi),
                .Level = {.Attack = 0.004f, .Decay = 0.15f, .Sustain = 0.6f, .Release = 0.06f},
                .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 900, .CutoffEnd = 300, .Resonance = 1.4f},
                .Gain = 0.45f};
        // Stopping at 90 % of the held time separates repeated notes.
        return Render(v, held * 0.9f);
    };
}

Instrument Lead() {
    return [](const Note& n, float held) {
        Voice v{.Shape = Wave::Square,
                .Frequency = NoteFrequency(n.midi),
                .Vibrato = 0.12f,
                .PulseWidth = 0.35f,
                .Level = {.Attack = 0.01f, .Decay = 0.1f, .Sustain = 0.7f, .Release = 0.12f},
                .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 3200, .Resonance = 0.8f},
                .Gain = 0.22f};
        return Render(v, held * 0.92f);
    };
}

Instrument Pad() {
    return [](const Note& n, float held) {
        Signal s;
        // Offsets in semitones. Slightly mistuned copies beat against each other and thicken the
        // chord; uneven offsets keep the beating from settling into one rate.
        for (float detune : {-0.08f, 0.0f, 0.07f}) {
            Voice v{.Shape = Wave::Saw,
                    .Frequency = NoteFrequency(n.midi + detune),
                    .Level = {.Attack = 0.4f, .Decay = 0.3f, .Sustain = 0.8f, .Release = 0.6f},
                    .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1400, .Resonance = 0.6f},
                    .Gain = 0.12f};
            MixInto(s, Render(v, held));
        }
        return s;
    };
}

Instrument Pluck() {
    return [](const Note& n, float) {
        // With no sustain and a closing filter, each note dulls as it dies, like a plucked string.
        Voice v{.Shape = Wave::Saw,
                .Frequency = NoteFrequency(n.midi),
                .Level = {.Attack = 0.002f, .Decay = 0.25f, .Sustain = 0, .Release = 0.08f},
                .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 5000, .CutoffEnd = 500, .Resonance = 1.1f},
                .Gain = 0.3f};
        return Render(v, 0.3f);
    };
}

}  // namespace Instruments

}  // namespace Content::Kit
