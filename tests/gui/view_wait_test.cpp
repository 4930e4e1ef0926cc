// The wait between drawn moves: it lasts about the time asked, the windows
// keep working while it runs, and a window's wait ends when it is closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "engine/Task.h"
#include "view/Wait.h"

namespace {

using tavio::view::waitMs;

// Generous bounds only: the wait must not end early and must end.
TEST(ViewWait, LastsAtLeastTheTimeAskedAndEnds) {
    for (int ms : {1, 30, 100}) {
        QElapsedTimer clock;
        clock.start();
        waitMs(ms);
        EXPECT_GE(clock.elapsed(), ms - 1) << ms;
        EXPECT_LT(clock.elapsed(), 10000) << ms;
    }
}

TEST(ViewWait, HandlesEventsWhileItWaits) {
    int ticks = 0;
    QTimer::singleShot(5, [&] { ++ticks; });
    QTimer stopwatch;  // a periodic timer like the main window's
    QObject::connect(&stopwatch, &QTimer::timeout, [&] { ++ticks; });
    stopwatch.start(10);
    waitMs(80);
    stopwatch.stop();
    EXPECT_GE(ticks, 2);
}

// A handler that runs inside a wait may wait itself (a move clicked while a formula waits).
TEST(ViewWait, NestedWaitsBothReturn) {
    bool innerDone = false;
    QTimer::singleShot(5, [&] {
        waitMs(40);
        innerDone = true;
    });
    waitMs(10);
    EXPECT_TRUE(innerDone);
}

TEST(ViewWait, ZeroOrNegativeReturnsAtOnceWithoutHandlingEvents) {
    for (int ms : {0, -1, -100000}) {
        bool fired = false;
        QTimer::singleShot(0, [&] { fired = true; });
        waitMs(ms);
        EXPECT_FALSE(fired) << ms;
        QCoreApplication::processEvents();  // leave no stale timer for the next case
        EXPECT_TRUE(fired);
    }
}

// Closing a window's wait ends the running wait and all later ones, of both
// kinds, until it is reset; another wait object is not touched.
TEST(ViewWaitObject, CloseEndsTheRunningWaitAndAllLaterOnesUntilReset) {
    tavio::view::Wait wait;
    tavio::view::Wait other;
    QTimer::singleShot(20, [&] { wait.close(); });
    QElapsedTimer clock;
    clock.start();
    wait.waitMs(600000);  // would be ten minutes
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_TRUE(wait.closed());
    EXPECT_FALSE(other.closed());

    clock.restart();
    for (int i = 0; i < 5; ++i) wait.waitMs(600000);
    EXPECT_FALSE(wait.waitUntil([] { return false; }));
    EXPECT_LT(clock.elapsed(), 60000);

    wait.reset();
    clock.restart();
    wait.waitMs(30);
    EXPECT_GE(clock.elapsed(), 29);
}

// waitUntil sleeps until a notify finds its condition true; notifies that
// leave it false, and the passing of time alone, do not end it.
TEST(ViewWaitObject, WaitUntilReturnsWhenANotifyFindsTheConditionTrue) {
    tavio::view::Wait wait;
    int state = 0;
    int notifies = 0;
    QTimer::singleShot(10, [&] {
        ++notifies;
        wait.notify();  // still 0: sleeps on
    });
    QTimer::singleShot(40, [&] {
        state = 1;  // changed without notify: not seen yet
    });
    QTimer::singleShot(80, [&] {
        ++notifies;
        wait.notify();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(wait.waitUntil([&] { return state == 1; }));
    EXPECT_GE(clock.elapsed(), 79);
    EXPECT_EQ(notifies, 2);
    EXPECT_TRUE(wait.waitUntil([] { return true; }));  // already true: at once
}

// A wait for a condition inside a timed wait, and a close that ends both: the
// way a pause runs inside a drawn move and the window closes meanwhile.
TEST(ViewWaitObject, CloseEndsNestedWaitsOfBothKinds) {
    tavio::view::Wait wait;
    bool innerResult = true;
    bool innerReturned = false;
    QTimer::singleShot(5, [&] {
        innerResult = wait.waitUntil([] { return false; });
        innerReturned = true;
    });
    QTimer::singleShot(40, [&] { wait.close(); });
    QElapsedTimer clock;
    clock.start();
    wait.waitMs(600000);
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_TRUE(innerReturned);
    EXPECT_FALSE(innerResult);
}

// ---- the awaitable forms: the coroutine gives control back and is resumed from the event loop ----

using tavio::Task;
using tavio::view::Wait;

// Runs the event loop until the condition holds (or a minute has gone, which fails the test).
bool runEventsUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(60000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

Task<> sleepThenNote(Wait& wait, int ms, std::vector<int>& woken) {
    co_await wait.sleep(ms);
    woken.push_back(ms);
}

TEST(ViewWaitAwaitable, SleepsReturnAtOnceAndWakeFromTheEventLoopShortestFirst) {
    Wait wait;
    std::vector<int> woken;
    Task<> slow = sleepThenNote(wait, 40, woken);
    Task<> fast = sleepThenNote(wait, 10, woken);
    Task<> yielding = sleepThenNote(wait, 0, woken);
    slow.start();
    fast.start();
    yielding.start();
    // Nothing waited in place: every start came back before its sleep ended.
    EXPECT_TRUE(woken.empty());
    EXPECT_EQ(wait.sleepersCount(), 3u);
    ASSERT_TRUE(runEventsUntil([&] { return slow.done() && fast.done() && yielding.done(); }));
    EXPECT_EQ(woken, (std::vector<int>{0, 10, 40}));
    EXPECT_EQ(wait.sleepersCount(), 0u);
}

TEST(ViewWaitAwaitable, UntilWakesOnANotifyOnceTheConditionHolds) {
    Wait wait;
    int state = 0;
    std::vector<bool> results;
    auto waitForState = [](Wait& on, int& watched, std::vector<bool>& out) -> Task<> {
        const bool held = co_await on.until([&watched] { return watched == 1; });
        out.push_back(held);
    };
    Task<> task = waitForState(wait, state, results);
    task.start();
    wait.notify();  // the condition does not hold yet
    runEventsUntil([] { return false; });
    EXPECT_FALSE(task.done());
    state = 1;  // holds, but only a notify looks again
    wait.notify();
    EXPECT_FALSE(task.done());  // resumed from the event loop, not inside notify()
    ASSERT_TRUE(runEventsUntil([&] { return task.done(); }));
    EXPECT_EQ(results, (std::vector<bool>{true}));

    Task<> already = waitForState(wait, state, results);
    already.start();  // holds already: no sleep at all
    EXPECT_TRUE(already.done());
}

// Closing ends every sleeping coroutine at once, in the order it fell asleep,
// and whatever it awaits afterwards is ready at once, until reset.
TEST(ViewWaitAwaitable, CloseWakesEverySleeperAndLaterAwaitsAreReady) {
    Wait wait;
    std::vector<int> order;
    auto sleepTwice = [](Wait& on, std::vector<int>& out) -> Task<> {
        co_await on.sleep(600000);  // ten minutes
        out.push_back(1);
        co_await on.sleep(600000);
        out.push_back(2);
    };
    auto waitForNothing = [](Wait& on, std::vector<int>& out) -> Task<> {
        const bool held = co_await on.until([] { return false; });
        out.push_back(held ? 30 : 3);
    };
    Task<> sleeping = sleepTwice(wait, order);
    Task<> waiting = waitForNothing(wait, order);
    sleeping.start();
    waiting.start();
    EXPECT_TRUE(order.empty());
    wait.close();
    EXPECT_TRUE(sleeping.done());
    EXPECT_TRUE(waiting.done());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wait.sleepersCount(), 0u);
}

}  // namespace
