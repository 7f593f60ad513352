#pragma once
// A watch on the play's frames: a game frame that never ends, or frames so slow that the test cannot end in time,
// would otherwise sit until the test's timeout and say nothing. Past either limit the watch prints where the main
// thread is and the last log lines, then aborts.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace play {

class FrameWatch {
public:
    /// Wall seconds one frame may take: far above a loaded sanitizer build's slowest frame, the city's load.
    static constexpr double kDefaultLimit = 120;

    /// Share of the test's timeout (SKYWARDEN_TEST_TIMEOUT, wall seconds) after which it reports, while the
    /// stacks can still be taken.
    static constexpr double kTimeoutShare = 0.9;

    /// SKYWARDEN_FRAME_LIMIT overrides the frame limit in wall seconds; 0 turns the watch off.
    FrameWatch();
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    /// Watches one step of the game (a frame, the start, the quit) for as long as it lives.
    class Step {
    public:
        Step(FrameWatch& watch, int64_t frame) : m_watch(watch) { m_watch.FrameBegins(frame); }
        ~Step() { m_watch.FrameEnds(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        FrameWatch& m_watch;
    };

    void FrameBegins(int64_t frame);
    void FrameEnds();

private:
    void Watch();
    void Report(const std::string& what);

    double m_limit = kDefaultLimit;
    double m_testLimit = 0;                 ///< wall seconds since the process began; 0 when the timeout is not known
    std::atomic<int64_t> m_frame{-1};       ///< the frame running, or -1 between frames
    std::atomic<int64_t> m_beganMillis{0};  ///< steady-clock time its step began
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace play
