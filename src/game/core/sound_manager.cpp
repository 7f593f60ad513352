/*
 * Keeps both volumes and mute flags in one State, built on first use and loaded from BaseProfile
 * when a platform exists. Volume changes go through the two setters, which raise their events,
 * update the State and then write the profile. Muting changes a flag and sends the current volume
 * through its setter again, so listeners hear 0 while the stored volume survives. The static reset
 * drops the State and clears the listeners; the next access builds a new State, unmuted.
 */
#include "game/core/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "game/core/base_profile.h"

namespace Game::Managers {

namespace {
struct State {
    float soundValue = 1;
    float musicValue = 1;
    bool gameSoundMuted = false;
    bool musicMuted = false;
};

std::unique_ptr<State>& Slot() {
    static std::unique_ptr<State> state;
    return state;
}

State& Instance() {
    auto& slot = Slot();
    if (!slot) {
        // This flag outlives the State, so a State rebuilt after a reset does not register the
        // reset callback a second time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::Engine::RegisterStaticReset([] {
                Slot().reset();
                SoundManager::SoundChanged().Clear();
                SoundManager::GameSoundChanged().Clear();
                SoundManager::MusicChanged().Clear();
            });
        }
        slot = std::make_unique<State>();
        // Without a store (a scene run on its own, as in the tools) the volumes stay full.
        if (engine::Platform::TryCurrent()) {
            slot->soundValue = BaseProfile::SoundVolume();
            slot->musicValue = BaseProfile::MusicVolume();
        }
    }
    return *slot;
}
}  // namespace

SoundManager::ValueChanged& SoundManager::SoundChanged() {
    static ValueChanged e;
    return e;
}
SoundManager::ValueChanged& SoundManager::GameSoundChanged() {
    static ValueChanged e;
    return e;
}
SoundManager::ValueChanged& SoundManager::MusicChanged() {
    static ValueChanged e;
    return e;
}

SoundManager::ValueChanged* SoundManager::ChangeByType(SoundType type) {
    switch (type) {
        case SoundType::Sound:
            return &SoundChanged();
        case SoundType::Music:
            return &MusicChanged();
        case SoundType::GameSound:
            return &GameSoundChanged();
    }
    return nullptr;
}

float SoundManager::GetSoundValue() { return Instance().soundValue; }
float SoundManager::GetMusicValue() { return Instance().musicValue; }

void SoundManager::SetSoundValue(float value) {
    State& s = Instance();
    // Going from 1 to 0.4 with game sound muted, SoundChanged carries 0.4 and GameSoundChanged 0,
    // while a listener that calls GetSoundValue still gets 1. Listeners must use the argument.
    SoundChanged().Raise(value);
    GameSoundChanged().Raise(s.gameSoundMuted ? 0.0f : value);
    s.soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    State& s = Instance();
    MusicChanged().Raise(s.musicMuted ? 0.0f : value);
    s.musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

float SoundManager::GetValueByType(SoundType type) {
    // GameSound has no volume of its own: it shares the sound volume and differs only in its mute
    // flag and event.
    return type == SoundType::Music ? GetMusicValue() : GetSoundValue();
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music)
        SetMusicValue(value);
    else
        SetSoundValue(value);
}

bool SoundManager::GameSoundMuted() { return Instance().gameSoundMuted; }
void SoundManager::SetGameSoundMuted(bool muted) {
    // The flag must change first, because the setter below reads it to choose what to raise.
    // Setting the same volume again is what tells the listeners.
    Instance().gameSoundMuted = muted;
    SetSoundValue(GetSoundValue());
}
bool SoundManager::MusicMuted() { return Instance().musicMuted; }
void SoundManager::SetMusicMuted(bool muted) {
    Instance().musicMuted = muted;
    SetMusicValue(GetMusicValue());
}

void SoundManager::PlaySoundAtPosition(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vec3& position,
                                       SoundType type) {
    if (!clip) return;
    engine::AudioSource::PlayClipAtPoint(clip, position, GetValueByType(type));
}

}  // namespace Game::Managers
