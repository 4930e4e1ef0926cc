// The shortest solver as the rest of the program sees it: a program cube in,
// a formula of face turns out, and random-state scrambles.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/CubeState.h"
#include "solver/shortest/Cubie.h"
#include "solver/shortest/TwoPhaseSearch.h"
#include "solver/shortest/TwoPhaseTables.h"

namespace tavio::shortest {

// The cubies of a program cube as it is held now (whatever rotations and slice
// turns brought its centres where they are): each face named by its centre.
// Empty when the stickers form no reachable cube (the colour check says why).
std::optional<CubieCube> cubiesOf(const CubeState& cube);

// Turns as one formula of the program's notation, no spaces: "R+U2F-".
std::string formulaOf(const std::vector<int>& moves);

struct ShortestSolution {
    enum class Outcome { Solved, Impossible, NotFound };
    Outcome outcome = Outcome::NotFound;
    std::vector<int> moves;  // face turns relative to the cube as held
    std::string formula;
    bool optimal = false;    // proven: no solution has fewer face turns
};

// Face turns that solve the cube as it is held now, within the limits: the
// first solution of at most limits.maxLength turns the search meets.
ShortestSolution solveShortest(const TwoPhaseTables& tables, const CubeState& cube, const SearchLimits& limits);

// The shortest solution that can be had within the limits: the first one
// found, then ever shorter ones, until a search for one turn fewer looks at
// every sequence and finds none (the answer is then `optimal`) or the limits
// end the search (the best found, not proven). `improved`, when given, hears
// the length of each solution as it is found.
ShortestSolution solveShortestProven(const TwoPhaseTables& tables, const CubeState& cube, const SearchLimits& limits,
                                     const std::function<void(int moves)>& improved = {});

// A reachable cube drawn uniformly from all 43,252,003,274,489,856,000.
CubieCube randomCubies(std::mt19937_64& rng);

// A formula that turns the solved cube into a uniformly drawn cube: the
// inverse of a two-phase solution of that cube. Empty only when the limits
// (by default a deadline of kScrambleTimeLimit) end the search first.
inline constexpr std::chrono::seconds kScrambleTimeLimit{10};
inline constexpr int kScrambleDraws = 100;
std::optional<std::string> randomStateScramble(const TwoPhaseTables& tables, std::mt19937_64& rng,
                                               int* moves = nullptr, SearchLimits limits = {});

// The inverse of a turn sequence (reversed, each turn undone).
std::vector<int> inverseMoves(std::vector<int> moves);

}  // namespace tavio::shortest
