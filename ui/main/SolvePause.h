// "停止／再開" for the modes that play moves of their own (the automatic and
// the shortest solve). The click that pauses waits inside its own handler, so
// the solve below it cannot go on until it returns; the next click, which runs
// inside that wait, resumes.
#pragma once

#include <functional>

#include "view/Wait.h"

namespace tavio::ui {

class SolvePause {
public:
    explicit SolvePause(view::Wait& wait) : wait_(wait) {}

    // A click while a solve runs. `alsoEnds` (a stop asked for meanwhile)
    // ends the pause as well.
    void click(const std::function<bool()>& alsoEnds = {}) {
        paused_ = !paused_;
        if (!paused_) {
            wait_.notify();  // the pausing click below us looks again
            return;
        }
        wait_.waitUntil([&] { return !paused_ || (alsoEnds && alsoEnds()); });
    }
    bool paused() const { return paused_; }
    // A new solve starts unpaused.
    void reset() { paused_ = false; }

private:
    view::Wait& wait_;
    bool paused_ = false;
};

}  // namespace tavio::ui
