// The last-layer stages shared by methods 2 and 3 (the top cross and the corner
// cycle), the case tables, and colourings no real cube can have.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "solver_test_support.h"
#include "solver/LastLayer.h"

namespace tavio::solver {
namespace {

using namespace testing;

// A cube whose first two layers are solved, with the last layer on U.
struct LastLayerRun {
    Engine engine;
    RecordingServices services;
    SolveRun run{engine, services};

    explicit LastLayerRun(std::string_view lastLayerFormula = "") {
        setUpQuietly(engine, std::string(kLastLayerUp) + std::string(lastLayerFormula));
    }
};

// Flips all four last-layer edges in place.
constexpr std::string_view kFlipAllEdges = "r+U-r+U-r+U-r2U+r+U+r+U+r+";

TEST(LastLayerTables, EveryCodeOnceAndItsCountMatchesItsDigits) {
    std::set<std::string_view> seen;
    for (const auto& row : crossCases) {
        EXPECT_TRUE(seen.insert(row.code).second) << row.code;
        EXPECT_TRUE(row.code.size() == 0 || row.code.size() == 2) << row.code;
    }
    seen.clear();
    for (const auto& row : twistCases2) {
        EXPECT_TRUE(seen.insert(row.code).second) << row.code;
        int up = 0;
        for (std::size_t i = 0; i + 1 < row.code.size(); ++i) up += row.code.substr(i, 2) == "-1";
        EXPECT_EQ(up, row.upCount) << row.code;
        EXPECT_EQ(row.code.size(), 4u + row.upCount) << row.code;
    }
    seen.clear();
    for (const auto& row : twistCases3) {
        EXPECT_TRUE(seen.insert(row.code).second) << row.code;
        EXPECT_EQ(std::count(row.code.begin(), row.code.end(), '0'), row.upCount) << row.code;
        EXPECT_EQ(row.second[0].empty(), row.upCount == 1) << row.code;
    }
    const auto placed = [](std::string_view code) {
        int n = 0;
        for (std::size_t i = 0; i < code.size(); ++i) n += code[i] == static_cast<char>('1' + i);
        return n;
    };
    seen.clear();
    for (const auto& row : edgeCycleCases2) {
        EXPECT_TRUE(seen.insert(row.code).second) << row.code;
        EXPECT_EQ(placed(row.code), row.placed) << row.code;
    }
    seen.clear();
    for (const auto& row : edgeCycleCases3) {
        EXPECT_TRUE(seen.insert(row.code).second) << row.code;
        EXPECT_EQ(placed(row.code), row.placed) << row.code;
        EXPECT_EQ(row.second[0].empty(), row.placed == 1) << row.code;
    }
}

// Each method 3 edge cycle turns the cube back to the orientation it found.
TEST(LastLayerTables, MethodThreeEdgeCyclesKeepTheOrientation) {
    for (const auto& row : edgeCycleCases3) {
        LastLayerRun s;
        const auto centres = s.engine.cube.centerLabels();
        const std::vector<CubieLabel> before(centres.begin(), centres.end());
        runNow(s.run.exec(joinFormula(row.first)));
        runNow(s.run.exec(joinFormula(row.second)));
        const auto after = s.engine.cube.centerLabels();
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << row.code;
    }
}

TEST(TopLayerCross, NoEdgeUpTakesTheFormulaTheTurnAndTheFormulaTwice) {
    LastLayerRun s(kFlipAllEdges);
    ASSERT_EQ(crossCode(s.engine.cube).text, "");
    EXPECT_TRUE(runNow(topLayerCross(s.run)));
    EXPECT_EQ(s.services.formulas,
              (std::vector<std::string>{"F+R+U+R-U-F-", "X+X+", "F+R+U+R-U-F-", "F+R+U+R-U-F-"}));
    EXPECT_EQ(crossCode(s.engine.cube).text, kCrossDone);
    EXPECT_EQ(s.run.ending(), Ending::Running);
}

TEST(TopLayerCross, CrossAlreadyUpExecutesNothing) {
    LastLayerRun s;
    EXPECT_TRUE(runNow(topLayerCross(s.run)));
    EXPECT_TRUE(s.services.formulas.empty());
}

// One or three edges flipped: no row fits, and the stage ends with the report.
TEST(TopLayerCross, OddNumberOfEdgesUpEndsWithTheReport) {
    const std::vector<std::vector<StickerRef>> flips{
        {sticker("U6"), sticker("F4")},
        {sticker("U8"), sticker("R4")},
    };
    for (std::size_t flipped = 1; flipped <= flips.size() + 1; flipped += 2) {
        LastLayerRun s(flipped == 3 ? kFlipAllEdges : "");
        // Flipping one edge of the cross, or one edge back from none up.
        cycleStickers(s.engine.cube, {flips[0][0], flips[0][1]});
        settle(s.engine.cube);
        ASSERT_EQ(crossCode(s.engine.cube).count % 2, 1);
        EXPECT_FALSE(runNow(topLayerCross(s.run)));
        EXPECT_EQ(s.run.ending(), Ending::Failed);
        EXPECT_EQ(s.services.failures, std::vector<std::string>{std::string(kBadColours)});
        EXPECT_LE(s.services.formulas.size(), static_cast<std::size_t>(kCrossFormulaLimit));
    }
}

// Every last-layer corner's side stickers painted the U colour: the UBL corner
// can never be found home, so the "U+" search gives up after three turns.
TEST(PlaceLastCorners, HomeCornerNeverFoundEndsAfterThreeTurns) {
    for (const auto& variant : {kMethod2Corners, kMethod3Corners}) {
        LastLayerRun s;
        const Colour up = s.engine.cube.sticker(Face::U, 5);
        for (Face side : {Face::F, Face::R, Face::B, Face::L})
            for (int index : {1, 7}) s.engine.cube.setSticker(side, index, up);
        settle(s.engine.cube);
        EXPECT_FALSE(runNow(placeLastCorners(s.run, variant)));
        EXPECT_EQ(s.run.ending(), Ending::Failed);
        EXPECT_EQ(s.services.failures, std::vector<std::string>{std::string(kBadColours)});
        // The cube is first stood with the configured F colour in front.
        EXPECT_EQ(s.services.formulas, (std::vector<std::string>{"X+", "U+", "U+", "U+"}));
        EXPECT_EQ(s.services.eventRounds, variant.eventsAfterEachTurn ? 3 : 0);
    }
}

TEST(PlaceLastCorners, TwoOfThreeCornersHomeEndsWithTheReport) {
    // UFL turned in place: UBL, UFR and URB are home, UFL's F sticker is not.
    for (const auto& variant : {kMethod2Corners, kMethod3Corners}) {
        LastLayerRun s("X+");  // orange in front already
        cycleStickers(s.engine.cube, {sticker("U3"), sticker("L7"), sticker("F1")});
        settle(s.engine.cube);
        ASSERT_EQ(lastCornerCode(s.engine.cube).text, "12");
        EXPECT_FALSE(runNow(placeLastCorners(s.run, variant)));
        EXPECT_EQ(s.services.failures, std::vector<std::string>{std::string(kBadColours)});
        EXPECT_TRUE(s.services.formulas.empty());
    }
}

// A real cube whose stickers are in other colours than the configured ones,
// as a state file saved before the face colours changed loads it: the corner
// stage stands the cube by its "O" centre, so the edge stage finds its homes.
TEST(PlaceLastCorners, StandsByTheOrangeCentreWhenColoursDifferFromTheSettings) {
    std::mt19937_64 rng(5);
    for (int method : {2, 3}) {
        for (int i = 0; i < 200; ++i) {
            Solve solve(randomFormula(rng, 30));
            auto& colours = solve.engine.faceColors.colors;
            std::swap(colours[static_cast<int>(Face::F)], colours[static_cast<int>(Face::R)]);
            if (i % 2) std::swap(colours[static_cast<int>(Face::U)], colours[static_cast<int>(Face::B)]);
            ASSERT_EQ(solve.run(method), Ending::Completed) << method << " " << i;
            ASSERT_TRUE(allFacesUniform(solve.engine.cube));
        }
    }
}

// Colourings no real cube can have, made by editing a solved cube. Each
// ends with a failure report, never with the completion.
struct ImpossibleCube {
    const char* name;
    bool lastLayer;  // edits made with the last layer on U (else white on U)
    std::function<void(CubeState&)> edit;
    const char* failure2;          // method 2's report
    const char* platformMessage2;  // method 2's plain message box before it, if any
    const char* failure3;          // method 3's report
};

void flip(CubeState& c, StickerRef a, StickerRef b) { cycleStickers(c, {a, b}); }
void twistUfr(CubeState& c) { cycleStickers(c, {sticker("U9"), sticker("F7"), sticker("R7")}); }
void twistUrb(CubeState& c) { cycleStickers(c, {sticker("U7"), sticker("R1"), sticker("B7")}); }
void twistUbl(CubeState& c) { cycleStickers(c, {sticker("U1"), sticker("B1"), sticker("L1")}); }

constexpr const char* kBad = "面の色が正しくありません";
constexpr const char* kBadArrangement = "色の配置が正しくありません。";

const ImpossibleCube kImpossibleCubes[] = {
    {"last-layer edge flipped", true, [](CubeState& c) { flip(c, sticker("U6"), sticker("F4")); },
     kBad, "", kBad},
    {"three last-layer edges flipped", true,
     [](CubeState& c) {
         flip(c, sticker("U6"), sticker("F4"));
         flip(c, sticker("U8"), sticker("R4"));
         flip(c, sticker("U4"), sticker("B4"));
     },
     kBad, "", kBad},
    {"last-layer corner twisted", true, twistUfr, kBad, "", kBad},
    {"two last-layer corners twisted alike", true,
     [](CubeState& c) { twistUfr(c), twistUrb(c); }, kBad, kBadArrangement, kBadArrangement},
    {"three corners twisted, one the other way", true,
     [](CubeState& c) { twistUfr(c), twistUrb(c), twistUbl(c), twistUbl(c); }, kBad, "異常?",
     kBadArrangement},
    {"two stickers of a last-layer corner swapped", true,
     [](CubeState& c) { flip(c, sticker("U9"), sticker("F7")); }, kBad, "", kBad},
    {"two last-layer edges swapped", true,
     [](CubeState& c) {
         flip(c, sticker("U6"), sticker("U8"));
         flip(c, sticker("F4"), sticker("R4"));
         std::swap(c.edgeLabel(eUF), c.edgeLabel(eUR));
     },
     kBad, "", kBad},
    {"two last-layer corners swapped", true,
     [](CubeState& c) {
         flip(c, sticker("U9"), sticker("U7"));
         flip(c, sticker("F7"), sticker("R1"));
         flip(c, sticker("R7"), sticker("B7"));
         std::swap(c.cornerLabel(kUFR), c.cornerLabel(kURB));
     },
     kBad, "", kBad},
    {"white edge flipped", false, [](CubeState& c) { flip(c, sticker("U8"), sticker("R4")); }, kBad,
     "", kBad},
    // The twist travels with the corner into the last layer.
    {"white corner twisted", false, twistUfr, kBad, kBadArrangement, kBadArrangement},
    {"middle edge flipped", false, [](CubeState& c) { flip(c, sticker("F8"), sticker("R8")); }, kBad,
     "", kBad},
    {"one sticker painted the U colour", false,
     [](CubeState& c) { c.setSticker(Face::D, 1, c.sticker(Face::U, 5)); }, kBad, "", kBad},
    {"one corner label twice", false, [](CubeState& c) { c.cornerLabel(kURB) = c.cornerLabel(kUFR); },
     kBad, "異常?", kBadArrangement},
};

class ImpossibleCubes : public ::testing::TestWithParam<int> {};

TEST_P(ImpossibleCubes, EndWithTheReportAndNeverComplete) {
    const int method = GetParam();
    for (const auto& c : kImpossibleCubes) {
        SCOPED_TRACE(c.name);
        Solve solve(c.lastLayer ? kLastLayerUp : "");
        c.edit(solve.engine.cube);
        settle(solve.engine.cube);
        EXPECT_EQ(solve.run(method), Ending::Failed);
        EXPECT_EQ(solve.services.completions, 0);
        EXPECT_EQ(solve.services.failures,
                  std::vector<std::string>{method == 2 ? c.failure2 : c.failure3});
        const std::string message = method == 2 ? c.platformMessage2 : "";
        EXPECT_EQ(solve.services.platformMessages,
                  message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    }
}

INSTANTIATE_TEST_SUITE_P(MethodsTwoAndThree, ImpossibleCubes, ::testing::Values(2, 3));

// Whatever the colouring and the labels, a solve ends: solved, or reported.
TEST_P(ImpossibleCubes, AnyColouringEndsSolvedOrReported) {
    const int method = GetParam();
    std::mt19937_64 rng(method * 1000 + 33);
    for (int i = 0; i < 400; ++i) {
        Solve solve(randomFormula(rng, 25));
        CubeState& cube = solve.engine.cube;
        // Shuffle a few stickers (centres too at times) and a few labels.
        const int swaps = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < swaps; ++k) std::swap(cube.faces[rng() % 54], cube.faces[rng() % 54]);
        if (rng() % 2) std::swap(cube.labels[rng() % kLabelSlots], cube.labels[rng() % kLabelSlots]);
        settle(cube);
        const Ending ending = solve.run(method);
        ASSERT_TRUE(ending == Ending::Failed || ending == Ending::Completed) << i;
        if (ending == Ending::Completed) {
            ASSERT_TRUE(allFacesUniform(cube)) << i;
        } else {
            ASSERT_EQ(solve.services.failures.size(), 1u) << i;
            ASSERT_EQ(solve.services.completions, 0) << i;
        }
    }
}

}  // namespace
}  // namespace tavio::solver
