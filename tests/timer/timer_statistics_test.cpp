// The session statistics: each rule at its edge on small sessions worked out
// by hand, and the rolling figures kept up to date through additions, penalty
// changes, deletions and moves checked against a plain recomputation.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "timer/Histogram.h"
#include "timer/SessionTimes.h"
#include "timer/Statistics.h"

namespace tavio::timer {
namespace {

// resultsOf compares each ms with this, so a table entry of -1 stands for a DNF rather than a
// time.
constexpr std::int64_t D = -1;  // a DNF in the tables below

// Solves from milliseconds; D is a DNF, and a time given as {ms, true} has a +2.
struct T {
    std::int64_t ms;
    bool plusTwo = false;
};

std::vector<Result> resultsOf(const std::vector<T>& times) {
    std::vector<Result> out;
    // Each entry goes through singleResult, so a +2 adds two seconds and is truncated to ten
    // milliseconds before any statistic sees it.
    for (const T& t : times)
        out.push_back(t.ms == D ? kDnf : singleResult(t.ms, t.plusTwo ? Penalty::PlusTwo : Penalty::None));
    return out;
}

Figures figuresOf(const std::vector<T>& times) {
    // A fresh SessionStatistics, filled at once by assign rather than one solve at a time.
    SessionStatistics s;
    s.assign(resultsOf(times));
    return s.figures();
}

std::size_t kindIndex(std::string_view name) {
    // Looks the kind up by its name in kRollingKinds. An unknown name fails the test but still
    // returns 0, so the caller can go on.
    for (std::size_t k = 0; k < kRollingKinds.size(); ++k)
        if (kRollingKinds[k].name == name) return k;
    ADD_FAILURE() << name;
    return 0;
}

std::string show(std::optional<Result> r) {
    // Results are compared as text, null, DNF or the milliseconds, so failure messages tell a
    // missing figure, a DNF and a time apart.
    if (!r) return "null";
    return *r == kDnf ? "DNF" : std::to_string(*r);
}

TEST(TimerStatistics, TrimsCeilFivePercentAtEachEnd) {
    // Five percent, rounded up: 5 solves give 0.25 and trim 1, 12 give 0.6 and trim 1, 50 give 2.5
    // and trim 3, and 1000 give exactly 50.
    EXPECT_EQ(trimmedEachEnd(5), 1);
    EXPECT_EQ(trimmedEachEnd(12), 1);
    EXPECT_EQ(trimmedEachEnd(50), 3);
    EXPECT_EQ(trimmedEachEnd(100), 5);
    EXPECT_EQ(trimmedEachEnd(1000), 50);
}

TEST(TimerStatistics, SinglesCountThePlusTwoAndAreTruncatedToTenMilliseconds) {
    // 12345 becomes 12340, 12349 with a +2 becomes 14340, and 9 becomes 0. A DNF's time is
    // ignored.
    EXPECT_EQ(singleResult(12345, Penalty::None), 12340);
    EXPECT_EQ(singleResult(12349, Penalty::PlusTwo), 14340);
    EXPECT_EQ(singleResult(9, Penalty::None), 0);
    EXPECT_EQ(singleResult(12345, Penalty::Dnf), kDnf);
}

struct RollingCase {
    // current is the figure of the last run of the kind's size, and best is the lowest over all
    // runs. Both are null with fewer solves than that size.
    const char* what;
    std::vector<T> times;
    const char* kind;
    std::optional<Result> current, best;
};

class RollingCases : public ::testing::TestWithParam<RollingCase> {};

TEST_P(RollingCases, WorkedOutByHand) {
    const RollingCase& c = GetParam();
    // In the current-and-best case, the last five, 10, 11, 12, 40 and 40 s, drop 10 and one 40 and
    // give (11+12+40)/3 = 21 s, while the first five give 10 s.
    const Figures f = figuresOf(c.times);
    const RollingFigure& r = f.rolling[kindIndex(c.kind)];
    EXPECT_EQ(show(r.current), show(c.current)) << c.what << " (current " << c.kind << ")";
    EXPECT_EQ(show(r.best), show(c.best)) << c.what << " (best " << c.kind << ")";
}

std::vector<T> repeated(std::size_t n, std::int64_t ms, std::vector<T> then = {}) {
    // n copies of ms, then the solves in then, so a long session fits on one line.
    std::vector<T> out(n, T{ms});
    out.insert(out.end(), then.begin(), then.end());
    return out;
}

// Worked examples. With 10, 11, 12 and 13 s and a DNF, the DNF and the 10 are dropped, giving
// (11+12+13)/3 = 12 s. In the ao12 half-way case, 5 s and 20 s are dropped, and 9×10000+10050 over
// 10 is 10005, rounded up to 10010. mo3 of 10000, 10000 and 10010 is 10003.3, rounded down to
// 10000.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfEachRule, RollingCases,
    ::testing::Values(
        RollingCase{"fewer solves than five", {{10000}, {11000}, {12000}, {13000}}, "ao5", std::nullopt, std::nullopt},
        RollingCase{"fewer solves than three", {{10000}, {11000}}, "mo3", std::nullopt, std::nullopt},
        RollingCase{"one DNF, as many as trimmed", {{10000}, {11000}, {12000}, {13000}, {D}}, "ao5", 12000, 12000},
        RollingCase{"two DNFs, one more than trimmed", {{10000}, {11000}, {D}, {13000}, {D}}, "ao5", kDnf, kDnf},
        RollingCase{"a +2 moves the time up the order",
                    {{10000}, {10000, true}, {11000}, {13000}, {14000}}, "ao5", 12000, 12000},
        RollingCase{"ties at both ends drop one each",
                    {{9000}, {9000}, {12000}, {15000}, {15000}}, "ao5", 12000, 12000},
        RollingCase{"all the same", {{10000}, {10000}, {10000}, {10000}, {10000}}, "ao5", 10000, 10000},
        RollingCase{"current and best differ",
                    {{8000}, {9000}, {10000}, {11000}, {12000}, {40000}, {40000}}, "ao5", 21000, 10000},
        RollingCase{"best is DNF when every run is", {{D}, {D}, {10000}, {10000}, {10000}, {D}}, "ao5", kDnf, kDnf},
        RollingCase{"a DNF run, then a time", {{D}, {D}, {10000}, {10000}, {10000}, {10000}}, "ao5", 10000, 10000},
        RollingCase{"mo3 drops nothing", {{10000}, {11000}, {15000}}, "mo3", 12000, 12000},
        RollingCase{"mo3 is DNF with one DNF", {{10000}, {D}, {15000}}, "mo3", kDnf, kDnf},
        RollingCase{"mo3 rounds down below the half", {{10000}, {10000}, {10010}}, "mo3", 10000, 10000},
        RollingCase{"mo3 rounds up above the half", {{10000}, {10010}, {10010}}, "mo3", 10010, 10010},
        RollingCase{"ao12 exactly half way rounds up",
                    repeated(9, 10000, {{10050}, {5000}, {20000}}), "ao12", 10010, 10010},
        RollingCase{"ao12 just under half way rounds down",
                    repeated(9, 10000, {{10040}, {5000}, {20000}}), "ao12", 10000, 10000},
        RollingCase{"ao12 with one DNF", repeated(11, 10000, {{D}}), "ao12", 10000, 10000},
        RollingCase{"ao12 with two DNFs", repeated(10, 10000, {{D}, {D}}), "ao12", kDnf, kDnf},
        RollingCase{"ao50 with three DNFs", repeated(47, 10000, {{D}, {D}, {D}}), "ao50", 10000, 10000},
        RollingCase{"ao50 with four DNFs", repeated(46, 10000, {{D}, {D}, {D}, {D}}), "ao50", kDnf, kDnf},
        RollingCase{"ao50 with 49 solves", repeated(49, 10000), "ao50", std::nullopt, std::nullopt},
        RollingCase{"ao100 with five DNFs", repeated(95, 10000, repeated(5, D)), "ao100", 10000, 10000},
        RollingCase{"ao100 with six DNFs", repeated(94, 10000, repeated(6, D)), "ao100", kDnf, kDnf},
        RollingCase{"ao1000 with fifty DNFs", repeated(950, 10000, repeated(50, D)), "ao1000", 10000, 10000},
        RollingCase{"ao1000 with fifty-one DNFs", repeated(949, 10000, repeated(51, D)), "ao1000", kDnf, kDnf},
        RollingCase{"ao1000 with 999 solves", repeated(999, 10000), "ao1000", std::nullopt, std::nullopt},
        // Fifty fast times are dropped, the rest are 10 s: the trimmed mean is exactly 10 s.
        RollingCase{"ao1000 drops fifty at each end",
                    repeated(50, 1000, repeated(900, 10000, repeated(50, 99000))), "ao1000", 10000, 10000}));

// The whole-session figures expected: the count of solves, DNFs included, then best, worst and
// mean, all null for an empty session.
struct SessionCase {
    const char* what;
    std::vector<T> times;
    std::int64_t count;
    std::optional<Result> best, worst, mean;
};

class SessionCases : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionCases, WorkedOutByHand) {
    const SessionCase& c = GetParam();
    const Figures f = figuresOf(c.times);
    EXPECT_EQ(f.count, c.count) << c.what;
    EXPECT_EQ(show(f.best), show(c.best)) << c.what << " (best)";
    EXPECT_EQ(show(f.worst), show(c.worst)) << c.what << " (worst)";
    EXPECT_EQ(show(f.mean), show(c.mean)) << c.what << " (mean)";
}

