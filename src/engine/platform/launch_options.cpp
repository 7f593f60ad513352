/*
 * Turns the command line into a ParsedLaunch that tells the caller either to run with the options
 * or to print a message and exit. CLI11 splits the arguments and checks the frame rate, while size
 * and seed arrive as text and are checked by hand afterwards. Help and version leave the exit code
 * at 0, bad input sets it to 2, and --version is answered before size and seed are looked at.
 */
#include "engine/platform/launch_options.h"

#include <CLI/CLI.hpp>

#include <string_view>

namespace engine {

namespace {
bool ParseDimension(std::string_view digits, int& value) {
    // Five digits are enough for the 16384 that ParseSize allows, and they keep the value at 99999
    // or less, so the int cannot overflow.
    if (digits.empty() || digits.size() > 5) return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Splits at the first x, so 1280x720x2 fails on the second part, 720x2. The result is written only
// on success.
bool ParseSize(const std::string& text, Vec2i& size) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseDimension(std::string_view(text).substr(0, x), w) ||
        !ParseDimension(std::string_view(text).substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    size = {w, h};
    return true;
}
}  // namespace

ParsedLaunch ParseLaunchOptions(int argc, const char* const* argv, const std::string& program,
                                const std::string& version, bool developmentBuild) {
    ParsedLaunch out;
    CLI::App cli{"Skywarden: a superhero in an open city.", program};
    std::string size = "1280x720";
    int fps = 0;
    std::string seed;
    bool showVersion = false;
    cli.add_option("--size", size, "window size, WxH (default 1280x720)");
    cli.add_flag("--fullscreen", out.options.platform.fullscreen, "fill the screen");
    cli.add_option("--fps", fps, "frame-rate target (default: the game's 30)")->check(CLI::Range(1, 1000));
    cli.add_option("--seed", seed, "random seed, for a repeatable run");
    cli.add_option("--data-dir", out.options.platform.dataDir, "folder for saves, settings and the log");
    // Without this registration --scene is an unknown argument and ends in the ParseError branch
    // with code 2.
    if (developmentBuild) cli.add_option("--scene", out.options.scene, "start in this scene (demo and tool scenes)");
    cli.add_flag("--version", showVersion, "print the version");
    try {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would exit with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out.outcome = ParsedLaunch::Outcome::Exit;
        out.message = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        out.outcome = ParsedLaunch::Outcome::Exit;
        out.exitCode = 2;
        out.message = program + ": " + e.what() + " (see --help)";
        return out;
    }
    auto fail = [&](const std::string& why) {
        out.outcome = ParsedLaunch::Outcome::Exit;
        out.exitCode = 2;
        out.message = program + ": " + why + " (see --help)";
        return out;
    };
    if (showVersion) {
        out.outcome = ParsedLaunch::Outcome::Exit;
        out.message = program + " " + version;
        return out;
    }
    if (!ParseSize(size, out.options.platform.size)) return fail("--size takes WIDTHxHEIGHT, for example 1280x720");
    if (!seed.empty()) {
        try {
            size_t used = 0;
            out.options.seed = std::stoull(seed, &used);
            // std::stoull stops at the first character that is not a digit: 12ab gives used 2
            // against a length of 4. It also accepts a leading minus and wraps the value around,
            // hence the sign test.
            if (used != seed.size() || seed[0] == '-') return fail("--seed takes a whole number");
            out.options.seedGiven = true;
        } catch (const std::exception&) {
            return fail("--seed takes a whole number");
        }
    }
    out.options.fps = fps;
    return out;
}

}  // namespace engine
