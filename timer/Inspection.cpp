/*
 * Turns the time an inspection has run into a Penalty and into an InspectionCall, and keeps the
 * start point an Inspection reads from its injected clock. begin() sets that start only while
 * enabled. call(), penaltyNow() and startSolve() read the clock only while a start is held.
 * startSolve() takes the penalty before clearing the start.
 */
#include "timer/Inspection.h"

namespace tavio::timer {

// Exactly fifteen seconds is still in time; exactly seventeen is too late.
Penalty inspectionPenalty(std::chrono::milliseconds elapsed) {
    if (elapsed <= kInspectionTime) return Penalty::None;
    // Anything from 15001 ms to 16999 ms, for example 16000 ms, gives PlusTwo.
    if (elapsed < kInspectionDnfAt) return Penalty::PlusTwo;
    return Penalty::Dnf;
}

InspectionCall inspectionCall(std::chrono::milliseconds elapsed) {
    if (elapsed >= kSecondCallAt) return InspectionCall::TwelveSeconds;
    if (elapsed >= kFirstCallAt) return InspectionCall::EightSeconds;
    return InspectionCall::None;
}

void Inspection::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) start_.reset();
}

void Inspection::begin() {
    if (enabled_) start_ = clock_();
}

std::chrono::milliseconds Inspection::elapsed() const {
    if (!start_) return std::chrono::milliseconds{0};
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - *start_);
}

InspectionCall Inspection::call() const { return start_ ? inspectionCall(elapsed()) : InspectionCall::None; }

Penalty Inspection::penaltyNow() const { return start_ ? inspectionPenalty(elapsed()) : Penalty::None; }

Penalty Inspection::startSolve() {
    const Penalty penalty = penaltyNow();
    start_.reset();
    return penalty;
}

}  // namespace tavio::timer
