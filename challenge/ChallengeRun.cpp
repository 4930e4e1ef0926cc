#include "challenge/ChallengeRun.h"

#include <string>

#include "engine/Formula.h"
#include "engine/Text.h"

namespace tavio::challenge {

void executeQuietly(Engine& engine, std::string_view formula) {
    engine.flags.quietMode = true;
    engine.Shikiset(formula);
    engine.flags.quietMode = false;
}

void startCounting(SharedFlags& flags) {
    flags.challengeMoveCount = 0;
    flags.challengeRequest = 0;
}

bool playProblem(Engine& engine, int number, std::span<const std::string_view> formulas, JudgeResult& result) {
    LoadedProblem problem;
    if (!findProblem(number)) return false;
    engine.Shokika();
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    engine.flags.challengeActive = true;
    loadProblem(number, problem, engine.flags);
    executeQuietly(engine, problem.problemSetup);
    startCounting(engine.flags);

    result = JudgeResult{};
    for (std::string_view formula : formulas) {
        // As the history window takes a typed entry: trimmed, a blank one
        // ignored, the rest rewritten two characters a token.
        const std::u32string typed = decodeUtf8(formula);
        const std::u32string_view trimmed = trimFormulaSpaces(typed);
        if (trimmed.empty()) continue;
        engine.Shikiset(std::u32string_view(formulaText(tokenizeFormula(trimmed))));
        ++result.formulasApplied;
        if (engine.flags.challengeRequest == -1) {
            result.limitReached = true;
            break;
        }
    }
    result.moves = engine.flags.challengeMoveCount;
    result.solved = judgeProblem(number, engine.cube);
    engine.flags.challengeActive = false;
    return true;
}

}  // namespace tavio::challenge
