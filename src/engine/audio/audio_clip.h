#pragma once
// A sound as PCM samples, made by the game's synthesiser; shared by every source that plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// `samples` are interleaved per channel (1 or 2), -1..1, at `sampleRate` per second.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int sampleRate,
                                             int channels = 1);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    int64_t Frames() const { return int64_t(m_pcm.size()) / m_channels; }
    /// Seconds.
    float Length() const { return float(Frames()) / float(m_sampleRate); }
    /// The samples as 16-bit PCM: what the device plays, at half the memory of the floats given.
    const std::vector<int16_t>& Pcm() const { return m_pcm; }

    /// The device's copy, made on first play, and which opened device it belongs to (for the audio module).
    uint32_t deviceBuffer = 0;
    uint64_t deviceGeneration = 0;

private:
    AudioClip() = default;
    std::string m_name;
    std::vector<int16_t> m_pcm;
    int m_sampleRate = 44100;
    int m_channels = 1;
};

}  // namespace engine
