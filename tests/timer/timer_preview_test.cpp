// Inspection on a SteppedClock: the Penalty on and beside each threshold, the
// warning as time passes, and a disabled Inspection.
#include <gtest/gtest.h>

#include <chrono>

#include "timer/Preview.h"

namespace tavio::timer {
namespace {

using std::chrono::milliseconds;

// Time moves only by advance, from a start one hour past the steady_clock epoch. Elapsed times are
// counted from begin() and never show that start.
class SteppedClock {
public:
    InspectionClock reader() {
        // The returned function holds this, so the SteppedClock has to outlive the Inspection that
        // reads it.
        return [this] { return now_; };
    }
    void advance(milliseconds by) { now_ += by; }

private:
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

struct StartCase {
    milliseconds startedAt;
    Penalty penalty;
};

class InspectionPenalties : public ::testing::TestWithParam<StartCase> {};

// startSolve returns the same Penalty that penaltyNow gave just before it, and leaves the
// inspection not running.
TEST_P(InspectionPenalties, PenaltyForStartingAt) {
    SteppedClock time;
    Inspection inspection(time.reader());
    inspection.begin();
    time.advance(GetParam().startedAt);
    EXPECT_EQ(inspection.penaltyNow(), GetParam().penalty);
    EXPECT_EQ(inspection.startSolve(), GetParam().penalty) << GetParam().startedAt.count() << " ms";
    EXPECT_FALSE(inspection.running());
}

// On the bounds: 15000 ms still has no penalty and 15001 has a +2. 16999 is the last +2 and 17000
// the first DNF.
INSTANTIATE_TEST_SUITE_P(AroundEachBound, InspectionPenalties,
                         ::testing::Values(StartCase{milliseconds(0), Penalty::None},
                                           StartCase{milliseconds(14999), Penalty::None},
                                           StartCase{milliseconds(15000), Penalty::None},
                                           StartCase{milliseconds(15001), Penalty::PlusTwo},
                                           StartCase{milliseconds(16999), Penalty::PlusTwo},
                                           StartCase{milliseconds(17000), Penalty::Dnf},
                                           StartCase{milliseconds(17001), Penalty::Dnf},
                                           StartCase{milliseconds(600000), Penalty::Dnf}));

TEST(Inspection, WarningFollowsElapsedTime) {
    SteppedClock time;
    Inspection inspection(time.reader());
    EXPECT_EQ(inspection.warning(), InspectionWarning::None);  // begin() not called yet
    inspection.begin();
    const struct {
        milliseconds at;
        InspectionWarning warning;
    } steps[] = {{milliseconds(7999), InspectionWarning::None},
                 {milliseconds(8000), InspectionWarning::First},
                 {milliseconds(11999), InspectionWarning::First},
                 {milliseconds(12000), InspectionWarning::Last},
                 {milliseconds(16000), InspectionWarning::Last}};
    // Step times are counted from begin(), so each advance is only the difference from the step
    // before.
    milliseconds now{0};
    for (const auto& step : steps) {
        time.advance(step.at - now);
        now = step.at;
        EXPECT_EQ(inspection.elapsed(), step.at);
        // First appears at 8000 ms and lasts to 11999. Last holds from 12000 and is still there at
        // 16000.
        EXPECT_EQ(inspection.warning(), step.warning) << step.at.count() << " ms";
    }
}

TEST(Inspection, DisabledGivesNoWarningAndNoPenalty) {
    SteppedClock time;
    // The false argument disables it: begin() leaves it not running, and no amount of time brings
    // a warning or a penalty.
    Inspection inspection(time.reader(), false);
    inspection.begin();
    EXPECT_FALSE(inspection.running());
    time.advance(milliseconds(20000));
    EXPECT_EQ(inspection.warning(), InspectionWarning::None);
    EXPECT_EQ(inspection.startSolve(), Penalty::None);

    // Disabling a running inspection drops it.
    Inspection on(time.reader());
    on.begin();
    time.advance(milliseconds(16000));
    // At 16 s this would be a +2. Disabling drops it, and startSolve gives no penalty.
    on.setEnabled(false);
    EXPECT_EQ(on.startSolve(), Penalty::None);
}

TEST(Inspection, EnabledUnlessToldAndBeginRestarts) {
    SteppedClock time;
    Inspection inspection(time.reader());
    EXPECT_TRUE(inspection.enabled());
    inspection.begin();
    time.advance(milliseconds(18000));
    EXPECT_EQ(inspection.startSolve(), Penalty::Dnf);
    // The second begin() restarts the count. 14990 ms after it there is no penalty, though the
    // first solve ended in a DNF.
    inspection.begin();
    time.advance(milliseconds(14990));
    EXPECT_EQ(inspection.startSolve(), Penalty::None);
}

}  // namespace
}  // namespace tavio::timer
