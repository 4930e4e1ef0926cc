// The solves of one session in their order (by id, which is the order they
// were made in) with its statistics kept up to date as solves come, change,
// go and move.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "timer/Solve.h"
#include "timer/Statistics.h"

namespace tavio::timer {

class SessionTimes {
public:
    // Solves in any order; they are put in order of id.
    void assign(std::vector<Solve> solves);
    // A solve made now, or one moved in from another session: put in its
    // place by id (after every other one for a new solve). Returns its index.
    std::size_t put(Solve solve);
    void setPenalty(std::size_t index, Penalty penalty);
    // Removes a solve (deleted, or moved to another session) and returns it.
    Solve take(std::size_t index);

    std::optional<std::size_t> indexOf(std::int64_t id) const;
    const std::vector<Solve>& solves() const { return solves_; }
    Figures figures() const { return statistics_.figures(); }
    // The solves behind a rolling figure, their indices into solves().
    std::vector<RunSolve> runOf(std::size_t kind, RunChoice which) const { return statistics_.runOf(kind, which); }
    const std::vector<Result>& runAverages(std::size_t kind) const { return statistics_.runAverages(kind); }

private:
    std::vector<Solve> solves_;
    SessionStatistics statistics_;
};

}  // namespace tavio::timer
