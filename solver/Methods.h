// The three solving methods and the stages they share. Each runs on a cube
// already stood up with "W" on U and "G" on R, and ends by the completion,
// a failure report or a stop (see SolveRun::ending()).
#pragma once

#include "solver/SolveRun.h"

namespace tavio::solver {

// How many target labels a stage found over its four targets.
struct StageResult {
    int found = 0;
    bool stopped = false;  // a stop check inside the stage saw "中止"
};

// Shared first-two-layer stages A, B and C (with their stop checks as flagged).
Task<StageResult> firstLayerEdges(SolveRun& run);
Task<StageResult> firstLayerCorners(SolveRun& run, bool stopCheckPerTarget);
Task<StageResult> middleLayerEdges(SolveRun& run);

// After stage A, B or C: false (and the run has ended) after a stop, or when
// fewer than four targets were found, which is reported as wrong colours.
Task<bool> foundAllTargets(SolveRun& run, StageResult result);

// Stages A, B and C as script stages: false once the run has ended.
Task<bool> firstLayerEdgesStage(SolveRun& run);
Task<bool> firstLayerCornersStage(SolveRun& run);           // a stop check before each target
Task<bool> firstLayerCornersWithoutChecks(SolveRun& run);   // no stop check inside
Task<bool> middleLayerEdgesStage(SolveRun& run);

Task<> solveMethod1(SolveRun& run);
Task<> solveMethod2(SolveRun& run);
Task<> solveMethod3(SolveRun& run);

}  // namespace tavio::solver
