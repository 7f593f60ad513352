// Slow-update tickers and the two frame queues.
#include <thread>

#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/main_thread_executer.h"
#include "game/core/on_0_time_scale_handler.h"
#include "game/core/slow_update_proc.h"

using Game::GlobalComponent::MainThreadExecuter;
using Game::GlobalComponent::SlowUpdateProc;
using Tiverlund::Quality::On0TimeScaleHandler;

TEST(SlowUpdateProc, FiresAtOnceThenOncePerPeriodCarryingTheOvershoot) {
    std::vector<int> firedAt;
    std::vector<float> deltas;
    int step = 0;
    // The action has to read the ticker it belongs to, which does not exist yet while the lambda
    // is written. The pointer is set before the first Proceed, so the constructor must not fire.
    SlowUpdateProc* self = nullptr;
    SlowUpdateProc ticker(
        [&] {
            firedAt.push_back(step);
            deltas.push_back(self->DeltaTime());
        },
        1.0f);
    self = &ticker;
    // The countdown is checked before the step is taken off it. After the first firing it goes
    // 0.625, 0.25, -0.125, so step 4 fires with a delta of 1 + 0.125. It reaches exactly 0 after
    // step 8, so step 9 fires with a delta of 1.
    for (step = 1; step <= 10; ++step) ticker.Proceed(0.375f);
    EXPECT_EQ(firedAt, (std::vector<int>{1, 4, 7, 9}));
    EXPECT_EQ(deltas, (std::vector<float>{1, 1.125f, 1.25f, 1}));
}

TEST(SlowUpdateProc, ANewPeriodAppliesFromTheNextReload) {
    int fired = 0;
    SlowUpdateProc ticker([&] { ++fired; }, 1.0f);
    ticker.Proceed(0.5f);  // fires, countdown 0.5
    ticker.SetUpdateTime(0.1f);
    ticker.Proceed(0.25f);
    EXPECT_EQ(fired, 1);  // the pending firing did not move
    // Brings the countdown to exactly 0; the firing comes with the next call.
    ticker.Proceed(0.25f);
    ticker.Proceed(0.05f);
    EXPECT_EQ(fired, 2);  // reloaded with 0.1
    // The reload left 0.1 - 0.05 = 0.05, so this call only takes the countdown below zero and the
    // one after it fires.
    ticker.Proceed(0.1f);
    ticker.Proceed(0.1f);
    EXPECT_EQ(fired, 3);
}

class Queues : public test::EngineFixture {};

TEST_F(Queues, TheMainThreadQueueRunsFiveAFrameAndAllowsOneExecuter) {
    auto& executer = engine->CreateObject("Executer").Add<MainThreadExecuter>();
    ASSERT_EQ(MainThreadExecuter::Instance(), &executer);
    // On an object of its own, because a surplus executer takes its whole object with it.
    auto& second = engine->CreateObject("Second");
    second.Add<MainThreadExecuter>();
    std::vector<int> ran;
    // The index is captured by value, as the loop has moved on by the time the actions run.
    for (int i = 0; i < 7; ++i) executer.Run([&ran, i] { ran.push_back(i); });
    Frames(1);
    EXPECT_EQ(ran.size(), 5u);
    EXPECT_EQ(MainThreadExecuter::Instance(), &executer);  // the second one's object went
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    engine->RegisterScene("Other", [](engine::Scene&) {});
    // Queued before the scene change and run after it.
    executer.Run([&ran] { ran.push_back(99); });
    engine->LoadScene("Other");
    Frames(2);
    EXPECT_EQ(MainThreadExecuter::Instance(), &executer);  // persists, and so does its queue
    EXPECT_EQ(ran.back(), 99);
}

TEST_F(Queues, TheRealTimeQueueSkipsTheEntryBehindARemoval) {
    auto& handler = On0TimeScaleHandler::Instance();
    EXPECT_EQ(handler.Owner().Name(), "On0TimeScaleHandler");
    EXPECT_EQ(&On0TimeScaleHandler::Instance(), &handler);
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) handler.Run([&ran, i] { ran.push_back(i); });
    Frames(1);
    // Removing entry 1 moves 2 into its place while the loop goes on to the next index, so 3 runs
    // first and 2 waits for the next frame. Callers cannot count on the order of queueing.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
}

TEST_F(Queues, RealTimeDelaysRunWhilePausedAndAcceptOtherThreads) {
    auto& handler = On0TimeScaleHandler::Instance();
    // Game time stands still from here on, so only real time can make the delayed action due.
    engine::Time::SetTimeScale(0);
    bool ran = false;
    handler.Run(1.0f, [&] { ran = true; });
    Frames(1);  // first look: due one real second from now
    // Still short of the real second; the four frames below carry it past.
    Frames(28);
    EXPECT_FALSE(ran);
    Frames(4);
    EXPECT_TRUE(ran);

    std::atomic<int> count{0};
    std::thread other([&] {
        for (int i = 0; i < 200; ++i) handler.Run([&] { ++count; });
    });
    // Frames run while the other thread is still adding actions, so adding and running overlap.
    for (int i = 0; i < 20; ++i) Frames(1);
    other.join();
    // Works off what is left, with a limit on frames so that a lost action fails the test instead
    // of hanging it.
    for (int i = 0; i < 400 && count < 200; ++i) Frames(1);
    EXPECT_EQ(count, 200);
    // The time scale is shared state and would otherwise stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(Queues, AFailingActionRunsOnce) {
    auto& handler = On0TimeScaleHandler::Instance();
    int runs = 0;
    handler.Run([&] {
        // Counted before the throw, so a retry in a later frame would show up as a second run.
        ++runs;
        throw std::runtime_error("boom");
    });
    Frames(3);
    EXPECT_EQ(runs, 1);
    // The entry leaves the queue even though its action failed.
    EXPECT_EQ(handler.Pending(), 0);
    EXPECT_EQ(engine->CaughtExceptions(), 1);
    expectedExceptions = 1;
}
