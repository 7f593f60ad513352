/*
 * Runs a second thread that wakes once a second and ends the process with a report when one frame,
 * or the whole test, has taken too long. The game's thread only stores the frame number and its
 * start time in atomics, so marking a frame takes no lock. The report prints the recent log lines,
 * then the stacks through gdb or, failing that, through a signal sent to the stuck thread, and
 * aborts.
 */
#include "play/harness/frame_watch.h"

#include <execinfo.h>
#include <fmt/core.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace play {

namespace {

int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Set by the constructor to the thread it runs on, so the watch must be created on the thread that
// runs the frames.
pthread_t g_mainThread;
/// When the test began: its timeout counts from the process's start, the first play of a binary being near it.
const int64_t g_processStart = NowMillis();

/// Runs on the stuck thread: its own stack, as raw frames, for when no debugger is at hand.
void PrintOwnStack(int) {
    void* frames[64];
    const int n = backtrace(frames, 64);
    static const char kHead[] = "the stuck thread's stack:\n";
    (void)!write(STDERR_FILENO, kHead, sizeof kHead - 1);
    // Writes straight to the descriptor without allocating, since the interrupted thread may be
    // holding the heap's lock.
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
}

/// Every thread's stack through gdb, when it is installed; false when it is not.
bool DebuggerStacks() {
    if (system("command -v gdb >/dev/null 2>&1") != 0) return false;
    // The order of the redirections matters: gdb's output goes to stderr first, and only then are
    // its own error messages dropped.
    const std::string command = "gdb -p " + std::to_string(getpid()) +
                                " -batch -nx -ex 'set pagination off' -ex 'thread apply all bt 40' 1>&2 2>/dev/null";
    return system(command.c_str()) == 0;
}

}  // namespace

FrameWatch::FrameWatch() {
    // An unset or empty variable keeps the default. Text that is not a number reads as 0, which
    // turns the watch off and starts no thread.
    if (const char* s = std::getenv("SKYWARDEN_FRAME_LIMIT"); s && *s) m_limit = std::atof(s);
    if (m_limit <= 0) return;
    if (const char* s = std::getenv("SKYWARDEN_TEST_TIMEOUT"); s && *s) m_testLimit = std::atof(s) * kTimeoutShare;
    g_mainThread = pthread_self();
    // Started last, because the thread reads both limits without a lock. With a timeout of 300 the
    // test limit is 300 * 0.9 = 270 seconds.
    m_thread = std::thread([this] { Watch(); });
}

FrameWatch::~FrameWatch() {
    if (!m_thread.joinable()) return;
    {
        // Setting the flag under the lock keeps the wake-up from falling between the thread's
        // check of it and its wait.
        std::lock_guard guard(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FrameWatch::FrameBegins(int64_t frame) {
    // The time is stored before the frame number, so the watch cannot pair a new frame with the
    // previous one's start and report it too early.
    m_beganMillis = NowMillis();
    m_frame = frame;
}

void FrameWatch::FrameEnds() { m_frame = -1; }

void FrameWatch::Watch() {
    std::unique_lock guard(m_lock);
    while (!m_wake.wait_for(guard, std::chrono::seconds(1), [this] { return m_stop; })) {
        const double running = static_cast<double>(NowMillis() - g_processStart) / 1000.0;
        // Checked before the test for a running frame, so it also fires between frames.
        if (m_testLimit > 0 && running > m_testLimit)
            Report(
                fmt::format("the test has run for {:.0f} s of wall time, near its timeout: its frames are too slow "
                            "or one never ends (frame {})",
                            running, m_frame.load()));
        if (m_frame < 0) continue;
        const double seconds = static_cast<double>(NowMillis() - m_beganMillis) / 1000.0;
        if (seconds > m_limit)
            Report(fmt::format("frame {} has run for {:.0f} s of wall time: the game is stuck in it", m_frame.load(),
                               seconds));
    }
}

void FrameWatch::Report(const std::string& what) {
    std::fprintf(stderr, "\n%s\n", what.c_str());
    std::fprintf(stderr, "last log lines:\n");
    for (const std::string& line : engine::Log::RecentLines(40)) std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
    if (!DebuggerStacks()) {
        signal(SIGUSR2, PrintOwnStack);
        pthread_kill(g_mainThread, SIGUSR2);
        // The handler runs on the other thread, so this one waits for it to print before the abort
        // ends them both.
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    std::fflush(stderr);
    std::abort();
}

}  // namespace play
