// The problem catalogue and its judge: every set-up breaks its goal, undoing
// it meets the goal where a solved cube does, and the move limit judges after
// the formula that reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "challenge/ChallengeRun.h"
#include "challenge/Levels.h"
#include "challenge/ProblemCatalogue.h"
#include "engine/Engine.h"
#include "model/Turns.h"
#include "support/Progress.h"

namespace tavio::challenge {
namespace {

struct Token {
    char letter;
    char suffix;
};

std::vector<Token> tokensOf(std::string_view formula) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < formula.size();) {
        const bool suffixed = i + 1 < formula.size() && std::string_view("+-2").find(formula[i + 1]) != std::string_view::npos;
        out.push_back({formula[i], suffixed ? formula[i + 1] : '+'});
        i += suffixed ? 2 : 1;
    }
    return out;
}

// The moves that take the set-up back, the cube kept as the set-up holds it:
// problems 13 to 30 stand the cube upside down with "Y2X-" and stay so; the
// rest of the set-up, rotations inside it included, is undone in reverse order.
std::string undoOfSetup(std::string_view setup) {
    constexpr std::string_view kUpsideDown = "Y2X-";
    if (setup.starts_with(kUpsideDown)) setup.remove_prefix(kUpsideDown.size());
    const std::vector<Token> tokens = tokensOf(setup);
    std::string undo;
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
        undo += it->letter;
        undo += it->suffix == '+' ? '-' : it->suffix == '-' ? '+' : '2';
    }
    return undo;
}

long long layerMoves(std::string_view formula) {
    const auto tokens = tokensOf(formula);
    return std::count_if(tokens.begin(), tokens.end(),
                         [](Token t) { return !isRotationLetter(static_cast<char32_t>(t.letter)); });
}

// Where the catalogue says a solved cube meets the goal.
bool solvedCubeMeets(Goal goal) {
    return goal == Goal::WhiteCross || goal == Goal::FirstTwoLayers || goal == Goal::WholeCube;
}

CubeState cubeAfter(std::string_view formula) {
    Engine engine;
    engine.Shokika();
    runNow(executeQuietly(engine, formula));
    return engine.cube;
}

class EveryProblem : public ::testing::TestWithParam<int> {};

TEST_P(EveryProblem, SetupBreaksTheGoalAndUndoingItMeetsItWhereASolvedCubeDoes) {
    const int number = GetParam();
    const Problem& problem = *findProblem(number);
    ASSERT_EQ(problem.number, number);

    Engine engine;
    JudgeResult afterSetup;
    ASSERT_TRUE(playProblem(engine, number, {}, afterSetup));
    EXPECT_FALSE(afterSetup.solved) << "the set-up alone meets the goal";
    EXPECT_EQ(afterSetup.moves, 0) << "the set-up is not counted";
    EXPECT_TRUE(engine.flags.undo.empty()) << "the set-up is within undo's reach";

    // The whole undo as one entry: judged after the formula even past the
    // limit, and then failed whatever the cube shows.
    const std::string undo = undoOfSetup(problem.setup);
    const std::string_view entry[] = {undo};
    JudgeResult undone;
    ASSERT_TRUE(playProblem(engine, number, entry, undone));
    EXPECT_TRUE(allFacesUniform(engine.cube)) << undo;
    EXPECT_EQ(undone.solved, solvedCubeMeets(problem.goal) && undone.moves <= problem.limit) << undo;
    EXPECT_EQ(undone.moves, layerMoves(undo));
    EXPECT_EQ(undone.limitReached, undone.moves >= problem.limit);
    EXPECT_EQ(undone.formulasApplied, 1);
    // Problems 13 to 30 are played upside down: yellow on U.
    EXPECT_EQ(engine.cube.centerLabel(cU).text(), number >= 13 ? "Y" : "W");

    // The solved cube as it starts, whatever the holding.
    EXPECT_EQ(judgeProblem(number, cubeAfter("")), solvedCubeMeets(problem.goal));
}

TEST_P(EveryProblem, LoadProblemTakesTheEntry) {
    const int number = GetParam();
    const Problem& problem = *findProblem(number);
    Engine engine;
    MoveCounter counter(engine);
    LoadedProblem loaded;
    ASSERT_TRUE(loadProblem(number, loaded, counter));
    EXPECT_EQ(counter.moveLimit, problem.limit);
    EXPECT_EQ(loaded.problemSetup, problem.setup);
    const std::string expected = problem.line2.empty() ? std::string(problem.line1)
                                                       : std::string(problem.line1) + "\r\n" + std::string(problem.line2);
    EXPECT_EQ(loaded.problemText, expected);
    EXPECT_EQ(problem.setup.starts_with("Y2X-"), number >= 13);
    EXPECT_EQ(listEntry(number - 1).substr(0, levelName(number - 1).size()), levelName(number - 1));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryProblem, ::testing::Range(1, kProblemCount + 1));

