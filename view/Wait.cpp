#include "view/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace tavio::view {

namespace {

// Runs `loop` until it is quit, with a timer that quits it after `milliseconds` (none when negative).
void sleepIn(QEventLoop& loop, int milliseconds) {
    QTimer timer;
    if (milliseconds >= 0) {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(milliseconds);
    }
    loop.exec();
}

}  // namespace

void waitMs(int milliseconds) {
    if (milliseconds <= 0) return;
    if (!QCoreApplication::instance()) {  // no event loop to keep alive: plain sleep
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }

    // A timer inside a nested loop rather than a busy loop: other handlers
    // (buttons, the stopwatch, repaints) run while the move waits, and the
    // program sleeps in between.
    QEventLoop loop;
    sleepIn(loop, milliseconds);
}

void Wait::waitMs(int milliseconds) {
    if (milliseconds <= 0 || closed_) return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    timed_.push_back(&loop);
    sleepIn(loop, milliseconds);
    std::erase(timed_, &loop);
}

bool Wait::waitUntil(const std::function<bool()>& condition) {
    // Each notify() wakes every sleeping loop; each looks at its own condition
    // and sleeps again when it still does not hold.
    while (!closed_ && !condition()) {
        if (!QCoreApplication::instance()) return condition();  // nothing could change it
        QEventLoop loop;
        untilNotified_.push_back(&loop);
        sleepIn(loop, -1);
        std::erase(untilNotified_, &loop);
    }
    return !closed_ || condition();
}

void Wait::notify() {
    for (QEventLoop* loop : untilNotified_) loop->quit();
}

void Wait::close() {
    closed_ = true;
    for (QEventLoop* loop : timed_) loop->quit();
    for (QEventLoop* loop : untilNotified_) loop->quit();
}

}  // namespace tavio::view
