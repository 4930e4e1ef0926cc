// What the executor tells whoever follows the moves as they run: the support
// mode's entry recorder and the challenge's counter keep their own state from
// it. An observer only notes what happened: it never draws, waits, turns or
// lets events run.
#pragma once

#include "engine/UndoRecord.h"

namespace tavio {

class MoveObserver {
public:
    virtual ~MoveObserver() = default;

    // A token of the formula is about to run.
    virtual void tokenStarting(MoveToken /*token*/) {}
    // The token has run as `made`: a half turn stopped half way is its "+".
    // `counted` when it went into the move count (a layer turn while the timer
    // runs, outside quiet mode).
    virtual void tokenExecuted(MoveToken /*asked*/, MoveToken /*made*/, bool /*counted*/) {}
    // The formula has ended, run out or stopped, before it is listed in the history.
    virtual void formulaFinished() {}
};

}  // namespace tavio
