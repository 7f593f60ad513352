/*
 * Sends each line to stderr, to an optional rotating file and to a short list in memory, and
 * counts the errors. One shared LogState holds all of this, and each public method locks its mutex
 * before touching it. The mutex is not recursive, so code that holds it must not call back into
 * Log.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace engine {

namespace {
constexpr size_t kRecentLines = 200;

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::deque<std::string> recent;
    int errors = 0;
};

LogState& State() {
    static LogState s;
    return s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Creates the logger on first use and takes no lock itself, so callers must already hold the
// state's mutex.
spdlog::logger& Console() {
    auto& s = State();
    if (!s.console) {
        s.console =
            std::make_shared<spdlog::logger>("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.console->set_pattern("%^%L%$ %v");
        s.console->set_level(spdlog::level::info);
    }
    return *s.console;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The text goes in as an argument, not as the format string, so braces inside it are printed
    // as they are.
    Console().log(ToSpd(level), "{}", text);
    if (s.file) s.file->log(ToSpd(level), "{}", text);
    // Indexed by the enum's value, so the order must follow LogLevel: Warning is 2 and gives "W ".
    static constexpr const char* kPrefix[] = {"D ", "I ", "W ", "E "};
    // Kept whatever the console level is, so a line hidden from stderr still shows up in
    // RecentLines.
    s.recent.push_back(std::string(kPrefix[static_cast<int>(level)]) + std::string(text));
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    if (level == LogLevel::Error) ++s.errors;
}

void Log::OpenFile(const std::string& path, size_t maxBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    try {
        // The sink throws when the file cannot be opened; s.file is then still untouched, and a
        // log opened earlier stays in use. The 1 keeps one rotated file beside the current one.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1);
        s.file = std::make_shared<spdlog::logger>("file", sink);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        s.file->set_level(spdlog::level::debug);
        // Lower levels may sit in the buffer until a warning, an error or CloseFile flushes them.
        s.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        Console().error("cannot open the log file {}: {}", path, e.what());
    }
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) s.file->flush();
    s.file.reset();
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    Console().set_level(ToSpd(level));
}

std::vector<std::string> Log::RecentLines(size_t count) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // With 200 lines kept, a count of 50 starts at index 150; a count above the size returns them
    // all.
    size_t from = s.recent.size() > count ? s.recent.size() - count : 0;
    return {s.recent.begin() + static_cast<long>(from), s.recent.end()};
}

int Log::ErrorCount() {
    std::lock_guard lock(State().mutex);
    return State().errors;
}

void Log::ResetCounts() {
    std::lock_guard lock(State().mutex);
    State().errors = 0;
    State().recent.clear();
}

}  // namespace engine
