#pragma once
// A small sequencer for music: tracks of notes on a beat grid, each played by one instrument, rendered to a loop.
#include <functional>
#include <string>
#include <vector>

#include "content/kit/sound/synth.h"

namespace Content::Kit {

struct Note {
    float beat = 0;      ///< from the start of the pattern
    float beats = 1;     ///< held
    float midi = 60;     ///< pitch; drums ignore it or use it as a variant
    float velocity = 1;  ///< 0..1
};

/// How a track sounds: a note in, a rendered voice out (the sequencer places it).
using Instrument = std::function<Signal(const Note& note, float heldSeconds)>;

struct Track {
    std::string name;
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
};

struct Song {
    float tempo = 112;  ///< beats a minute
    float beats = 16;   ///< length of the loop
    std::vector<Track> tracks;
    float SecondsPerBeat() const { return 60.0f / tempo; }
};

/// The whole loop; tails that ring past the end fold back onto its start so it repeats without a seam.
Signal RenderSong(const Song& song);

/// Notes of a pattern written as text: one step a character, `x` a hit, `-` a held step, `.` a rest.
std::vector<Note> Steps(const std::string& pattern, float stepBeats = 0.25f, float midi = 60, float velocity = 1);

namespace Instruments {
Instrument Kick();
Instrument Snare();
Instrument HiHat();
Instrument Bass();   ///< filtered saw
Instrument Lead();   ///< square with vibrato
Instrument Pad();    ///< slow detuned saws
Instrument Pluck();  ///< bright, fast decay
}  // namespace Instruments

}  // namespace Content::Kit
