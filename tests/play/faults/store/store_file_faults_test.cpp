// The store file itself damaged, and a disk that fills up while the game saves: the game starts and plays, tells
// the player what it set aside, and keeps what it had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/ui_query.h"
#include "game/core/base_profile.h"
#include "play/faults/store/saved_game.h"
#include "play/harness/play.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPlayAfterStart = 3;         ///< game seconds played in the city
constexpr uintmax_t kDiskRoom = 64 * 1024;    ///< bytes a file may still grow by on the full disk
constexpr size_t kBigSave = 4 * 1024 * 1024;  ///< characters of a value too big for the room left
constexpr const char* kBigKey = "FaultBigValue";

const faults::SavedGame& Save() {
    static faults::SavedGame save;
    return save;
}

bool SetAsideExists(const std::string& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find("skywarden.db.damaged-") == 0) return true;
    return false;
}

}  // namespace

TEST(StoreFileFaults, ATruncatedStoreIsSetAsideWithALineAndTheGameStartsAfresh) {
    const uintmax_t full = fs::file_size(Save().Dir() + "/skywarden.db");
    for (uintmax_t size : {uintmax_t{0}, uintmax_t{100}, full / 2}) {
        SCOPED_TRACE("truncated to " + std::to_string(size) + " bytes");
        const std::string dir = Save().Copy();
        for (const char* side : {"-wal", "-shm"}) fs::remove(dir + "/skywarden.db" + side);
        fs::resize_file(dir + "/skywarden.db", size);
        {
            play::PlayOptions options;
            options.dataDir = dir;
            play::Play p(options);
            // An empty file is a new store; a cut one is set aside, and the player is told so.
            if (size > 0) {
                EXPECT_NE(p.Game().Notice().find("damaged"), std::string::npos) << p.Game().Notice();
                EXPECT_TRUE(SetAsideExists(dir));
            }
            // A first start again: the privacy panel, and through it the menu.
            ASSERT_TRUE(p.Until(5, [] { return engine::ui::LocateControl("AcceptButton").visible; })) << p.Describe();
            p.Tap("AcceptButton");
            ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Menu"); })) << p.Describe();
            p.Seconds(kPlayAfterStart);
        }
        fs::remove_all(dir);
    }
}

TEST(StoreFileFaults, AFullDiskLosesOnlyWhatDidNotFitAndTheGameGoesOn) {
    const std::string dir = Save().Copy();
    const faults::StoredValues before = faults::ReadStores(dir);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int out = open((dir + "/child-output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        // A file may grow only a little past its size now: writes beyond fail as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        uintmax_t largest = 0;
        for (const char* file : {"/skywarden.db", "/skywarden.db-wal"})
            if (fs::exists(dir + file)) largest = std::max(largest, fs::file_size(dir + file));
        const rlimit room{largest + kDiskRoom, largest + kDiskRoom};
        setrlimit(RLIMIT_FSIZE, &room);
        int code = 0;
        try {
            play::PlayOptions options;
            options.dataDir = dir;
            play::Play p(options);
            if (!play::EnterCity(p)) _exit(2);
            Game::BaseProfile::StoreValue(std::string(kBigSave, 'x'), kBigKey);
            p.Seconds(kPlayAfterStart);
            bool refused = false;
            for (const std::string& line : engine::Log::RecentLines(200))
                refused |= line.find("store: could not write") != std::string::npos;
            if (!refused) code = 4;
        } catch (const std::exception&) {
            code = 3;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the game died on the full disk: status " << status;
    EXPECT_NE(WEXITSTATUS(status), 2) << "it did not reach the city";
    EXPECT_NE(WEXITSTATUS(status), 3) << "it threw";
    EXPECT_NE(WEXITSTATUS(status), 4) << "the refused write was not reported in the log";
    // Room again: what was saved before is all there, and the game starts.
    const faults::StoredValues after = faults::ReadStores(dir);
    for (const auto& [key, value] : before) EXPECT_TRUE(after.count(key)) << key.second << " is gone";
    {
        play::PlayOptions options;
        options.dataDir = dir;
        play::Play p(options);
        ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    }
    fs::remove_all(dir);
}