TEST(ProblemCatalogue, TextsKeepTheirPunctuationBlanksAndLineBreaks) {
    // The half-width "､" and "｡" and the blank after "｡" in problems 7 to 12.
    for (int number = 1; number <= kProblemCount; ++number)
        EXPECT_EQ(findProblem(number)->line1.ends_with("\xEF\xBD\xA1 "), number >= 7 && number <= 12) << number;
    EXPECT_EQ(findProblem(7)->line1,
              "\xEF\xBC\x92つのコーナーキューブを入れて\xEF\xBD\xA4上段を完成させてください\xEF\xBD\xA1 ");
    Engine engine;
    MoveCounter counter(engine);
    LoadedProblem loaded;
    loadProblem(11, loaded, counter);
    EXPECT_EQ(loaded.problemText,
              "白のエッジキューブを４つ入れ､上段に白の十字を完成させてください｡ \r\n"
              "ただし、センターキューブに色を揃えること。");
    // Problem 12 keeps problem 10's set-up under its own text.
    EXPECT_EQ(findProblem(12)->setup, findProblem(10)->setup);
    EXPECT_EQ(findProblem(12)->line1, "４つのコーナーキューブを入れて､上段を完成させてください｡ ");
}

TEST(ProblemCatalogue, NumbersOutsideTheCatalogueChangeNothingAndNeverPass) {
    Engine counted;
    MoveCounter counter(counted);
    LoadedProblem loaded;
    ASSERT_TRUE(loadProblem(30, loaded, counter));
    const LoadedProblem before = loaded;
    for (int number : {0, 31, -1, 32767}) {
        EXPECT_FALSE(loadProblem(number, loaded, counter));
        EXPECT_EQ(loaded.problemText, before.problemText);
        EXPECT_EQ(loaded.problemSetup, before.problemSetup);
        EXPECT_EQ(counter.moveLimit, 16);
        EXPECT_FALSE(judgeProblem(number, cubeAfter("")));
        Engine engine;
        JudgeResult result;
        EXPECT_FALSE(playProblem(engine, number, {}, result));
    }
}

struct GoalCase {
    const char* name;
    int problem;
    const char* formula;  // from the solved cube
    bool met;
};

const GoalCase kGoalCases[] = {
    // White cross: U shows the cross, but the sides must match their centres too.
    {"crossOnSolved", 11, "", true},
    {"crossWithLowerLayersMixed", 11, "D+R+D-F2", false},
    {"crossWithDTurned", 11, "D+", true},
    {"crossWithSideStickersOffCentre", 11, "U+", false},
    {"crossWithOneTopEdgeOut", 11, "F+", false},
    // Top layer: complete but not the whole cube.
    {"topLayerWithMiddleEdgeFlipped", 1, "R+U+R-U-F-U-F+R+U+R-U-F-U-F+", false},
    {"topLayerWithDTurned", 1, "D+", true},
    {"topLayerWithLowerLayersMixed", 12, "D+R-D+F+D2L+D-", false},
    {"topLayerTurned", 1, "U+", false},
    // Top corners, cube upside down: D and middle layers whole, the U corners
    // in the cyclic order, turned by any quarter of U.
    {"cornersInOrder", 18, "Y2X-U+", true},
    {"cornersInOrderHalfTurn", 19, "Y2X-U2", true},
    {"cornersInOrderQuarterBack", 20, "Y2X-U-", true},
    {"cornersWholeCubeSolved", 18, "Y2X-", false},
    {"cornersTurnedWithRotationAfter", 18, "Y2X-U+X+", true},  // X turns the whole cube like U
    {"cornersWithMiddleBroken", 18, "Y2X-U+R+U-R-", false},
    // First two layers: the last layer may be anything.
    {"firstTwoLayersWithTopMixed", 13, "Y2X-R+U+R-U+R+U2R-", true},
    {"firstTwoLayersOnWhiteUp", 16, "U+", true},
    {"firstTwoLayersBroken", 17, "Y2X-R+U+R-", false},
    // Whole cube: solved however it is held.
    {"wholeCubeHeldOtherwise", 25, "X+Z-", true},
    {"wholeCubeOneTurnOff", 30, "Y2X-U+", false},
};

