// Routines and delayed calls: when they run, wait, stop and die.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "scene_fixture.h"

using namespace engine;
using test::SceneFixture;

namespace {
struct Counter : Component {
    int ticks = 0;
    bool finished = false;
    RoutineHandle handle;
    // Ticks before it waits, so the count is 1 as soon as the routine is started and one higher
    // after each full second.
    Routine TickEverySecond() {
        for (;;) {
            ++ticks;
            co_await Seconds(1.0f);
        }
    }
    Routine TickRealSecond() {
        for (;;) {
            ++ticks;
            co_await RealSeconds(1.0f);
        }
    }
    Routine Child(int* trace) {
        *trace = 1;
        co_await NextFrame();
        *trace = 2;
    }
    Routine Parent(int* trace) {
        co_await Child(trace);
        *trace = 3;
        finished = true;
    }
    // Waits before it counts, so its ticks equal the physics steps that have passed.
    Routine PhysicsWaiter() {
        for (;;) {
            co_await NextPhysicsStep();
            ++ticks;
        }
    }
};
/// On its first step, as a quest starting on a trigger does: a short wait, and the game paused over it.
struct PausesInAStep : Component {
    bool started = false, finished = false;
    void PhysicsStep() override {
        // Lets only the first physics step through; the later ones of the same frame return here.
        if (std::exchange(started, true)) return;
        // The routine runs to its wait inside this call, so the wait has begun before the next
        // line stops the clock.
        StartRoutine(WaitATenth());
        Time::SetTimeScale(0);
    }
    Routine WaitATenth() {
        co_await Seconds(0.1f);
        finished = true;
    }
};
}  // namespace

