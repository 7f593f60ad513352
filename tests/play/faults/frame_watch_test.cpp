// A game frame that never ends fails its play within the watch's limit, saying where it is stuck, instead of
// sitting silent until the test's timeout.
#include "play/harness/frame_watch.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

namespace {

void StuckFrame() {
    setenv("SKYWARDEN_FRAME_LIMIT", "1", 1);
    play::FrameWatch watch;
    const play::FrameWatch::Step step(watch, 42);
    std::this_thread::sleep_for(std::chrono::seconds(30));
}

void SlowFramesPastTheTimeout() {
    setenv("SKYWARDEN_FRAME_LIMIT", "100", 1);
    setenv("SKYWARDEN_TEST_TIMEOUT", "3", 1);
    play::FrameWatch watch;
    for (int frame = 0; frame < 100; ++frame) {
        const play::FrameWatch::Step step(watch, frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

void QuickFrames() {
    setenv("SKYWARDEN_FRAME_LIMIT", "1", 1);
    play::FrameWatch watch;
    for (int frame = 0; frame < 4; ++frame) {
        const play::FrameWatch::Step step(watch, frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    // Between frames the test itself may take as long as it likes.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
}

}  // namespace

TEST(FrameWatchDeathTest, AFrameThatNeverEndsAbortsWithItsNumberAndTheStuckStack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        StuckFrame(),
        "frame 42 has run for [0-9]+ s of wall time: the game is stuck in it(.|\n)*(StuckFrame|stuck thread.s stack)");
}

TEST(FrameWatchDeathTest, FramesTooSlowToEndBeforeTheTestsTimeoutAbortWithTheStackWhileThereIsTime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SlowFramesPastTheTimeout(),
                 "the test has run for [0-9]+ s of wall time, near its timeout(.|\n)*(SlowFramesPastTheTimeout|stuck "
                 "thread.s stack)");
}

TEST(FrameWatchDeathTest, FramesWithinTheLimitAndTimeBetweenThemPass) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((QuickFrames(), std::exit(0)), testing::ExitedWithCode(0), "");
}
