/*
 * Mixes the game's sources through a limited set of OpenAL voices. Each Draw stage moves every
 * source's clock on, ranks the audible ones, silences voices that lost their source and gives free
 * voices to newcomers. The sources' clocks lead and the device follows: a voice is set to its
 * source's time when it starts or after a seek. Voices and owners are parallel arrays, and a
 * source's voice field is its index in them. Without a device only the clocks run.
 */
#include "engine/audio/audio_module.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
AudioModule* g_current = nullptr;
// Goes up with each device opened, so a buffer made on an earlier device can be told from one of
// the present device.
uint64_t g_generation = 0;

// OpenAL is right-handed with -z forward; the world is left-handed with +z forward.
void ToAl(const Vec3& v, float out[3]) {
    // Flipping z alone changes the handedness: a point 5 m ahead at z 5 becomes z -5, which is
    // ahead in OpenAL too.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}
}  // namespace

struct AudioModule::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    uint64_t generation = 0;
    std::vector<ALuint> voices;
    std::vector<Ref<AudioSource>> owners;

    bool Open(AudioOutput output, int rate) {
        if (output == AudioOutput::None) return false;
        if (output == AudioOutput::Loopback) {
            // The loopback functions belong to an extension, so they have to be looked up at run
            // time.
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
            auto open =
                reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            if (!open || !render) return false;
            device = open(nullptr);
            if (!device) return false;
            // The format has to match what RenderLoopback hands over: interleaved stereo floats.
            // The list ends with a zero.
            const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    rate,
                                    ALC_HRTF_SOFT,
                                    ALC_FALSE,
                                    0};
            context = alcCreateContext(device, attrs);
        } else {
            device = alcOpenDevice(nullptr);
            if (!device) return false;
            context = alcCreateContext(device, nullptr);
        }
        if (!context || !alcMakeContextCurrent(context)) {
            // Close copes with a half-opened device, so a failed context still gives the device
            // back.
            Close();
            return false;
        }
        generation = ++g_generation;
        return true;
    }

    // Voices are added as they are needed and kept until Close. The device may refuse more before
    // the count is reached; callers must then do with fewer.
    void EnsureVoices(int count) {
        while (int(voices.size()) < count) {
            ALuint s = 0;
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR) break;
            alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);  // distance is applied here, the device only pans
            voices.push_back(s);
            owners.emplace_back();
        }
    }

    void Close() {
        // Order matters: the sources are deleted while their context is current, the context is
        // released before it is destroyed, and the device closes last.
        if (!voices.empty()) alDeleteSources(ALsizei(voices.size()), voices.data());
        voices.clear();
        owners.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    ALuint BufferOf(AudioClip& clip) {
        // A clip is uploaded once per opened device. A buffer number from an earlier generation
        // means nothing here, so the clip is uploaded again.
        if (clip.deviceBuffer && clip.deviceGeneration == generation) return clip.deviceBuffer;
        const std::vector<int16_t>& pcm = clip.Pcm();
        ALuint b = 0;
        alGenBuffers(1, &b);
        alBufferData(b, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     ALsizei(pcm.size() * sizeof(int16_t)), clip.SampleRate());
        clip.deviceBuffer = b;
        clip.deviceGeneration = generation;
        return b;
    }

    void Silence(int v) {
        alSourceStop(voices[v]);
        // Taking the buffer off the voice matters as well as stopping it, because OpenAL won't
        // delete a buffer that is still attached to a source.
        alSourcei(voices[v], AL_BUFFER, 0);
        if (AudioSource* s = owners[v].TryGet()) s->voice = -1;
        owners[v] = nullptr;
    }
};

// A null m_device stands for silent running, and the other methods test for it.
AudioModule::AudioModule(AudioOutput output, int loopbackSampleRate) : m_device(std::make_unique<Device>()) {
    g_current = this;
    if (!m_device->Open(output, loopbackSampleRate)) {
        if (output != AudioOutput::None) Log::Info("no sound device: the game runs silent");
        m_device.reset();
    }
}

AudioModule::~AudioModule() {
    if (m_device) m_device->Close();
    // A newer module may have taken the place already and must keep it.
    if (g_current == this) g_current = nullptr;
}

AudioModule* AudioModule::Current() { return g_current; }

bool AudioModule::HasDevice() const { return m_device != nullptr; }

int AudioModule::VoicesInUse() const {
    if (!m_device) return 0;
    return int(std::count_if(m_device->owners.begin(), m_device->owners.end(), [](auto& o) { return bool(o); }));
}

void AudioModule::ReleaseBuffer(uint32_t buffer, uint64_t generation) {
    // After a change of device the same number could belong to another clip's buffer, so only a
    // matching generation may delete it.
    if (!m_device || generation != m_device->generation) return;
    for (size_t v = 0; v < m_device->voices.size(); ++v) {
        ALint b = 0;
        alGetSourcei(m_device->voices[v], AL_BUFFER, &b);
        if (ALuint(b) == buffer) m_device->Silence(int(v));
    }
    alDeleteBuffers(1, &buffer);
}

