// A game killed at a random moment while it saves: the next start reaches the city with every write that had been
// committed. Each start runs in a child process that first checks what the one before it committed, then goes on
// saving until it is killed; a log beside the save, written after each commit, says what must be there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "game/core/base_profile.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKillsPerTest = 25;       ///< eight tests make the 200 kills
constexpr int kMoneyStep = 300;         ///< coins added each frame; the purse stores itself every 1000
constexpr double kSavingWindow = 0.5;   ///< s of wall time a saving game may run before the kill
constexpr int kStartUpKillEvery = 5;    ///< one kill in this many lands during the start instead
constexpr double kStartUpWindow = 2.5;  ///< s after the fork within which such a kill lands
constexpr double kLongestStart = 60;    ///< s a start may take to report before the test gives up
constexpr const char* kProbeKey = "FaultProbe";
constexpr const char* kMoneyKey = "MoneyPlayerInfo";
constexpr const char* kCommits = "commits.log";
constexpr const char* kReports = "reports.log";

void Append(const std::string& path, const std::string& line) {
    // One write of a whole line: a kill leaves it either there or not.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    [[maybe_unused]] auto written = write(fd, text.data(), text.size());
    close(fd);
}

struct Committed {
    int probe = -1;
    int money = -1;
};

/// The last commit the log records; a line cut by the kill does not count.
Committed LastCommit(const std::string& dir) {
    std::ifstream in(dir + "/" + kCommits);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Committed last;
    std::istringstream lines(text.substr(0, text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n')));
    for (std::string line; std::getline(lines, line);) {
        Committed c;
        if (std::sscanf(line.c_str(), "probe %d money %d", &c.probe, &c.money) == 2) last = c;
    }
    return last;
}

/// What the save holds against what was committed: the last logged probe, or the one after it (committed, then
/// killed before its line was written), and at least the money last stored.
std::string Compare(const Committed& logged) {
    if (logged.probe < 0) return "ok";
    const int probe = Game::BaseProfile::ResolveValue<int32_t>(kProbeKey, -1);
    const int money = Game::PlayerInfoManager::Money();
    std::string out;
    if (probe != logged.probe && probe != logged.probe + 1)
        out += "probe " + std::to_string(probe) + " after " + std::to_string(logged.probe) + " was committed; ";
    if (money < logged.money)
        out += "money " + std::to_string(money) + " after " + std::to_string(logged.money) + " was committed";
    return out.empty() ? "ok" : out;
}

/// One start of the game in a child process: the real start to the city, the check, then saving until killed.
[[noreturn]] void Child(const std::string& dir, uint64_t seed, bool keepSaving) {
    const int out = open((dir + "/child-output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    const std::string reports = dir + "/" + kReports;
    int code = 0;
    try {
        play::PlayOptions options = play::NewPlayer();
        options.dataDir = dir;
        options.seed = seed;
        play::Play p(options);
        if (!play::EnterCity(p)) {
            Append(reports, "no city");
            _exit(2);
        }
        Append(reports, "verified " + Compare(LastCommit(dir)));
        Append(reports, "saving");
        for (int frame = 0; keepSaving; ++frame) {
            const int probe = Game::BaseProfile::ResolveValue<int32_t>(kProbeKey, 0) + 1;
            const int money = Game::PlayerInfoManager::Money() + kMoneyStep;
            Game::BaseProfile::StoreValue<int32_t>(probe, kProbeKey);
            Game::PlayerInfoManager::SetMoney(money);
            // The purse commits itself only past a threshold: what counts is what it stored.
            const int stored = Game::BaseProfile::ResolveValue<int32_t>(kMoneyKey, 0);
            Append(dir + "/" + kCommits, "probe " + std::to_string(probe) + " money " + std::to_string(stored));
            p.Frames(1 + frame % 3);
        }
        p.Quit();
    } catch (const std::exception& e) {
        Append(reports, std::string("exception ") + e.what());
        code = 3;
    }
    _exit(code);
}

std::vector<std::string> Reports(const std::string& dir) {
    std::ifstream in(dir + "/" + kReports);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool WaitForReports(const std::string& dir, size_t count, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Reports(dir).size() < count) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void KillWhileSaving(uint64_t seed) {
    const std::string dir =
        (fs::temp_directory_path() / ("skywarden-kills-" + std::to_string(seed) + "-" + std::to_string(getpid())))
            .string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937_64 random(seed);
    int whileSaving = 0, duringStart = 0;
    for (int round = 0; round < kKillsPerTest; ++round) {
        const size_t reportsBefore = Reports(dir).size();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) Child(dir, seed * 1000 + round, true);
        const bool inStart = round % kStartUpKillEvery == kStartUpKillEvery - 1;
        if (inStart) {
            std::this_thread::sleep_for(
                std::chrono::duration<double>(std::uniform_real_distribution<double>(0, kStartUpWindow)(random)));
            ++duringStart;
        } else {
            // "verified" then "saving": the game is in the city and writing.
            EXPECT_TRUE(WaitForReports(dir, reportsBefore + 2, kLongestStart)) << "start " << round << " hung";
            std::this_thread::sleep_for(
                std::chrono::duration<double>(std::uniform_real_distribution<double>(0, kSavingWindow)(random)));
            ++whileSaving;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    // The last start checks and quits in order.
    const pid_t last = fork();
    ASSERT_GE(last, 0);
    if (last == 0) Child(dir, seed * 1000 + kKillsPerTest, false);
    int status = 0;
    waitpid(last, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the last start ended with status " << status;

    int verified = 0;
    for (const std::string& line : Reports(dir)) {
        if (line == "saving") continue;
        EXPECT_EQ(line, "verified ok") << "in " << dir;
        verified += line == "verified ok";
    }
    const Committed final = LastCommit(dir);
    std::fprintf(stderr, "%d kills while saving, %d during the start; %d starts checked; %d commits logged\n",
                 whileSaving, duringStart, verified, final.probe);
    EXPECT_GT(final.probe, kKillsPerTest) << "the saving games hardly saved";
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace

TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_1) { KillWhileSaving(1); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_2) { KillWhileSaving(2); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_3) { KillWhileSaving(3); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_4) { KillWhileSaving(4); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_5) { KillWhileSaving(5); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_6) { KillWhileSaving(6); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_7) { KillWhileSaving(7); }
TEST(Kills, KilledWhileSavingTheNextStartHasEveryCommittedWrite_8) { KillWhileSaving(8); }
