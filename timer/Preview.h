// The look at the cube before a timed solve, which cubers call the
// inspection: begin() starts it, startSolve() ends it. How long it ran
// decides the solve's Penalty and which InspectionWarning the timer window
// shows. The clock is a parameter, so tests can step it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

// Thresholds, measured from begin().
inline constexpr std::chrono::milliseconds kInspectionTime{15000};
inline constexpr std::chrono::milliseconds kInspectionDnfAt{17000};
inline constexpr std::chrono::milliseconds kFirstWarningAt{8000};
inline constexpr std::chrono::milliseconds kLastWarningAt{12000};

enum class InspectionWarning {
    None,   // elapsed < kFirstWarningAt
    First,  // kFirstWarningAt <= elapsed < kLastWarningAt
    Last,   // kLastWarningAt <= elapsed
};

// `elapsed` is the time since begin().
Penalty inspectionPenalty(std::chrono::milliseconds elapsed);
InspectionWarning inspectionWarning(std::chrono::milliseconds elapsed);

class Inspection {
public:
    // When disabled, begin() does nothing: no warning and no penalty.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionWarning warning() const;
    // Ends the inspection; the Penalty of a solve starting now.
    Penalty startSolve();
    // That Penalty, without ending the inspection.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
