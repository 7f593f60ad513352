#pragma once
// The story cut into lines at saves. A save is the data folder a play leaves after a stretch of the story: it is
// made once per build of the test, by playing that stretch from the save before it, and every line that starts
// there copies it. Lines running side by side wait for a save another one is making, rather than making it twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "play/harness/play.h"

namespace quests {

namespace fs = std::filesystem;

/// A stretch of the story: the save it starts from ("" for a first start) and the quests played on it.
struct Stretch {
    std::string save;  ///< the name it is stored under
    std::string from;
    std::vector<std::string> quests;
};

class StorySaves {
public:
    /// Plays a stretch from a data folder: false when a quest of it was not done.
    using Player = std::function<bool(const std::string& dataDir, const std::vector<std::string>& quests)>;

    StorySaves(std::vector<Stretch> stretches, Player player)
        : m_stretches(std::move(stretches)), m_player(std::move(player)) {}

    /// A fresh copy of the named save ("" for an empty folder) to play on; empty when the save could not be made.
    std::string CopyOf(const std::string& save) {
        const fs::path copy = Root() / ("play-" + std::to_string(getpid()) + "-" + std::to_string(m_copies++));
        fs::remove_all(copy);
        if (save.empty()) {
            fs::create_directories(copy);
            return copy.string();
        }
        const fs::path from = Made(save);
        if (from.empty()) return {};
        fs::copy(from, copy, fs::copy_options::recursive);
        return copy.string();
    }

    static void Remove(const std::string& dataDir) {
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

private:
    /// Where this build's saves are kept: beside the test, under the test program's own time stamp, so a new
    /// build plays the story again.
    static fs::path Root() {
        const auto stamp = fs::last_write_time("/proc/self/exe").time_since_epoch().count();
        fs::path root = fs::current_path() / "story-saves" / std::to_string(stamp);
        fs::create_directories(root);
        return root;
    }

    /// The folder of the named save, made first when it is not there; empty when making it failed.
    fs::path Made(const std::string& save) {
        const fs::path folder = Root() / save;
        const fs::path failed = Root() / (save + ".failed");
        const int lock = open((Root() / (save + ".lock")).c_str(), O_CREAT | O_RDWR, 0644);
        flock(lock, LOCK_EX);
        if (!fs::exists(folder) && !fs::exists(failed)) Make(save, folder, failed);
        flock(lock, LOCK_UN);
        close(lock);
        if (fs::exists(failed)) {
            ADD_FAILURE() << "the save \"" << save << "\" could not be made";
            return {};
        }
        return folder;
    }

    void Make(const std::string& save, const fs::path& folder, const fs::path& failed) {
        const Stretch* stretch = nullptr;
        for (const Stretch& s : m_stretches)
            if (s.save == save) stretch = &s;
        if (!stretch) {
            ADD_FAILURE() << "no stretch of the story ends in \"" << save << "\"";
            std::ofstream{failed};
            return;
        }
        const std::string dir = CopyOf(stretch->from);
        const auto started = std::chrono::steady_clock::now();
        const bool done = !dir.empty() && m_player(dir, stretch->quests);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "Campaign: the save \"%s\" %s in %.0f s\n", save.c_str(), done ? "made" : "failed", took);
        if (done) {
            // Renamed into place whole, so nobody copies a half-written save.
            const fs::path partial = folder.string() + ".partial";
            fs::remove_all(partial);
            fs::copy(dir, partial, fs::copy_options::recursive);
            fs::rename(partial, folder);
        } else {
            std::ofstream{failed};
        }
        if (!dir.empty()) Remove(dir);
    }

    std::vector<Stretch> m_stretches;
    Player m_player;
    int m_copies = 0;
};

}  // namespace quests
