// The moves of a solve made on the screen cube, as Solve::moves keeps them:
// each move in the common notation with its milliseconds since the start,
// "R@0 U'@412 x@950 M2@1210", and the turns per second they make.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UndoRecord.h"

namespace tavio::timer {

struct ScreenMove {
    MoveToken token;       // as the executor made it
    std::int64_t ms = 0;   // since the solve started
};

// "R@0 U'@412 ..."; tokens that turn nothing are left out.
std::string screenMovesText(const std::vector<ScreenMove>& moves);

struct ScreenMoveFigures {
    std::int64_t turns = 0;       // face, wide and slice turns, a half turn one; rotations not counted
    double turnsPerSecond = 0;    // 0 for a solve of no time
};

// Read from a moves text as screenMovesText writes it (or a file brought);
// anything that is no move is not counted.
ScreenMoveFigures screenMoveFigures(std::string_view moves, std::int64_t timeMs);

}  // namespace tavio::timer
