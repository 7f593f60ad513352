#pragma once
// The command line: --size WxH, --fullscreen, --fps N, --seed N, --data-dir DIR, --help, --version
// (and --scene NAME in development builds).
#include <cstdint>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

struct LaunchOptions {
    PlatformSettings platform;
    int fps = 0;        ///< 0: the game's own target
    uint64_t seed = 0;  ///< 0: a seed from the clock
    bool seedGiven = false;
    std::string scene;  ///< development builds only
};

struct ParsedLaunch {
    enum class Outcome { Run, Exit } outcome = Outcome::Run;
    int exitCode = 0;
    std::string message;  ///< printed before exiting (help, version, or the one-line error)
    LaunchOptions options;
};

ParsedLaunch ParseLaunchOptions(int argc, const char* const* argv, const std::string& program,
                                const std::string& version, bool developmentBuild);

}  // namespace engine
