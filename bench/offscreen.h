#pragma once
// The drawing benchmarks' window: 1280x720 off screen, with a data folder of its own that goes with it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace bench {

class Offscreen {
public:
    static constexpr engine::Vec2i Size{1280, 720};

    /// Opens the platform; on failure skips the benchmark and returns null.
    static std::unique_ptr<Offscreen> Open(benchmark::State& state, const std::string& name);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    engine::Platform& Platform() { return *m_platform; }
    /// Writes the last picture as `file` into the folder that SKYWARDEN_PICTURES names, when it names one.
    void WritePicture(const std::string& file);

private:
    Offscreen() = default;
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Platform> m_platform;
};

}  // namespace bench
