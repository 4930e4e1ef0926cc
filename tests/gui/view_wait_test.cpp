// The waits between drawn moves: a coroutine that awaits one gives control
// back at once and is resumed from the event loop, it lasts about the time
// asked, the windows keep working meanwhile, and a window's wait ends when it
// is closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "view/Wait.h"

namespace {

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

// Generous bounds only: the sleep must not end early and must end.
TEST(ViewWait, SleepLastsAtLeastTheTimeAskedAndEnds) {
    Wait wait;
    for (int ms : {1, 30, 100}) {
        std::vector<int> woken;
        QElapsedTimer clock;
        clock.start();
        Task<> task = sleepThenNote(wait, ms, woken);
        task.start();
        ASSERT_TRUE(runEventsUntil([&] { return task.done(); })) << ms;
        EXPECT_GE(clock.elapsed(), ms - 1) << ms;
        EXPECT_EQ(woken, std::vector<int>{ms});
    }
}

TEST(ViewWait, HandlesEventsWhileACoroutineSleeps) {
    Wait wait;
    int ticks = 0;
    QTimer::singleShot(5, [&] { ++ticks; });
    QTimer stopwatch;  // a periodic timer like the main window's
    QObject::connect(&stopwatch, &QTimer::timeout, [&] { ++ticks; });
    stopwatch.start(10);
    std::vector<int> woken;
    Task<> task = sleepThenNote(wait, 80, woken);
    task.start();
    ASSERT_TRUE(runEventsUntil([&] { return task.done(); }));
    stopwatch.stop();
    EXPECT_GE(ticks, 2);
}

// A handler that starts a sleeping coroutine (a move clicked while a formula
// sleeps) returns at once: nothing waits inside it. Both coroutines are resumed
// from the event loop itself, each when its own time is up.
TEST(ViewWait, SleepsStartedInsideHandlersAreResumedFromTheEventLoopInOrder) {
    Wait wait;
    std::vector<std::string> order;
    auto note = [](Wait& on, int ms, std::string name, std::vector<std::string>& out) -> Task<> {
        co_await on.sleep(ms);
        out.push_back(name);
    };
    Task<> outer;
    Task<> inner;
    // The outer sleep lasts until the wait closes, so however late a busy
    // machine runs the timers, the inner one ends first.
    QTimer::singleShot(0, [&] {
        outer = note(wait, 600000, "outer", order);
        outer.start();
        order.push_back("outer handler returned");
    });
    QTimer::singleShot(10, [&] {
        inner = note(wait, 10, "inner", order);
        inner.start();
        order.push_back("inner handler returned");
    });
    ASSERT_TRUE(runEventsUntil([&] { return order.size() == 3; }));
    wait.close();
    ASSERT_TRUE(runEventsUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"outer handler returned", "inner handler returned", "inner", "outer"}));
    EXPECT_EQ(wait.sleepersCount(), 0u);
}

// 0 or less does not resume inside the start: the events already waiting run first.
TEST(ViewWait, ZeroOrNegativeLetsTheWaitingEventsRunFirst) {
    Wait wait;
    for (int ms : {0, -1, -100000}) {
        std::vector<int> order;
        QTimer::singleShot(0, [&] { order.push_back(1); });
        Task<> task = sleepThenNote(wait, ms, order);
        task.start();
        EXPECT_FALSE(task.done()) << ms;
        ASSERT_TRUE(runEventsUntil([&] { return task.done(); })) << ms;
        EXPECT_EQ(order, (std::vector<int>{1, ms})) << ms;
    }
}

