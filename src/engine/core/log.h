#pragma once
// The log: stderr and a bounded file in the data folder. The last lines are kept for failing plays.
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Sends the log also to `path`, rotated at `maxBytes`.
    static void OpenFile(const std::string& path, size_t maxBytes = 2 * 1024 * 1024);
    static void CloseFile();
    /// Lines at or above this level reach stderr (default Info; tests raise it to Warning).
    static void SetConsoleLevel(LogLevel level);
    static std::vector<std::string> RecentLines(size_t count);
    static int ErrorCount();
    static void ResetCounts();
};

}  // namespace engine
