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
StageResult firstLayerEdges(SolveRun& run);
StageResult firstLayerCorners(SolveRun& run, bool stopCheckPerTarget);
StageResult middleLayerEdges(SolveRun& run);

// After stage A, B or C: false (and the run has ended) after a stop, or when
// fewer than four targets were found, which is reported as wrong colours.
bool foundAllTargets(SolveRun& run, StageResult result);

// Stages A, B and C as script stages: false once the run has ended.
bool firstLayerEdgesStage(SolveRun& run);
bool firstLayerCornersStage(SolveRun& run);           // a stop check before each target
bool firstLayerCornersWithoutChecks(SolveRun& run);   // no stop check inside
bool middleLayerEdgesStage(SolveRun& run);

void solveMethod1(SolveRun& run);
void solveMethod2(SolveRun& run);
void solveMethod3(SolveRun& run);

}  // namespace tavio::solver
