/*
 * Gives the inspection's Penalty and InspectionWarning for a time since begin(), and keeps an
 * Inspection's optional start point taken from its injected clock. warning(), penaltyNow() and
 * startSolve() consult the clock only while a start is held, otherwise answering None.
 * startSolve() reads the penalty before clearing the start, and swapping those two steps would
 * always yield Penalty::None.
 */
#include "timer/Preview.h"

namespace tavio::timer {

// On a threshold: kInspectionTime itself is Penalty::None, kInspectionDnfAt itself Penalty::Dnf.
Penalty inspectionPenalty(std::chrono::milliseconds elapsed) {
    if (elapsed <= kInspectionTime) return Penalty::None;
    if (elapsed < kInspectionDnfAt) return Penalty::PlusTwo;
    return Penalty::Dnf;
}

InspectionWarning inspectionWarning(std::chrono::milliseconds elapsed) {
    // Checked from the later threshold down, so 12000 ms is Last, 11999 ms is First and 7999 ms is
    // None.
    if (elapsed >= kLastWarningAt) return InspectionWarning::Last;
    if (elapsed >= kFirstWarningAt) return InspectionWarning::First;
    return InspectionWarning::None;
}

void Inspection::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling also drops a count already running, so running() turns false at once.
    if (!enabled_) start_.reset();
}

void Inspection::begin() {
    if (enabled_) start_ = clock_();
}

std::chrono::milliseconds Inspection::elapsed() const {
    if (!start_) return std::chrono::milliseconds{0};
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - *start_);
}

InspectionWarning Inspection::warning() const { return start_ ? inspectionWarning(elapsed()) : InspectionWarning::None; }

Penalty Inspection::penaltyNow() const { return start_ ? inspectionPenalty(elapsed()) : Penalty::None; }

Penalty Inspection::startSolve() {
    const Penalty penalty = penaltyNow();
    start_.reset();
    return penalty;
}

}  // namespace tavio::timer