TEST(ViewWait, SleepsReturnAtOnceAndWakeFromTheEventLoopShortestFirst) {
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

// until() sleeps until a notify finds its condition true; notifies that leave
// it false, a change made without a notify, and the passing of time alone do
// not end it; and it is resumed from the event loop, not inside notify().
TEST(ViewWait, UntilWakesOnANotifyOnceTheConditionHolds) {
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
    QElapsedTimer clock;
    clock.start();
    runEventsUntil([&] { return clock.elapsed() > 30; });
    EXPECT_FALSE(task.done());
    state = 1;  // holds, but only a notify looks again
    runEventsUntil([&] { return clock.elapsed() > 60; });
    EXPECT_FALSE(task.done());
    wait.notify();
    EXPECT_FALSE(task.done());  // resumed from the event loop, not inside notify()
    ASSERT_TRUE(runEventsUntil([&] { return task.done(); }));
    EXPECT_EQ(results, (std::vector<bool>{true}));

    Task<> already = waitForState(wait, state, results);
    already.start();  // holds already: no sleep at all
    EXPECT_TRUE(already.done());
}

// Closing ends every sleeping coroutine at once, in the order it fell asleep,
// and whatever it awaits afterwards is ready at once, until reset; another
// wait object is not touched.
TEST(ViewWait, CloseWakesEverySleeperAndLaterAwaitsAreReadyUntilReset) {
    Wait wait;
    Wait other;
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
    std::vector<int> otherWoken;
    Task<> elsewhere = sleepThenNote(other, 600000, otherWoken);
    sleeping.start();
    waiting.start();
    elsewhere.start();
    EXPECT_TRUE(order.empty());
    wait.close();
    EXPECT_TRUE(sleeping.done());
    EXPECT_TRUE(waiting.done());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wait.sleepersCount(), 0u);
    EXPECT_TRUE(wait.closed());
    EXPECT_FALSE(other.closed());
    EXPECT_FALSE(elsewhere.done());
    other.close();  // leaves no coroutine asleep for the next test

    wait.reset();
    std::vector<int> woken;
    Task<> again = sleepThenNote(wait, 30, woken);
    again.start();
    EXPECT_FALSE(again.done());
    ASSERT_TRUE(runEventsUntil([&] { return again.done(); }));
}

// A held wait keeps its sleepers where they are, their time up or not, and
// its waiters whose condition holds, until the release, which lets them go on
// in order from the event loop; a close ends the hold.
TEST(ViewWait, AHoldKeepsEverySleeperUntilTheRelease) {
    for (const bool closeInstead : {false, true}) {
        SCOPED_TRACE(closeInstead);
        Wait wait;
        std::vector<int> woken;
        bool ready = false;
        auto waitForReady = [](Wait& on, bool& flag, std::vector<int>& out) -> Task<> {
            const bool held = co_await on.until([&flag] { return flag; });
            out.push_back(held ? 100 : -100);
        };
        Task<> first = sleepThenNote(wait, 5, woken);
        Task<> second = sleepThenNote(wait, 10, woken);
        Task<> waiter = waitForReady(wait, ready, woken);
        first.start();
        second.start();
        waiter.start();
        wait.hold();
        ready = true;
        wait.notify();
        QElapsedTimer clock;
        clock.start();
        runEventsUntil([&] { return clock.elapsed() > 60; });
        EXPECT_TRUE(woken.empty());
        EXPECT_EQ(wait.sleepersCount(), 3u);
        if (closeInstead) {
            wait.close();
        } else {
            wait.release();
            EXPECT_TRUE(woken.empty());  // resumed from the event loop
        }
        ASSERT_TRUE(runEventsUntil([&] { return first.done() && second.done() && waiter.done(); }));
        EXPECT_EQ(woken, (std::vector<int>{5, 10, 100}));
        EXPECT_FALSE(wait.held());
    }
}

// An answer the user gives (a dialog) is not held: it goes on from the event
// loop while the run beside it stays held; a close ends it with false as it
// ends every wait.
TEST(ViewWait, AnAnswerGoesOnWhileTheWaitIsHeld) {
    for (const bool closeInstead : {false, true}) {
        SCOPED_TRACE(closeInstead);
        Wait wait;
        bool answered = false, ready = false;
        std::vector<int> woken;
        auto awaitCondition = [](Wait& on, bool& flag, std::vector<int>& out) -> Task<> {
            const bool holds = co_await on.until([&flag] { return flag; });
            out.push_back(holds ? 2 : -2);
        };
        auto awaitAnswer = [](Wait& on, bool& flag, std::vector<int>& out) -> Task<> {
            const bool given = co_await on.untilAnswered([&flag] { return flag; });
            out.push_back(given ? 1 : -1);
        };
        Task<> held = awaitCondition(wait, ready, woken);
        Task<> answer = awaitAnswer(wait, answered, woken);
        held.start();
        answer.start();
        wait.hold();
        ready = true;
        if (closeInstead) {
            wait.close();
            EXPECT_EQ(woken, (std::vector<int>{2, -1}));
            continue;
        }
        answered = true;
        wait.notify();
        EXPECT_TRUE(woken.empty());  // resumed from the event loop
        ASSERT_TRUE(runEventsUntil([&] { return answer.done(); }));
        EXPECT_FALSE(held.done());
        wait.release();
        ASSERT_TRUE(runEventsUntil([&] { return held.done(); }));
        EXPECT_EQ(woken, (std::vector<int>{1, 2}));
    }
}

