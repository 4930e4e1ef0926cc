// The timer's inspection: the time between showing a scramble and starting
// the solve. Within kInspectionTime the solve starts clean; after it, and
// before kInspectionDnfAt, it carries Penalty::PlusTwo; from kInspectionDnfAt
// on it is Penalty::Dnf. Two warnings mark kFirstWarningAt and kLastWarningAt.
// The clock comes from the caller, so tests step it by hand.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

// The clean window ends at kInspectionTime inclusive; kInspectionDnfAt itself is already void.
inline constexpr std::chrono::milliseconds kInspectionTime{15000};
inline constexpr std::chrono::milliseconds kInspectionDnfAt{17000};
inline constexpr std::chrono::milliseconds kFirstWarningAt{8000};
inline constexpr std::chrono::milliseconds kLastWarningAt{12000};

// What the timer window puts up while inspection runs.
enum class InspectionWarning {
    None,           // nothing yet
    EightSeconds,   // shown from kFirstWarningAt
    TwelveSeconds,  // shown from kLastWarningAt to the end
};

// What a solve started `elapsed` after inspection began is charged.
Penalty inspectionPenalty(std::chrono::milliseconds elapsed);
// The warning up `elapsed` after inspection began.
InspectionWarning inspectionWarning(std::chrono::milliseconds elapsed);

class Inspection {
public:
    // On unless switched off; switched off, begin() is a no-op, so warning()
    // stays None and every solve starts clean.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionWarning warning() const;
    // Stops the inspection clock for a solve starting now; returns its charge.
    Penalty startSolve();
    // The charge a solve starting now would carry, clock left running.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
