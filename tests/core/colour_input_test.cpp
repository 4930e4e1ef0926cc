// Painting a real cube's colours on the net and confirming the painting:
// the labels read from it, the count check, the clicks and the net's places.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "colours/ColourInput.h"
#include "colours/NetGeometry.h"
#include "engine/Engine.h"

namespace tavio::colours {
namespace {

ColourInput inputFrom(const Engine& engine) {
    ColourInput input;
    input.setFromCube(engine.cube, engine.faceColors);
    return input;
}

Engine solvedEngine() {
    Engine engine;
    engine.updateColorNames();
    engine.Shokika();
    return engine;
}

// The palette slot showing a face's colour (palette order U F R D B L).
int paletteSlotOf(Face face) {
    for (int i = 0; i < kFaceCount; ++i)
        if (kPaletteFaces[static_cast<std::size_t>(i)] == face) return i;
    return -1;
}

// The click target over a sticker (targets run U F R B L D, nine each).
int targetOf(Face face, int index) {
    for (int n = 0; n < kTargetCount; ++n)
        if (targetFace(n) == face && targetIndex(n) == index) return n;
    return -1;
}

TEST(ColourInput, UnchangedSolvedNetLoadsTheSolvedLabels) {
    const Engine engine = solvedEngine();
    const NetConfirmation result = inputFrom(engine).confirm(engine.faceColors);
    ASSERT_TRUE(result.cube.has_value()) << result.warning;
    EXPECT_EQ(*result.cube, engine.cube);
    // RBD is read from D7, R3, B9 as Y, G, R.
    EXPECT_EQ(result.cube->cornerLabel(kRBD), "GRY");
}

TEST(ColourInput, UnchangedScrambledNetLoadsTheSameCube) {
    for (const char* formula : {"R+U+F-D2L+B-", "X+r-U2f+", "R+U+R-U-R-F+R2U-R-U-R+U+R-F-", "Z-u+B2D-"}) {
        Engine engine = solvedEngine();
        runNow(engine.Shikiset(formula));
        const NetConfirmation result = inputFrom(engine).confirm(engine.faceColors);
        ASSERT_TRUE(result.cube.has_value()) << formula;
        EXPECT_EQ(result.cube->faces, engine.cube.faces) << formula;
        EXPECT_EQ(result.cube->labels, engine.cube.labels) << formula;
        EXPECT_EQ(*result.cube, engine.cube) << formula;  // strips and snapshots too
    }
}

TEST(ColourInput, TenStickersOfOneColourGiveTheWarningAndNothingToLoad) {
    const Engine engine = solvedEngine();
    ColourInput input = inputFrom(engine);
    input.pickPalette(paletteSlotOf(Face::U), engine.faceColors);
    ASSERT_TRUE(input.paintTarget(targetOf(Face::F, 5)));  // a tenth white sticker
    const NetConfirmation result = input.confirm(engine.faceColors);
    EXPECT_FALSE(result.cube.has_value());
    EXPECT_EQ(result.warning, "白色が多すぎます！");

    // Painted back, the net loads again.
    input.pickPalette(paletteSlotOf(Face::F), engine.faceColors);
    input.paintTarget(targetOf(Face::F, 5));
    EXPECT_TRUE(input.confirm(engine.faceColors).cube.has_value());
}

TEST(ColourInput, TheFirstOverusedColourInLetterOrderIsNamed) {
    // Green (R) comes before orange (F) in the order W G O Y R B.
    const Engine engine = solvedEngine();
    ColourInput input = inputFrom(engine);
    input.pickPalette(paletteSlotOf(Face::F), engine.faceColors);
    input.paintTarget(targetOf(Face::U, 1));
    input.pickPalette(paletteSlotOf(Face::R), engine.faceColors);
    input.paintTarget(targetOf(Face::U, 2));
    EXPECT_EQ(input.confirm(engine.faceColors).warning, "緑色が多すぎます！");
}

TEST(ColourInput, ClicksBeforeAColourIsChosenChangeNothing) {
    const Engine engine = solvedEngine();
    ColourInput input = inputFrom(engine);
    for (int n = 0; n < kTargetCount; ++n) EXPECT_FALSE(input.paintTarget(n));
    EXPECT_EQ(input.netColours(), engine.cube.faces);
    EXPECT_FALSE(input.colorChosen());
}

TEST(ColourInput, APaintingIsWhatDiffersFromTheCubeTheNetWasSetFrom) {
    Engine engine = solvedEngine();
    runNow(engine.Shikiset("R+U-"));
    ColourInput input = inputFrom(engine);
    EXPECT_FALSE(input.hasPainting());
    const Colour before = input.netColour(Face::F, 1);
    input.pickPalette(paletteSlotOf(before == engine.faceColors.of(Face::L) ? Face::R : Face::L), engine.faceColors);
    input.paintTarget(targetOf(Face::F, 1));
    EXPECT_TRUE(input.hasPainting());
    // The same colour painted back: nothing would be lost.
    for (int slot = 0; slot < kFaceCount; ++slot)
        if (input.paletteColour(slot) == before) input.pickPalette(slot, engine.faceColors);
    input.paintTarget(targetOf(Face::F, 1));
    EXPECT_FALSE(input.hasPainting());
    input.paintTarget(targetOf(Face::U, 5));
    input.paintTarget(targetOf(Face::D, 5));
    EXPECT_TRUE(input.hasPainting());
    input.setFromCube(engine.cube, engine.faceColors);  // "初期色"
    EXPECT_FALSE(input.hasPainting());
}

TEST(ColourInput, PaletteShowsTheFaceColoursAndNamesTheChosenOne) {
    const Engine engine = solvedEngine();
    ColourInput input = inputFrom(engine);
    const std::array<std::string_view, kFaceCount> names{"白", "橙", "緑", "黄", "赤", "青"};
    for (int i = 0; i < kFaceCount; ++i) {
        EXPECT_EQ(input.paletteColour(i), engine.faceColors.of(kPaletteFaces[static_cast<std::size_t>(i)]));
        EXPECT_EQ(input.pickPalette(i, engine.faceColors), names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(input.selectedColor(), input.paletteColour(i));
    }
}

TEST(ColourInput, TargetsPaintTheirOwnSticker) {
    const Engine engine = solvedEngine();
    ColourInput input = inputFrom(engine);
    input.pickPalette(paletteSlotOf(Face::D), engine.faceColors);
    // Target 20 is the third sticker of R (targets run U F R B L D).
    input.paintTarget(20);
    EXPECT_EQ(input.netColour(Face::R, 3), engine.faceColors.of(Face::D));
    EXPECT_EQ(input.netColour(Face::B, 3), engine.faceColors.of(Face::B));
    input.paintTarget(53);
    EXPECT_EQ(input.netColour(Face::D, 9), engine.faceColors.of(Face::D));
}

TEST(ColourInput, LettersFollowFacesWhenTheFaceColoursChange) {
    // U red, B white, D green, R yellow: the solved cube in these colours still
    // reads as the solved labels, since a sticker of U's colour is "W".
    Engine engine;
    engine.faceColors.colors[static_cast<int>(Face::U)] = 0x0000E0;
    engine.faceColors.colors[static_cast<int>(Face::B)] = 0xFFFFFF;
    engine.faceColors.colors[static_cast<int>(Face::D)] = 0x00C000;
    engine.faceColors.colors[static_cast<int>(Face::R)] = 0x00FFFF;
    engine.updateColorNames();
    engine.Shokika();
    runNow(engine.Shikiset("R+U-F2"));
    ColourInput input = inputFrom(engine);
    const NetConfirmation result = input.confirm(engine.faceColors);
    ASSERT_TRUE(result.cube.has_value());
    EXPECT_EQ(result.cube->labels, engine.cube.labels);

    // Ten red stickers are ten of U's colour.
    input.pickPalette(paletteSlotOf(Face::U), engine.faceColors);
    EXPECT_EQ(input.pickPalette(paletteSlotOf(Face::U), engine.faceColors), "赤");
    int painted = 0;
    for (int n = 0; n < kTargetCount && painted < 10; ++n) {
        const Face f = targetFace(n);
        if (input.netColour(f, targetIndex(n)) != engine.faceColors.of(Face::U)) {
            input.paintTarget(n);
            ++painted;
        }
    }
    EXPECT_EQ(input.confirm(engine.faceColors).warning, "赤色が多すぎます！");
}

TEST(ColourInput, FacesGivenOneColourAreNamedGroupByGroup) {
    struct Case {
        const char* what;
        std::array<int, kFaceCount> numbers;  // palette numbers of U F B L R D
        std::string groups;
    };
    const std::vector<Case> cases{
        {"defaults", {1, 2, 4, 5, 3, 6}, ""},
        {"defaults moved round", {6, 5, 1, 2, 4, 3}, ""},
        {"U and D white", {1, 2, 4, 5, 3, 1}, "上面・下面（白）"},
        {"F, B and L orange, R and D green", {1, 2, 2, 2, 3, 3}, "前面・後面・左面（橙）、右面・下面（緑）"},
        {"all white", {1, 1, 1, 1, 1, 1}, "上面・前面・右面・後面・左面・下面（白）"},
    };
    for (const Case& c : cases) {
        FaceColours colours;
        for (int f = 0; f < kFaceCount; ++f)
            colours.colors[f] = standardPalette[static_cast<std::size_t>(c.numbers[static_cast<std::size_t>(f)] - 1)].value;
        colours.updateColorNames();
        EXPECT_EQ(facesSharingAColour(colours), c.groups) << c.what;
        const std::string warning = sameColourWarning(colours);
        EXPECT_EQ(warning.empty(), c.groups.empty()) << c.what;
        if (!c.groups.empty()) {
            EXPECT_NE(warning.find(c.groups), std::string::npos) << c.what;
            EXPECT_NE(warning.find("「設定」→「面の色設定」"), std::string::npos) << c.what;
        }
    }
}

TEST(ColourInput, WithTwoFacesOfOneColourNoPaintingOfARealCubeCanBeConfirmed) {
    // The reason the warning is given: U and D white, and the solved cube
    // painted as it is still has eighteen white stickers.
    Engine engine;
    engine.faceColors.colors[static_cast<int>(Face::D)] = engine.faceColors.of(Face::U);
    engine.updateColorNames();
    engine.Shokika();
    const NetConfirmation result = inputFrom(engine).confirm(engine.faceColors);
    EXPECT_FALSE(result.cube.has_value());
    EXPECT_EQ(result.warning, "白色が多すぎます！");
}

TEST(ColourInput, ImpossiblePaintingsLoadAsPainted) {
    // U6 painted yellow: the UF edge reads "YO" -> "OY", so the edge OY is named twice.
    const Engine engine = solvedEngine();
    ColourInput input = inputFrom(engine);
    input.pickPalette(paletteSlotOf(Face::D), engine.faceColors);
    input.paintTarget(targetOf(Face::U, 6));
    input.pickPalette(paletteSlotOf(Face::U), engine.faceColors);
    input.paintTarget(targetOf(Face::D, 6));
    const NetConfirmation result = input.confirm(engine.faceColors);
    ASSERT_TRUE(result.cube.has_value());
    EXPECT_EQ(result.cube->edgeLabel(eUF), "OY");
    EXPECT_EQ(result.cube->edgeLabel(eFD), "WO");

    // F4 yellow and D4 orange: the UF edge reads "WY" and the BD edge "RO",
    // letters of no cubie, and they stay as read.
    ColourInput wy = inputFrom(engine);
    wy.pickPalette(paletteSlotOf(Face::D), engine.faceColors);
    wy.paintTarget(targetOf(Face::F, 4));
    wy.pickPalette(paletteSlotOf(Face::F), engine.faceColors);
    wy.paintTarget(targetOf(Face::D, 4));
    const NetConfirmation odd = wy.confirm(engine.faceColors);
    ASSERT_TRUE(odd.cube.has_value()) << odd.warning;
    EXPECT_EQ(odd.cube->edgeLabel(eBD), "RO");
    EXPECT_EQ(odd.cube->edgeLabel(eUF), "WY");
}

TEST(NetGeometry, EveryFillPointLiesInsideItsOwnSticker) {
    std::set<std::pair<int, int>> fillPoints;
    for (int n = 0; n < kTargetCount; ++n) {
        const NetPoint p = netFillPoint(targetFace(n), targetIndex(n));
        EXPECT_EQ(targetAt(p), n);
        fillPoints.insert({p.x, p.y});
    }
    EXPECT_EQ(fillPoints.size(), 54u);
}

TEST(NetGeometry, AClickLandsInTheStickerWhoseOutlineEnclosesIt) {
    struct Case {
        NetPoint pixel;
        int sticker;  // -1: on an outline or off the net
    };
    for (const Case& c : {
             Case{{159, 41}, 0},    // U1, just below the top corner of the front view
             Case{{159, 40}, -1},   // the outline above it
             Case{{182, 55}, 0},    // U1, by its right corner
             Case{{186, 55}, -1},   // that corner
             Case{{160, 127}, 8},   // U9, just above F and R
             Case{{160, 129}, -1},  // the corner where U, F and R meet
             Case{{83, 87}, 9},     // F1's outer corner
             Case{{84, 114}, 9},    // F1 by its lower edge...
             Case{{84, 116}, -1},   // the line between F1 and F2
             Case{{84, 118}, 10},   // ...and F2 just past it
             Case{{236, 87}, 18},   // R1's outer corner
             Case{{378, 42}, 27},   // B1 and L1 either side of their shared line
             Case{{381, 42}, 36},
             Case{{380, 42}, -1},
             Case{{456, 172}, 44},  // L9's far corner
             Case{{379, 131}, 45},  // D1 below the back view's bottom corner
             Case{{379, 218}, 53},  // D9's bottom corner
             Case{{379, 219}, -1},
             Case{{160, 30}, -1},   // off the net
             Case{{300, 100}, -1},
             Case{{-5, -5}, -1},
         })
        EXPECT_EQ(targetAt(c.pixel), c.sticker) << c.pixel.x << "," << c.pixel.y;
}

TEST(NetGeometry, FillPointsAndCornersAsDrawn) {
    struct Case {
        Face face;
        int index;
        NetPoint point;
    };
    for (const Case& c : {Case{Face::U, 1, {160, 55}}, Case{Face::U, 9, {160, 115}}, Case{Face::F, 1, {95, 108}},
                          Case{Face::F, 9, {147, 198}}, Case{Face::R, 7, {173, 138}}, Case{Face::B, 1, {367, 63}},
                          Case{Face::L, 1, {393, 63}}, Case{Face::D, 1, {380, 145}}, Case{Face::D, 9, {380, 205}}})
        EXPECT_EQ(netFillPoint(c.face, c.index), c.point) << kFaceLetters[static_cast<int>(c.face)] << c.index;
}

}  // namespace
}  // namespace tavio::colours