class GoalRules : public ::testing::TestWithParam<GoalCase> {};

TEST_P(GoalRules, Judge) {
    const GoalCase& c = GetParam();
    EXPECT_EQ(judgeProblem(c.problem, cubeAfter(c.formula)), c.met);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalRules, ::testing::ValuesIn(kGoalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The top corners must be the cycle, not merely four yellow corners on U.
TEST(GoalRules, TopCornersOutOfCycleDoNotMeetTheGoal) {
    // Two U corners exchanged (a T-permutation-like exchange of UFR and URB
    // with two edges) keeps D and middle layers whole.
    CubeState cube = cubeAfter("Y2X-R+U+R-U-R-F+R2U-R-U-R+U+R-F-");
    ASSERT_EQ(evaluateProgress(cube).layerCode, 23);
    EXPECT_FALSE(judgeProblem(18, cube));
    EXPECT_FALSE(judgeProblem(19, cube));
    EXPECT_FALSE(judgeProblem(20, cube));
}

struct LimitCase {
    const char* name;
    std::vector<std::string_view> formulas;
    long long moves;
    bool limitReached;
    int formulasApplied;
    const char* shown;
};

// Problem 1 allows 6 moves.
const LimitCase kLimitCases[] = {
    {"fiveMovesThenOneMore", {"U+", "U+", "U+", "U+", "U+", "R+", "R-"}, 6, true, 6, "U+U+U+U+U+R+"},
    {"fiveMovesOnly", {"U+", "U-", "U2", "D+", "D-"}, 5, false, 5, "U+U-U2D+D-"},
    {"formulaPassingTheLimitJudgedAfterItsEnd", {"U+U+U+U+U+", "R+R-R+R-", "F+"}, 9, true, 2, "U+U+U+U+U+R+R-R+R-"},
    {"rotationsAreFree", {"U+U+U+U+U+", "X+Y-Z2X", "Y2"}, 5, false, 3, "U+U+U+U+U+"},
    {"sliceAndHalfTurnsCountOnce", {"r2u-f+", "U2D2", "F+"}, 6, true, 3, "r2u-f+U2D2F+"},
    {"blankEntriesAreSkipped", {"U+", "   ", "", "U-"}, 2, false, 2, "U+U-"},
    {"strayCharactersCountAsMoves", {"d+x2", "U+U+U+U+"}, 6, true, 2, "d+x2U+U+U+U+"},
};

class MoveLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MoveLimit, JudgesAfterTheFormulaThatReachesIt) {
    const LimitCase& c = GetParam();
    Engine engine;
    JudgeResult result;
    ASSERT_TRUE(playProblem(engine, 1, c.formulas, result));
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.limitReached, c.limitReached);
    EXPECT_EQ(result.formulasApplied, c.formulasApplied);
    EXPECT_EQ(result.entered, c.shown);
    EXPECT_FALSE(result.solved);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLimit, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One long typed entry round each limit: a solve passes with up to `limit`
// moves and fails with one more, however the moves were entered.
struct LimitRuleCase {
    const char* name;
    int problem;
    std::vector<std::string_view> formulas;
    long long moves;
    bool limitReached;
    bool solved;
};

const LimitRuleCase kLimitRuleCases[] = {
    // Problem 17 allows 6: its slices put back, then U turns that the goal ignores.
    {"firstTwoLayersBelowTheLimit", 17, {"R2u-R2u+U+"}, 5, false, true},
    {"firstTwoLayersAtTheLimit", 17, {"R2u-R2u+U2U-"}, 6, true, true},
    {"firstTwoLayersOnePastTheLimit", 17, {"R2u-R2u+U+U-U+"}, 7, true, false},
    {"onePastTheLimitOverTwoEntries", 17, {"R2u-R2u+U+", "U-U+"}, 7, true, false},
    {"rotationsInsideDoNotCount", 17, {"R2u-R2u+X+U2X-U-"}, 6, true, true},
    // Problem 21 allows 13: nine moves solve it, D turns fill the count.
    {"wholeCubeBelowTheLimit", 21, {"R2U-B-F+R2B+F-U-R2D+D2D+"}, 12, false, true},
    {"wholeCubeAtTheLimit", 21, {"R2U-B-F+R2B+F-U-R2D+D-D+D-"}, 13, true, true},
    {"wholeCubeOnePastTheLimit", 21, {"R2U-B-F+R2B+F-U-R2D+D+D2D+D-"}, 14, true, false},
    {"wholeCubeUnsolvedAtTheLimit", 21, {"R2U-B-F+R2B+F-U-D+D-D+D-D2"}, 13, true, false},
};

class LimitRule : public ::testing::TestWithParam<LimitRuleCase> {};

TEST_P(LimitRule, ASolvePassesOnlyWithinTheLimit) {
    const LimitRuleCase& c = GetParam();
    Engine engine;
    JudgeResult result;
    ASSERT_TRUE(playProblem(engine, c.problem, c.formulas, result));
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.limitReached, c.limitReached);
    EXPECT_EQ(result.solved, c.solved);
    // The cube meets the goal in every case but the last: only the count fails it.
    EXPECT_EQ(judgeProblem(c.problem, engine.cube), std::string_view(c.name) != "wholeCubeUnsolvedAtTheLimit");
    EXPECT_EQ(judgeAttempt(c.problem, engine.cube, result.moves), c.solved);
}

