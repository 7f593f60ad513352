#pragma once
// A sound in the world. Its playback clock runs in real frame time, not game time, whether or not a device
// plays it: a clip ends, a loop wraps and a delayed start begins at the same moment with or without sound.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

enum class RollOff {
    Logarithmic,  ///< MinDistance / distance, as sound falls off in the open
    Linear,       ///< from full at MinDistance to silent at MaxDistance
};

class AudioSource : public Component {
public:
    float Volume = 1.0f;  ///< 0..1
    float Pitch = 1.0f;   ///< playback speed; also shortens the clip
    bool Loop = false;
    bool PlayOnEnable = false;  ///< starts when enabled, as an ambient loop does
    bool Mute = false;
    float SpatialBlend = 0.0f;   ///< 0: flat (music, interface); 1: placed in the world
    float MinDistance = 1.0f;    ///< metres of full volume
    float MaxDistance = 500.0f;  ///< metres beyond which it is not heard
    RollOff Falloff = RollOff::Logarithmic;
    int Priority = 128;  ///< 0 most important; decides which sources keep a voice

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// The same clip again changes nothing; another clip stops the playing one.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts from the sought position when stopped, from the beginning when already playing.
    void Play();
    /// Starts after `seconds` of real time.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return m_paused; }
    /// Playback position in seconds; setting it seeks.
    float Time() const { return m_time; }
    void SetTime(float seconds);

    /// Plays a clip once at a world point from a temporary object that goes when the clip ends.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vec3& position, float volume = 1.0f);

    /// Volume after distance to the listener, 0..1 (what voices are given by).
    float Audibility(const Vec3& listener) const;

    // --- for the audio module
    void Advance(float realSeconds);
    bool seekPending = false;  ///< the device must jump to Time()
    int voice = -1;            ///< the device voice playing it, -1 for none

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> m_clip;
    float m_time = 0;
    float m_delay = 0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_waiting = false;  ///< a delayed start is pending
};

/// The ears: the pose of its object each frame. The first enabled one counts.
class AudioListener : public Component {
public:
    static float Volume();  ///< the master volume, 0..1
    static AudioListener* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
