#pragma once
// The sound service on OpenAL Soft. Every frame, in real time, it moves the sources' clocks on and gives the
// most important audible sources a device voice. Without a device the game runs silent with the same timing.
#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

enum class AudioOutput {
    Device,    ///< the machine's default sound device, silent when there is none
    Loopback,  ///< rendered on request into memory (tests)
    None,      ///< silent
};

class AudioModule : public Module {
public:
    int MaxVoices = 32;  ///< sources heard at once; the rest keep time silently

    explicit AudioModule(AudioOutput output = AudioOutput::Device, int loopbackSampleRate = 48000);
    ~AudioModule() override;
    static AudioModule* Current();

    void OnStage(Stage stage) override;
    bool HasDevice() const;
    int VoicesInUse() const;
    /// Loopback only: the next `frames` stereo frames the device mixes, interleaved left, right.
    std::vector<float> RenderLoopback(int frames);

    void ReleaseBuffer(uint32_t buffer, uint64_t generation);

private:
    void Update(float realSeconds);
    struct Device;
    std::unique_ptr<Device> m_device;
};

}  // namespace engine
