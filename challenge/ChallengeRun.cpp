#include "challenge/ChallengeRun.h"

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
        const auto first = formula.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;  // a blank entry is not executed
        engine.Shikiset(formula);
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