// With a DNF, 10 s, and 12 s with a +2, the mean leaves the DNF out, (10000+14000)/2 = 12000,
// while the worst is DNF. 10000 and 10010 average 10005, rounded up to 10010. 9 s with a +2 is
// 11000, so best is 10000 and the mean 10500.
INSTANTIATE_TEST_SUITE_P(
    SinglesAndMean, SessionCases,
    ::testing::Values(SessionCase{"empty", {}, 0, std::nullopt, std::nullopt, std::nullopt},
                      SessionCase{"one time", {{12345}}, 1, 12340, 12340, 12340},
                      SessionCase{"a DNF makes the worst DNF, not the mean",
                                  {{D}, {10000}, {12000, true}}, 3, 10000, kDnf, 12000},
                      SessionCase{"only DNFs", {{D}, {D}}, 2, kDnf, kDnf, kDnf},
                      SessionCase{"mean half way rounds up", {{10000}, {10010}}, 2, 10000, 10010, 10010},
                      SessionCase{"+2 counts in best and worst", {{9000, true}, {10000}}, 2, 10000, 11000, 10500}));

// A run as the timer's window shows it, in seconds: "(10.52) 11.20 12.01 (DNF) 11.47".
std::string runText(const std::vector<RunSolve>& run) {
    std::string out;
    for (const RunSolve& s : run) {
        std::string time = "DNF";
        if (s.result != kDnf) {
            // A result of 10520 gives 10 seconds and 1052 % 100 = 52 hundredths. 9000 gives a
            // hundredths text "0", padded to "00" to make 9.00. Trimmed solves are put in
            // brackets.
            const std::string hundredths = std::to_string(s.result / 10 % 100);
            time = std::to_string(s.result / 1000) + "." + (hundredths.size() < 2 ? "0" : "") + hundredths;
        }
        out += (out.empty() ? "" : " ") + (s.trimmed ? "(" + time + ")" : time);
    }
    return out;
}

