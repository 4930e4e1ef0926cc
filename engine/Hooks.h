// What the executor asks of the windows. Every hook does nothing by default,
// so the model and the executor run in tests and in the command-line tool.
#pragma once

#include <string_view>

#include "engine/Task.h"

namespace tavio {

class EngineHooks {
public:
    virtual ~EngineHooks() = default;

    // Plays one quarter turn before it is applied; only called when the move is
    // drawn at all (not in quiet mode, not at delay 0). Done once its last frame is shown.
    virtual Task<> animateTurn(char32_t /*letter*/, char32_t /*suffix*/) { return {}; }
    // drawOutlines then fillStickers: the whole view again.
    virtual void redraw() {}
    // The wait between drawn steps; the windows stay responsive while it waits.
    virtual Task<> waitMs(int /*milliseconds*/) { return {}; }
    // LISTIN of the history window.
    virtual void listIn(std::string_view /*historyText*/) {}
    // The move-count label of the main window (lblTESUU).
    virtual void showMoveCount(std::string_view /*caption*/) {}
    // Shokika's redraw: computeFillPoints, drawOutlines, fillStickers.
    virtual void resetView() {}
    // Shokika's last step: show the history window when its option is ticked.
    virtual void showHistoryIfWanted() {}

    // One move (token) of a formula runs between these two: meanwhile the cube
    // may stand half way through a half turn and the undo record does not hold
    // the move yet, so nothing else should turn the cube or read the record.
    virtual void moveStarted() {}
    virtual void moveEnded() {}
    // Between two moves of a formula, where the cube, the undo record and the
    // count agree: the window may run moves the user asked for meanwhile.
    virtual Task<> betweenMoves() { return {}; }
    // The formula has run and been listed; awaited before it is done, so that
    // what the window runs here (the moves asked for during its last move)
    // comes before whatever awaits the formula.
    virtual Task<> formulaEnded() { return {}; }
};

}  // namespace tavio
