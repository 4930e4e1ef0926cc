// Reading a cube from the letters of its 54 stickers, as the colour input does.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "colours/NetInput.h"
#include "solver_test_support.h"

namespace tavio::solver {
namespace {

using colours::faceLetterOf;
using colours::NetReading;
using colours::readNetLetters;

using testing::kSolvedNet;
using testing::painted;

TEST(NetInput, SolvedNetGivesTheSolvedCube) {
    Engine engine;
    engine.Shokika();
    const NetReading reading = readNetLetters(kSolvedNet, engine.faceColors);
    ASSERT_TRUE(reading.cube.has_value()) << reading.message;
    EXPECT_EQ(*reading.cube, engine.cube);  // faces, labels, strips and snapshots
    // The corner RBD reads Y, G, R from D7, R3, B9 and is named "GRY".
    EXPECT_EQ(reading.cube->cornerLabel(kRBD), "GRY");
}

// A scrambled cube written out as letters reads back with the same colours
// and the same labels.
TEST(NetInput, ScrambledCubeReadsBackUnchanged) {
    for (std::string_view formula : {"R+U-F2", "r+X-u2B+", "L-D2f+Y+F-R2U+"}) {
        Engine engine;
        engine.Shokika();
        runNow(engine.Shikiset(formula));
        std::string net;
        for (Colour c : engine.cube.faces) net.push_back(findPaletteColour(c)->letter);
        const NetReading reading = readNetLetters(net, engine.faceColors);
        ASSERT_TRUE(reading.cube.has_value()) << formula;
        EXPECT_EQ(*reading.cube, engine.cube) << formula;
    }
}

struct LabelCase {
    std::string net;
    int labelSlot;  // index into the 26 labels
    std::string_view label;
};

TEST(NetInput, LabelsFollowTheLettersWhateverTheyName) {
    const LabelCase cases[] = {
        // A flipped edge keeps its name.
        {painted({{"U6", 'O'}, {"F4", 'W'}}), kFirstEdgeSlot + eUF, "WO"},
        // A twisted corner keeps its name.
        {painted({{"U9", 'O'}, {"F7", 'G'}, {"R7", 'W'}}), kFirstCornerSlot + kUFR, "WOG"},
        // Letters of no cubie stay as read.
        {painted({{"F4", 'Y'}, {"D6", 'O'}}), kFirstEdgeSlot + eUF, "WY"},
        {painted({{"F4", 'Y'}, {"D6", 'O'}}), kFirstEdgeSlot + eFD, "OO"},
        {painted({{"U6", 'W'}, {"F4", 'W'}, {"U2", 'O'}}), kFirstEdgeSlot + eUF, "WW"},
        // A centre is named by its own letter.
        {painted({{"U5", 'Y'}, {"D5", 'W'}}), cU, "Y"},
    };
    Engine engine;
    for (const auto& c : cases) {
        const NetReading reading = readNetLetters(c.net, engine.faceColors);
        ASSERT_TRUE(reading.cube.has_value()) << c.net;
        EXPECT_EQ(reading.cube->labels[c.labelSlot], c.label) << c.net;
    }
}

struct RefusedCase {
    std::string net;
    std::string message;  // empty: any clear message will do
};

TEST(NetInput, RefusesWhatTheColourInputRefuses) {
    const RefusedCase cases[] = {
        {"", ""},
        {std::string(kSolvedNet.substr(1)), ""},
        {std::string(kSolvedNet) + "W", ""},
        {painted({{"F3", 'X'}}), ""},
        {painted({{"F3", 'w'}}), ""},
        // Ten white stickers: the name of U's colour, then the warning.
        {painted({{"F3", 'W'}}), "白色が多すぎます！"},
        // Ten of two colours: the first in the order W G O Y R B is named.
        {painted({{"F3", 'Y'}, {"B3", 'G'}}), "緑色が多すぎます！"},
        // Lengths in characters, whatever their bytes: 54 full-width letters
        // are 54 characters, none of them a colour letter.
        {[] {
             std::string net;
             for (int i = 0; i < 54; ++i) net += "\xEF\xBC\xB7";  // Ｗ
             return net;
         }(),
         "sticker U1 is not one of the colour letters W O G R B Y"},
        {std::string(kSolvedNet.substr(0, 52)) + "\xC3\xA9",  // é: 53 characters, 54 bytes
         "a net is 54 letters W O G R B Y (U1..U9 F1..F9 B1..B9 L1..L9 R1..R9 D1..D9), got 53 characters"},
        {std::string(kSolvedNet.substr(0, 53)) + "\xC3\xA9",
         "sticker D9 is not one of the colour letters W O G R B Y"},
    };
    Engine engine;
    for (const auto& c : cases) {
        const NetReading reading = readNetLetters(c.net, engine.faceColors);
        EXPECT_FALSE(reading.cube.has_value()) << c.net;
        EXPECT_FALSE(reading.message.empty()) << c.net;
        if (!c.message.empty()) {
            EXPECT_EQ(reading.message, c.message);
        }
    }
}

// Letters follow faces, not colours: with U painted red, a red sticker is "W".
TEST(NetInput, LettersFollowTheConfiguredFaceColours) {
    FaceColours colours;
    std::swap(colours.colors[static_cast<int>(Face::U)], colours.colors[static_cast<int>(Face::B)]);
    EXPECT_EQ(faceLetterOf(0x0000E0, colours), 'W');
    EXPECT_EQ(faceLetterOf(0xFFFFFF, colours), 'R');
    EXPECT_EQ(faceLetterOf(0x123456, colours), 0);
}

}  // namespace
}  // namespace tavio::solver
