#include "solver/LastLayer.h"

#include "solver/CaseLookup.h"

#include <algorithm>

namespace tavio::solver {

namespace {

bool showsCentre(const CubeState& cube, Face face, int index, Face centreOf) {
    return cube.sticker(face, index) == cube.sticker(centreOf, 5);
}

// The last-layer corners UFR, URB, UBL, UFL: their U sticker and the side
// sticker that carries the U colour after one clockwise twist.
struct LastCornerStickers {
    int upIndex;
    Face side;
    int sideIndex;
};
constexpr std::array<LastCornerStickers, 4> kLastCorners{{
    {9, Face::F, 7},
    {7, Face::R, 1},
    {1, Face::B, 1},
    {3, Face::L, 7},
}};

// Entries per corner: up, twisted with the U colour on the listed side, other twist.
CaseCode cornerTwistCode(const CubeState& cube, const std::array<std::string_view, 3>& entries) {
    CaseCode code;
    for (const auto& c : kLastCorners) {
        if (showsCentre(cube, Face::U, c.upIndex, Face::U)) {
            code.text += entries[0];
            ++code.count;
        } else if (showsCentre(cube, c.side, c.sideIndex, Face::U)) {
            code.text += entries[1];
        } else {
            code.text += entries[2];
        }
    }
    return code;
}

}  // namespace

std::string joinFormula(const FormulaParts& parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

CaseCode crossCode(const CubeState& cube) {
    // U2 UL, U4 UB, U6 UF, U8 UR: the digit is the sticker's own index.
    CaseCode code;
    for (int index : {2, 4, 6, 8}) {
        if (showsCentre(cube, Face::U, index, Face::U)) {
            code.text += static_cast<char>('0' + index);
            ++code.count;
        }
    }
    return code;
}

CaseCode cornerTwistCode2(const CubeState& cube) { return cornerTwistCode(cube, {"-1", "1", "2"}); }

CaseCode cornerTwistCode3(const CubeState& cube) { return cornerTwistCode(cube, {"0", "1", "2"}); }

CaseCode lastCornerCode(const CubeState& cube) {
    CaseCode code;
    const auto append = [&code](bool home, char digit) {
        if (!home) return;
        code.text += digit;
        ++code.count;
    };
    append(showsCentre(cube, Face::R, 7, Face::R), '1');
    append(showsCentre(cube, Face::R, 1, Face::R), '2');
    append(showsCentre(cube, Face::F, 1, Face::F), '3');
    return code;
}

CaseCode lastEdgeCode(const CubeState& cube, const std::array<std::string_view, 4>& numbering) {
    CaseCode code;
    for (int slot = 0; slot < 4; ++slot) {
        const auto it = std::find(numbering.begin(), numbering.end(), cube.edgeLabel(slot).text());
        if (it == numbering.end()) continue;
        const int number = static_cast<int>(it - numbering.begin());
        code.text += static_cast<char>('1' + number);
        if (number == slot) ++code.count;
    }
    return code;
}

const CrossCase* findCrossCase(std::string_view code) { return findByCode(crossCases, code); }
const TwistCase2* findTwistCase2(std::string_view code) { return findByCode(twistCases2, code); }
const TwistCase3* findTwistCase3(std::string_view code) { return findByCode(twistCases3, code); }
const EdgeCycleCase2* findEdgeCycleCase2(std::string_view code) {
    return findByCode(edgeCycleCases2, code);
}
const EdgeCycleCase3* findEdgeCycleCase3(std::string_view code) {
    return findByCode(edgeCycleCases3, code);
}

const CornerCycleCase* findCornerCycleCase(const CubeState& cube, std::string_view code) {
    for (const auto& row : cornerCycleCases) {
        if (row.code != code) continue;
        if (!row.when || showsCentre(cube, row.when->face, row.when->index, row.when->centreOf))
            return &row;
    }
    return nullptr;
}

Task<bool> topLayerCross(SolveRun& run) {
    // A code of one or three digits (a flipped edge) has no row, and a
    // colouring no real cube can have may keep the table cycling: both end
    // the stage with the report.
    for (int formulas = 0;; ++formulas) {
        const CaseCode code = crossCode(run.cube());
        if (code.text == kCrossDone) co_return true;
        const CrossCase* row = findCrossCase(code.text);
        if (!row || formulas == kCrossFormulaLimit) {
            co_await run.fail(kBadColours);
            co_return false;
        }
        co_await run.exec(row->formula);
    }
}

Task<bool> placeLastCorners(SolveRun& run, const LastCornerVariant& variant) {
    // Stand the cube with the front colour in front. That is the configured
    // F colour, as carried by the centre of the cubie "O": stage K finds the
    // edges' homes by their labels, so the cube must stand by the "O" centre
    // even when the stickers are in other colours than the configured ones
    // (a state loaded after the face colours changed).
    const CubeState& cube = run.cube();
    Colour front = run.engine().faceColors.of(Face::F);
    constexpr std::array<Face, kCenterSlots> kCentreFaces{Face::U, Face::F, Face::R,
                                                          Face::B, Face::L, Face::D};
    for (int slot = 0; slot < kCenterSlots; ++slot)
        if (cube.centerLabel(slot) == "O") front = cube.sticker(kCentreFaces[slot], 5);
    if (cube.sticker(Face::F, 5) != front) {
        if (cube.sticker(Face::R, 5) == front)
            co_await run.exec("X+");
        else if (cube.sticker(Face::B, 5) == front)
            co_await run.exec("X+X+");
        else if (cube.sticker(Face::L, 5) == front)
            co_await run.exec("X-");
    }

    // Bring the corner whose home is UBL there. Four turns would only come
    // back to the start, so a corner that three turns do not bring home is
    // a colouring that no real cube can have.
    for (int turns = 0; !showsCentre(run.cube(), Face::B, 1, Face::B); ++turns) {
        if (turns == kCornerSearchTurnLimit) {
            co_await run.fail(kBadColours);
            co_return false;
        }
        co_await run.exec("U+");
        if (variant.eventsAfterEachTurn) co_await run.services().yieldToEvents();
    }

    const CaseCode code = lastCornerCode(run.cube());
    if (variant.stopCheckBeforeFormula && run.stopCheck()) co_return false;
    if (code.count == 2) {
        co_await run.fail(kBadColours);
        co_return false;
    }
    if (const CornerCycleCase* row = findCornerCycleCase(run.cube(), code.text))
        co_await run.exec(row->formula[variant.column]);
    co_return true;
}

}  // namespace tavio::solver
