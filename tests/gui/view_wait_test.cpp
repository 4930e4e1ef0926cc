// The wait between drawn moves: it lasts about the time asked, the windows
// keep working while it runs, and it never outlives the application.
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

// Must run last in this program: quitting cannot be undone.
TEST(ViewWaitQuitting, QuittingEndsTheRunningWaitAndAllLaterOnes) {
    ASSERT_FALSE(tavio::view::applicationQuitting());
    QTimer::singleShot(20, [] { tavio::view::setApplicationQuitting(); });
    QElapsedTimer clock;
    clock.start();
    waitMs(600000);  // would be ten minutes
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_TRUE(tavio::view::applicationQuitting());

    clock.restart();
    for (int i = 0; i < 5; ++i) waitMs(600000);
    EXPECT_LT(clock.elapsed(), 60000);
}

}  // namespace
