#include "ui/main/MoveQueue.h"

namespace tavio::ui {

void MoveQueue::submit(Move move) {
    if (!move) return;
    if (busy() || running_ || !waiting_.empty()) {
        waiting_.push_back(std::move(move));
        return;
    }
    start_(move());
}

Task<> MoveQueue::runWaiting() {
    // One runner at a time: a held move that animates awaits its own turns
    // in here, and the moves asked for meanwhile line up behind it.
    if (running_ || busy()) co_return;
    running_ = true;
    while (!waiting_.empty()) {
        Move next = std::move(waiting_.front());
        waiting_.pop_front();
        co_await next();
    }
    running_ = false;
}

}  // namespace tavio::ui