INSTANTIATE_TEST_SUITE_P(Cases, LimitRule, ::testing::ValuesIn(kLimitRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LimitRule, NumbersOutsideTheCatalogueNeverPass) {
    for (int number : {0, 31, -1}) EXPECT_FALSE(judgeAttempt(number, cubeAfter(""), 0));
}

// Records what the set-up may show: the move-count label.
class CountLabel : public EngineHooks {
public:
    void showMoveCount(std::string_view caption) override { shown.emplace_back(caption); }
    std::vector<std::string> shown;
};

TEST(PoseSetup, LeavesCountsAndLabelAloneAndPutsTheSetupBeyondUndo) {
    CountLabel label;
    Engine engine(&label);
    engine.Shokika();
    engine.flags.timerRunning = true;
    MoveCounter counter(engine);
    counter.active = true;
    runNow(engine.Shikiset("R+U-"));  // moves of the user before the problem
    ASSERT_EQ(engine.flags.moveCount, 2);
    label.shown.clear();

    runNow(poseSetup(engine, findProblem(21)->setup));
    EXPECT_EQ(engine.cube, cubeAfter(std::string("R+U-") + std::string(findProblem(21)->setup)));
    EXPECT_TRUE(label.shown.empty()) << "the count label changed to " << label.shown.front();
    EXPECT_EQ(engine.flags.moveCount, 2);
    EXPECT_EQ(counter.moveCount, 2);
    EXPECT_TRUE(engine.flags.timerRunning);
    EXPECT_FALSE(engine.flags.quietMode);
    EXPECT_TRUE(engine.flags.undo.empty());

    // The user's own moves after it are recorded as before.
    runNow(engine.Shikiset("F2"));
    EXPECT_EQ(engine.flags.undo.text(), "F2");
    EXPECT_EQ(label.shown, std::vector<std::string>{" 3"});
}

TEST(MoveLimit, ProblemSevenUndoneMoveByMoveStaysWithinItsLimitAndIsNotATopLayer) {
    Engine engine;
    const std::vector<std::string_view> moves{"D+", "L+", "D2", "L-", "R-", "D+", "R+"};
    JudgeResult result;
    ASSERT_TRUE(playProblem(engine, 7, moves, result));
    EXPECT_TRUE(allFacesUniform(engine.cube));
    EXPECT_EQ(result.moves, 7);
    EXPECT_FALSE(result.limitReached);
    EXPECT_FALSE(result.solved);
}

struct LevelCase {
    int level;
    const char* reached;
};

TEST(Levels, TextsOfTheWindow) {
    EXPECT_EQ(problemNumberCaption(2), " 3問目");
    EXPECT_EQ(problemNumberCaption(10), " 1問目");
    EXPECT_EQ(problemNumberCaption(29), " 10問目");
    EXPECT_EQ(listEntry(0), "初級 1");
    EXPECT_EQ(listEntry(19), "中級 10");
    EXPECT_EQ(listEntry(20), "上級 1");
    const LevelCase reached[] = {{0, "初級 0％"}, {3, "初級 30％"}, {10, "初級 100％"}, {11, "中級 10％"},
                                 {20, "中級 100％"}, {25, "上級 50％"}, {29, "上級 90％"}, {30, "マスター"}};
    for (const LevelCase& c : reached) EXPECT_EQ(levelReachedText(c.level), c.reached) << c.level;
    EXPECT_EQ(clampLevel(-4), 0);
    EXPECT_EQ(clampLevel(31), 30);
    EXPECT_EQ(clampLevel(32767), 30);
    EXPECT_EQ(clampLevel(17), 17);
}

}  // namespace
}  // namespace tavio::challenge
