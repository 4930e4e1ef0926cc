// Method 2: the first two layers as method 1, then the top cross, the corners
// turned up, the corners placed and the edges placed.
#include "solver/LastLayer.h"
#include "solver/Methods.h"
#include "solver/StageScript.h"
#include "text/TranslatedText.h"

namespace tavio::solver {

Task<bool> turnLastCorners2(SolveRun& run) {
    const CaseCode code = cornerTwistCode2(run.cube());
    if (code.count == 3) {
        co_await run.fail(kBadColours);
        co_return false;
    }
    if (code.count == 4) co_return true;
    if (const TwistCase2* row = findTwistCase2(code.text)) {
        // The U turn and the base formula run as one formula.
        std::string formula(row->uTurn);
        formula += row->base;
        co_await run.exec(formula);
    } else {
        // The plain message box of the platform; the method goes on.
        co_await run.services().platformMessage(code.count == 2 ? TAVIO_TEXT("core", "色の配置が正しくありません。")
                                                                    : TAVIO_TEXT("core", "異常?"));
    }
    co_return true;
}

Task<bool> placeLastEdges2(SolveRun& run) {
    const CaseCode code = lastEdgeCode(run.cube(), kLastEdgeNumbering);
    if (code.count == 4) co_return true;
    const EdgeCycleCase2* row = code.count <= 1 ? findEdgeCycleCase2(code.text) : nullptr;
    if (!row) {
        co_await run.fail(kBadColours);
        co_return false;
    }
    co_await run.exec(row->formula);
    co_return true;
}

namespace {

Task<bool> placeLastCornersStage2(SolveRun& run) { co_return co_await placeLastCorners(run, kMethod2Corners); }

constexpr ScriptStep kMethod2Script[] = {
    confirm(TAVIO_TEXT("core", "まず上段の二面体を正しい向きで\r\n正しい位置に配置します。")),
    caption(TAVIO_TEXT("core", "上段の二面体（辺）移動中")),
    stage(firstLayerEdgesStage),
    confirm(TAVIO_TEXT("core", "上段の二面体が揃ったので三面体を揃えます。")),
    stopCheck(),
    caption(TAVIO_TEXT("core", "上段の三面体（角）移動中")),
    stage(firstLayerCornersStage),
    confirm(TAVIO_TEXT("core", "上段の三面体が揃いました。\r\n逆さまにして、中段を揃えます。")),
    separator(),
    stopCheck(),
    caption(TAVIO_TEXT("core", "中段の二面体（辺）移動中")),
    stage(middleLayerEdgesStage),
    confirm(TAVIO_TEXT("core", "下段と中段が揃いました。\r\n上段の二面体の向きを変えます。")),
    separator(),
    stopCheck(),
    caption(TAVIO_TEXT("core", "上段の二面体の色揃え中")),
    stage(topLayerCross),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "上段にクロスができました。\r\n上段の三面体の色を揃えます。")),
    caption(TAVIO_TEXT("core", "上段の三面体の色揃え中")),
    stage(turnLastCorners2),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "上段の一面の色は揃いました。\r\n三面体の位置を変えます。")),
    separator(),
    caption(TAVIO_TEXT("core", "上段の三面体移動中")),
    stage(placeLastCornersStage2),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "最後に上段の二面体を移動します。")),
    caption(TAVIO_TEXT("core", "上段の二面体移動中")),
    stage(placeLastEdges2),
    // "Y-Y-" brings "W" back to U with "O" in front.
    complete("Y-Y-"),
};

}  // namespace

Task<> solveMethod2(SolveRun& run) { co_await runScript(run, kMethod2Script); }

}  // namespace tavio::solver
