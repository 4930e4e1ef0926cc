// tavio-cli problem and judge: the problem catalogue and the challenge judge
// without any window.
#include <iostream>
#include <string>
#include <vector>

#include "challenge/ChallengeRun.h"
#include "challenge/Levels.h"
#include "challenge/ProblemCatalogue.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "engine/Engine.h"
#include "text/Text.h"

namespace tavio::cli {

namespace {

// A problem number 1..30 written in plain digits, or 0.
int problemNumber(std::string_view text) {
    // At most two digits and no sign, so "07" reads as 7 but "007" and "+7" read as nothing. 0
    // doubles as the answer for any text that names no problem in the catalogue.
    const auto n = readWholeNumber(text, {2});
    if (!n) return 0;
    const int number = static_cast<int>(*n);
    return challenge::findProblem(number) ? number : 0;
}

int noSuchProblem(std::string_view command, std::string_view text) {
    return refuse(command, "no problem \"" + std::string(text) + "\"; problems are numbered 1 to " +
                                 std::to_string(challenge::kProblemCount));
}

// The problem's place in the list, "初級 1": the level's name in the language
// of the run and its number.
std::string levelEntry(int index) {
    // index counts from 0 over the whole list, which is why problemCommand passes number - 1.
    return shownText(challenge::levelName(index)) + blankSignedNumber(challenge::numberWithinLevel(index));
}

const char* jsonBool(bool value) { return value ? "true" : "false"; }

}  // namespace

int problemCommand(std::span<const std::string_view> args) {
    if (args.size() != 1) return usage();
    const int number = problemNumber(args[0]);
    if (number == 0) return noSuchProblem("problem", args[0]);
    // problemNumber has already found this problem, so the dereference rests on the check above.
    const challenge::Problem& p = *challenge::findProblem(number);
    // The level and the text go through the run's language; the limit and the setup are machine
    // values written as they are.
    std::cout << "{\"number\": " << number
              << ", \"level\": " << jsonString(levelEntry(number - 1))
              << ", \"text\": " << jsonString(shownText(challenge::problemText(p)))
              << ", \"limit\": " << p.limit
              << ", \"setup\": " << jsonString(p.setup) << "}\n";
    return 0;
}

int judgeCommand(std::span<const std::string_view> args) {
    if (args.empty()) return usage();
    const int number = problemNumber(args[0]);
    if (number == 0) return noSuchProblem("judge", args[0]);
    Engine engine;
    challenge::JudgeResult result;
    // Everything after the problem number is handed on as the formulas to play, and playProblem
    // fills result with the verdict.
    challenge::playProblem(engine, number, args.subspan(1), result);
    // The exit status is 0 whether or not the problem was solved: the verdict lives only in the
    // JSON.
    std::cout << "{\"solved\": " << jsonBool(result.solved) << ", \"moves\": " << result.moves
              << ", \"limitReached\": " << jsonBool(result.limitReached)
              << ", \"formulasApplied\": " << result.formulasApplied << "}\n";
    return 0;
}

}  // namespace tavio::cli
