// The window-free part of the solve: counters, the stand-up and the method choice.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "solver/SolveDriver.h"

namespace tavio::solver {
namespace {

class FormulaTrace : public SolverServices {
public:
    void formulaExecuted(std::string_view formula) override { formulas.emplace_back(formula); }
    Task<> completion() override {
        ++completions;
        return {};
    }
    std::vector<std::string> formulas;
    int completions = 0;
};

Engine heldAs(std::string_view rotations) {
    Engine engine;
    engine.Shokika();
    runNow(engine.Shikiset(rotations));
    return engine;
}

struct StandUpCase {
    const char* held;  // rotations from the solved cube
    std::vector<std::string> standUp;
};

const StandUpCase kStandUps[] = {
    {"", {}},
    {"Z-", {"Z+"}},              // white in front
    {"Y+", {"Y-"}},              // white on the right
    {"Z+", {"Z-"}},              // white at the back
    {"Y-", {"Y+"}},              // white on the left
    {"Z2", {"Y-Y-", "X+X+"}},    // white underneath, green then on the left
    {"X+", {"X-"}},              // white on top, green in front
    {"X-", {"X+"}},              // white on top, green at the back
    {"X2", {"X+X+"}},            // white on top, green on the left
    {"Y2", {"Y-Y-"}},            // white underneath, green on the right
    {"Z-X+", {"Y+", "X-"}},     // white on the left, green in front
};

TEST(SolverDriver, StandsTheCubeUpWithWhiteOnTopAndGreenOnTheRight) {
    for (const auto& c : kStandUps) {
        SCOPED_TRACE(c.held);
        Engine engine = heldAs(c.held);
        FormulaTrace trace;
        EXPECT_EQ(runNow(solveCube(engine, trace, 0)), Ending::Running);  // no method: only stood up
        EXPECT_EQ(trace.formulas, c.standUp);
        EXPECT_EQ(engine.cube.centerLabel(cU), "W");
        EXPECT_EQ(engine.cube.centerLabel(cR), "G");
        EXPECT_EQ(engine.cube.centerLabel(cF), "O");
    }
}

TEST(SolverDriver, AnyHoldingOfARealCubeIsStoodUp) {
    std::mt19937_64 rng(3);
    for (int i = 0; i < 200; ++i) {
        std::string held;
        for (int k = 0; k < 6; ++k) {
            held += "XYZ"[rng() % 3];
            held += "+-2"[rng() % 3];
        }
        held += "Rr-uF2";  // and some turns, which never move the centres of a real cube apart
        Engine engine = heldAs(held);
        FormulaTrace trace;
        beginSolve(engine);
        SolveRun run(engine, trace);
        runNow(standUp(run));
        EXPECT_LE(trace.formulas.size(), 2u);
        EXPECT_EQ(engine.cube.centerLabel(cU), "W") << held;
        EXPECT_EQ(engine.cube.centerLabel(cR), "G") << held;
    }
}

TEST(SolverDriver, FindsTheHighestCentreSlotOrNone) {
    CubeState cube;
    cube.setSolved({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(centreSlotOf(cube, "W"), 1);
    EXPECT_EQ(centreSlotOf(cube, "Y"), 6);
    cube.centerLabel(cL) = CubieLabel("W");
    EXPECT_EQ(centreSlotOf(cube, "W"), 5);
    EXPECT_EQ(centreSlotOf(cube, "Q"), 0);
}

TEST(SolverDriver, StartsCountingFromZeroWithNothingToUndo) {
    Engine engine = heldAs("Z-");
    engine.flags.timerRunning = false;
    engine.flags.moveCount = 41;
    engine.flags.undo.push({U'R', U'+'});
    FormulaTrace trace;
    runNow(solveCube(engine, trace, 0));
    EXPECT_TRUE(engine.flags.timerRunning);
    EXPECT_EQ(engine.flags.moveCount, 0);    // rotations are not counted
    EXPECT_EQ(engine.flags.undo.text(), "Z+");  // only the stand-up
}

TEST(SolverDriver, OnlyMethodsOneToThreeRun) {
    struct Case {
        int method;
        bool runs;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{0, false}, Case{4, false},
                         Case{-1, false}}) {
        Engine engine = heldAs("R+");
        FormulaTrace trace;
        SolveRun run(engine, trace);
        EXPECT_EQ(runNow(runMethod(c.method, run)), c.runs) << c.method;
        if (!c.runs) {
            EXPECT_TRUE(trace.formulas.empty()) << c.method;
        }
    }
    Engine engine = heldAs("R+");
    FormulaTrace trace;
    EXPECT_EQ(runNow(solveCube(engine, trace, 1)), Ending::Completed);
    EXPECT_TRUE(allFacesUniform(engine.cube));
}

}  // namespace
}  // namespace tavio::solver
