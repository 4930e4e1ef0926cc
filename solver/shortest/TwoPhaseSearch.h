// The two-phase search: iterative deepening over the length of phase 1, each
// phase 1 solution continued by a phase 2 search within the remaining length,
// so that the first solution found is no longer than the target. The cube is
// searched as it is, inverted, and seen along each of the three axes; the six
// searches take turns at every phase 1 length.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <vector>

#include "solver/shortest/Cubie.h"
#include "solver/shortest/TwoPhaseTables.h"

namespace tavio::shortest {

// Every cube is solved in 21 face turns or fewer within a few milliseconds.
inline constexpr int kDefaultMaxLength = 21;

// The fewest turns that lead from the phase 2 group back into it with the last
// turn outside the group: a phase 1 that reaches the group with fewer turns
// than this still to go cannot end there.
inline constexpr int kShortestReturnToPhase2 = 5;

struct SearchLimits {
    int maxLength = kDefaultMaxLength;   // face turns (a half turn counts one)
    std::optional<std::chrono::steady_clock::time_point> deadline;  // give up after it
    const std::atomic<bool>* stop = nullptr;  // give up once it is set (from any thread)
};

// Face turns (indices of faceTurns()) that solve the cube, or empty when no
// solution within the limits was found. The cube must be reachable. The
// search looks at every sequence of at most maxLength turns (in a canonical
// order) unless the deadline or the stop ends it first: `searchedAll`, when
// given, tells which, so that an empty answer with it set proves that no
// solution of at most maxLength turns exists.
std::optional<std::vector<int>> solveCubies(const TwoPhaseTables& tables, const CubieCube& cube,
                                            const SearchLimits& limits, bool* searchedAll = nullptr);

}  // namespace tavio::shortest
