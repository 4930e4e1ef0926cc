#include "ui/main/Stopwatch.h"

#include <QTime>

#include "text/LineRules.h"

namespace tavio::ui {

double SystemClock::secondsSinceMidnight() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

void Stopwatch::start() { solveStartTime_ = toInt32(clock_->secondsSinceMidnight()); }

int Stopwatch::elapsedSeconds() const {
    double since = clock_->secondsSinceMidnight() - solveStartTime_;
    if (since < -0.5) since += kSecondsPerDay;  // the clock passed midnight
    return toInt16(since + carriedSeconds_);
}

}  // namespace tavio::ui
