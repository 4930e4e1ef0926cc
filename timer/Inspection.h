// The look at the cube before a timed solve. The solver may hold the cube
// and study it; the window warns twice on the way, and a solve begun once the
// allowance is used up is timed with two seconds added, or, two seconds later
// still, not at all (DNF). The clock is handed in, so that a test can stand
// on each millisecond around those moments without waiting for them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

// The allowance (its last millisecond still free) and the moment from which a solve no longer counts.
inline constexpr std::chrono::milliseconds kInspectionTime{15000};
inline constexpr std::chrono::milliseconds kInspectionDnfAt{17000};
inline constexpr std::chrono::milliseconds kFirstWarningAt{8000};
inline constexpr std::chrono::milliseconds kLastWarningAt{12000};

// What the window shows over the scramble while the solver looks.
enum class InspectionWarning {
    None,           // nothing yet
    EightSeconds,   // shown from kFirstWarningAt
    TwelveSeconds,  // shown from kLastWarningAt to the end
};

// How a solve begun `elapsed` after the look began is scored.
Penalty inspectionPenalty(std::chrono::milliseconds elapsed);
// The newest warning due `elapsed` after the look began.
InspectionWarning inspectionWarning(std::chrono::milliseconds elapsed);

class Inspection {
public:
    // On unless the caller says otherwise. Switched off, begin() starts
    // nothing: no warning shows and every solve is scored as timed.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionWarning warning() const;
    // The solve begins: the look is over, and this is how the solve is scored.
    Penalty startSolve();
    // How a solve begun at this moment would be scored.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
