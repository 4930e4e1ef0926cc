// Inspection timing on a hand-driven clock: the penalty a millisecond before
// and after each threshold, when each call appears, and inspection disabled.
#include <gtest/gtest.h>

#include <chrono>

#include "timer/Inspection.h"

namespace tavio::timer {
namespace {

using std::chrono::milliseconds;

// A clock that moves only when advance is called, starting one hour past the steady_clock epoch.
// The tests measure from begin(), so that start never shows in their numbers.
class FakeClock {
public:
    InspectionClock clock() {
        // The function keeps this, so the FakeClock must outlive any Inspection it is given to.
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

// penaltyNow must agree with what startSolve returns at the same moment, and startSolve ends the
// inspection.
TEST_P(InspectionPenalties, PenaltyForStartingAt) {
    FakeClock fake;
    Inspection inspection(fake.clock());
    inspection.begin();
    fake.advance(GetParam().startedAt);
    EXPECT_EQ(inspection.penaltyNow(), GetParam().penalty);
    EXPECT_EQ(inspection.startSolve(), GetParam().penalty) << GetParam().startedAt.count() << " ms";
    EXPECT_FALSE(inspection.running());
}

// 15000 ms exactly has no penalty and 15001 has a +2. 17000 exactly is already a DNF, so a +2
// covers 15001 to 16999.
INSTANTIATE_TEST_SUITE_P(AroundTheThresholds, InspectionPenalties,
                         ::testing::Values(StartCase{milliseconds(0), Penalty::None},
                                           StartCase{milliseconds(14999), Penalty::None},
                                           StartCase{milliseconds(15000), Penalty::None},
                                           StartCase{milliseconds(15001), Penalty::PlusTwo},
                                           StartCase{milliseconds(16999), Penalty::PlusTwo},
                                           StartCase{milliseconds(17000), Penalty::Dnf},
                                           StartCase{milliseconds(17001), Penalty::Dnf},
                                           StartCase{milliseconds(600000), Penalty::Dnf}));

TEST(Inspection, CallsAppearAtEightAndTwelveSeconds) {
    FakeClock fake;
    Inspection inspection(fake.clock());
    EXPECT_EQ(inspection.warning(), InspectionWarning::None);  // not begun
    inspection.begin();
    const struct {
        milliseconds at;
        InspectionWarning warning;
    } steps[] = {{milliseconds(7999), InspectionWarning::None},
                 {milliseconds(8000), InspectionWarning::EightSeconds},
                 {milliseconds(11999), InspectionWarning::EightSeconds},
                 {milliseconds(12000), InspectionWarning::TwelveSeconds},
                 {milliseconds(16000), InspectionWarning::TwelveSeconds}};
    // Step times are counted from begin(), so each advance adds only the gap since the previous
    // step.
    milliseconds now{0};
    for (const auto& step : steps) {
        fake.advance(step.at - now);
        now = step.at;
        EXPECT_EQ(inspection.elapsed(), step.at);
        EXPECT_EQ(inspection.warning(), step.warning) << step.at.count() << " ms";
    }
}

TEST(Inspection, DisabledMeansNoCallsAndNoPenalty) {
    FakeClock fake;
    // Constructed disabled: begin() starts nothing, and twenty seconds later there is neither a
    // warning nor a penalty.
    Inspection inspection(fake.clock(), false);
    inspection.begin();
    EXPECT_FALSE(inspection.running());
    fake.advance(milliseconds(20000));
    EXPECT_EQ(inspection.warning(), InspectionWarning::None);
    EXPECT_EQ(inspection.startSolve(), Penalty::None);

    // Disabling a running inspection stops it.
    Inspection on(fake.clock());
    on.begin();
    fake.advance(milliseconds(16000));
    // Disabled at 16 s, which would otherwise have been a +2.
    on.setEnabled(false);
    EXPECT_EQ(on.startSolve(), Penalty::None);
}

TEST(Inspection, EnabledByDefaultAndRestartedForEachSolve) {
    FakeClock fake;
    Inspection inspection(fake.clock());
    EXPECT_TRUE(inspection.enabled());
    inspection.begin();
    fake.advance(milliseconds(18000));
    EXPECT_EQ(inspection.startSolve(), Penalty::Dnf);
    // begin() again measures from its own call. So 14990 ms after it has no penalty, though about
    // 33 s have passed since the first begin().
    inspection.begin();
    fake.advance(milliseconds(14990));
    EXPECT_EQ(inspection.startSolve(), Penalty::None);
}

}  // namespace
}  // namespace tavio::timer
