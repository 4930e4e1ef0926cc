// The solving stopwatch behind "ON/OFF": whole seconds since the last start
// plus the seconds carried over from before a pause. It reads the time of day
// through Clock, so a test can move time by hand instead of sleeping.
#pragma once

namespace tavio::ui {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with fraction.
    virtual double secondsSinceMidnight() const = 0;
};

// The real time of day.
class SystemClock : public Clock {
public:
    double secondsSinceMidnight() const override;
};
const Clock& systemClock();

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}

    // solveStartTime = now, rounded to a whole second (half to even).
    void start();
    // now - solveStartTime + carriedSeconds, rounded and kept in 16 bits. A
    // timing that runs past midnight keeps counting instead of going negative.
    int elapsedSeconds() const;

    int solveStartTime() const { return solveStartTime_; }
    int carriedSeconds() const { return carriedSeconds_; }
    void setCarriedSeconds(int seconds) { carriedSeconds_ = seconds; }

private:
    const Clock* clock_;
    int solveStartTime_ = 0;
    int carriedSeconds_ = 0;
};

}  // namespace tavio::ui
