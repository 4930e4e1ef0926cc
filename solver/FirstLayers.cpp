// Stages A, B and C: the white layer and the middle layer, shared by all methods.
#include "solver/FirstLayers.h"

#include "solver/Methods.h"

namespace tavio::solver {

namespace {

// Looks a target up among the first `slots` edge or corner slots. Every slot
// holding it counts as found and becomes the current slot (1-based); the
// current slot is kept across targets, so a missing target is served by the
// row of the previous one.
void searchEdge(const CubeState& cube, std::string_view target, int slots, StageResult& result,
                int& current) {
    for (int s = 1; s <= slots; ++s)
        if (cube.edgeLabel(s - 1) == target) {
            ++result.found;
            current = s;
        }
}

void searchCorner(const CubeState& cube, std::string_view target, StageResult& result, int& current) {
    for (int s = 1; s <= kCornerSlots; ++s)
        if (cube.cornerLabel(s - 1) == target) {
            ++result.found;
            current = s;
        }
}

bool shows(const SolveRun& run, StickerRef sticker, Face centreOf) {
    return run.shows(sticker.face, sticker.index, centreOf);
}

// Slot 0 (nothing found yet in this stage) selects no row: the empty formula.
std::string_view edgeFormula(const SolveRun& run, const EdgeCase* table, int current, Face centreOf) {
    if (current == 0) return {};
    const EdgeCase& row = table[current - 1];
    return shows(run, row.tested, centreOf) ? row.ifShows : row.otherwise;
}

}  // namespace

StageResult firstLayerEdges(SolveRun& run) {
    StageResult result;
    int current = 0;
    for (std::string_view target : firstLayerEdgeTargets) {
        if (run.stopCheck()) {
            result.stopped = true;
            return result;
        }
        searchEdge(run.cube(), target, kEdgeSlots, result, current);
        run.exec(edgeFormula(run, firstLayerEdgeCases.data(), current, Face::U));
        run.exec("X+");
    }
    return result;
}

StageResult firstLayerCorners(SolveRun& run, bool stopCheckPerTarget) {
    StageResult result;
    int current = 0;
    for (std::string_view target : firstLayerCornerTargets) {
        if (stopCheckPerTarget && run.stopCheck()) {
            result.stopped = true;
            return result;
        }
        searchCorner(run.cube(), target, result, current);
        std::string_view formula;
        if (current != 0) {
            const CornerCase& row = firstLayerCornerCases[current - 1];
            formula = shows(run, row.first, Face::U)    ? row.ifFirstShows
                      : shows(run, row.second, Face::U) ? row.ifSecondShows
                                                        : row.otherwise;
        }
        run.exec(formula);
        run.exec("X+");
    }
    return result;
}

StageResult middleLayerEdges(SolveRun& run) {
    StageResult result;
    int current = 0;
    run.exec("Y-Y-X-");  // upside down: "Y" on U, "G" on F, "O" on R
    for (std::string_view target : middleEdgeTargets) {
        if (run.stopCheck()) {
            result.stopped = true;
            return result;
        }
        // Only the top and middle layers: the white layer is finished.
        searchEdge(run.cube(), target, 8, result, current);
        run.exec(edgeFormula(run, middleEdgeCases.data(), current, Face::R));
        run.exec("X-");
    }
    return result;
}

}  // namespace tavio::solver

namespace tavio::solver {

bool foundAllTargets(SolveRun& run, StageResult result) {
    if (result.stopped || run.ending() != Ending::Running) return false;
    if (result.found < 4) {
        run.fail(kBadColours);
        return false;
    }
    return true;
}

}  // namespace tavio::solver
