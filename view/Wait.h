// The waits that pace every drawn move and hold a mode until the user acts.
// They are awaitables for coroutines (engine/Task.h): the coroutine gives
// control back to the one event loop and is resumed from it, so the windows
// stay responsive, nothing waits inside a handler and the program uses no CPU
// while it waits.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

class QTimer;

namespace tavio::view {

// The wait of one main window. It can be closed, after which every coroutine
// asleep on it goes on at once and every later await is ready at once, until
// reset(). The flag belongs to this object, so each window (and each test)
// has its own.
class Wait {
public:
    Wait() = default;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    // `co_await wait.sleep(ms)`: the coroutine sleeps about `milliseconds` and
    // is resumed from the event loop, sleeps that end together in the order
    // they began; 0 or less still lets the events waiting now run first. Ready
    // at once while closed, and ended at once by close().
    class Sleep;
    Sleep sleep(int milliseconds);
    // `co_await wait.until(condition)`: resumed from the event loop once the
    // condition holds, looked at again after each notify() (and not otherwise:
    // whatever changes what the condition reads must call notify()); a
    // condition that holds already does not sleep. Gives true when the
    // condition holds, false when the wait was closed first.
    class Until;
    Until until(std::function<bool()> condition);
    // The same for an answer the user gives (a dialog): not held by hold(),
    // since the user answers a dialog while a solve is paused too.
    Until untilAnswered(std::function<bool()> answered);

    // Something a waiting condition reads may have changed.
    void notify();
    // Coroutines asleep on this object now.
    std::size_t sleepersCount() const { return sleepers_.size() + waiters_.size(); }
    // Those of them asleep for a time (rather than until a condition holds).
    std::size_t timedSleepersCount() const { return sleepers_.size(); }

    // Holds every coroutine asleep here where it is: a sleep whose time is up
    // and a condition that holds go on only after release() (the pause of a
    // solve, which holds the solve at whichever wait it is in). close() ends
    // the hold as well.
    void hold() { held_ = true; }
    void release();
    bool held() const { return held_; }

    // The program is closing: every sleeping coroutine goes on now, in the
    // order it fell asleep, and later awaits are ready at once.
    void close();
    bool closed() const { return closed_; }
    // Usable again after close().
    void reset() { closed_ = false; }

private:
    bool closed_ = false;
    bool held_ = false;

    // Each entry knows the awaitable in the sleeping frame, which takes the
    // entry out again when the frame is destroyed before it is resumed (a run
    // abandoned while it sleeps): nothing here ever resumes a frame that is gone.
    struct Sleeper {
        std::coroutine_handle<> handle;
        QTimer* timer = nullptr;  // owned here; deleted once the sleeper wakes
        bool due = false;         // its time is up, but the wait is held
        Sleep* awaiter = nullptr;
    };
    struct Waiter {
        std::coroutine_handle<> handle;
        std::function<bool()> condition;
        bool holdable = true;
        std::uint64_t order = 0;  // when it fell asleep, for the batch a recheck looks at
        Until* awaiter = nullptr;
    };
    // Lists, so that an entry stays where it is while others come and go.
    std::list<Sleeper> sleepers_;
    std::list<Waiter> waiters_;
    bool recheckPosted_ = false;
    std::uint64_t nextOrder_ = 0;
    // Expires with this object: a recheck posted to the event loop then does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    void forget(std::list<Sleeper>::iterator sleeper);
    void timeUp(std::list<Sleeper>::iterator sleeper);
    void wake(std::list<Sleeper>::iterator sleeper);
    void postRecheck();
    void recheckWaiters();

public:
    class Sleep {
    public:
        Sleep(const Sleep&) = delete;
        Sleep& operator=(const Sleep&) = delete;
        ~Sleep();
        bool await_ready() const noexcept { return wait_.closed_; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        friend class Wait;
        Sleep(Wait& wait, int milliseconds) : wait_(wait), milliseconds_(milliseconds) {}
        Wait& wait_;
        int milliseconds_;
        bool registered_ = false;  // its entry is in the wait's list
        std::list<Sleeper>::iterator entry_;
    };

    class Until {
    public:
        Until(const Until&) = delete;
        Until& operator=(const Until&) = delete;
        ~Until();
        bool await_ready() const { return wait_.closed_ || ((!wait_.held_ || !holdable_) && condition_()); }
        void await_suspend(std::coroutine_handle<> handle);
        bool await_resume() const { return !wait_.closed_ || condition_(); }

    private:
        friend class Wait;
        Until(Wait& wait, std::function<bool()> condition, bool holdable)
            : wait_(wait), condition_(std::move(condition)), holdable_(holdable) {}
        Wait& wait_;
        std::function<bool()> condition_;
        bool holdable_;
        bool registered_ = false;  // its entry is in the wait's list
        std::list<Waiter>::iterator entry_;
    };
};

}  // namespace tavio::view
