// The part of a solve that needs no window: the counters at the start, the
// stand-up with "W" on U and "G" on R, and the choice of the method.
#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "solver/SolveRun.h"

namespace tavio::solver {

// Formulas of the stand-up by centre slot 0..6 (0: label not found; 1 U, 2 F,
// 3 R, 4 B, 5 L, 6 D). First "W" is brought to U, then "G" to R.
inline constexpr std::array<std::string_view, 7> whiteToTopFormulas{"", "", "Z+", "Y-", "Z-", "Y+", "Y-Y-"};
inline constexpr std::array<std::string_view, 7> greenToRightFormulas{"", "", "X-", "", "X+", "X+X+", ""};

// The centre slot 1..6 holding the label; the highest if several, 0 if none.
int centreSlotOf(const CubeState& cube, std::string_view label);

// Moves are counted from now on, from zero, and there is nothing to undo.
void beginSolve(Engine& engine);

// Turns the whole cube so that "W" is on U and "G" on R (each formula only if needed).
Task<> standUp(SolveRun& run);

// Runs method 1, 2 or 3; any other number runs no method and returns false.
Task<bool> runMethod(int method, SolveRun& run);

// Everything above in order, on the engine's cube. Returns how the solve ended
// (Running when no method ran).
Task<Ending> solveCube(Engine& engine, SolverServices& services, int method);

}  // namespace tavio::solver
