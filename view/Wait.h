// The waits that pace every drawn move and hold a mode until the user acts.
// Both sleep in a nested event loop, so the windows stay responsive and the
// program uses no CPU while it waits.
#pragma once

#include <functional>
#include <vector>

class QEventLoop;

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
};

}  // namespace tavio::view
