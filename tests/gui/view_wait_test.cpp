// The wait between drawn moves: it lasts about the time asked, the windows
// keep working while it runs, and a window's wait ends when it is closed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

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

}  // namespace
