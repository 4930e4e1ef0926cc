/*
 * Keeps a session's figures current as results are appended, replaced, erased or inserted.
 * SessionStatistics holds the results, an ordered count of each non-DNF time, their sum and the
 * DNF count, and hands each change to one RollingWindow per kRollingKinds entry. A window stores
 * every run's average, the best of each block of 256 runs, and its last run sorted. An append
 * slides that last run one step, while changed() recomputes only the runs holding the changed
 * range and the blocks they lie in.
 */
#include "timer/Statistics.h"

#include <algorithm>
#include <numeric>

namespace tavio::timer {

// Example: a sum of 36785 over 3 gives a step of 30 and (73570 + 30) / 60 = 1226, so 12260; a mean
// exactly halfway between steps rounds up.
Result roundedMean(std::int64_t sumMs, std::int64_t count) {
    // In steps of 10 ms: floor(sum / count + 1/2), all in whole numbers.
    const std::int64_t step = kResultStepMs * count;
    return (2 * sumMs + step) / (2 * step) * kResultStepMs;
}

void RollingWindow::Sorted::assign(std::vector<Result>::const_iterator from, std::vector<Result>::const_iterator to) {
    results.assign(from, to);
    std::sort(results.begin(), results.end());
    timeSum = 0;
    dnfs = 0;
    for (Result r : results) r == kDnf ? void(++dnfs) : void(timeSum += r);
}

void RollingWindow::Sorted::add(Result r) {
    results.insert(std::upper_bound(results.begin(), results.end(), r), r);
    r == kDnf ? void(++dnfs) : void(timeSum += r);
}

void RollingWindow::Sorted::remove(Result r) {
    results.erase(std::lower_bound(results.begin(), results.end(), r));
    r == kDnf ? void(--dnfs) : void(timeSum -= r);
}

// Example: [1, 3, 5, 7] with out 3 and in 6: the 5 moves left into the slot of the 3 and the 6
// takes the freed slot, giving [1, 5, 6, 7]; a smaller in shifts the results between it and out to
// the right instead.
void RollingWindow::Sorted::replace(Result out, Result in) {
    const auto at = std::lower_bound(results.begin(), results.end(), out);
    if (in >= out) {
        const auto to = std::upper_bound(at + 1, results.end(), in);
        std::move(at + 1, to, at);
        *(to - 1) = in;
    } else {
        const auto to = std::upper_bound(results.begin(), at, in);
        std::move_backward(to, at, at + 1);
        *to = in;
    }
    out == kDnf ? void(--dnfs) : void(timeSum -= out);
    in == kDnf ? void(++dnfs) : void(timeSum += in);
}

Result RollingWindow::Sorted::average(int trimmed) const {
    const auto t = static_cast<std::size_t>(trimmed), n = results.size();
    // With more DNFs than are trimmed the average is DNF; otherwise every DNF sorts among the t
    // slowest and is dropped with them.
    if (dnfs > t) return kDnf;
    // The kept times: all of them but the t fastest and the slowest that are
    // dropped with the DNFs.
    std::int64_t sum = timeSum;
    for (std::size_t i = 0; i < t; ++i) sum -= results[i];
    // Only the times among the t slowest are subtracted, since DNFs never enter timeSum. Example
    // ao5, t 1: [9000, 10000, 11000, 12000, DNF] gives 42000 - 9000 = 33000 over 3, so 11000.
    for (std::size_t i = n - t; i < n - dnfs; ++i) sum -= results[i];
    return roundedMean(sum, static_cast<std::int64_t>(n - 2 * t));
}

void RollingWindow::recomputeBlocks(std::size_t first, std::size_t last) {
    // One block per 256 runs, rounded up; the resize also drops a block emptied by an erase.
    // Example: 600 runs make 3 blocks, and a change to run 300 rescans only runs 256 to 511.
    const std::size_t blocks = (averages_.size() + kBlock - 1) / kBlock;
    blockBest_.resize(blocks);
    for (std::size_t b = first / kBlock; b <= last / kBlock && b < blocks; ++b) {
        const auto from = averages_.begin() + static_cast<std::ptrdiff_t>(b * kBlock);
        const auto to = averages_.begin() + static_cast<std::ptrdiff_t>(std::min(averages_.size(), (b + 1) * kBlock));
        blockBest_[b] = *std::min_element(from, to);
    }
}

void RollingWindow::appended(const std::vector<Result>& results) {
    const std::size_t n = results.size(), size = static_cast<std::size_t>(size_);
    if (n < size) return;
    // The first full window is sorted whole; each later one slides: result n - size - 1 leaves and
    // result n - 1 enters. Example size 5, n 7: results[1] leaves, results[6] enters.
    if (n == size) {
        last_.assign(results.begin(), results.end());
    } else {
        last_.replace(results[n - size - 1], results[n - 1]);
    }
    averages_.push_back(last_.average(trimmed_));
    const std::size_t block = (averages_.size() - 1) / kBlock;
    if (block == blockBest_.size())
        blockBest_.push_back(averages_.back());
    else
        blockBest_[block] = std::min(blockBest_[block], averages_.back());
}

void RollingWindow::changed(const std::vector<Result>& results, std::size_t first, std::size_t last) {
    const std::size_t n = results.size(), size = static_cast<std::size_t>(size_);
    const std::size_t runs = n >= size ? n - size + 1 : 0;
    averages_.resize(runs);
    if (runs == 0) {
        last_ = Sorted{};
        blockBest_.clear();
        return;
    }
    // The runs that hold a changed result start from first - size + 1 to last.
    const std::size_t from = first + 1 >= size ? first + 1 - size : 0;
    // Example: size 5, 10 results (6 runs), index 3 replaced: from 0, to 3, so runs 0 to 3 are
    // recomputed and runs 4 and 5, which start after it, are kept. An erase or insert passes the
    // new length as last, so every later run is redone.
    const std::size_t to = std::min(last, runs - 1);
    if (from > to) {
        // The last result was erased: no run changed, one fewer is left, and
        // the last window is the run before.
        last_.assign(results.end() - static_cast<std::ptrdiff_t>(size), results.end());
        recomputeBlocks(runs - 1, runs - 1);
        return;
    }
    Sorted window;
    window.assign(results.begin() + static_cast<std::ptrdiff_t>(from),
                  results.begin() + static_cast<std::ptrdiff_t>(from + size));
    averages_[from] = window.average(trimmed_);
    for (std::size_t start = from + 1; start <= to; ++start) {
        window.replace(results[start - 1], results[start + size - 1]);
        averages_[start] = window.average(trimmed_);
    }
    // Only when the recomputed runs reach the final one does last_ change; otherwise the last
    // window holds no changed result.
    if (to == runs - 1) last_ = std::move(window);
    recomputeBlocks(from, to);
}

std::optional<Result> RollingWindow::current() const {
    if (averages_.empty()) return std::nullopt;
    return averages_.back();
}

std::optional<Result> RollingWindow::best() const {
    if (blockBest_.empty()) return std::nullopt;
    return *std::min_element(blockBest_.begin(), blockBest_.end());
}

std::optional<std::size_t> RollingWindow::currentStart() const {
    if (averages_.empty()) return std::nullopt;
    return averages_.size() - 1;
}

std::optional<std::size_t> RollingWindow::bestStart() const {
    const auto best = this->best();
    if (!best) return std::nullopt;
    // The first block holding the best, then the first equal run from that block's start, gives
    // the earliest best run.
    const auto block = static_cast<std::size_t>(std::find(blockBest_.begin(), blockBest_.end(), *best) - blockBest_.begin());
    const auto from = averages_.begin() + static_cast<std::ptrdiff_t>(block * kBlock);
    return static_cast<std::size_t>(std::find(from, averages_.end(), *best) - averages_.begin());
}

std::vector<RunSolve> runSolves(const std::vector<Result>& results, std::size_t start, const RollingKind& kind) {
    const auto size = static_cast<std::size_t>(kind.size), trimmed = static_cast<std::size_t>(kind.trimmed);
    if (start > results.size() || results.size() - start < size) return {};
    std::vector<RunSolve> run;
    run.reserve(size);
    for (std::size_t i = start; i < start + size; ++i) run.push_back({i, results[i], false});
    // The run's places from fastest to slowest; equal results keep their order.
    std::vector<std::size_t> order(size);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable sorting keeps equal results in session order, so the marks from the front take the
    // earliest of equal fastest and those from the back the latest of equal slowest; DNFs, as
    // kDnf, count as slowest.
    std::stable_sort(order.begin(), order.end(),
                     [&run](std::size_t a, std::size_t b) { return run[a].result < run[b].result; });
    for (std::size_t k = 0; k < trimmed; ++k) {
        run[order[k]].trimmed = true;
        run[order[size - 1 - k]].trimmed = true;
    }
    return run;
}

SessionStatistics::SessionStatistics() {
    for (const auto& kind : kRollingKinds) windows_.emplace_back(kind.size, kind.trimmed);
}

void SessionStatistics::count(Result r) {
    if (r == kDnf) {
        ++dnfCount_;
        return;
    }
    ++timeCounts_[r];
    timeSum_ += r;
}

void SessionStatistics::uncount(Result r) {
    if (r == kDnf) {
        --dnfCount_;
        return;
    }
    // r must have been counted; a time leaves the map when its count reaches zero, so begin and
    // rbegin stay the best and worst.
    const auto it = timeCounts_.find(r);
    if (--it->second == 0) timeCounts_.erase(it);
    timeSum_ -= r;
}

void SessionStatistics::assign(std::vector<Result> results) {
    results_ = std::move(results);
    timeCounts_.clear();
    timeSum_ = dnfCount_ = 0;
    for (Result r : results_) count(r);
    for (auto& w : windows_) w.changed(results_, 0, results_.size());
}

void SessionStatistics::append(Result result) {
    results_.push_back(result);
    count(result);
    for (auto& w : windows_) w.appended(results_);
}

void SessionStatistics::replace(std::size_t index, Result result) {
    uncount(results_[index]);
    results_[index] = result;
    count(result);
    for (auto& w : windows_) w.changed(results_, index, index);
}

void SessionStatistics::erase(std::size_t index) {
    uncount(results_[index]);
    results_.erase(results_.begin() + static_cast<std::ptrdiff_t>(index));
    // After an erase every later result has moved, so the range runs to the new length; erasing
    // the last result recomputes no average, only the last window and its block.
    for (auto& w : windows_) w.changed(results_, index, results_.size());
}

void SessionStatistics::insert(std::size_t index, Result result) {
    // An insert at the end is an append, so the windows slide instead of recomputing.
    if (index == results_.size()) return append(result);
    results_.insert(results_.begin() + static_cast<std::ptrdiff_t>(index), result);
    count(result);
    for (auto& w : windows_) w.changed(results_, index, results_.size());
}

Figures SessionStatistics::figures() const {
    Figures f;
    f.count = static_cast<std::int64_t>(results_.size());
    if (f.count > 0) {
        const std::int64_t times = f.count - dnfCount_;
        // Best is the smallest counted time, or DNF when every solve is one; worst is DNF when any
        // solve is; the mean covers only times. With no solves all three stay nullopt.
        f.best = times > 0 ? timeCounts_.begin()->first : kDnf;
        f.worst = dnfCount_ > 0 ? kDnf : timeCounts_.rbegin()->first;
        f.mean = times > 0 ? roundedMean(timeSum_, times) : kDnf;
    }
    for (std::size_t k = 0; k < windows_.size(); ++k) f.rolling[k] = {windows_[k].current(), windows_[k].best()};
    return f;
}

std::vector<RunSolve> SessionStatistics::runOf(std::size_t kind, RunChoice which) const {
    if (kind >= windows_.size()) return {};
    const auto start = which == RunChoice::Current ? windows_[kind].currentStart() : windows_[kind].bestStart();
    if (!start) return {};
    return runSolves(results_, *start, kRollingKinds[kind]);
}

}  // namespace tavio::timer
