// Holds the moves the user asks for while a move of a formula is under way
// (from its first animated frame until it is applied and recorded), so that
// nothing draws over the running frames and nothing turns the cube or reads
// the undo record half way through a move. A held move runs between two moves
// of the running formula, or when the formula ends. Held moves run in the
// order asked; only clear() drops them.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "engine/Task.h"

namespace tavio::ui {

class MoveQueue {
public:
    // A move asked for: gives the run that makes it (or a done task when it
    // turns out to have nothing to do by the time its turn comes).
    using Move = std::function<Task<>()>;
    // How a move that need not wait is run: the window keeps it until it ends.
    using Starter = std::function<void(Task<>)>;

    explicit MoveQueue(Starter start = [](Task<> run) { runNow(std::move(run)); }) : start_(std::move(start)) {}

    // Starts the move now, or holds it while a move is under way or earlier
    // moves still wait their turn.
    void submit(Move move);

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

    // Runs every held move in order (also those held meanwhile), each to its
    // end before the next, unless a move is under way or the held moves are
    // already being run further out. Awaited between two moves of a formula,
    // started when it ends.
    Task<> runWaiting();
    // Forgets the held moves (the user stops them, or the program is ending).
    void clear() { waiting_.clear(); }

    // A frame of a quarter turn is on screen.
    bool turning() const { return turning_ > 0; }
    // A move is under way: what is asked for now is held.
    bool busy() const { return moving_ > 0 || turning_ > 0; }
    std::size_t waitingCount() const { return waiting_.size(); }

private:
    Starter start_;
    std::deque<Move> waiting_;
    int moving_ = 0;
    int turning_ = 0;
    bool running_ = false;
};

}  // namespace tavio::ui
