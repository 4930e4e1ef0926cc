#include "challenge/ChallengeRun.h"

#include <string>

#include "engine/Formula.h"
#include "text/Text.h"

namespace tavio::challenge {

Task<> executeQuietly(Engine& engine, std::string_view formula) {
    engine.flags.quietMode = true;
    co_await engine.Shikiset(formula);
    engine.flags.quietMode = false;
}

Task<> poseSetup(Engine& engine, std::string_view setup) {
    // Quiet mode alone counts nothing but still refreshes the count label
    // while the timer runs; the set-up must leave the label as it was.
    const bool timerWasRunning = engine.flags.timerRunning;
    engine.flags.timerRunning = false;
    co_await executeQuietly(engine, setup);
    engine.flags.timerRunning = timerWasRunning;
    engine.flags.undo.clear();
}

void startCounting(MoveCounter& counter) {
    counter.moveCount = 0;
    counter.request = ChallengeRequest::None;
}

bool judgeAttempt(int number, const CubeState& cube, long long movesUsed) {
    const Problem* problem = findProblem(number);
    return problem && movesUsed <= problem->limit && judgeProblem(number, cube);
}

bool playProblem(Engine& engine, int number, std::span<const std::string_view> formulas, JudgeResult& result) {
    LoadedProblem problem;
    if (!findProblem(number)) return false;
    engine.Shokika();
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    MoveCounter counter(engine);
    counter.active = true;
    loadProblem(number, problem, counter);
    runNow(poseSetup(engine, problem.problemSetup));
    startCounting(counter);

    result = JudgeResult{};
    counter.moveCounted = [&result](std::string_view move) { result.entered += move; };
    for (std::string_view formula : formulas) {
        // As the history window takes a typed entry: trimmed, a blank one
        // ignored, the rest rewritten two characters a token.
        const std::u32string typed = decodeUtf8(formula);
        const std::u32string_view trimmed = trimFormulaSpaces(typed);
        if (trimmed.empty()) continue;
        runNow(engine.Shikiset(std::u32string_view(formulaText(tokenizeFormula(trimmed)))));
        ++result.formulasApplied;
        if (counter.request == ChallengeRequest::Judge) {
            result.limitReached = true;
            break;
        }
    }
    result.moves = counter.moveCount;
    result.solved = judgeAttempt(number, engine.cube, result.moves);
    return true;
}

}  // namespace tavio::challenge
