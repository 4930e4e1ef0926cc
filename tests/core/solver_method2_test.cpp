// Method 2 from the solved cube and single turns, and its narration
// (random cubes: solver_random_cubes_test).
#include <gtest/gtest.h>

#include "solver_test_support.h"

namespace tavio::solver {
namespace {

using namespace testing;

struct WorkedExample {
    const char* setUp;
    std::vector<std::string> formulas;
    long long moves;
};

// Stage C of an untouched middle layer, then stage J stands orange in front.
const std::vector<std::string> kNothingAfterFirstLayer =
    join({{"Y-Y-X-"}, repeat("X-", 4), {"X+", "Y-Y-"}});

const std::vector<std::string> kFirstLayersAfterU = {
    "F+U+F-U-", "X+", "B2R-B2", "X+", "U+F+U-", "X+", "F2R+F2", "X+", "B-D-B+R-D-R+", "X+",
    "D+F+D2F-D-F+D+F-", "X+", "F+D+F-", "X+", "R-D-R+D+R-D-R+", "X+", "Y-Y-X-",
    "U2F-U-F+U+R+U+R-", "X-", "R+U+R-U-F-U-F+", "X-", "U-F-U-F+U+R+U+R-", "X-",
    "U+F-U-F+U+R+U+R-", "X-"};

const WorkedExample kWorkedExamples[] = {
    {"", join({repeat("X+", 8), kNothingAfterFirstLayer}), 0},
    {"R+", join({{"R-"}, repeat("X+", 8), kNothingAfterFirstLayer}), 1},
    {"U+",
     join({kFirstLayersAfterU,
           {"F+R+U+R-U-F-", "U+L+U2L-U-L+U-L-R-U2R+U+R-U+R+", "X+", "U+",
            "F-U-F+R+F-U-F+U+F+R-F2U+F+U+", "R2U+F+B-R2F-B+U+R2", "Y-Y-"}}),
     113},
};

TEST(SolverMethod2, WorkedExamplesExecuteExactlyTheseFormulas) {
    for (const auto& example : kWorkedExamples) {
        SCOPED_TRACE(example.setUp);
        Solve solve(example.setUp);
        EXPECT_EQ(solve.run(2), Ending::Completed);
        EXPECT_EQ(solve.services.formulas, example.formulas);
        EXPECT_EQ(solve.engine.flags.moveCount, example.moves);
        EXPECT_TRUE(allFacesUniform(solve.engine.cube));
        EXPECT_EQ(solve.centre(cU), "W");
        EXPECT_EQ(solve.centre(cF), "O");
        EXPECT_EQ(solve.services.completions, 1);
        EXPECT_TRUE(solve.services.failures.empty());
        EXPECT_TRUE(solve.services.platformMessages.empty());
    }
}

TEST(SolverMethod2, NarratesEveryStageInOrder) {
    Solve solve;
    solve.run(2);
    const std::vector<std::string> captions{
        "上段の二面体（辺）移動中", "上段の三面体（角）移動中", "中段の二面体（辺）移動中",
        "上段の二面体の色揃え中",   "上段の三面体の色揃え中",   "上段の三面体移動中",
        "上段の二面体移動中"};
    const std::vector<std::string> confirmations{
        "まず上段の二面体を正しい向きで\r\n正しい位置に配置します。",
        "上段の二面体が揃ったので三面体を揃えます。",
        "上段の三面体が揃いました。\r\n逆さまにして、中段を揃えます。",
        "下段と中段が揃いました。\r\n上段の二面体の向きを変えます。",
        "上段にクロスができました。\r\n上段の三面体の色を揃えます。",
        "上段の一面の色は揃いました。\r\n三面体の位置を変えます。",
        "最後に上段の二面体を移動します。"};
    EXPECT_EQ(solve.services.captions, captions);
    EXPECT_EQ(solve.services.confirmations, confirmations);
    EXPECT_EQ(solve.services.separators, 3);
}

// A stop asked for at any point up to stage K's formula ends the solve
// without a message (the last check stands after stage J).
TEST(SolverMethod2, StopAtAnyFormulaEndsWithoutMessage) {
    const int lastChecked = static_cast<int>(kWorkedExamples[2].formulas.size()) - 2;
    for (int after = 0; after <= lastChecked; ++after) {
        Solve solve("U+");
        solve.services.stopAfterFormulas = after;
        EXPECT_EQ(solve.run(2), Ending::Stopped) << after;
        EXPECT_TRUE(solve.services.failures.empty()) << after;
        EXPECT_EQ(solve.services.completions, 0) << after;
        // Never far past the request: at most a stage's remaining formulas
        // (stage H's loop has no check of its own).
        EXPECT_LE(static_cast<int>(solve.services.formulas.size()), after + 4) << after;
    }
}

}  // namespace
}  // namespace tavio::solver
