// "停止／再開" for the modes that play moves of their own (the automatic and
// the shortest solve). The click that pauses holds the window's wait: the
// solve stops at whichever wait it is in (a frame, the delay after a move, a
// yield) and goes on from there after the next click, or when the program
// closes.
#pragma once

#include "view/Wait.h"

namespace tavio::ui {

class SolvePause {
public:
    explicit SolvePause(view::Wait& wait) : wait_(wait) {}

    // A click while a solve runs.
    void click() {
        paused_ = !paused_;
        if (paused_)
            wait_.hold();
        else
            wait_.release();
    }
    bool paused() const { return paused_; }
    // A solve starts, or ends, unpaused.
    void reset() {
        if (paused_) wait_.release();
        paused_ = false;
    }

private:
    view::Wait& wait_;
    bool paused_ = false;
};

}  // namespace tavio::ui
