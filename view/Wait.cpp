#include "view/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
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
    // The awaiting coroutines are looked at from the event loop, not from
    // inside whatever handler called notify().
    if (!waiters_.empty() && !recheckPosted_ && QCoreApplication::instance()) {
        recheckPosted_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) recheckWaiters();
        });
    }
}

void Wait::close() {
    closed_ = true;
    for (QEventLoop* loop : timed_) loop->quit();
    for (QEventLoop* loop : untilNotified_) loop->quit();
    // Every sleeping coroutine goes on now, in the order it fell asleep; what
    // it awaits from here on is ready at once.
    while (!sleepers_.empty()) wake(sleepers_.begin());
    while (!waiters_.empty()) {
        const std::coroutine_handle<> handle = waiters_.front().handle;
        waiters_.pop_front();
        handle.resume();
    }
}

Wait::~Wait() {
    // Coroutines still asleep belong to whoever started them and are never resumed from here.
    for (Sleeper& sleeper : sleepers_) delete sleeper.timer;
}

Wait::Sleep Wait::sleep(int milliseconds) { return Sleep(*this, milliseconds); }

Wait::Until Wait::until(std::function<bool()> condition) { return Until(*this, std::move(condition)); }

void Wait::Sleep::await_suspend(std::coroutine_handle<> handle) {
    Wait& wait = wait_;
    auto sleeper = wait.sleepers_.insert(wait.sleepers_.end(), Sleeper{handle, new QTimer});
    sleeper->timer->setSingleShot(true);
    sleeper->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(sleeper->timer, &QTimer::timeout, [&wait, sleeper] { wait.wake(sleeper); });
    sleeper->timer->start(std::max(0, milliseconds_));
}

void Wait::wake(std::list<Sleeper>::iterator sleeper) {
    const std::coroutine_handle<> handle = sleeper->handle;
    sleeper->timer->stop();
    sleeper->timer->deleteLater();  // this may run inside the timer's own signal
    sleepers_.erase(sleeper);
    handle.resume();
}

void Wait::Until::await_suspend(std::coroutine_handle<> handle) {
    wait_.waiters_.push_back(Waiter{handle, condition_});
}

void Wait::recheckWaiters() {
    recheckPosted_ = false;
    // Those whose condition holds go on, in the order they fell asleep; one
    // that falls asleep again meanwhile is looked at after the next notify().
    std::vector<std::coroutine_handle<>> ready;
    for (auto it = waiters_.begin(); it != waiters_.end();) {
        if (it->condition()) {
            ready.push_back(it->handle);
            it = waiters_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::coroutine_handle<> handle : ready) handle.resume();
}

}  // namespace tavio::view