// The mean of a run's solves that are not trimmed: DNF when one of them is.
Result averageOfKept(const std::vector<RunSolve>& run) {
    // Follows the rule the figures use: the kept solves are averaged with roundedMean, and any DNF
    // among them makes the whole run DNF.
    std::int64_t sum = 0, kept = 0;
    for (const RunSolve& r : run) {
        if (r.trimmed) continue;
        if (r.result == kDnf) return kDnf;
        sum += r.result;
        ++kept;
    }
    return roundedMean(sum, kept);
}

// Which run of a kind to fetch, the current or the best, with the index of its first solve and the
// text it shows.
struct RunCase {
    const char* what;
    std::vector<T> times;
    const char* kind;
    RunChoice which;
    std::size_t start;  // the run's first solve
    const char* shown;  // "" when there is no run yet
};

class RunCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunCases, WorkedOutByHand) {
    const RunCase& c = GetParam();
    SessionStatistics s;
    s.assign(resultsOf(c.times));
    const std::vector<RunSolve> run = s.runOf(kindIndex(c.kind), c.which);
    EXPECT_EQ(runText(run), c.shown) << c.what;
    if (run.empty()) return;
    // The run's solves are consecutive in the session, starting at start.
    for (std::size_t i = 0; i < run.size(); ++i) ASSERT_EQ(run[i].index, c.start + i) << c.what;
    // The solves that are not trimmed make the figure shown beside them.
    const RollingFigure figure = s.figures().rolling[kindIndex(c.kind)];
    // Averaging the run's untrimmed solves must give back the figure itself, so the run shown is
    // the one that figure came from.
    EXPECT_EQ(show(c.which == RunChoice::Current ? figure.current : figure.best), show(averageOfKept(run))) << c.what;
}

