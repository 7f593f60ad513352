#pragma once
// What the audio module reads of the sources, and how clips hand back their device buffers.
#include <cstdint>
#include <vector>

namespace engine {

class AudioSource;

class AudioRegistry {
public:
    /// Enabled sources in the order they were enabled.
    static std::vector<AudioSource*> Sources();
    /// Frees a clip's device buffer when the device it was made on is still open.
    static void ReleaseBuffer(uint32_t buffer, uint64_t generation);
};

}  // namespace engine
