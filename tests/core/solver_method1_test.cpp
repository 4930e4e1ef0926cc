// Method 1 from the solved cube and a few single turns, and on colourings no
// real cube can have (random cubes: solver_random_cubes_test).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "solver/Methods.h"
#include "solver/SolveDriver.h"
#include "solver_test_support.h"

namespace tavio::solver {
namespace {

using testing::join;
using testing::RecordingServices;
using testing::randomFormula;
using testing::repeat;

// A cube set up by a formula and solved by method 1 at once.
struct Method1Solve : testing::Solve {
    explicit Method1Solve(std::string_view setUp = "") : Solve(setUp) { run(1); }
};

struct WorkedExample {
    const char* setUp;
    std::vector<std::string> formulas;
    long long moves;
};

const std::vector<std::string> kLastLayerUntouched =
    join({{"Y-Y-X-"}, repeat("X-", 4), {"Y-Y-X-"}});

const WorkedExample kWorkedExamples[] = {
    {"", join({repeat("X+", 8), kLastLayerUntouched}), 0},
    {"R+", join({{"R-"}, repeat("X+", 8), kLastLayerUntouched}), 1},
    {"F+", join({{"X+", "X+", "X+", "R-"}, repeat("X+", 5), kLastLayerUntouched}), 1},
    {"U+",
     {"F+U+F-U-", "X+", "B2R-B2", "X+", "U+F+U-", "X+", "F2R+F2", "X+", "B-D-B+R-D-R+", "X+",
      "D+F+D2F-D-F+D+F-", "X+", "F+D+F-", "X+", "R-D-R+D+R-D-R+", "X+", "Y-Y-X-",
      "U2F-U-F+U+R+U+R-", "X-", "R+U+R-U-F-U-F+", "X-", "U-F-U-F+U+R+U+R-", "X-",
      "U+F-U-F+U+R+U+R-", "X-", "B-F+U+R+U-R-F-U-B+", "L+U+F+U-F-L-R+B+U+B-U-R-",
      "U-B+U+B2R+B+R2U+R+U-", "r+U-r+U-r+U-r2U+r+U+r+U+r+", "Y-Y-X-"},
     112},
};

TEST(SolverMethod1, WorkedExamplesExecuteExactlyTheseFormulas) {
    for (const auto& example : kWorkedExamples) {
        SCOPED_TRACE(example.setUp);
        Method1Solve solve(example.setUp);
        EXPECT_EQ(solve.services.formulas, example.formulas);
        EXPECT_EQ(solve.engine.flags.moveCount, example.moves);
        EXPECT_EQ(solve.ending, Ending::Completed);
        EXPECT_TRUE(allFacesUniform(solve.engine.cube));
        EXPECT_EQ(solve.centre(cU), "W");
        EXPECT_EQ(solve.centre(cF), "O");
        EXPECT_EQ(solve.services.completions, 1);
        EXPECT_TRUE(solve.services.failures.empty());
    }
}

TEST(SolverMethod1, NarratesEveryStageInOrder) {
    Method1Solve solve;
    const std::vector<std::string> captions{
        "上段の二面体（辺）移動中", "上段の三面体（角）移動中", "中段の二面体（辺）移動中",
        "上段の三面体（角）移動中", "上段の二面体（辺）移動中", "上段の三面体（角）の向き変え中",
        "上段の二面体（辺）の向き変え中"};
    const std::vector<std::string> confirmations{
        "まず上段の二面体を正しい向きで\r\n正しい位置に配置します。",
        "上段の二面体が揃ったので三面体を揃えます。",
        "上段の三面体が揃いました。\r\n逆さまにして、中段を揃えます。",
        "中段の二面体が揃いました。\r\n上段の三面体を正しい位置に移動します。",
        "上段の二面体を正しい位置に移動します。",
        "上段の二面体・三面体を移動しました。\r\n三面体の向きを変えます。",
        "最後に二面体の向きを変えます。"};
    EXPECT_EQ(solve.services.captions, captions);
    EXPECT_EQ(solve.services.confirmations, confirmations);
    EXPECT_EQ(solve.services.separators, 3);
}

// Stage D needs at most three "U+" before its formula on any real cube.
TEST(SolverMethod1, CornerPlacingTurnsUAtMostThreeTimes) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 500; ++i) {
        const std::string setUp = randomFormula(rng, 30);
        Method1Solve solve(setUp);
        const auto& f = solve.services.formulas;
        // Stage D starts after the fourth "X-" of stage C.
        int xMinus = 0;
        std::size_t k = 0;
        for (; k < f.size() && xMinus < 4; ++k)
            if (f[k] == "X-") ++xMinus;
        int uTurns = 0;
        while (k < f.size() && f[k] == "U+") ++uTurns, ++k;
        EXPECT_LE(uTurns, 3) << setUp;
    }
}

TEST(SolverMethod1, StopDuringCornerStageFinishesTheTargetThenEnds) {
    // Solved cube: stage A is four "X+", stage B begins at formula 5. A stop
    // asked for once six formulas ran is seen before the corner stage's third
    // target: the second target's "X+" still runs.
    Engine engine;
    engine.Shokika();
    RecordingServices services;
    services.stopAfterFormulas = 6;
    EXPECT_EQ(runNow(solveCube(engine, services, 1)), Ending::Stopped);
    EXPECT_EQ(services.formulas, repeat("X+", 6));
    EXPECT_TRUE(services.failures.empty());
    EXPECT_EQ(services.completions, 0);
}

}  // namespace
}  // namespace tavio::solver
