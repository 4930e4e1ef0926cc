// The waits that pace every drawn move and hold a mode until the user acts.
// waitMs and waitUntil sleep in a nested event loop; sleep() and until() are
// their awaitable forms for coroutines (engine/Task.h), which give control back
// to the one event loop and are resumed from it. Either way the windows stay
// responsive and the program uses no CPU while it waits.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class QEventLoop;
class QTimer;

namespace tavio::view {

// Waits about `milliseconds`. Returns at once for 0 or less.
void waitMs(int milliseconds);

// The wait of one main window: it can be closed, after which every wait
// running on it returns and every later one returns at once, until reset().
// The flag belongs to this object, so each window (and each test) has its own.
class Wait {
public:
    Wait() = default;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    // Waits about `milliseconds`, less when the wait is closed meanwhile.
    void waitMs(int milliseconds);

    // Sleeps until `condition` holds, looking again each time notify() is
    // called (and not otherwise: whatever changes what the condition reads
    // must call notify()). Returns true when the condition holds, false when
    // the wait was closed first. A condition that already holds returns at once.
    bool waitUntil(const std::function<bool()>& condition);

    // Something a waiting condition reads may have changed.
    void notify();

    // `co_await wait.sleep(ms)`: the coroutine sleeps about `milliseconds` and
    // is resumed from the event loop, sleeps that end together in the order
    // they began; 0 or less still lets the events waiting now run first. Ready
    // at once while closed, and ended at once by close().
    class Sleep;
    Sleep sleep(int milliseconds);
    // `co_await wait.until(condition)`: resumed from the event loop once the
    // condition holds, looked at again after each notify(); a condition that
    // holds already does not sleep. Gives false when the wait was closed
    // first, as waitUntil does.
    class Until;
    Until until(std::function<bool()> condition);
    // Coroutines asleep on this object now.
    std::size_t sleepersCount() const { return sleepers_.size() + waiters_.size(); }

    // The program is closing: every running wait returns now.
    void close();
    bool closed() const { return closed_; }
    // Usable again after close().
    void reset() { closed_ = false; }

private:
    bool closed_ = false;
    // The loops now sleeping on this object, innermost last: timed ones wake
    // when their time is up or on close, the others on notify or close.
    std::vector<QEventLoop*> timed_;
    std::vector<QEventLoop*> untilNotified_;

    struct Sleeper {
        std::coroutine_handle<> handle;
        QTimer* timer = nullptr;  // owned here; deleted once the sleeper wakes
    };
    struct Waiter {
        std::coroutine_handle<> handle;
        std::function<bool()> condition;
    };
    // Lists, so that an entry stays where it is while others come and go.
    std::list<Sleeper> sleepers_;
    std::list<Waiter> waiters_;
    bool recheckPosted_ = false;
    // Expires with this object: a recheck posted to the event loop then does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    void wake(std::list<Sleeper>::iterator sleeper);
    void recheckWaiters();

public:
    ~Wait();

    class Sleep {
    public:
        bool await_ready() const noexcept { return wait_.closed_; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        friend class Wait;
        Sleep(Wait& wait, int milliseconds) : wait_(wait), milliseconds_(milliseconds) {}
        Wait& wait_;
        int milliseconds_;
    };

    class Until {
    public:
        bool await_ready() const { return wait_.closed_ || condition_(); }
        void await_suspend(std::coroutine_handle<> handle);
        bool await_resume() const { return !wait_.closed_ || condition_(); }

    private:
        friend class Wait;
        Until(Wait& wait, std::function<bool()> condition) : wait_(wait), condition_(std::move(condition)) {}
        Wait& wait_;
        std::function<bool()> condition_;
    };
};

}  // namespace tavio::view
