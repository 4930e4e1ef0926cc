// The look at the scrambled cube before a timed solve: fifteen seconds of it
// are free, a warning shows at 8 and again at 12 seconds, a solve begun later
// than 15 seconds gets +2, and one begun at 17 seconds or later is a DNF.
// The clock is passed in, so a test can put the elapsed time where it wants.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

// Fifteen seconds (inclusive) free of penalty; from 17 s the attempt is a DNF.
inline constexpr std::chrono::milliseconds kInspectionTime{15000};
inline constexpr std::chrono::milliseconds kInspectionDnfAt{17000};
inline constexpr std::chrono::milliseconds kFirstWarningAt{8000};
inline constexpr std::chrono::milliseconds kLastWarningAt{12000};

// The warning the timer window shows while the cube is looked at.
enum class InspectionWarning {
    None,           // nothing yet
    EightSeconds,   // shown from kFirstWarningAt
    TwelveSeconds,  // shown from kLastWarningAt to the end
};

// The penalty for starting the solve `elapsed` into inspection.
Penalty inspectionPenalty(std::chrono::milliseconds elapsed);
// The warning due `elapsed` into inspection.
InspectionWarning inspectionWarning(std::chrono::milliseconds elapsed);

class Inspection {
public:
    // Enabled by default. When disabled, begin() does nothing, so no warning
    // shows and no penalty is given.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionWarning warning() const;
    // Ends inspection as the solve starts and returns its penalty.
    Penalty startSolve();
    // The penalty a solve started now would get.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
