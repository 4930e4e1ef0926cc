// Method 3: the stage order of method 2 with its own narration, two short
// corner-twisting formulas, a test of the top face and edge cycles framed by
// whole-cube rotations.
#include "solver/LastLayer.h"
#include "solver/Methods.h"
#include "solver/StageScript.h"
#include "text/TranslatedText.h"

namespace tavio::solver {

Task<bool> turnLastCorners3(SolveRun& run) {
    const CaseCode code = cornerTwistCode3(run.cube());
    if (code.count == 3) {
        co_await run.fail(kBadColours);
        co_return false;
    }
    if (code.count != 4) {
        if (const TwistCase3* row = findTwistCase3(code.text)) {
            // Two formulas are two executions of their own.
            co_await run.exec(joinFormula(row->first));
            co_await run.exec(joinFormula(row->second));
        }
    }
    for (int index = 1; index <= 9; ++index) {
        if (!run.shows(Face::U, index, Face::U)) {
            co_await run.fail("色の配置が正しくありません。");
            co_return false;
        }
    }
    co_return true;
}

Task<bool> placeLastEdges3(SolveRun& run) {
    const CaseCode code = lastEdgeCode(run.cube(), kLastEdgeNumbering);
    if (code.count == 4) co_return true;
    const EdgeCycleCase3* row = code.count <= 1 ? findEdgeCycleCase3(code.text) : nullptr;
    if (!row) {
        co_await run.fail(kBadColours);
        co_return false;
    }
    co_await run.exec(joinFormula(row->first));
    co_await run.exec(joinFormula(row->second));
    co_return true;
}

namespace {

// This variant holds its own stop check, before its formula.
Task<bool> placeLastCornersStage3(SolveRun& run) { co_return co_await placeLastCorners(run, kMethod3Corners); }

constexpr ScriptStep kMethod3Script[] = {
    confirm(TAVIO_TEXT("core", "まず上段のエッジキューブを移動し\r\n完全クロスにします。")),
    caption(TAVIO_TEXT("core", "上段のエッジキューブ移動中")),
    stage(firstLayerEdgesStage),
    confirm(TAVIO_TEXT("core", "上段に完全クロスができたので\r\nコーナーキューブを揃えます。")),
    caption(TAVIO_TEXT("core", "上段のコーナーキューブ移動中")),
    stopCheck(),
    stage(firstLayerCornersWithoutChecks),
    confirm(TAVIO_TEXT("core", "完全１面ができました。\r\n逆さまにして中段を揃えます。")),
    caption(TAVIO_TEXT("core", "中段のエッジキューブ移動中")),
    separator(),
    stopCheck(),
    stage(middleLayerEdgesStage),
    confirm(TAVIO_TEXT("core", "下段と中段が揃いました。\r\n上段の二面体の向きを変えます。")),
    separator(),
    confirm(TAVIO_TEXT("core", "下段と中段が揃いました。\r\n上段をクロスにします。")),
    caption(TAVIO_TEXT("core", "上段のエッジキューブ色揃え中")),
    stage(topLayerCross),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "上段にクロスができました。\r\n上段のコーナーキューブの色を揃えます。")),
    caption(TAVIO_TEXT("core", "上段のコーナーキューブ色揃え中")),
    stage(turnLastCorners3),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "上段の一面の色は揃いました。\r\nコーナーキューブの位置を変えます。")),
    caption(TAVIO_TEXT("core", "上段のコーナーキューブ移動中")),
    separator(),
    stage(placeLastCornersStage3),
    confirm(TAVIO_TEXT("core", "最後に上段のエッジキューブを移動します。")),
    caption(TAVIO_TEXT("core", "上段のエッジキューブを移動中")),
    stage(placeLastEdges3),
    // Stage J stood the cube with "O" in front, so this ends with "B" in front.
    complete("Y-Y-X-"),
};

}  // namespace

Task<> solveMethod3(SolveRun& run) { co_await runScript(run, kMethod3Script); }

}  // namespace tavio::solver
