/*
 * Turns a cube as the program holds it into cubies, runs the two-phase search on them and writes
 * the turns found as one formula. The proven solve repeats that search with a limit one turn below
 * the best length so far, until a search finds nothing or is cut off. Scrambles run the same
 * search on a uniformly drawn cube and return the inverse of the solution, so the formula leads
 * from solved to that cube.
 */
#include "solver/shortest/Shortest.h"

#include <algorithm>

namespace tavio::shortest {

// Three checks in a row: the stickers must give facelets, the facelets must give cubies, and the
// cubies must be reachable by turns. If any of them fails, the result is empty.
std::optional<CubieCube> cubiesOf(const CubeState& cube) {
    const auto facelets = faceletsOf(cube);
    if (!facelets) return std::nullopt;
    auto cubies = cubiesFromFacelets(*facelets);
    if (!cubies || !isReachable(*cubies)) return std::nullopt;
    return cubies;
}

// Each move index becomes its notation text, joined with no separator, so an empty move list gives
// an empty string.
std::string formulaOf(const std::vector<int>& moves) {
    std::string out;
    for (int m : moves) out += moveText(m);
    return out;
}

// An unreachable cube is reported as Impossible. A search that returns nothing leaves the outcome
// at its default, NotFound, with no moves and no formula.
ShortestSolution solveShortest(const TwoPhaseTables& tables, const CubeState& cube, const SearchLimits& limits) {
    ShortestSolution solution;
    const auto cubies = cubiesOf(cube);
    if (!cubies) {
        solution.outcome = ShortestSolution::Outcome::Impossible;
        return solution;
    }
    auto moves = solveCubies(tables, *cubies, limits);
    if (!moves) return solution;
    solution.outcome = ShortestSolution::Outcome::Solved;
    solution.moves = std::move(*moves);
    solution.formula = formulaOf(solution.moves);
    return solution;
}

ShortestSolution solveShortestProven(const TwoPhaseTables& tables, const CubeState& cube, const SearchLimits& limits,
                                     const std::function<void(int moves)>& improved) {
    // Every later search runs only after this one succeeded, so the cubies looked up below are
    // known to be present.
    ShortestSolution best = solveShortest(tables, cube, limits);
    if (best.outcome != ShortestSolution::Outcome::Solved) return best;
    if (improved) improved(static_cast<int>(best.moves.size()));
    const auto cubies = cubiesOf(cube);
    for (;;) {
        if (best.moves.empty()) {
            best.optimal = true;
            return best;
        }
        SearchLimits shorter = limits;
        // Each round asks for a solution strictly shorter than the best so far: with a best of 20
        // turns, the next search allows at most 19.
        shorter.maxLength = static_cast<int>(best.moves.size()) - 1;
        bool searchedAll = false;
        auto moves = solveCubies(tables, *cubies, shorter, &searchedAll);
        if (!moves) {
            // No shorter solution was found. The answer is proven only if that search saw every
            // sequence; if a deadline or stop ended it, the best found so far is returned
            // unproven.
            best.optimal = searchedAll;
            return best;
        }
        best.moves = std::move(*moves);
        best.formula = formulaOf(best.moves);
        if (improved) improved(static_cast<int>(best.moves.size()));
    }
}

CubieCube randomCubies(std::mt19937_64& rng) {
    CubieCube c;
    auto below = [&rng](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // Fisher-Yates shuffles; then, if the parities differ, one swap of two
    // edges, which pairs the odd edge arrangements one to one with the even.
    for (int i = kCorners - 1; i > 0; --i) std::swap(c.cp[i], c.cp[below(i + 1)]);
    // Each shuffle step swaps place i with a place drawn uniformly from 0..i, which gives every
    // arrangement with equal chance.
    for (int i = kEdges - 1; i > 0; --i) std::swap(c.ep[i], c.ep[below(i + 1)]);
    // Turns can only reach cubes whose corner and edge arrangements have the same parity. Swapping
    // two edges flips the edge parity and fixes any mismatch.
    if (parity(c.cp) != parity(c.ep)) std::swap(c.ep[0], c.ep[1]);
    int twist = 0, flip = 0;
    for (int i = 0; i < kCorners - 1; ++i) twist += c.co[i] = static_cast<std::uint8_t>(below(3));
    // The corner twists must add up to a multiple of 3: if the first corners sum to 10, the last
    // gets (3 - 1) % 3 = 2, for a total of 12.
    c.co[kCorners - 1] = static_cast<std::uint8_t>((3 - twist % 3) % 3);
    for (int i = 0; i < kEdges - 1; ++i) flip += c.eo[i] = static_cast<std::uint8_t>(below(2));
    // The edge flips must add up to an even number: an odd sum of the first edges makes the last
    // edge flipped.
    c.eo[kEdges - 1] = static_cast<std::uint8_t>(flip & 1);
    return c;
}

std::vector<int> inverseMoves(std::vector<int> moves) {
    std::reverse(moves.begin(), moves.end());
    // For each face, power index 0 and 2 swap and 1 (the half turn) stays, so move 3 becomes 5 and
    // 4 stays 4. Reversing the order first means the last turn is undone first.
    for (int& m : moves) m = m / 3 * 3 + (2 - m % 3);
    return moves;
}

std::optional<std::string> randomStateScramble(const TwoPhaseTables& tables, std::mt19937_64& rng, int* moves,
                                               SearchLimits limits) {
    // A caller without a deadline still gets one, so a scramble can never search without end.
    if (!limits.deadline) limits.deadline = std::chrono::steady_clock::now() + kScrambleTimeLimit;
    // With sound tables the first cube drawn is solved at once; the draws are
    // bounded all the same, and so is each search.
    for (int draw = 0; draw < kScrambleDraws; ++draw) {
        const auto solution = solveCubies(tables, randomCubies(rng), limits);
        if (!solution) {
            // A failed draw ends the whole loop only when the deadline has passed or a stop was
            // asked; otherwise the next draw gets a new search.
            if (std::chrono::steady_clock::now() > *limits.deadline ||
                (limits.stop && limits.stop->load(std::memory_order_relaxed)))
                break;
            continue;
        }
        const auto scramble = inverseMoves(*solution);
        if (moves) *moves = static_cast<int>(scramble.size());
        return formulaOf(scramble);
    }
    return std::nullopt;
}

}  // namespace tavio::shortest
