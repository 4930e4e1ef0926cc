/*
 * Draws cubes, refuses any within one turn of solved, and turns the two-phase solution of the
 * first one solved into a scramble in both notations.
 */
#include "timer/TimerScramble.h"

#include "engine/CommonNotation.h"

namespace tavio::timer {

bool atLeastTwoTurnsFromSolved(const shortest::CubieCube& cube) {
    if (cube == shortest::CubieCube{}) return false;
    for (const auto& turn : shortest::faceTurns())
        if (cube == turn) return false;
    return true;
}

std::optional<TimerScramble> drawTimerScramble(const shortest::TwoPhaseTables& tables, std::mt19937_64& rng,
                                               const CubeDraw& draw, shortest::SearchLimits limits) {
    // Without a caller's deadline, all attempts together share one scramble time limit.
    if (!limits.deadline) limits.deadline = std::chrono::steady_clock::now() + shortest::kScrambleTimeLimit;
    for (int attempt = 0; attempt < shortest::kScrambleDraws; ++attempt) {
        const shortest::CubieCube cube = draw(rng);
        if (!atLeastTwoTurnsFromSolved(cube)) continue;
        const auto solution = shortest::solveCubies(tables, cube, limits);
        if (!solution) {
            // A failed search past the deadline ends the draws; before it, another cube is drawn.
            if (std::chrono::steady_clock::now() > *limits.deadline) break;
            continue;
        }
        // Applying the solution's inverse to a solved cube yields the drawn cube, so it is the
        // scramble.
        const auto turns = shortest::inverseMoves(*solution);
        TimerScramble scramble;
        scramble.formula = shortest::formulaOf(turns);
        scramble.common = formulaToCommon(std::string_view(scramble.formula));
        scramble.moves = static_cast<int>(turns.size());
        return scramble;
    }
    return std::nullopt;
}

}  // namespace tavio::timer
