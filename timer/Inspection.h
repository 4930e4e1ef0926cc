// The look at a scrambled cube that the practice timer allows before a solve.
// It runs from begin() until the solve starts; the time it took decides the
// Penalty the solve is saved with (inspectionPenalty), and the timer window
// shows a warning once it passes kFirstWarningAt and again past kLastWarningAt.
// The clock is handed in, so that tests can move it by hand.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

// Up to and including kInspectionTime a solve keeps its time as it is; after
// it, Penalty::PlusTwo; from kInspectionDnfAt on, Penalty::Dnf.
inline constexpr std::chrono::milliseconds kInspectionTime{15000};
inline constexpr std::chrono::milliseconds kInspectionDnfAt{17000};
inline constexpr std::chrono::milliseconds kFirstWarningAt{8000};
inline constexpr std::chrono::milliseconds kLastWarningAt{12000};

// What the timer window puts up while inspection runs.
enum class InspectionWarning {
    None,   // before kFirstWarningAt
    First,  // from kFirstWarningAt
    Last,   // from kLastWarningAt until the solve starts
};

// The Penalty of a solve started `elapsed` after begin().
Penalty inspectionPenalty(std::chrono::milliseconds elapsed);
// The warning shown `elapsed` after begin().
InspectionWarning inspectionWarning(std::chrono::milliseconds elapsed);

class Inspection {
public:
    // On unless switched off. Off, begin() does nothing: warning() stays None
    // and every solve is saved without a penalty.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionWarning warning() const;
    // Ends the look for a solve starting now and returns that solve's Penalty.
    Penalty startSolve();
    // The Penalty a solve starting now would get, the look going on.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
