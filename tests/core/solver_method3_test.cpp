// Method 3 from the solved cube and single turns, its narration and its
// stoppable corner search (random cubes: solver_random_cubes_test).
#include <gtest/gtest.h>

#include "solver_test_support.h"
#include "solver/LastLayerTables.h"

namespace tavio::solver {
namespace {

using namespace testing;

struct WorkedExample {
    const char* setUp;
    std::vector<std::string> formulas;
    long long moves;
    int eventRounds;  // one after every "U+" of the corner search
};

const std::vector<std::string> kNothingAfterFirstLayer =
    join({{"Y-Y-X-"}, repeat("X-", 4), {"X+", "Y-Y-X-"}});

const std::vector<std::string> kFirstLayersAfterU = {
    "F+U+F-U-", "X+", "B2R-B2", "X+", "U+F+U-", "X+", "F2R+F2", "X+", "B-D-B+R-D-R+", "X+",
    "D+F+D2F-D-F+D+F-", "X+", "F+D+F-", "X+", "R-D-R+D+R-D-R+", "X+", "Y-Y-X-",
    "U2F-U-F+U+R+U+R-", "X-", "R+U+R-U-F-U-F+", "X-", "U-F-U-F+U+R+U+R-", "X-",
    "U+F-U-F+U+R+U+R-", "X-"};

const std::string kT1{kTwistT1}, kT2{kTwistT2}, kE2{kEdgeE2};

const WorkedExample kWorkedExamples[] = {
    {"", join({repeat("X+", 8), kNothingAfterFirstLayer}), 0, 0},
    {"R+", join({{"R-"}, repeat("X+", 8), kNothingAfterFirstLayer}), 1, 0},
    {"U+",
     join({kFirstLayersAfterU,
           {"F+R+U+R-U-F-", kT1 + "U+", kT2, "X+", "U+", "F-U-F+R+F-U-F+U+F+R-F2U+F+U+",
            "X+X+" + kE2 + "X-X-", "Y-Y-X-"}}),
     115, 1},
};

TEST(SolverMethod3, WorkedExamplesExecuteExactlyTheseFormulas) {
    for (const auto& example : kWorkedExamples) {
        SCOPED_TRACE(example.setUp);
        Solve solve(example.setUp);
        EXPECT_EQ(solve.run(3), Ending::Completed);
        EXPECT_EQ(solve.services.formulas, example.formulas);
        EXPECT_EQ(solve.engine.flags.moveCount, example.moves);
        EXPECT_EQ(solve.services.eventRounds, example.eventRounds);
        EXPECT_TRUE(allFacesUniform(solve.engine.cube));
        EXPECT_EQ(solve.centre(cU), "W");
        EXPECT_EQ(solve.centre(cF), "B");
        EXPECT_EQ(solve.services.completions, 1);
        EXPECT_TRUE(solve.services.failures.empty());
    }
}

TEST(SolverMethod3, NarratesEveryStageInOrder) {
    Solve solve;
    solve.run(3);
    const std::vector<std::string> captions{
        "上段のエッジキューブ移動中",     "上段のコーナーキューブ移動中",
        "中段のエッジキューブ移動中",     "上段のエッジキューブ色揃え中",
        "上段のコーナーキューブ色揃え中", "上段のコーナーキューブ移動中",
        "上段のエッジキューブを移動中"};
    const std::vector<std::string> confirmations{
        "まず上段のエッジキューブを移動し\r\n完全クロスにします。",
        "上段に完全クロスができたので\r\nコーナーキューブを揃えます。",
        "完全１面ができました。\r\n逆さまにして中段を揃えます。",
        "下段と中段が揃いました。\r\n上段の二面体の向きを変えます。",
        "下段と中段が揃いました。\r\n上段をクロスにします。",
        "上段にクロスができました。\r\n上段のコーナーキューブの色を揃えます。",
        "上段の一面の色は揃いました。\r\nコーナーキューブの位置を変えます。",
        "最後に上段のエッジキューブを移動します。"};
    EXPECT_EQ(solve.services.captions, captions);
    EXPECT_EQ(solve.services.confirmations, confirmations);
    EXPECT_EQ(solve.services.separators, 3);
}

// "中止" pressed while the corner search lets events run: the stop is seen
// after the search, before the corner formula.
TEST(SolverMethod3, StopDuringCornerSearchEndsBeforeTheCornerFormula) {
    Solve solve("U+");
    solve.services.stopOnEvents = true;
    EXPECT_EQ(solve.run(3), Ending::Stopped);
    ASSERT_GE(solve.services.formulas.size(), 2u);
    EXPECT_EQ(solve.services.formulas.back(), "U+");
    EXPECT_EQ(solve.services.formulas[solve.services.formulas.size() - 2], "X+");
    EXPECT_EQ(solve.services.eventRounds, 1);
    EXPECT_TRUE(solve.services.failures.empty());
    EXPECT_EQ(solve.services.completions, 0);
}

// Stage B of method 3 has no stop check inside: a stop asked for during it is
// seen only before stage C.
TEST(SolverMethod3, StopDuringCornerStageWaitsForTheWholeStage) {
    Solve solve;  // solved: stage A is four "X+", stage B four more
    solve.services.stopAfterFormulas = 6;
    EXPECT_EQ(solve.run(3), Ending::Stopped);
    EXPECT_EQ(solve.services.formulas, repeat("X+", 8));
    EXPECT_TRUE(solve.services.failures.empty());
}

}  // namespace
}  // namespace tavio::solver
