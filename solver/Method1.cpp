// Method 1: the first two layers (stages A-C), then the last layer placed and
// turned in four table-driven stages (D-G).
#include <string>

#include "solver/CaseLookup.h"
#include "solver/FirstLayers.h"
#include "solver/Method1.h"
#include "solver/Methods.h"
#include "solver/StageScript.h"
#include "text/TranslatedText.h"

namespace tavio::solver {

// On a real cube one of the four turns of U places at least two corners, so
// three "U+" always suffice; a colouring that needs more can never succeed
// (four "U+" bring back the same code).
constexpr int kMaxCornerPlaceTurns = 3;

CaseCode cornerPlaceCode(const CubeState& cube) {
    CaseCode code;
    for (int s = 0; s < 4; ++s)
        if (cube.cornerLabel(s) == kLastCornerHomes[s]) code.text.push_back(static_cast<char>('1' + s));
    code.count = static_cast<int>(code.text.size());
    return code;
}

std::optional<LastEdgePlacement> lastEdgePlacement(const CubeState& cube) {
    LastEdgePlacement placement;
    for (int s = 0; s < 4; ++s) {
        const CubieLabel& label = cube.edgeLabel(s);
        int which = -1;
        for (int h = 0; h < 4; ++h)
            if (label == kLastEdgeHomes[h]) which = h;
        if (which < 0) return std::nullopt;
        placement.homeAt[s] = which;
        if (which == s) ++placement.placed;
    }
    return placement;
}

const EdgePlaceCase* findEdgePlaceCase(const LastEdgePlacement& placement) {
    auto holds = [&](std::string_view label, int slot) {
        return kLastEdgeHomes[placement.homeAt[slot - 1]] == label;
    };
    for (const auto& row : edgePlaceCases)
        if (row.placed == placement.placed && holds(row.firstLabel, row.firstSlot) &&
            holds(row.secondLabel, row.secondSlot))
            return &row;
    return nullptr;
}

CaseCode cornerTwistCode1(const CubeState& cube) {
    struct CornerStickers {
        StickerRef top, side;
    };
    static constexpr std::array<CornerStickers, 4> kCorners{{
        {sticker("U9"), sticker("F7")},  // UFR
        {sticker("U7"), sticker("R1")},  // URB
        {sticker("U1"), sticker("B1")},  // UBL
        {sticker("U3"), sticker("L7")},  // UFL
    }};
    const auto showsUp = [&cube](StickerRef s) { return cube.sticker(s.face, s.index) == cube.sticker(Face::U, 5); };
    CaseCode code;
    for (const auto& c : kCorners) {
        if (showsUp(c.top)) {
            code.text.push_back('0');
            ++code.count;
        } else {
            code.text.push_back(showsUp(c.side) ? '1' : '2');
        }
    }
    return code;
}

CaseCode edgeFlipCode(const CubeState& cube) {
    static constexpr std::array<StickerRef, 4> kEdgeTops{{sticker("U6"), sticker("U8"), sticker("U4"), sticker("U2")}};
    CaseCode code;
    for (int s = 0; s < 4; ++s)
        if (cube.sticker(kEdgeTops[s].face, kEdgeTops[s].index) == cube.sticker(Face::U, 5))
            code.text.push_back(static_cast<char>('1' + s));
    code.count = static_cast<int>(code.text.size());
    return code;
}

namespace {

// Stage D: turn U until at least two corners are home, then the table formula.
Task<> placeLastCorners(SolveRun& run) {
    CaseCode code = cornerPlaceCode(run.cube());
    for (int turns = 0; code.count < 2; ++turns) {
        if (turns == kMaxCornerPlaceTurns) {
            co_await run.fail(kBadColours);
            co_return;
        }
        co_await run.exec("U+");
        code = cornerPlaceCode(run.cube());
    }
    const CodeCase* row = findByCode(cornerPlaceCases, code.text);
    if (!row) {
        co_await run.fail(kBadColours);
        co_return;
    }
    co_await run.exec(row->formula);
}

// Stage E: cycle or swap the last-layer edges into their homes.
Task<> placeLastEdges(SolveRun& run) {
    const auto placement = lastEdgePlacement(run.cube());
    if (!placement) {
        co_await run.fail(kBadColours);
        co_return;
    }
    if (placement->placed == 4) co_return;
    if (const EdgePlaceCase* row = findEdgePlaceCase(*placement)) {
        co_await run.exec(row->formula);
        co_return;
    }
    // Two or three edges home, or a combination outside the table: a real cube
    // never shows it (a single swap or a label twice), so the colouring is wrong.
    co_await run.fail(kBadColours);
}

// Stage F: twist the last-layer corners until U shows one colour on them.
Task<> twistLastCorners(SolveRun& run) {
    const CaseCode code = cornerTwistCode1(run.cube());
    if (run.stopCheck()) co_return;
    if (code.count == 4) co_return;
    if (code.count == 3) {
        co_await run.fail(kBadColours);
        co_return;
    }
    if (const TwistCase* row = findByCode(cornerTwistCases, code.text)) co_await run.exec(row->formula);
}

// Stage G: flip the last-layer edges.
Task<> flipLastEdges(SolveRun& run) {
    const CaseCode code = edgeFlipCode(run.cube());
    if (code.count == 4) co_return;
    if (code.count == 1 || code.count == 3) {
        co_await run.fail(kBadColours);
        co_return;
    }
    if (const CodeCase* row = findByCode(edgeFlipCases, code.text)) co_await run.exec(row->formula);
}

bool ended(const SolveRun& run) { return run.ending() != Ending::Running; }

// Stages D to G as script stages: each goes on unless it ended the run.
template <Task<> (*runStage)(SolveRun&)>
Task<bool> goesOnAfter(SolveRun& run) {
    co_await runStage(run);
    co_return !ended(run);
}

constexpr ScriptStep kMethod1Script[] = {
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
    confirm(TAVIO_TEXT("core", "中段の二面体が揃いました。\r\n上段の三面体を正しい位置に移動します。")),
    separator(),
    stopCheck(),
    caption(TAVIO_TEXT("core", "上段の三面体（角）移動中")),
    stage(goesOnAfter<placeLastCorners>),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "上段の二面体を正しい位置に移動します。")),
    caption(TAVIO_TEXT("core", "上段の二面体（辺）移動中")),
    stage(goesOnAfter<placeLastEdges>),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "上段の二面体・三面体を移動しました。\r\n三面体の向きを変えます。")),
    separator(),
    caption(TAVIO_TEXT("core", "上段の三面体（角）の向き変え中")),
    stage(goesOnAfter<twistLastCorners>),
    stopCheck(),
    confirm(TAVIO_TEXT("core", "最後に二面体の向きを変えます。")),
    caption(TAVIO_TEXT("core", "上段の二面体（辺）の向き変え中")),
    stage(goesOnAfter<flipLastEdges>),
    complete("Y-Y-X-"),
};

}  // namespace

Task<> solveMethod1(SolveRun& run) { co_await runScript(run, kMethod1Script); }

}  // namespace tavio::solver
