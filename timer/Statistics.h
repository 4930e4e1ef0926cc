// The statistics of a session, computed the way competitions and the popular
// web timers do, kept up to date solve by solve: adding a solve moves every
// rolling window one step instead of sorting the session again, and a change
// in the middle (a penalty changed afterwards, a solve deleted, moved out or
// moved in) works out again only the windows that hold it, or follow it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "timer/Solve.h"

namespace tavio::timer {

// How many results an average of n drops at each end: ceil(n × 5 %).
constexpr int trimmedEachEnd(int n) { return (n * 5 + 99) / 100; }

struct RollingKind {
    std::string_view name;
    int size;
    int trimmed;  // at each end; none for a mean
};

// mo3 drops nothing (a DNF makes it DNF); the averages drop ceil(n × 5 %).
inline constexpr std::array<RollingKind, 6> kRollingKinds{{
    {"mo3", 3, 0},
    {"ao5", 5, trimmedEachEnd(5)},
    {"ao12", 12, trimmedEachEnd(12)},
    {"ao50", 50, trimmedEachEnd(50)},
    {"ao100", 100, trimmedEachEnd(100)},
    {"ao1000", 1000, trimmedEachEnd(1000)},
}};

// A sum of results over `count` of them, rounded to 10 ms, half up.
Result roundedMean(std::int64_t sumMs, std::int64_t count);

// nullopt: too few solves for the figure.
struct RollingFigure {
    std::optional<Result> current;  // the last `size` solves
    std::optional<Result> best;     // the best of every run of `size` consecutive solves
};

struct Figures {
    std::int64_t count = 0;
    std::optional<Result> best;   // DNF when every solve is a DNF
    std::optional<Result> worst;  // DNF when any solve is a DNF
    std::optional<Result> mean;   // of the solves that are not DNF; DNF when there are none
    std::array<RollingFigure, kRollingKinds.size()> rolling;
};

// Which of a rolling kind's two figures: the last run's or the best run's.
enum class RunChoice { Current, Best };

// One solve of a run as its average counts it.
struct RunSolve {
    std::size_t index;  // in the session
    Result result;
    bool trimmed;       // one of the fastest or slowest that the average drops
};

// The `kind.size` solves of the run from `start`, in order, the ones its
// average drops marked: the kind's `trimmed` fastest and slowest, ties broken
// by order (of equal fastest the earlier is dropped, of equal slowest the
// later), so that the marks match the figure. Empty when the run does not fit.
std::vector<RunSolve> runSolves(const std::vector<Result>& results, std::size_t start, const RollingKind& kind);

// The averages of every run of one size, with the window of the last run kept
// sorted so that the next solve only slides it.
class RollingWindow {
public:
    RollingWindow(int size, int trimmed) : size_(size), trimmed_(trimmed) {}

    // `results` gained one at the end.
    void appended(const std::vector<Result>& results);
    // `results[first..last]` changed (the same length), or everything from
    // `first` on moved (a result erased or inserted there: `last` is then the
    // new last index, or results.size() when that is empty).
    void changed(const std::vector<Result>& results, std::size_t first, std::size_t last);

    std::optional<Result> current() const;
    std::optional<Result> best() const;
    // Where the run of current() starts, and the earliest run of best().
    std::optional<std::size_t> currentStart() const;
    std::optional<std::size_t> bestStart() const;
    // The average of every run, by the index of its first solve.
    const std::vector<Result>& averages() const { return averages_; }

private:
    // A window's results in order, with the sum of its times and its count
    // of DNFs, so that its average needs only the dropped ends.
    struct Sorted {
        std::vector<Result> results;
        std::int64_t timeSum = 0;
        std::size_t dnfs = 0;
        void assign(std::vector<Result>::const_iterator from, std::vector<Result>::const_iterator to);
        void add(Result r);
        void remove(Result r);
        // remove(out) then add(in), moving only what lies between the two.
        void replace(Result out, Result in);
        Result average(int trimmed) const;
    };
    // The best of each block that holds a run from `first` to `last`.
    void recomputeBlocks(std::size_t first, std::size_t last);

    int size_;
    int trimmed_;
    Sorted last_;                   // the last `size_` results, sorted
    std::vector<Result> averages_;  // by the index of each run's first solve
    // The best of each block of runs, so that the best of all is a short scan
    // and a change touches one block.
    static constexpr std::size_t kBlock = 256;
    std::vector<Result> blockBest_;
};

class SessionStatistics {
public:
    SessionStatistics();

    void assign(std::vector<Result> results);
    void append(Result result);
    void replace(std::size_t index, Result result);
    void erase(std::size_t index);
    void insert(std::size_t index, Result result);

    const std::vector<Result>& results() const { return results_; }
    Figures figures() const;
    // The solves behind a rolling figure (kind: an index of kRollingKinds);
    // empty while the session is too short for it.
    std::vector<RunSolve> runOf(std::size_t kind, RunChoice which) const;
    // The average of every run of a rolling kind, by the index of its first solve.
    const std::vector<Result>& runAverages(std::size_t kind) const { return windows_.at(kind).averages(); }

private:
    void count(Result r);
    void uncount(Result r);

    std::vector<Result> results_;
    std::map<Result, std::int64_t> timeCounts_;  // results that are not DNF, and how often each
    std::int64_t timeSum_ = 0;
    std::int64_t dnfCount_ = 0;
    std::vector<RollingWindow> windows_;  // as kRollingKinds
};

}  // namespace tavio::timer
