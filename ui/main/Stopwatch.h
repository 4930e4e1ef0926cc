// The solving stopwatch behind "ON/OFF": whole seconds since the last start
// plus the seconds carried over from before a pause. It reads the time through
// Clock, so a test can move time by hand instead of sleeping.
#pragma once

namespace tavio::ui {

// Seconds on a clock that only goes forward: no midnight, no clock set back
// under a running timing. Every timing of the program is measured on it.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds, with fraction, since some fixed moment.
    virtual double seconds() const = 0;
    // The seconds gone by since `start`, an earlier reading of seconds().
    double secondsSince(double start) const { return seconds() - start; }
};

// The real time, on std::chrono::steady_clock.
class SystemClock : public Clock {
public:
    double seconds() const override;
};
const Clock& systemClock();

class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}

    // solveStartTime = now, rounded to a whole second (half to even).
    void start();
    // now - solveStartTime + carriedSeconds, rounded and kept in 16 bits.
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
