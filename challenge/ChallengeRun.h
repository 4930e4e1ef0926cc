// The parts of a challenge that need no window: posing a problem on the
// engine's cube and playing formulas against its move limit, as the
// challenge window and the command-line judge both do.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "challenge/MoveCounter.h"
#include "challenge/ProblemCatalogue.h"
#include "engine/Engine.h"

namespace tavio::challenge {

// Executes a set-up formula with quietMode set: the position appears at once,
// nothing is animated, counted or listed. quietMode is clear afterwards.
Task<> executeQuietly(Engine& engine, std::string_view formula);

// Puts a problem's set-up on the cube: executed quietly and with the
// counting held, so that it changes neither the counts nor the move-count
// label; then the undo record starts afresh, as "１手戻す" must never take
// the set-up back and hand the user the answer.
Task<> poseSetup(Engine& engine, std::string_view setup);

// A problem starts counting from nothing and waits for the user.
void startCounting(MoveCounter& counter);

// Whether a problem is passed: its goal is met, and with no more moves than
// its limit. A formula typed in one entry is judged only when it ends, so the
// count can pass the limit inside it; such a solve fails.
bool judgeAttempt(int number, const CubeState& cube, long long movesUsed);

struct JudgeResult {
    bool solved = false;
    long long moves = 0;        // the counted moves when judged
    bool limitReached = false;  // judged because the limit was reached
    int formulasApplied = 0;
    std::string entered;        // the counted moves as the challenge window lists them
};

// From the solved cube: poses problem `number` (poseSetup), then executes
// each formula as one typed entry of the history window with the counting of
// the challenge mode (timer running, challenge active, count from 0),
// stopping after the formula that reaches the limit; then judges the attempt
// (judgeAttempt). Blank entries are skipped, as the history window skips them.
// Returns false for a number outside 1..30 and leaves the engine alone.
bool playProblem(Engine& engine, int number, std::span<const std::string_view> formulas, JudgeResult& result);

}  // namespace tavio::challenge