// Clips reach the module through this static call from their destructor; with no module there is
// nothing to free.
void AudioRegistry::ReleaseBuffer(uint32_t buffer, uint64_t generation) {
    if (g_current) g_current->ReleaseBuffer(buffer, generation);
}

std::vector<float> AudioModule::RenderLoopback(int frames) {
    // The result always has two floats for each frame asked for, so 480 frames give 960, all zero
    // when there is no loopback device.
    std::vector<float> out(size_t(std::max(frames, 0)) * 2, 0.0f);
    if (m_device && m_device->render && frames > 0) m_device->render(m_device->device, out.data(), frames);
    return out;
}

void AudioModule::OnStage(Stage stage) {
    // Sound reads the world last and ignores time scale.
    if (stage == Stage::Draw) Update(Time::UnscaledDeltaTime());
}

void AudioModule::Update(float realSeconds) {
    auto sources = AudioRegistry::Sources();
    // The clocks run before the device check, so sounds end at the same time in a silent game.
    for (AudioSource* s : sources) s->Advance(realSeconds);
    if (!m_device) return;
    Device& d = *m_device;
    alcMakeContextCurrent(d.context);

    // Without a listener the ear sits at the world's origin, facing forward.
    Vec3 ear{0}, forward = Axis::Forward, up = Axis::Up;
    if (AudioListener* l = AudioListener::Active()) {
        ear = l->Owner().Position();
        forward = l->Owner().Forward();
        up = l->Owner().Up();
    }
    float p[3], o[6];
    ToAl(ear, p);
    ToAl(forward, o);
    // OpenAL takes the orientation as six floats, forward first and then up.
    ToAl(up, o + 3);
    alListenerfv(AL_POSITION, p);
    alListenerfv(AL_ORIENTATION, o);
    alListenerf(AL_GAIN, AudioListener::Volume());

    // The sources heard: most important first, then loudest; ties keep their order.
    struct Heard {
        AudioSource* source;
        float gain;
        size_t order;
    };
    std::vector<Heard> heard;
    for (size_t i = 0; i < sources.size(); ++i) {
        float gain = sources[i]->Audibility(ear);
        if (gain > 0 && sources[i]->Clip()) heard.push_back({sources[i], gain, i});
    }
    std::sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) {
        // A lower Priority number ranks first. The order in the list settles ties because
        // std::sort doesn't keep equal elements in place, and voices would otherwise change hands
        // between frames.
        if (a.source->Priority != b.source->Priority) return a.source->Priority < b.source->Priority;
        if (a.gain != b.gain) return a.gain > b.gain;
        return a.order < b.order;
    });
    if (int(heard.size()) > MaxVoices) heard.resize(size_t(std::max(MaxVoices, 0)));
    d.EnsureVoices(int(heard.size()));

    // Voices whose source is gone, stopped or no longer among the heard fall silent.
    for (size_t v = 0; v < d.voices.size(); ++v) {
        AudioSource* owner = d.owners[v].TryGet();
        bool keep = owner && std::any_of(heard.begin(), heard.end(), [&](const Heard& h) { return h.source == owner; });
        // An owner that was destroyed reads as null here but its reference is still set, so the
        // voice needs clearing before it can be reused. Voices that never had an owner are passed
        // over.
        if (!keep && (owner || d.owners[v].AnchorPtr())) d.Silence(int(v));
    }
    for (const Heard& h : heard) {
        AudioSource& s = *h.source;
        if (s.voice < 0) {
            // The pass above has already freed the voices that dropped out, so they can be taken
            // over in the same frame.
            auto freeVoice = std::find_if(d.owners.begin(), d.owners.end(), [](auto& r) { return !r; });
            if (freeVoice == d.owners.end()) break;
            s.voice = int(freeVoice - d.owners.begin());
            *freeVoice = Ref<AudioSource>(s);
            alSourcei(d.voices[s.voice], AL_BUFFER, ALint(d.BufferOf(*s.Clip())));
            s.seekPending = true;
        }
        ALuint v = d.voices[s.voice];
        // From a blend of 0.5 the device pans the sound by its place in the world; below that it
        // sits on the listener and is heard centred. Distance is already in the gain.
        bool placed = s.SpatialBlend >= 0.5f;
        float pos[3] = {0, 0, 0};
        if (placed) ToAl(s.Owner().Position(), pos);
        alSourcei(v, AL_SOURCE_RELATIVE, placed ? AL_FALSE : AL_TRUE);
        alSourcefv(v, AL_POSITION, pos);
        alSourcef(v, AL_GAIN, h.gain);
        alSourcef(v, AL_PITCH, std::clamp(s.Pitch, 0.01f, 4.0f));
        alSourcei(v, AL_LOOPING, s.Loop ? AL_TRUE : AL_FALSE);
        ALint state = 0;
        alGetSourcei(v, AL_SOURCE_STATE, &state);
        // A running voice is left alone, since setting its offset every frame would make the sound
        // stutter. A new voice, or one that stopped before its source's clock did, starts from
        // that clock.
        if (s.seekPending || state != AL_PLAYING) {
            alSourcef(v, AL_SEC_OFFSET, s.Time());
            if (state != AL_PLAYING) alSourcePlay(v);
            s.seekPending = false;
        }
    }
}

}  // namespace engine
