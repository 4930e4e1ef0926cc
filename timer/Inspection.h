// Inspection: the cuber studies the scrambled cube for up to fifteen seconds,
// hearing "8秒" and "12秒" on the way. Starting later costs two seconds, and
// from the seventeenth second the attempt no longer counts (DNF), as in
// competitions. The clock comes from outside, so tests can step through the
// milliseconds around each limit without waiting for them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "timer/Solve.h"

namespace tavio::timer {

using InspectionClock = std::function<std::chrono::steady_clock::time_point()>;

inline constexpr std::chrono::milliseconds kInspectionTime{15000};
inline constexpr std::chrono::milliseconds kInspectionDnfAt{17000};
inline constexpr std::chrono::milliseconds kFirstCallAt{8000};
inline constexpr std::chrono::milliseconds kSecondCallAt{12000};

enum class InspectionCall {
    None,          // before 8 s
    EightSeconds,  // from 8 s
    TwelveSeconds, // from 12 s
};

// The penalty a solve gets when it starts `elapsed` into inspection.
Penalty inspectionPenalty(std::chrono::milliseconds elapsed);
// The last call made by `elapsed` into inspection.
InspectionCall inspectionCall(std::chrono::milliseconds elapsed);

class Inspection {
public:
    // Enabled unless the caller says otherwise. A disabled inspection never
    // runs, calls nothing and costs a solve nothing.
    explicit Inspection(InspectionClock clock = std::chrono::steady_clock::now, bool enabled = true)
        : clock_(std::move(clock)), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void begin();
    bool running() const { return start_.has_value(); }
    std::chrono::milliseconds elapsed() const;
    InspectionCall call() const;
    // Ends inspection as the solve starts: the penalty it has earned.
    Penalty startSolve();
    // What the solve would get if it started now.
    Penalty penaltyNow() const;

private:
    InspectionClock clock_;
    bool enabled_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace tavio::timer
