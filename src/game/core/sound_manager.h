#pragma once
// The two user volumes, sound and music, with their mute flags and change notifications. Everything audible
// follows them. Notifications carry the effective value and run before the new volume is held.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace engine {
class AudioClip;
}

namespace Game::Managers {

class SoundManager {
public:
    enum class SoundType { Sound = 0, Music = 1, GameSound = 2 };
    using ValueChanged = engine::Event<float>;

    static float GetSoundValue();
    static float GetMusicValue();
    static void SetSoundValue(float value);
    static void SetMusicValue(float value);
    static float GetValueByType(SoundType type);
    static void SetValueByType(float value, SoundType type);

    static bool GameSoundMuted();
    static void SetGameSoundMuted(bool muted);
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);

    static ValueChanged& SoundChanged();
    static ValueChanged& GameSoundChanged();
    static ValueChanged& MusicChanged();
    /// The notification of a type: Sound, Music or GameSound.
    static ValueChanged* ChangeByType(SoundType type);
    /// Subscribes the owner's listener to the notification of a type; a type without one subscribes nothing.
    template <class Owner>
    static void AddValueChangeByType(SoundType type, Owner& owner, void (Owner::*listener)(float)) {
        if (ValueChanged* change = ChangeByType(type)) change->Add(owner, listener);
    }

    /// Once at a point, at the music volume for Music and the sound volume otherwise; mute flags not consulted.
    static void PlaySoundAtPosition(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vec3& position,
                                    SoundType type);
};

}  // namespace Game::Managers