// Short names, so the cases below fit on their lines.
constexpr auto Current = RunChoice::Current;
constexpr auto Best = RunChoice::Best;

// With ties, of two 9 s the earlier is trimmed as fastest and of two 15 s the later as slowest.
// For best tied, the runs from 0 and from 6 both give 10 s, and the earlier is chosen. For mo3
// best, the runs from 0 and 1 hold the DNF, so the run from 2, 12, 13 and 14 s, is best. Far down,
// the runs from 299 and 300 both give 10 s, and 299 is taken as the earlier.
INSTANTIATE_TEST_SUITE_P(
    SolvesOfAFigure, RunCases,
    ::testing::Values(
        RunCase{"fewer solves than five", {{10000}, {11000}, {12000}, {13000}}, "ao5", Current, 0, ""},
        RunCase{"fewer solves than five, best", {{10000}, {11000}, {12000}, {13000}}, "ao5", Best, 0, ""},
        RunCase{"the fastest and the DNF dropped", {{10520}, {11200}, {12010}, {D}, {11470}}, "ao5", Current, 0,
                "(10.52) 11.20 12.01 (DNF) 11.47"},
        RunCase{"ties: the earlier fastest and the later slowest dropped",
                {{9000}, {9000}, {12000}, {15000}, {15000}}, "ao5", Current, 0, "(9.00) 9.00 12.00 15.00 (15.00)"},
        RunCase{"two DNFs: the later one dropped, the average DNF",
                {{10000}, {D}, {12000}, {13000}, {D}}, "ao5", Current, 0, "(10.00) DNF 12.00 13.00 (DNF)"},
        RunCase{"a +2 counts as the time with it", {{10000, true}, {11000}, {13000}, {14000}, {9000}}, "ao5",
                Current, 0, "12.00 11.00 13.00 (14.00) (9.00)"},
        RunCase{"current: the last five", {{8000}, {9000}, {10000}, {11000}, {12000}, {40000}, {40000}}, "ao5",
                Current, 2, "(10.00) 11.00 12.00 40.00 (40.00)"},
        RunCase{"best: the run that made it", {{8000}, {9000}, {10000}, {11000}, {12000}, {40000}, {40000}}, "ao5",
                Best, 0, "(8.00) 9.00 10.00 11.00 (12.00)"},
        RunCase{"best tied by a later run: the earliest",
                {{9000}, {10000}, {10000}, {10000}, {11000}, {50000}, {8000}, {10000}, {10000}, {10000}, {12000}},
                "ao5", Best, 0, "(9.00) 10.00 10.00 10.00 (11.00)"},
        RunCase{"best when every run is DNF: the first", {{D}, {D}, {10000}, {11000}, {12000}, {D}}, "ao5", Best, 0,
                "DNF (DNF) (10.00) 11.00 12.00"},
        RunCase{"mo3 drops nothing", {{11000}, {D}, {12000}}, "mo3", Current, 0, "11.00 DNF 12.00"},
        RunCase{"mo3 best after a DNF", {{11000}, {D}, {12000}, {13000}, {14000}}, "mo3", Best, 2,
                "12.00 13.00 14.00"},
        RunCase{"ao12 drops one at each end", repeated(5, 10000, {{D}, {9500}, {9500}, {10000}, {10000}, {11000}, {12000}}),
                "ao12", Current, 0,
                "10.00 10.00 10.00 10.00 10.00 (DNF) (9.50) 9.50 10.00 10.00 11.00 12.00"},
        // Past the first block of runs the statistics keep: the best is found in a later one.
        RunCase{"best far down a long session", repeated(300, 20000, repeated(5, 10000)), "ao5", Best, 299,
                "(20.00) (10.00) 10.00 10.00 10.00"}));

