// Inspection timed by a clock the test steps by hand: what a solve costs when
// it starts just before, at and just after the fifteen- and seventeen-second
// limits, when "8秒" and "12秒" are heard, and a disabled inspection.
#include <gtest/gtest.h>

#include <chrono>

#include "timer/Inspection.h"

namespace tavio::timer {
namespace {

using std::chrono::milliseconds;

class FakeClock {
public:
    InspectionClock clock() {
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

TEST_P(InspectionPenalties, TheSolveStartedAtThatMomentGetsIt) {
    FakeClock fake;
    Inspection inspection(fake.clock());
    inspection.begin();
    fake.advance(GetParam().startedAt);
    EXPECT_EQ(inspection.penaltyNow(), GetParam().penalty);
    EXPECT_EQ(inspection.startSolve(), GetParam().penalty) << GetParam().startedAt.count() << " ms";
    EXPECT_FALSE(inspection.running());
}

INSTANTIATE_TEST_SUITE_P(AroundFifteenAndSeventeenSeconds, InspectionPenalties,
                         ::testing::Values(StartCase{milliseconds(0), Penalty::None},
                                           StartCase{milliseconds(14990), Penalty::None},
                                           StartCase{milliseconds(15000), Penalty::None},
                                           StartCase{milliseconds(15010), Penalty::PlusTwo},
                                           StartCase{milliseconds(16990), Penalty::PlusTwo},
                                           StartCase{milliseconds(17000), Penalty::Dnf},
                                           StartCase{milliseconds(17010), Penalty::Dnf},
                                           StartCase{milliseconds(600000), Penalty::Dnf}));

TEST(Inspection, CallsAtEightAndTwelveSeconds) {
    FakeClock fake;
    Inspection inspection(fake.clock());
    EXPECT_EQ(inspection.call(), InspectionCall::None);  // not begun
    inspection.begin();
    const struct {
        milliseconds at;
        InspectionCall call;
    } steps[] = {{milliseconds(7990), InspectionCall::None},
                 {milliseconds(8000), InspectionCall::EightSeconds},
                 {milliseconds(11990), InspectionCall::EightSeconds},
                 {milliseconds(12000), InspectionCall::TwelveSeconds},
                 {milliseconds(16000), InspectionCall::TwelveSeconds}};
    milliseconds now{0};
    for (const auto& step : steps) {
        fake.advance(step.at - now);
        now = step.at;
        EXPECT_EQ(inspection.elapsed(), step.at);
        EXPECT_EQ(inspection.call(), step.call) << step.at.count() << " ms";
    }
}

TEST(Inspection, DisabledItNeitherCallsNorPenalises) {
    FakeClock fake;
    Inspection inspection(fake.clock(), false);
    inspection.begin();
    EXPECT_FALSE(inspection.running());
    fake.advance(milliseconds(20000));
    EXPECT_EQ(inspection.call(), InspectionCall::None);
    EXPECT_EQ(inspection.startSolve(), Penalty::None);

    // Disabling it while it runs ends it.
    Inspection on(fake.clock());
    on.begin();
    fake.advance(milliseconds(16000));
    on.setEnabled(false);
    EXPECT_EQ(on.startSolve(), Penalty::None);
}

TEST(Inspection, EnabledUnlessToldAndEachOneStartsAfresh) {
    FakeClock fake;
    Inspection inspection(fake.clock());
    EXPECT_TRUE(inspection.enabled());
    inspection.begin();
    fake.advance(milliseconds(18000));
    EXPECT_EQ(inspection.startSolve(), Penalty::Dnf);
    inspection.begin();
    fake.advance(milliseconds(14990));
    EXPECT_EQ(inspection.startSolve(), Penalty::None);
}

}  // namespace
}  // namespace tavio::timer
