// The parts of a challenge that need no window: posing a problem on the
// engine's cube and playing formulas against its move limit, as the
// challenge window and the command-line judge both do.
#pragma once

#include <span>
#include <string_view>

#include "challenge/ProblemCatalogue.h"
#include "engine/Engine.h"

namespace tavio::challenge {

// Executes a set-up formula with quietMode set: the position appears at once,
// nothing is animated, counted or listed. quietMode is clear afterwards.
void executeQuietly(Engine& engine, std::string_view formula);

// A problem starts counting from nothing and waits for the user.
void startCounting(SharedFlags& flags);

struct JudgeResult {
    bool solved = false;
    long long moves = 0;        // challengeMoveCount when judged
    bool limitReached = false;  // judged because the limit was reached
    int formulasApplied = 0;
};

// From the solved cube: poses problem `number` (set-up executed quietly),
// then executes each formula as one typed entry of the history window with
// the counting of the challenge mode (timer running, challenge active,
// count from 0), stopping after the formula that reaches the limit; then
// judges. Blank entries are skipped, as the history window skips them.
// Returns false for a number outside 1..30 and leaves the engine alone.
bool playProblem(Engine& engine, int number, std::span<const std::string_view> formulas, JudgeResult& result);

}  // namespace tavio::challenge
