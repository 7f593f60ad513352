#pragma once
// The game's sound switches: game sound and music can each be muted apart from their volumes, and listeners
// hear every change.
#include "engine/scene/event.h"

namespace Game {

class SoundManager {
public:
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);
    static bool GameSoundMuted();
    static void SetGameSoundMuted(bool muted);
    /// Raised with the new flag.
    static engine::Event<bool>& MusicMutedChanged();
    static engine::Event<bool>& GameSoundMutedChanged();
};

}  // namespace Game
