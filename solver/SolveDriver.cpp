/*
 * Starts a solve on the engine's cube. It resets the move counter and undo list, turns the whole
 * cube so "W" is on U and "G" on R, runs the chosen method and returns how the run ended.
 */
#include "solver/SolveDriver.h"

#include "solver/Methods.h"

namespace tavio::solver {

int centreSlotOf(const CubeState& cube, std::string_view label) {
    int slot = 0;
    for (int s = 1; s <= kCenterSlots; ++s)
        if (cube.centerLabel(s - 1) == label) slot = s;
    return slot;
}

void beginSolve(Engine& engine) {
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    engine.flags.undo.clear();
}

Task<> standUp(SolveRun& run) {
    // The "G" slot is read only after the white formula has run, because that rotation also moves
    // the green centre.
    co_await run.exec(whiteToTopFormulas[centreSlotOf(run.cube(), "W")]);
    co_await run.exec(greenToRightFormulas[centreSlotOf(run.cube(), "G")]);
}

Task<bool> runMethod(int method, SolveRun& run) {
    switch (method) {
        case 1: co_await solveMethod1(run); co_return true;
        case 2: co_await solveMethod2(run); co_return true;
        case 3: co_await solveMethod3(run); co_return true;
        default: co_return false;
    }
}

Task<Ending> solveCube(Engine& engine, SolverServices& services, int method) {
    beginSolve(engine);
    SolveRun run(engine, services);
    co_await standUp(run);
    co_await runMethod(method, run);
    co_return run.ending();
}

}  // namespace tavio::solver
