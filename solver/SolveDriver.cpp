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

void standUp(SolveRun& run) {
    run.exec(whiteToTopFormulas[centreSlotOf(run.cube(), "W")]);
    run.exec(greenToRightFormulas[centreSlotOf(run.cube(), "G")]);
}

bool runMethod(int method, SolveRun& run) {
    switch (method) {
        case 1: solveMethod1(run); return true;
        case 2: solveMethod2(run); return true;
        case 3: solveMethod3(run); return true;
        default: return false;
    }
}

Ending solveCube(Engine& engine, SolverServices& services, int method) {
    beginSolve(engine);
    SolveRun run(engine, services);
    standUp(run);
    runMethod(method, run);
    return run.ending();
}

}  // namespace tavio::solver
