/*
 * Reads steady_clock seconds, which every timing uses, and turns them into the stopwatch's
 * whole-second start and its 16-bit elapsed count.
 */
#include "ui/main/Stopwatch.h"

#include <chrono>

#include "text/LineRules.h"

namespace tavio::ui {

double SystemClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

void Stopwatch::start() { solveStartTime_ = toInt32(clock_->seconds()); }

// The fraction of the current reading is kept until after carriedSeconds_ is added, so only the
// sum is rounded.
int Stopwatch::elapsedSeconds() const {
    return toInt16(clock_->secondsSince(solveStartTime_) + carriedSeconds_);
}

}  // namespace tavio::ui
