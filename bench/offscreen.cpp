/*
 * Opens an off-screen platform on a data folder named after the benchmark and the process, and
 * owns both until it is destroyed. Pictures are written only on request, through an environment
 * variable.
 */
#include "offscreen.h"

#include <unistd.h>

#include <cstdlib>

namespace bench {

std::unique_ptr<Offscreen> Offscreen::Open(benchmark::State& state, const std::string& name) {
    std::unique_ptr<Offscreen> window(new Offscreen);
    window->m_dir =
        std::filesystem::temp_directory_path() / ("skywarden-bench-" + name + "-" + std::to_string(::getpid()));
    engine::PlatformSettings settings;
    settings.mode = engine::DrawMode::Offscreen;
    settings.size = Size;
    settings.dataDir = window->m_dir.string();
    auto opened = engine::Platform::Open(settings);
    if (!opened.platform) {
        state.SkipWithError(opened.error.c_str());
        return nullptr;
    }
    window->m_platform = std::move(opened.platform);
    return window;
}

Offscreen::~Offscreen() {
    // The platform closes before its folder is removed. The error code keeps a failed removal from
    // throwing out of the destructor.
    m_platform.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void Offscreen::WritePicture(const std::string& file) {
    // An unset variable and an empty one both mean no picture.
    if (const char* pictures = std::getenv("SKYWARDEN_PICTURES"); pictures && *pictures)
        m_platform->WritePng((std::filesystem::path(pictures) / file).string());
}

}  // namespace bench