// A run abandoned while it sleeps or waits is forgotten by the wait: the
// notify and the timers afterwards resume nothing that is gone (the
// sanitizer build stops on any), and the runs still asleep go on as before.
TEST(ViewWait, ARunDestroyedWhileAsleepIsForgotten) {
    Wait wait;
    bool flag = false;
    std::vector<int> woken;
    auto waitForFlag = [](Wait& on, bool& f, std::vector<int>& out) -> Task<> {
        const bool holds = co_await on.until([&f] { return f; });
        out.push_back(holds ? 7 : -7);
    };
    auto sleeping = std::make_unique<Task<>>(sleepThenNote(wait, 1, woken));
    auto waiting = std::make_unique<Task<>>(waitForFlag(wait, flag, woken));
    Task<> survivor = waitForFlag(wait, flag, woken);
    sleeping->start();
    waiting->start();
    survivor.start();
    EXPECT_EQ(wait.sleepersCount(), 3u);
    sleeping.reset();
    waiting.reset();
    EXPECT_EQ(wait.sleepersCount(), 1u);
    flag = true;
    wait.notify();
    ASSERT_TRUE(runEventsUntil([&] { return survivor.done(); }));
    QElapsedTimer clock;
    clock.start();
    runEventsUntil([&] { return clock.elapsed() > 20; });  // the forgotten sleeper's time is long up
    EXPECT_EQ(woken, std::vector<int>{7});

    // Abandoned while held and while the wait closes: nothing is resumed either.
    auto held = std::make_unique<Task<>>(sleepThenNote(wait, 1, woken));
    held->start();
    wait.hold();
    runEventsUntil([&] { return clock.elapsed() > 40; });
    held.reset();
    wait.release();
    flag = false;
    auto closing = std::make_unique<Task<>>(waitForFlag(wait, flag, woken));
    closing->start();
    closing.reset();
    wait.close();
    runEventsUntil([&] { return clock.elapsed() > 60; });
    EXPECT_EQ(woken, std::vector<int>{7});
    EXPECT_EQ(wait.sleepersCount(), 0u);
}

// A waiter that holds the wait when it is resumed holds the rest of its
// batch: those whose condition held too go on only at the release.
TEST(ViewWait, AHoldTakenInsideABatchHoldsTheRest) {
    Wait wait;
    bool flag = false;
    std::vector<int> woken;
    auto holdWhenWoken = [](Wait& on, bool& f, std::vector<int>& out) -> Task<> {
        co_await on.until([&f] { return f; });
        out.push_back(1);
        on.hold();
    };
    auto noteWhenWoken = [](Wait& on, bool& f, std::vector<int>& out, int mark) -> Task<> {
        co_await on.until([&f] { return f; });
        out.push_back(mark);
    };
    Task<> first = holdWhenWoken(wait, flag, woken);
    Task<> second = noteWhenWoken(wait, flag, woken, 2);
    Task<> third = noteWhenWoken(wait, flag, woken, 3);
    first.start();
    second.start();
    third.start();
    flag = true;
    wait.notify();
    ASSERT_TRUE(runEventsUntil([&] { return first.done(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(woken, std::vector<int>{1});
    EXPECT_FALSE(second.done());
    wait.release();
    ASSERT_TRUE(runEventsUntil([&] { return second.done() && third.done(); }));
    EXPECT_EQ(woken, (std::vector<int>{1, 2, 3}));
}

}  // namespace
