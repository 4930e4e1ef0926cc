// evaluateProgress: faces and layers judged by colour, by position, as held now.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "support/Progress.h"

namespace tavio {
namespace {

struct Sticker {
    Face face;
    int index;
};

struct ProgressCase {
    const char* name;
    const char* formula;                          // from the solved cube, quietly
    std::vector<std::pair<Sticker, Sticker>> swaps;  // then these stickers exchange colours
    int completeFaceCount;
    int layerCode;
};

// A formula that brings a U-layer edge into the FR slot and leaves the D
// layer as it was: U and middle layers broken, D layer whole.
constexpr const char* kEdgeIntoFrontRight = "U+R+U-R-U-F-U+F+";

const std::vector<ProgressCase> kCases = {
    {"solved", "", {}, 6, 123},
    {"solvedTurnedWhole", "X+Y-Z2X-", {}, 6, 123},
    {"upsideDown", "Z2", {}, 6, 123},
    // U face still whole, but F1 in the row next to U is wrong: no U layer.
    {"wrongStickerNextToU", "", {{{Face::F, 1}, {Face::L, 1}}}, 4, 23},
    // The FR edge flipped in place: U and D layers whole, middle not, and
    // the D layer is then not looked at.
    {"flippedMiddleEdge", "", {{{Face::F, 8}, {Face::R, 8}}}, 4, 1},
    {"middleRowsOnly", "", {{{Face::U, 1}, {Face::D, 1}}}, 4, 2},
    {"middleRowsOnlyByTurns", "U+D-", {}, 2, 2},
    {"dLayerOnly", kEdgeIntoFrontRight, {}, 1, 3},
    {"dAndMiddle", "U+", {}, 2, 23},
    {"uAndMiddleAfterDTurn", "D+", {}, 2, 12},
    // The whole layer upside down: yellow on top, still code 1.
    {"uLayerOfAnotherColour", "U+R+U-R-U-F-U+F+Z2", {}, 1, 1},
    {"scrambled", "R+U-F2L+D-B2", {}, 0, 0},
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

class ProgressTable : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTable, CountsFacesAndLayers) {
    const ProgressCase& c = GetParam();
    Engine engine;
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(std::string_view(c.formula)));
    for (const auto& [a, b] : c.swaps) {
        const Colour first = engine.cube.sticker(a.face, a.index);
        engine.cube.setSticker(a.face, a.index, engine.cube.sticker(b.face, b.index));
        engine.cube.setSticker(b.face, b.index, first);
    }
    const Progress progress = evaluateProgress(engine.cube);
    EXPECT_EQ(progress.completeFaceCount, c.completeFaceCount);
    EXPECT_EQ(progress.layerCode, c.layerCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the stickers count: other face colours, or labels that say otherwise,
// change nothing.
TEST(Progress, ReadsColoursNotLabelsOrConfiguredColours) {
    Engine engine;
    engine.faceColors.colors = {1, 2, 3, 4, 5, 6};
    engine.Shokika();
    engine.cube.edgeLabel(eFR) = CubieLabel("GO");
    const Progress solved = evaluateProgress(engine.cube);
    EXPECT_EQ(solved.completeFaceCount, 6);
    EXPECT_EQ(solved.layerCode, 123);
}

}  // namespace
}  // namespace tavio
