// Method 2: the first two layers as method 1, then the top cross, the corners
// turned up, the corners placed and the edges placed.
#include "solver/LastLayer.h"
#include "solver/Methods.h"

namespace tavio::solver {

bool turnLastCorners2(SolveRun& run) {
    const CaseCode code = cornerTwistCode2(run.cube());
    if (code.count == 3) {
        run.fail(kBadColours);
        return false;
    }
    if (code.count == 4) return true;
    if (const TwistCase2* row = findTwistCase2(code.text)) {
        // The U turn and the base formula run as one formula.
        std::string formula(row->uTurn);
        formula += row->base;
        run.exec(formula);
    } else {
        // The plain message box of the platform; the method goes on.
        run.services().platformMessage(code.count == 2 ? "色の配置が正しくありません。" : "異常?");
    }
    return true;
}

bool placeLastEdges2(SolveRun& run) {
    const CaseCode code = lastEdgeCode(run.cube(), kLastEdgeNumbering);
    if (code.count == 4) return true;
    const EdgeCycleCase2* row = code.count <= 1 ? findEdgeCycleCase2(code.text) : nullptr;
    if (!row) {
        run.fail(kBadColours);
        return false;
    }
    run.exec(row->formula);
    return true;
}

void solveMethod2(SolveRun& run) {
    SolverServices& say = run.services();

    say.confirmStep("まず上段の二面体を正しい向きで\r\n正しい位置に配置します。");
    say.stageCaption("上段の二面体（辺）移動中");
    if (!foundAllTargets(run, firstLayerEdges(run))) return;

    say.confirmStep("上段の二面体が揃ったので三面体を揃えます。");
    if (run.stopCheck()) return;
    say.stageCaption("上段の三面体（角）移動中");
    if (!foundAllTargets(run, firstLayerCorners(run, true))) return;

    say.confirmStep("上段の三面体が揃いました。\r\n逆さまにして、中段を揃えます。");
    say.historySeparator();
    if (run.stopCheck()) return;
    say.stageCaption("中段の二面体（辺）移動中");
    if (!foundAllTargets(run, middleLayerEdges(run))) return;

    say.confirmStep("下段と中段が揃いました。\r\n上段の二面体の向きを変えます。");
    say.historySeparator();
    if (run.stopCheck()) return;
    say.stageCaption("上段の二面体の色揃え中");
    if (!topLayerCross(run) || run.stopCheck()) return;

    say.confirmStep("上段にクロスができました。\r\n上段の三面体の色を揃えます。");
    say.stageCaption("上段の三面体の色揃え中");
    if (!turnLastCorners2(run) || run.stopCheck()) return;

    say.confirmStep("上段の一面の色は揃いました。\r\n三面体の位置を変えます。");
    say.historySeparator();
    say.stageCaption("上段の三面体移動中");
    if (!placeLastCorners(run, kMethod2Corners) || run.stopCheck()) return;

    say.confirmStep("最後に上段の二面体を移動します。");
    say.stageCaption("上段の二面体移動中");
    if (!placeLastEdges2(run)) return;

    // "Y-Y-" brings "W" back to U with "O" in front.
    run.complete("Y-Y-");
}

}  // namespace tavio::solver
