// Stages A, B and C: the white layer and the middle layer, shared by all methods.
#include "solver/FirstLayers.h"

#include "solver/Methods.h"

namespace tavio::solver {

// Slots count from 1 so that 0 can mean none; labels are read 0-based as s - 1. Each slot whose
// label equals target adds one to found, and the last such slot is returned. With no match,
// current comes back unchanged, so the caller reuses the previous target's slot. Example: a target
// in slots 3 and 7 adds 2 to found and returns 7.
int slotHoldingEdge(const CubeState& cube, std::string_view target, int slots, int current, int& found) {
    for (int s = 1; s <= slots; ++s)
        if (cube.edgeLabel(s - 1) == target) {
            ++found;
            current = s;
        }
    return current;
}

// This is the same scan as slotHoldingEdge, over all kCornerSlots corner slots.
int slotHoldingCorner(const CubeState& cube, std::string_view target, int current, int& found) {
    for (int s = 1; s <= kCornerSlots; ++s)
        if (cube.cornerLabel(s - 1) == target) {
            ++found;
            current = s;
        }
    return current;
}

namespace {

// Index 5 is a face's centre, so this asks whether the sticker has the colour of centreOf's
// centre.
bool shows(const CubeState& cube, StickerRef sticker, Face centreOf) {
    return cube.sticker(sticker.face, sticker.index) == cube.sticker(centreOf, 5);
}

}  // namespace

std::string_view edgeCaseFormula(const CubeState& cube, const EdgeCase& row, Face centreOf) {
    return shows(cube, row.tested, centreOf) ? row.ifShows : row.otherwise;
}

// first is tested before second, so when both show the U centre colour, ifFirstShows wins.
std::string_view cornerCaseFormula(const CubeState& cube, const CornerCase& row) {
    return shows(cube, row.first, Face::U)    ? row.ifFirstShows
           : shows(cube, row.second, Face::U) ? row.ifSecondShows
                                              : row.otherwise;
}


// After each target the whole cube turns by X+, so every target is handled from the same
// viewpoint. A stop request is checked before each target and ends the stage with stopped set.
Task<StageResult> firstLayerEdges(SolveRun& run) {
    StageResult result;
    int current = 0;
    for (std::string_view target : firstLayerEdgeTargets) {
        if (run.stopCheck()) {
            result.stopped = true;
            co_return result;
        }
        current = slotHoldingEdge(run.cube(), target, kEdgeSlots, current, result.found);
        // Slot 0 (nothing found yet in this stage) selects no row: the empty formula.
        if (current != 0) co_await run.exec(edgeCaseFormula(run.cube(), firstLayerEdgeCases[current - 1], Face::U));
        co_await run.exec("X+");
    }
    co_return result;
}

Task<StageResult> firstLayerCorners(SolveRun& run, bool stopCheckPerTarget) {
    StageResult result;
    int current = 0;
    for (std::string_view target : firstLayerCornerTargets) {
        // When stopCheckPerTarget is false, the loop cannot be interrupted and always runs to its
        // end.
        if (stopCheckPerTarget && run.stopCheck()) {
            result.stopped = true;
            co_return result;
        }
        current = slotHoldingCorner(run.cube(), target, current, result.found);
        if (current != 0) co_await run.exec(cornerCaseFormula(run.cube(), firstLayerCornerCases[current - 1]));
        co_await run.exec("X+");
    }
    co_return result;
}

Task<StageResult> middleLayerEdges(SolveRun& run) {
    StageResult result;
    int current = 0;
    co_await run.exec("Y-Y-X-");  // upside down: "Y" on U, "G" on F, "O" on R
    for (std::string_view target : middleEdgeTargets) {
        if (run.stopCheck()) {
            result.stopped = true;
            co_return result;
        }
        // Only the top and middle layers: the white layer is finished.
        current = slotHoldingEdge(run.cube(), target, 8, current, result.found);
        // Here the Face::R centre picks the formula, where the first-layer edges test against U.
        if (current != 0) co_await run.exec(edgeCaseFormula(run.cube(), middleEdgeCases[current - 1], Face::R));
        co_await run.exec("X-");
    }
    co_return result;
}

}  // namespace tavio::solver

namespace tavio::solver {

// found totals the matches over all targets of a stage, and fewer than 4 is reported as
// kBadColours. A stopped stage, or a run that is no longer Running, returns false without a
// report.
Task<bool> foundAllTargets(SolveRun& run, StageResult result) {
    if (result.stopped || run.ending() != Ending::Running) co_return false;
    if (result.found < 4) {
        co_await run.fail(kBadColours);
        co_return false;
    }
    co_return true;
}

}  // namespace tavio::solver

namespace tavio::solver {

// Each wrapper runs its stage, then turns the result into continue (true) or stop (false).
Task<bool> firstLayerEdgesStage(SolveRun& run) {
    const StageResult result = co_await firstLayerEdges(run);
    co_return co_await foundAllTargets(run, result);
}
Task<bool> firstLayerCornersStage(SolveRun& run) {
    const StageResult result = co_await firstLayerCorners(run, true);
    co_return co_await foundAllTargets(run, result);
}
Task<bool> firstLayerCornersWithoutChecks(SolveRun& run) {
    const StageResult result = co_await firstLayerCorners(run, false);
    co_return co_await foundAllTargets(run, result);
}
Task<bool> middleLayerEdgesStage(SolveRun& run) {
    const StageResult result = co_await middleLayerEdges(run);
    co_return co_await foundAllTargets(run, result);
}

}  // namespace tavio::solver
