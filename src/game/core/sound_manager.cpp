#include "game/core/sound_manager.h"

#include "engine/core/engine.h"

namespace Game {

namespace {
struct Flags {
    bool musicMuted = false;
    bool gameSoundMuted = false;
};
Flags& State() {
    static Flags flags;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Engine::RegisterStaticReset([] {
            State() = Flags{};
            SoundManager::MusicMutedChanged().Clear();
            SoundManager::GameSoundMutedChanged().Clear();
        });
    }
    return flags;
}
}  // namespace

engine::Event<bool>& SoundManager::MusicMutedChanged() {
    static engine::Event<bool> e;
    return e;
}
engine::Event<bool>& SoundManager::GameSoundMutedChanged() {
    static engine::Event<bool> e;
    return e;
}
bool SoundManager::MusicMuted() { return State().musicMuted; }
void SoundManager::SetMusicMuted(bool muted) {
    State().musicMuted = muted;
    MusicMutedChanged().Raise(muted);
}
bool SoundManager::GameSoundMuted() { return State().gameSoundMuted; }
void SoundManager::SetGameSoundMuted(bool muted) {
    State().gameSoundMuted = muted;
    GameSoundMutedChanged().Raise(muted);
}

}  // namespace Game
