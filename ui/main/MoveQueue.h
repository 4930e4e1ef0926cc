// Holds the moves the user asks for while a quarter turn is being animated, so
// that nothing draws over the running frames. A held move runs once that
// quarter turn has been drawn, applied and recorded: before the next quarter
// turn of the running formula starts, or when the formula ends. Held moves run
// in the order asked, and none is dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace tavio::ui {

class MoveQueue {
public:
    using Move = std::function<void()>;

    // Runs the move now, or holds it while a turn is animated or earlier moves
    // still wait their turn.
    void submit(Move move);

    // Brackets one animated quarter turn.
    void turnStarted() { ++turning_; }
    void turnEnded() {
        if (turning_ > 0) --turning_;
    }

    // Runs every held move in order (also those held meanwhile), unless a turn
    // is on screen or the held moves are already being run further out.
    void runWaiting();
    // Forgets the held moves (the program is ending).
    void clear() { waiting_.clear(); }

    bool turning() const { return turning_ > 0; }
    std::size_t waitingCount() const { return waiting_.size(); }

private:
    std::deque<Move> waiting_;
    int turning_ = 0;
    bool running_ = false;
};

}  // namespace tavio::ui