TEST_F(SceneFixture, ARoutineRunsAtOnceToItsFirstWaitAndWaitsGameSeconds) {
    auto& c = Object().Add<Counter>();
    c.StartRoutine(c.TickEverySecond());
    EXPECT_EQ(c.ticks, 1);
    // 29 frames are 0.967 s and 31 are 1.033 s, so the second tick falls between the two checks.
    Frames(29);
    EXPECT_EQ(c.ticks, 1);
    Frames(2);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(SceneFixture, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsGoOn) {
    auto& game = Object("Game").Add<Counter>();
    auto& real = Object("Real").Add<Counter>();
    game.StartRoutine(game.TickEverySecond());
    real.StartRoutine(real.TickRealSecond());
    Time::SetTimeScale(0);
    // 95 frames are 3.17 real seconds: one tick at the start and one after each full second make
    // 4, while the game-time routine stays at its first.
    Frames(95);
    EXPECT_EQ(game.ticks, 1);
    EXPECT_EQ(real.ticks, 4);
}

TEST_F(SceneFixture, ARoutineDiesWithDeactivationNotWithDisabling) {
    auto& c = Object().Add<Counter>();
    c.StartRoutine(c.TickEverySecond());
    c.SetEnabled(false);
    // The disabled component's routine still gets its second tick after 1.033 s.
    Frames(31);
    EXPECT_EQ(c.ticks, 2);
    c.Owner().SetActive(false);
    // Activating the object again does not revive the routine: three more seconds add no tick.
    c.Owner().SetActive(true);
    Frames(90);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(SceneFixture, AStoppedRoutineStartedAgainResumesWhereItWas) {
    auto& c = Object().Add<Counter>();
    RoutineHandle h = c.StartRoutine(c.TickEverySecond());
    c.StopRoutine(h);
    // Three seconds pass while the routine is stopped; a wait still running would have ticked by
    // now.
    Frames(90);
    EXPECT_EQ(c.ticks, 1);
    c.StartRoutine(h);
    EXPECT_EQ(c.ticks, 2);  // resumed past its wait at once
}

TEST_F(SceneFixture, AwaitingARoutineRunsItOnTheSameComponentAndWaitsForItsEnd) {
    auto& c = Object().Add<Counter>();
    int trace = 0;
    c.StartRoutine(c.Parent(&trace));
    EXPECT_EQ(trace, 1);
    Frames(1);
    // The child's end resumes the parent in the same frame, so trace goes from 1 through 2 to 3
    // within one frame.
    EXPECT_EQ(trace, 3);
    EXPECT_TRUE(c.finished);
}

TEST_F(SceneFixture, PhysicsStepWaitsFollowEachStep) {
    auto& c = Object().Add<Counter>();
    c.StartRoutine(c.PhysicsWaiter());
    Frames(30);  // one second: fifty steps
    // The tolerance of one allows for a step that falls on the edge of the last frame.
    EXPECT_NEAR(c.ticks, 50, 1);
}

TEST_F(SceneFixture, AGameTimeWaitBegunInTheFirstStepOfAStalledFrameHoldsWhilePaused) {
    auto& c = Object().Add<PausesInAStep>();
    // A stalled frame runs many steps, and the first one's clock is that long behind the frame's.
    Frames(1, 0.3);
    ASSERT_TRUE(c.started);
    Frames(30);
    EXPECT_FALSE(c.finished);
    Time::SetTimeScale(1);
    // Two frames give 0.067 s and four give 0.133 s around the wait of 0.1 s. None of the stalled
    // frame's 0.3 s may count towards it.
    Frames(2);
    EXPECT_FALSE(c.finished);
    Frames(2);
    EXPECT_TRUE(c.finished);
}

TEST_F(SceneFixture, DelayedCallsSurviveDisablingAndDeactivationAndDieWithTheComponent) {
    auto& c = Object().Add<Counter>();
    int calls = 0;
    c.InvokeRepeating([&calls] { ++calls; }, 0.5f, 0.5f);
    c.SetEnabled(false);
    c.Owner().SetActive(false);
    Frames(31);  // about one second
    // At 1.033 s the calls due at 0.5 s and 1.0 s have run, although the component is disabled and
    // its object inactive.
    EXPECT_EQ(calls, 2);
    // Adds 100 so that it stands out from the repeating call, which goes on counting by ones.
    CallId once = c.Invoke([&calls] { calls += 100; }, 0.1f);
    c.CancelInvoke(once);
    Frames(10);
    EXPECT_LT(calls, 100);
    engine.DestroyImmediate(c.Owner());
    int before = calls;
    Frames(60);
    EXPECT_EQ(calls, before);
}

TEST_F(SceneFixture, AThrowingRoutineIsReportedAndStops) {
    struct Bad : Component {
        int after = 0;
        Routine Run() {
            // Waiting first makes the exception come out of a resume by the engine and not out of
            // StartRoutine.
            co_await NextFrame();
            throw std::runtime_error("routine failed");
        }
    };
    auto& b = Object().Add<Bad>();
    RoutineHandle h = b.StartRoutine(b.Run());
    Frames(3);
    EXPECT_TRUE(h.Done());
    // One exception over three frames: the routine is not resumed after it has thrown.
    EXPECT_EQ(engine.CaughtExceptions(), 1);
    expectedExceptions = 1;
}

// The compiler destroys a lambda with copied captures, or a braced temporary, twice when it stands inside a
// co_await expression; a copied Ref then loses a count and its target's anchor is freed while others hold it.
TEST(RoutineSources, NoCoAwaitExpressionHoldsATemporaryThatOwnsSomething) {
    // The folders are read at run time, so the source root must be given in the environment.
    const char* root = std::getenv("SKYWARDEN_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    // Matches a capture list that does not begin with a reference, such as [x], [=] or [a, &b];
    // [&] and [&x] pass.
    const std::regex copyingLambda(R"(\[([^\[\]&]*[A-Za-z_=][^\[\]]*)\]\s*(\(|\{|mutable))");
    // Needs a letter, digit or underscore between the braces, so an empty Foo{} is not reported.
    const std::regex bracedTemporary(R"([A-Za-z_>]\s*\{[^}]*[A-Za-z_0-9][^}]*\})");
    std::vector<std::string> found;
    for (const char* folder : {"src", "tests", "bench"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t at = text.find("co_await "); at != std::string::npos; at = text.find("co_await ", at + 1)) {
                // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the
                // text.
                const size_t lineStart = text.rfind('\n', at) + 1;
                if (text.find("//", lineStart) < at) continue;  // a comment
                // Takes everything up to the next semicolon, so an expression spread over several
                // lines is searched whole. With no semicolon left, substr stops at the end of the
                // text.
                const std::string statement = text.substr(at, text.find(';', at) - at);
                if (std::regex_search(statement, copyingLambda) || std::regex_search(statement, bracedTemporary))
                    found.push_back(entry.path().string() + ": " + statement.substr(0, 80));
            }
        }
    }
    std::string list;
    for (const auto& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << "name the temporary before awaiting:\n" << list;
}
