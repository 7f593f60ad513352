/*
 * Keeps the clock and loudness of each sound without touching the device, and converts clips to
 * 16-bit samples. Enabled sources and listeners sit in one shared registry, which the audio module
 * reads through AudioRegistry. Play, SetTime and Advance only change the source's own state;
 * seekPending tells the module that the device has to catch up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_registry.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
struct Registry {
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    float volume = 1.0f;
};
Registry& TheRegistry() {
    static Registry r;
    static bool reset = [] {
        // Registered once, on first use; the reset empties both lists and puts the volume back to
        // 1.
        Engine::RegisterStaticReset([] { TheRegistry() = {}; });
        return true;
    }();
    (void)reset;
    return r;
}

/// Lets a one-shot object go once its sound has ended.
class OneShot : public Component {
protected:
    void FrameStep() override {
        auto* s = Get<AudioSource>();
        // A sound that could not start, such as an empty clip, also lets the object go here.
        if (!s || !s->IsPlaying()) Engine::Current().Destroy(Owner());
    }
};
}  // namespace

std::vector<AudioSource*> AudioRegistry::Sources() { return TheRegistry().sources; }

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int sampleRate,
                                             int channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_channels = std::clamp(channels, 1, 2);
    clip->m_sampleRate = std::max(1, sampleRate);
    // Drops an incomplete last frame: 5 stereo samples become 4.
    samples.resize(samples.size() - samples.size() % size_t(clip->m_channels));
    clip->m_pcm.resize(samples.size());
    // Rounded half away from zero, as lround would, without a library call for each of millions of samples.
    for (size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
        // The cast cuts toward zero, so half is added away from zero first: 0.5 gives 16383.5 and
        // then 16384. Clamping beforehand keeps the result within ±32767.
        clip->m_pcm[i] = int16_t(v + (v < 0 ? -0.5f : 0.5f));
    }
    return clip;
}

AudioClip::~AudioClip() {
    // Zero means the clip was never uploaded.
    if (deviceBuffer) AudioRegistry::ReleaseBuffer(deviceBuffer, deviceGeneration);
}

// ---------------------------------------------------------------- sources

void AudioSource::OnEnable() {
    auto& list = TheRegistry().sources;
    // Guards against a double entry, which would move the source's clock twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(TheRegistry().sources, this);
    voice = -1;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again doesn't interrupt it.
    if (clip == m_clip) return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    m_waiting = false;
    m_paused = false;
    if (!m_clip || m_clip->Frames() == 0) {
        m_playing = false;
        return;
    }
    // A playing source starts again; a stopped one starts where it was sought to (0 after a stop or an end).
    if (m_playing) m_time = 0;
    m_playing = true;
    seekPending = true;
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) return Play();
    // Stop rewinds and drops any earlier delay, so the latest call counts.
    Stop();
    m_waiting = true;
    m_delay = seconds;
}

void AudioSource::Stop() {
    m_playing = m_paused = m_waiting = false;
    m_time = 0;
}

void AudioSource::Pause() {
    // A paused source still counts as playing, so Play on it starts again from 0.
    if (m_playing) m_paused = true;
}

void AudioSource::SetTime(float seconds) {
    float length = m_clip ? m_clip->Length() : 0.0f;
    m_time = std::clamp(seconds, 0.0f, length);
    seekPending = true;
}

void AudioSource::Advance(float realSeconds) {
    if (m_waiting) {
        m_delay -= realSeconds;
        if (m_delay > 0) return;
        // The part of the frame past the delay is played at once: 0.1 s left in a 0.25 s frame
        // starts the sound 0.15 s in.
        float late = -m_delay;
        Play();
        realSeconds = late;
    }
    if (!m_playing || m_paused || !m_clip) return;
    float length = m_clip->Length();
    // A negative pitch holds the clock still.
    m_time += realSeconds * std::max(Pitch, 0.0f);
    if (m_time < length) return;
    if (Loop && length > 0) {
        // The remainder is kept so that loops don't drift: 2.3 s in a 2 s clip goes on at 0.3.
        m_time = std::fmod(m_time, length);
    } else {
        m_playing = false;
        m_time = 0;
    }
}

// Gives the gain after distance, which also ranks the source for a voice. With Volume 0.8, blend
// 0.5, logarithmic falloff, MinDistance 1 and a listener 4 m away, fall is 0.25 and the gain 0.8 *
// (0.5 + 0.125) = 0.5.
float AudioSource::Audibility(const Vec3& listener) const {
    if (Mute || !m_playing || m_paused) return 0.0f;
    float gain = std::clamp(Volume, 0.0f, 1.0f);
    float blend = Clamp01(SpatialBlend);
    if (blend <= 0) return gain;
    float d = glm::length(Owner().Position() - listener);
    float fall = 1.0f;
    // Keeps the near distance above zero for the divisions below.
    float lo = std::max(MinDistance, 1e-3f);
    if (d >= MaxDistance)
        fall = 0.0f;
    else if (Falloff == RollOff::Logarithmic)
        fall = d <= lo ? 1.0f : lo / d;
    else
        fall = d <= lo ? 1.0f : Clamp01(1.0f - (d - lo) / std::max(MaxDistance - lo, 1e-3f));
    return gain * (1.0f - blend + blend * fall);
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vec3& position, float volume) {
    if (!clip) return;
    auto& o = Engine::Current().CreateObject("One shot audio", position);
    auto& s = o.Add<AudioSource>();
    s.SpatialBlend = 1.0f;
    s.Volume = volume;
    s.SetClip(std::move(clip));
    s.Play();
    // Added after Play, so that its first check finds the sound running.
    o.Add<OneShot>();
}

// ---------------------------------------------------------------- listener

float AudioListener::Volume() { return TheRegistry().volume; }

AudioListener* AudioListener::Active() {
    auto& list = TheRegistry().listeners;
    // The listener enabled first is the one heard; when it is disabled the next takes over.
    return list.empty() ? nullptr : list.front();
}

void AudioListener::OnEnable() {
    auto& list = TheRegistry().listeners;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void AudioListener::OnDisable() { std::erase(TheRegistry().listeners, this); }

}  // namespace engine
