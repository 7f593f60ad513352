#pragma once
// Positional one-shot sounds through pooled emitters, the menu music, sources scaled by the user volumes, the
// settings controls and sounds tied to animation states.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/sound_manager.h"

namespace engine {
class AudioClip;
class AudioSource;
class Scene;
}  // namespace engine
namespace engine::ui {
class Slider;
class Toggle;
}  // namespace engine::ui

namespace Game {

enum class TypeOfSound : int32_t {
    None = -1,
    Explosion = 0,
    hit = 1,
    CarHit = 2,
    CarHitHuman = 3,
    CarHitCar = 4,
    Klaxon = 5,
    StrongCarHit = 6,
    KickHumen = 7,
    KickCar = 8,
    KickObj = 9,
    NormalLanding = 10,
    HardLanding = 11,
    RopeShoot = 12,
    Mech = 13,
    TransformationMain = 14,
    GetAchievment = 15,
    GetCollectionItem = 16,
    Fail = 17,
    OpenDoorSound = 100,
};

class PointSoundManager : public engine::Component {
public:
    struct AudioClipConfig {
        std::string name;
        engine::Template specificPointSound;  ///< empty: the default emitter
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;
    };

    engine::Template pointSound;          ///< the default emitter: a pooled object with an audio source
    engine::Template SamplePointSound3D;  ///< the emitter of fully positional sounds
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;

    /// The registered manager, or null (logged).
    static PointSoundManager* Instance();
    void PlaySoundAtPoint(const engine::Vec3& position, TypeOfSound kind);
    void PlaySoundAtPoint(const engine::Vec3& position, const std::shared_ptr<engine::AudioClip>& clip,
                          float soundVolume);
    void PlaySoundAtPoint(const engine::Vec3& position, const std::string& soundName);
    void PlayCustomClipAtPoint(const engine::Vec3& position, const std::shared_ptr<engine::AudioClip>& clip,
                               const engine::Template* emitter);
    void Play3DSoundOnPoint(const engine::Vec3& position, const std::shared_ptr<engine::AudioClip>& clip);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vec3& position, float volume,
                   const engine::Template* emitter);
    float CurrentVolume() const { return m_currentVolume; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGameSoundChanged(float value);
    float m_currentVolume = 1;
    std::mt19937 m_random{7};
};

/// The menu's music, kept across scenes; its source also serves the radio.
class BackgroundMusic : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    std::shared_ptr<engine::AudioClip> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;

    static BackgroundMusic* Instance();
    void PlayTimeQuestClip();
    void StopTimeQuestClip();
    engine::AudioSource* GetAudioSource() const;
    bool PlaysClips() const { return m_playClips; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    void OnMusicChanged(float value);
    void OnSceneLoaded(engine::Scene& scene);
    static bool DecidePlayClips();
    engine::Ref<engine::AudioSource> m_thisAudio;
    bool m_playClips = false;
    std::mt19937 m_random{11};
};

/// Scales the audio source beside it by the sound volume (and the music volume for a music player).
class BaseSoundController : public engine::Component {
public:
    float VolumeEffect = 1;
    bool IsInGameSound = false;
    bool IsMusicPlayer = false;

protected:
    void OnCreate() override;

private:
    void OnValue(float value);
};

class SoundButtonToggle : public engine::Component {
public:
    Managers::SoundManager::SoundType Type = Managers::SoundManager::SoundType::Sound;
    engine::Ref<engine::ui::Slider> ValueSlider;

    void ToggleAction(bool isChecked);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnValue(float value);
};

/// Shows the current volume on the slider beside it; the menu writes its changes back.
class SoundSliderController : public engine::Component {
public:
    Managers::SoundManager::SoundType SoundType = Managers::SoundManager::SoundType::Sound;

    void SetValue(float value) { Managers::SoundManager::SetValueByType(value, SoundType); }

protected:
    void OnCreate() override;
};

/// Plays a sound at the animated object whenever its state is entered.
class PlaySoundOnAnimation : public engine::StateHook {
public:
    explicit PlaySoundOnAnimation(std::shared_ptr<engine::AudioClip> clip) : sound(std::move(clip)) {}
    std::shared_ptr<engine::AudioClip> sound;
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

}  // namespace Game
