/*
 * Keeps a session's solves sorted by id, together with a statistics object holding each solve's
 * single Result at the same index. Each insert, replace and erase on solves_ is mirrored on
 * statistics_ at that index, so positions in the two stay matched. assign() rebuilds both from
 * scratch.
 */
#include "timer/SessionTimes.h"

#include <algorithm>

namespace tavio::timer {
namespace {

bool byId(const Solve& a, const Solve& b) { return a.id < b.id; }

}  // namespace

void SessionTimes::assign(std::vector<Solve> solves) {
    solves_ = std::move(solves);
    // The database hands them over in order already.
    if (!std::is_sorted(solves_.begin(), solves_.end(), byId)) std::stable_sort(solves_.begin(), solves_.end(), byId);
    std::vector<Result> results;
    results.reserve(solves_.size());
    for (const Solve& s : solves_) results.push_back(singleResult(s));
    statistics_.assign(std::move(results));
}

std::size_t SessionTimes::put(Solve solve) {
    // upper_bound puts a new solve after any with the same id; for example, with ids 1, 3, 3, 7, a
    // new 3 goes to index 3.
    const auto at = std::upper_bound(solves_.begin(), solves_.end(), solve, byId);
    const auto index = static_cast<std::size_t>(at - solves_.begin());
    const Result result = singleResult(solve);
    solves_.insert(at, std::move(solve));
    statistics_.insert(index, result);
    return index;
}

void SessionTimes::setPenalty(std::size_t index, Penalty penalty) {
    solves_[index].penalty = penalty;
    // The stored Result is recomputed from the whole solve, since the penalty changes it.
    statistics_.replace(index, singleResult(solves_[index]));
}

Solve SessionTimes::take(std::size_t index) {
    Solve solve = std::move(solves_[index]);
    solves_.erase(solves_.begin() + static_cast<std::ptrdiff_t>(index));
    statistics_.erase(index);
    return solve;
}

std::optional<std::size_t> SessionTimes::indexOf(std::int64_t id) const {
    const auto at = std::lower_bound(solves_.begin(), solves_.end(), id,
                                     [](const Solve& s, std::int64_t v) { return s.id < v; });
    // lower_bound finds the first solve with an id not below the wanted one, so when ids repeat
    // the earliest index is returned.
    if (at == solves_.end() || at->id != id) return std::nullopt;
    return static_cast<std::size_t>(at - solves_.begin());
}

}  // namespace tavio::timer
