// Method 3: the stage order of method 2 with its own narration, two short
// corner-twisting formulas, a test of the top face and edge cycles framed by
// whole-cube rotations.
#include "solver/LastLayer.h"
#include "solver/Methods.h"

namespace tavio::solver {

bool turnLastCorners3(SolveRun& run) {
    const CaseCode code = cornerTwistCode3(run.cube());
    if (code.count == 3) {
        run.fail(kBadColours);
        return false;
    }
    if (code.count != 4) {
        if (const TwistCase3* row = findTwistCase3(code.text)) {
            // Two formulas are two executions of their own.
            run.exec(joinFormula(row->first));
            run.exec(joinFormula(row->second));
        }
    }
    for (int index = 1; index <= 9; ++index) {
        if (!run.shows(Face::U, index, Face::U)) {
            run.fail("色の配置が正しくありません。");
            return false;
        }
    }
    return true;
}

bool placeLastEdges3(SolveRun& run) {
    const CaseCode code = lastEdgeCode(run.cube(), kLastEdgeNumbering);
    if (code.count == 4) return true;
    const EdgeCycleCase3* row = code.count <= 1 ? findEdgeCycleCase3(code.text) : nullptr;
    if (!row) {
        run.fail(kBadColours);
        return false;
    }
    run.exec(joinFormula(row->first));
    run.exec(joinFormula(row->second));
    return true;
}

void solveMethod3(SolveRun& run) {
    SolverServices& say = run.services();

    say.confirmStep("まず上段のエッジキューブを移動し\r\n完全クロスにします。");
    say.stageCaption("上段のエッジキューブ移動中");
    if (!foundAllTargets(run, firstLayerEdges(run))) return;

    say.confirmStep("上段に完全クロスができたので\r\nコーナーキューブを揃えます。");
    say.stageCaption("上段のコーナーキューブ移動中");
    if (run.stopCheck()) return;
    if (!foundAllTargets(run, firstLayerCorners(run, false))) return;

    say.confirmStep("完全１面ができました。\r\n逆さまにして中段を揃えます。");
    say.stageCaption("中段のエッジキューブ移動中");
    say.historySeparator();
    if (run.stopCheck()) return;
    if (!foundAllTargets(run, middleLayerEdges(run))) return;

    say.confirmStep("下段と中段が揃いました。\r\n上段の二面体の向きを変えます。");
    say.historySeparator();
    say.confirmStep("下段と中段が揃いました。\r\n上段をクロスにします。");
    say.stageCaption("上段のエッジキューブ色揃え中");
    if (!topLayerCross(run) || run.stopCheck()) return;

    say.confirmStep("上段にクロスができました。\r\n上段のコーナーキューブの色を揃えます。");
    say.stageCaption("上段のコーナーキューブ色揃え中");
    if (!turnLastCorners3(run) || run.stopCheck()) return;

    say.confirmStep("上段の一面の色は揃いました。\r\nコーナーキューブの位置を変えます。");
    say.stageCaption("上段のコーナーキューブ移動中");
    say.historySeparator();
    // This variant holds its own stop check, before its formula.
    if (!placeLastCorners(run, kMethod3Corners)) return;

    say.confirmStep("最後に上段のエッジキューブを移動します。");
    say.stageCaption("上段のエッジキューブを移動中");
    if (!placeLastEdges3(run)) return;

    // Stage J stood the cube with "O" in front, so this ends with "B" in front.
    run.complete("Y-Y-X-");
}

}  // namespace tavio::solver
