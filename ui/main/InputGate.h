// The one way in for the user's input. Every move the user asks for (an arrow,
// a zone, a hold, a key, a typed formula), every "１手戻す" and every start of
// a mode is put to the gate, which answers from one place:
//
//   - refused while the program closes or a mode locks the input's kind; a
//     mode's start also while another mode runs or the user's input is under way;
//   - held while a move is under way (from its first animated frame until it
//     is applied and recorded, its waits included), so that nothing draws
//     over the running frames and nothing turns the cube or reads the undo
//     record half way through a move. Held inputs run between two moves of the
//     running formula or when it ends, in the order asked, each looked at
//     again when its turn comes;
//   - run now otherwise.
//
// The gate also keeps what the window must know about the runs it let in: the
// formulas asleep in a wait, the undos asked for while an undo runs, and the
// user's formulas that Escape stops.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "engine/Task.h"
#include "ui/main/ModeLocks.h"

namespace tavio::view {
class Wait;
}

namespace tavio::ui {

class InputGate {
public:
    enum class Answer { RunNow, Held, Refused };

    // An input let in: gives the run that makes it (or a done task when it
    // turns out to have nothing to do by the time its turn comes).
    using Move = std::function<Task<>()>;
    // How an input that need not wait is run: the window keeps it until it ends.
    using Starter = std::function<void(Task<>)>;
    // What the gate reads of the window to refuse an input.
    struct Refusals {
        std::function<bool()> closing = [] { return false; };
        std::function<bool(Control)> locked = [](Control) { return false; };
        std::function<bool()> modeRunning = [] { return false; };
    };

    // Runs what it lets in to its end at once, and refuses nothing.
    InputGate();
    InputGate(Starter start, Refusals refusals) : start_(std::move(start)), refusals_(std::move(refusals)) {}

    // An input from the controls of `source`: started now, held, or refused.
    // A held input is refused still when its turn comes if the program is
    // closing or its source has been locked meanwhile.
    Answer submit(Control source, Move move);
    // An input no mode locks.
    Answer submit(Move move);

    // Whether a mode may start now (only RunNow or Refused): a mode started
    // inside a formula's wait would be followed by the rest of that formula.
    Answer modeStart() const;
    // Nothing the user asked for is under way or held, and no formula sleeps
    // in a wait: the cube stands still.
    bool idle() const;

    // Brackets one move (token) of a formula, its waits included.
    void moveStarted() { ++moving_; }
    void moveEnded() {
        if (moving_ > 0) --moving_;
    }
    // Brackets one animated quarter turn (inside a move).
    void turnStarted() { ++turning_; }
    void turnEnded() {
        if (turning_ > 0) --turning_;
    }
    // A wait of a formula (a frame, the delay after a move), counted until it ends.
    Task<> formulaSleep(view::Wait& wait, int milliseconds);

    // Runs every held input in order (also those held meanwhile), each to its
    // end before the next, unless a move is under way or the held inputs are
    // already being run further out. Awaited between two moves of a formula
    // and at its end.
    Task<> runWaiting();
    // "１手戻す": `undoNewest` undoes the newest move of the record. Asked for
    // again while an undo runs (the newest move is still the one being undone
    // until it ends), it is counted instead, and the running undo undoes one
    // more move for each count once it has ended, as long as `mayGoOn`.
    Task<> undo(Move undoNewest, std::function<bool()> mayGoOn);
    // Forgets the held inputs and the undos counted (the program is ending).
    // True when there were any.
    bool clear();
    // A formula of the user's, which stop() ends: `run` is given the check the
    // executor reads between two quarter turns.
    Task<> runStoppable(std::function<Task<>(std::function<bool()>)> run);
    // Escape: the user's formulas under way end at their next check, and the
    // held inputs and the undos counted are dropped. True when there was
    // anything to stop.
    bool stop();

    // A frame of a quarter turn is on screen.
    bool turning() const { return turning_ > 0; }
    // A move is under way: what is asked for now is held.
    bool busy() const { return moving_ > 0 || turning_ > 0; }
    std::size_t waitingCount() const { return waiting_.size(); }
    int undosPending() const { return undosPending_; }
    // A formula sleeps in a wait (the user's or a mode's).
    bool formulaAsleep() const { return formulaSleeps_ > 0; }

private:
    Starter start_;
    Refusals refusals_;
    std::deque<Move> waiting_;
    int moving_ = 0;
    int turning_ = 0;
    int formulaSleeps_ = 0;
    bool running_ = false;
    bool undoRunning_ = false;
    int undosPending_ = 0;
    int stoppableRunning_ = 0;
    unsigned long long stops_ = 0;  // how often stop() was called
};

}  // namespace tavio::ui
