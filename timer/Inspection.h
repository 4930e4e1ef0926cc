// Inspection: the count between begin() and startSolve(). From the clock it is
// given it answers how long the count has run, which InspectionWarning the
// timer window puts up, and which Penalty a solve started now is saved with.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

// The bounds inspectionPenalty() and inspectionWarning() compare against.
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
    // Disabled, begin() never starts the count, so warning() is None and
    // every Penalty is Penalty::None.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionWarning warning() const;
    // Stops the count and returns the Penalty for a solve starting now.
    Penalty startSolve();
    // The same Penalty, the count left running.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
