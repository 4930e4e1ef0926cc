#include "ui/main/InputGate.h"

#include "view/Wait.h"

namespace tavio::ui {

InputGate::InputGate() : InputGate([](Task<> run) { runNow(std::move(run)); }, Refusals{}) {}

InputGate::Answer InputGate::submit(Control source, Move move) {
    if (!move || refusals_.closing() || refusals_.locked(source)) return Answer::Refused;
    // The source is read again when the held input's turn comes: a mode may
    // have locked it meanwhile.
    return submit([this, source, move = std::move(move)]() -> Task<> {
        if (refusals_.closing() || refusals_.locked(source)) return {};
        return move();
    });
}

InputGate::Answer InputGate::submit(Move move) {
    if (!move || refusals_.closing()) return Answer::Refused;
    if (busy() || running_ || !waiting_.empty()) {
        waiting_.push_back(std::move(move));
        return Answer::Held;
    }
    start_(move());
    return Answer::RunNow;
}

InputGate::Answer InputGate::modeStart() const {
    if (refusals_.closing() || refusals_.modeRunning() || !idle()) return Answer::Refused;
    return Answer::RunNow;
}

bool InputGate::idle() const {
    return !busy() && !running_ && waiting_.empty() && formulaSleeps_ == 0 && !undoRunning_;
}

Task<> InputGate::formulaSleep(view::Wait& wait, int milliseconds) {
    ++formulaSleeps_;
    co_await wait.sleep(milliseconds);
    --formulaSleeps_;
}

Task<> InputGate::runWaiting() {
    // One runner at a time: a held input that animates awaits its own turns
    // in here, and the inputs asked for meanwhile line up behind it.
    if (running_ || busy()) co_return;
    running_ = true;
    while (!waiting_.empty()) {
        Move next = std::move(waiting_.front());
        waiting_.pop_front();
        co_await next();
    }
    running_ = false;
}

Task<> InputGate::undo(Move undoNewest, std::function<bool()> mayGoOn) {
    if (undoRunning_) {
        ++undosPending_;
        co_return;
    }
    undoRunning_ = true;
    bool more = true;
    while (more) {
        co_await undoNewest();
        more = undosPending_ > 0 && mayGoOn();
        if (more) --undosPending_;
    }
    undosPending_ = 0;
    undoRunning_ = false;
}

Task<> InputGate::runStoppable(std::function<Task<>(std::function<bool()>)> run) {
    // Ended by a stop asked for while it runs, not by one before it started.
    const unsigned long long stopsBefore = stops_;
    ++stoppableRunning_;
    co_await run([this, stopsBefore] { return stops_ != stopsBefore; });
    --stoppableRunning_;
}

bool InputGate::stop() {
    const bool running = stoppableRunning_ > 0;
    ++stops_;
    const bool dropped = clear();
    return running || dropped;
}

bool InputGate::clear() {
    const bool any = !waiting_.empty() || undosPending_ > 0;
    waiting_.clear();
    undosPending_ = 0;
    return any;
}

}  // namespace tavio::ui