struct HistogramCase {
    // The expected bins: where the first bin starts, the width of each bin, the count in each bin
    // from the first, and the DNFs, which are counted apart and never put in a bin.
    const char* what;
    std::vector<T> times;
    int maxBins;
    std::int64_t firstMs, binMs;
    std::vector<std::int64_t> counts;
    std::int64_t dnfs;
};

class HistogramCases : public ::testing::TestWithParam<HistogramCase> {};

TEST_P(HistogramCases, WorkedOutByHand) {
    const HistogramCase& c = GetParam();
    const Histogram h = histogramOf(resultsOf(c.times), c.maxBins);
    EXPECT_EQ(h.binMs, c.binMs) << c.what;
    EXPECT_EQ(h.firstMs, c.firstMs) << c.what;
    EXPECT_EQ(h.counts, c.counts) << c.what;
    EXPECT_EQ(h.dnfs, c.dnfs) << c.what;
}

// 12345 becomes 12340 and falls in the bin from 12300. 10990 is in the tenth bin above 10000 and
// 11000 in the eleventh. 9990 and 10000 fall on either side of the edge at 10000. 9 s with a +2 is
// 11000, so it fills the first bin. With no times, both the start and the width are 0.
INSTANTIATE_TEST_SUITE_P(
    BinsOfTimes, HistogramCases,
    ::testing::Values(
        HistogramCase{"no solves", {}, 24, 0, 0, {}, 0},
        HistogramCase{"only DNFs", {{D}, {D}}, 24, 0, 0, {}, 2},
        HistogramCase{"one time", {{12345}}, 24, 12300, 100, {1}, 0},
        HistogramCase{"a second in tenths", {{10000}, {10050}, {10990}, {11000}}, 24, 10000, 100,
                      {2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0},
        HistogramCase{"either side of a bin's edge", {{9990}, {10000}}, 24, 9900, 100, {1, 1}, 0},
        // 0.1 s needs 121 bins, 0.2 s 61, 0.25 s 49, 0.5 s 25: one second it is.
        HistogramCase{"the narrowest width that fits", {{8000}, {20000}, {D}}, 24, 8000, 1000,
                      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1},
        HistogramCase{"a +2 counts with its two seconds", {{9000, true}, {11900}}, 24, 11000, 100,
                      {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
        // Past the widest round width: whole hours, 24 bins of 11,575 of them.
        HistogramCase{"times of days", {{0}, {1000000000000}}, 24, 0, 11575LL * 3600000,
                      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0}));

// A plain recomputation: every run sorted afresh.
Figures recomputed(const std::vector<Result>& results) {
    // Each rolling window is sorted afresh. kDnf must sort above every time, so DNFs land in the
    // top trimmed slice and std::min prefers a time over a DNF.
    Figures f;
    f.count = static_cast<std::int64_t>(results.size());
    std::vector<Result> times;
    for (Result r : results)
        if (r != kDnf) times.push_back(r);
    // best, worst and mean are left null for an empty session.
    if (!results.empty()) {
        f.best = times.empty() ? kDnf : *std::min_element(times.begin(), times.end());
        // worst is DNF as soon as any result is a DNF.
        f.worst = times.size() < results.size() ? kDnf : *std::max_element(times.begin(), times.end());
        std::int64_t sum = 0;
        for (Result t : times) sum += t;
        f.mean = times.empty() ? kDnf : roundedMean(sum, static_cast<std::int64_t>(times.size()));
    }
    for (std::size_t k = 0; k < kRollingKinds.size(); ++k) {
        const auto n = static_cast<std::size_t>(kRollingKinds[k].size);
        const int trimmed = kRollingKinds[k].trimmed;
        for (std::size_t start = 0; start + n <= results.size(); ++start) {
            std::vector<Result> run(results.begin() + static_cast<std::ptrdiff_t>(start),
                                    results.begin() + static_cast<std::ptrdiff_t>(start + n));
            std::sort(run.begin(), run.end());
            const auto dnfs = std::count(run.begin(), run.end(), kDnf);
            Result mean = kDnf;
            // The run is a time only while every DNF falls among the trimmed slowest results. For
            // ao5, which trims 1, one DNF is dropped and two make the run a DNF.
            if (dnfs <= trimmed) {
                std::int64_t sum = 0;
                // Sums the sorted run between the trimmed ends; for ao5 that is indices 1 to 3.
                for (std::size_t i = static_cast<std::size_t>(trimmed); i < n - static_cast<std::size_t>(trimmed); ++i)
                    sum += run[i];
                mean = roundedMean(sum, static_cast<std::int64_t>(n) - 2 * trimmed);
            }
            // Overwritten window by window, so the last window is the current figure.
            f.rolling[k].current = mean;
            // value_or(kDnf) lets the first window set best; after that, the lower of the two
            // stays.
            f.rolling[k].best = std::min(f.rolling[k].best.value_or(kDnf), mean);
        }
    }
    return f;
}

void expectSameFigures(const Figures& got, const Figures& want, const std::string& when) {
    EXPECT_EQ(got.count, want.count) << when;
    EXPECT_EQ(show(got.best), show(want.best)) << when;
    EXPECT_EQ(show(got.worst), show(want.worst)) << when;
    EXPECT_EQ(show(got.mean), show(want.mean)) << when;
    for (std::size_t k = 0; k < kRollingKinds.size(); ++k) {
        EXPECT_EQ(show(got.rolling[k].current), show(want.rolling[k].current)) << when << " current " << kRollingKinds[k].name;
        EXPECT_EQ(show(got.rolling[k].best), show(want.rolling[k].best)) << when << " best " << kRollingKinds[k].name;
    }
}

std::vector<Result> resultsOf(const SessionTimes& session) {
    std::vector<Result> out;
    // singleResult is taken on the Solve itself, so the penalty stored with each solve counts.
    for (const Solve& s : session.solves()) out.push_back(singleResult(s));
    return out;
}

// Two sessions worked on at random: solves added, penalties changed
// afterwards, solves deleted and moved between them. After every step both
// sessions' figures equal a plain recomputation.
void runRandomSessions(std::uint64_t seed, int steps, std::size_t startSize, int dnfPercent) {
    std::mt19937_64 rng(seed);
    // below(n) needs n above 0. The step choice adds a solve whenever the session is empty, so it
    // is never called with 0.
    auto below = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    std::int64_t nextId = 1;
    auto newSolve = [&] {
        Solve s;
        s.id = nextId++;
        // Few distinct values, so that ties are common.
        s.timeMs = 8000 + static_cast<std::int64_t>(below(40)) * 125;
        const auto roll = below(100);
        // A roll below dnfPercent gives a DNF, the next ten values a +2, and the rest no penalty;
        // with 8 that is 8% DNFs and 10% +2s.
        s.penalty = roll < static_cast<std::size_t>(dnfPercent) ? Penalty::Dnf
                    : roll < static_cast<std::size_t>(dnfPercent) + 10 ? Penalty::PlusTwo
                                                                       : Penalty::None;
        return s;
    };
    SessionTimes sessions[2];
    std::vector<Solve> initial;
    for (std::size_t i = 0; i < startSize; ++i) initial.push_back(newSolve());
    // Only the first session starts with solves. The second fills as solves are added to it or
    // moved into it.
    sessions[0].assign(initial);
    for (int step = 0; step < steps; ++step) {
        SessionTimes& here = sessions[below(2)];
        // The other session, found by its address.
        SessionTimes& there = &here == &sessions[0] ? sessions[1] : sessions[0];
        const std::size_t size = here.solves().size();
        const auto op = below(10);
        std::string what;
        // Four in ten steps add a solve, two change a penalty, two delete one and two move one.
        if (op < 4 || size == 0) {
            here.put(newSolve());
            what = "add";
        } else if (op < 6) {
            const std::size_t i = below(size);
            // Draws the penalty from the values 0, 1 and 2 of Penalty, which may be the one the
            // solve already has.
            here.setPenalty(i, static_cast<Penalty>(below(3)));
            what = "penalty of " + std::to_string(i);
        } else if (op < 8) {
            const std::size_t i = below(size);
            here.take(i);
            what = "delete " + std::to_string(i);
        } else {
            const std::size_t i = below(size);
            // take removes the solve and returns it, and put adds it to the other session, so both
            // sessions' figures change in one step.
            there.put(here.take(i));
            what = "move " + std::to_string(i);
        }
        // Names the seed, the step and the change, so a failure can be replayed.
        const std::string when = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + " (" + what + ")";
        for (const SessionTimes& s : sessions) {
            const Figures f = s.figures();
            expectSameFigures(f, recomputed(resultsOf(s)), when);
            // The solves behind each rolling figure make that figure.
            for (std::size_t k = 0; k < kRollingKinds.size(); ++k) {
                for (const RunChoice which : {RunChoice::Current, RunChoice::Best}) {
                    const auto run = s.runOf(k, which);
                    const auto& figure = which == RunChoice::Current ? f.rolling[k].current : f.rolling[k].best;
                    // A run is there exactly when its figure is, and then it holds as many solves
                    // as the kind's size.
                    ASSERT_EQ(run.size(), figure ? static_cast<std::size_t>(kRollingKinds[k].size) : 0u) << when;
                    if (figure) {
                        EXPECT_EQ(show(averageOfKept(run)), show(figure)) << when << " " << kRollingKinds[k].name;
                    }
                }
            }
        }
        // Stops at the first step with a failure, so one fault gives one report. HasFailure also
        // counts failures from earlier seeds, so after one failure each later seed stops after its
        // first step.
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(TimerStatistics, SmallSessionsFollowEveryChangeAsAPlainRecomputation) {
    // Six seeds of 400 steps each, starting from empty sessions with 8% DNFs.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) runRandomSessions(seed, 400, 0, 8);
}

TEST(TimerStatistics, SessionsPastAThousandFollowEveryChangeAsAPlainRecomputation) {
    // Enough DNFs near the trimmed fifty that ao1000 changes between DNF and a time.
    runRandomSessions(7, 60, 1100, 5);
}

}  // namespace
}  // namespace tavio::timer
