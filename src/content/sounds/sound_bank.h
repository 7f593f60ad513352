#pragma once
// Every sound and tune of the game, synthesised once on first use: no recordings.
#include <memory>
#include <vector>

#include "game/core/point_sound_manager.h"

namespace engine {
class AudioClip;
}

namespace Content::Sounds {

using Clip = std::shared_ptr<engine::AudioClip>;

/// One or more clips for a kind of world sound.
std::vector<Clip> ForKind(Game::TypeOfSound kind);
/// The falling phrase of a failed quest.
Clip QuestFailed();
/// The rising chime of accepting the privacy terms.
Clip AcceptChime();
Clip ButtonClick();
/// The race start's beeps: three short ones, then a high one for the go.
Clip CountdownBeep(bool go);
/// Two calm loops for the menu.
std::vector<Clip> MenuTracks();
/// The driving loop under a timed quest.
Clip TimeQuestTrack();

/// Ambient loops of the city's zones.
Clip ParkLoop();
Clip BeachLoop();
Clip StreetLoop();

struct Station {
    const char* name;
    std::vector<Clip> clips;
};
/// The car radio's stations, each with a few tunes.
std::vector<Station> RadioStations();

}  // namespace Content::Sounds
