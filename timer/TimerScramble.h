// The scramble of a timed solve: a uniformly drawn cube, as official
// competitions scramble, that takes at least two turns to solve (a cube that is solved, or one turn
// from solved, is drawn again), reached by the inverse of its two-phase
// solution.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "solver/shortest/Shortest.h"

namespace tavio::timer {

struct TimerScramble {
    std::string formula;  // in the program's notation: "R+U2F-"
    std::string common;   // the same in the common notation: "R U2 F'"
    int moves = 0;
};

// Whether no single face turn, and no turn at all, solves the cube.
bool atLeastTwoTurnsFromSolved(const shortest::CubieCube& cube);

using CubeDraw = std::function<shortest::CubieCube(std::mt19937_64&)>;

// Empty only when the search's limits end it first (see
// shortest::randomStateScramble). `draw` draws the cube; uniformly by default.
std::optional<TimerScramble> drawTimerScramble(const shortest::TwoPhaseTables& tables, std::mt19937_64& rng,
                                               const CubeDraw& draw = shortest::randomCubies,
                                               shortest::SearchLimits limits = {});

}  // namespace tavio::timer
