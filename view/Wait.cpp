#include "view/Wait.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace tavio::view {

void Wait::notify() {
    // The awaiting coroutines are looked at from the event loop, not from
    // inside whatever handler called notify().
    if (!waiters_.empty()) postRecheck();
}

void Wait::postRecheck() {
    if (recheckPosted_ || !QCoreApplication::instance()) return;
    recheckPosted_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) recheckWaiters();
    });
}

void Wait::release() {
    if (!held_ || !QCoreApplication::instance()) {
        held_ = false;
        return;
    }
    held_ = false;
    // What came due meanwhile goes on from the event loop, in the order it
    // fell asleep: the sleepers first, then the waiters whose condition holds.
    QTimer::singleShot(0, QCoreApplication::instance(), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        // One at a time: a coroutine resumed here may hold the wait again,
        // or close it, before the next.
        for (;;) {
            if (held_) return;
            const auto due = std::find_if(sleepers_.begin(), sleepers_.end(), [](const Sleeper& s) { return s.due; });
            if (due == sleepers_.end()) break;
            wake(due);
        }
        if (!waiters_.empty()) recheckWaiters();
    });
}

void Wait::close() {
    closed_ = true;
    held_ = false;
    // Every sleeping coroutine goes on now, in the order it fell asleep; what
    // it awaits from here on is ready at once.
    while (!sleepers_.empty()) wake(sleepers_.begin());
    while (!waiters_.empty()) {
        const std::coroutine_handle<> handle = waiters_.front().handle;
        waiters_.front().awaiter->registered_ = false;
        waiters_.pop_front();
        handle.resume();
    }
}

Wait::~Wait() {
    // Coroutines still asleep belong to whoever started them and are never
    // resumed from here; their awaitables no longer look for this object.
    for (Sleeper& sleeper : sleepers_) {
        sleeper.awaiter->registered_ = false;
        delete sleeper.timer;
    }
    for (Waiter& waiter : waiters_) waiter.awaiter->registered_ = false;
}

Wait::Sleep Wait::sleep(int milliseconds) { return Sleep(*this, milliseconds); }

Wait::Until Wait::until(std::function<bool()> condition) { return Until(*this, std::move(condition), true); }

Wait::Until Wait::untilAnswered(std::function<bool()> answered) { return Until(*this, std::move(answered), false); }

Wait::Sleep::~Sleep() {
    if (registered_) wait_.forget(entry_);
}

Wait::Until::~Until() {
    if (!registered_) return;
    registered_ = false;
    wait_.waiters_.erase(entry_);
}

void Wait::forget(std::list<Sleeper>::iterator sleeper) {
    sleeper->awaiter->registered_ = false;
    delete sleeper->timer;  // not the timer whose signal runs now: that sleeper was taken out first
    sleepers_.erase(sleeper);
}

void Wait::Sleep::await_suspend(std::coroutine_handle<> handle) {
    Wait& wait = wait_;
    auto sleeper = wait.sleepers_.insert(wait.sleepers_.end(), Sleeper{handle, new QTimer, false, this});
    entry_ = sleeper;
    registered_ = true;
    sleeper->timer->setSingleShot(true);
    sleeper->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(sleeper->timer, &QTimer::timeout, [&wait, sleeper] { wait.timeUp(sleeper); });
    sleeper->timer->start(std::max(0, milliseconds_));
}

void Wait::timeUp(std::list<Sleeper>::iterator sleeper) {
    if (held_ && !closed_) {
        sleeper->due = true;  // goes on at the release
        return;
    }
    wake(sleeper);
}

void Wait::wake(std::list<Sleeper>::iterator sleeper) {
    const std::coroutine_handle<> handle = sleeper->handle;
    sleeper->awaiter->registered_ = false;
    sleeper->timer->stop();
    sleeper->timer->deleteLater();  // this may run inside the timer's own signal
    sleepers_.erase(sleeper);
    handle.resume();
}

void Wait::Until::await_suspend(std::coroutine_handle<> handle) {
    entry_ = wait_.waiters_.insert(wait_.waiters_.end(),
                                   Waiter{handle, condition_, holdable_, wait_.nextOrder_++, this});
    registered_ = true;
}

void Wait::recheckWaiters() {
    recheckPosted_ = false;
    // Those whose condition holds go on, in the order they fell asleep, one at
    // a time: a coroutine resumed here may hold the wait, close it or end
    // another waiter before its turn, so the list is looked at again from its
    // start after each. One that falls asleep meanwhile is looked at after
    // the next notify(). While held, only the answers go on; the rest are
    // looked at again at the release.
    const std::uint64_t batchEnd = nextOrder_;
    for (auto it = waiters_.begin(); it != waiters_.end() && it->order < batchEnd;) {
        if ((!held_ || !it->holdable) && it->condition()) {
            const std::coroutine_handle<> handle = it->handle;
            it->awaiter->registered_ = false;
            waiters_.erase(it);
            handle.resume();
            it = waiters_.begin();
        } else {
            ++it;
        }
    }
}

}  // namespace tavio::view
