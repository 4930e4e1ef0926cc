// The check of a painted cube: each fault found alone and together with
// another, named with its stickers; real cubes pass however they are held and
// whatever colours the faces are given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "colours/CubeCheck.h"
#include "engine/Engine.h"

namespace tavio::colours {
namespace {

// Turns a sticker name into its index in a 54-sticker net: the face's place in "UFBLRD" times
// nine, plus the digit less one. For example, "F4" gives 1 * 9 + 3 = 12, and "D9" gives 5 * 9 + 8
// = 53. The name must be a face letter followed by a digit from 1 to 9.
std::uint8_t code(std::string_view name) {
    constexpr std::string_view faces = "UFBLRD";
    return static_cast<std::uint8_t>(faces.find(name[0]) * 9 + (name[1] - '1'));
}

// Reads 54 palette letters in the same U F B L R D order. The result of findPaletteLetter is
// dereferenced, so every letter given must be one it finds.
std::array<Colour, 54> netOf(std::string_view letters) {
    std::array<Colour, 54> colours{};
    for (int i = 0; i < 54; ++i) colours[i] = findPaletteLetter(letters[i])->value;
    return colours;
}

// The solved net with some stickers repainted, e.g. {{"U6", 'O'}, {"F4", 'W'}}.
std::string painted(std::vector<std::pair<std::string_view, char>> paints,
                    std::string net = "WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY") {
    // Paints are applied in order, so a sticker painted twice keeps its last letter. The net is
    // taken by value, so the default solved net is left as it was.
    for (const auto& [sticker, letter] : paints) net[code(sticker)] = letter;
    return net;
}

// One reported problem. Its kind and message are compared exactly; its stickers are compared only
// when the list is non-empty.
struct Expected {
    ProblemKind kind;
    std::vector<std::string> stickers;  // empty: not compared
    std::string message;
};

struct Painting {
    const char* name;
    std::string net;
    // The test compares these by index, so their order must match the order of the report.
    std::vector<Expected> problems;  // in report order
};

class CubeCheckPaintings : public ::testing::TestWithParam<Painting> {};

// The count is asserted first, so the loop below never indexes past either list. A report is
// expected to be valid exactly when the painting lists no problems.
TEST_P(CubeCheckPaintings, NamesEachFaultWithItsStickers) {
    const Painting& p = GetParam();
    FaceColours faceColours;
    faceColours.updateColorNames();
    const CheckReport report = checkPaintedCube(netOf(p.net), faceColours);
    ASSERT_EQ(report.problems.size(), p.problems.size()) << p.name << "\n" << report.text();
    EXPECT_EQ(report.valid(), p.problems.empty());
    for (std::size_t i = 0; i < p.problems.size(); ++i) {
        const auto& got = report.problems[i];
        const auto& want = p.problems[i];
        EXPECT_EQ(got.kind, want.kind) << p.name << " #" << i << ": " << got.message;
        EXPECT_EQ(got.message, want.message) << p.name << " #" << i;
        if (!want.stickers.empty()) {
            EXPECT_EQ(stickerNames(got.stickers), want.stickers) << p.name << " #" << i;
        }
    }
}

using K = ProblemKind;

// In each case the colour counts are listed before the piece faults. For example, painting D4
// orange makes ten orange and eight yellow stickers. It also leaves the B6–D4 edge orange and red,
// which no real edge has.
INSTANTIATE_TEST_SUITE_P(
    Table, CubeCheckPaintings,
    ::testing::Values(
        Painting{"solved", painted({}), {}},
        Painting{"flipped edge", painted({{"U6", 'O'}, {"F4", 'W'}}),
                 {{K::EdgeFlip, {"U6", "F4"}, "一つの辺が裏返っています"}}},
        Painting{"twisted corner", painted({{"U9", 'G'}, {"R7", 'O'}, {"F7", 'W'}}),
                 {{K::CornerTwist, {"U9", "F7", "R7"}, "一つの角がねじれています"}}},
        // UF and UR exchanged, each keeping its white sticker up.
        Painting{"two edges swapped", painted({{"F4", 'G'}, {"R4", 'O'}}),
                 {{K::Parity, {"U6", "U8", "F4", "R4"}, "二つのピースが入れ替わっています"}}},
        Painting{"two corners swapped", painted({{"F7", 'B'}, {"R7", 'O'}, {"F1", 'G'}, {"L7", 'O'}}),
                 {{K::Parity, {"U3", "U9", "F1", "F7", "L7", "R7"}, "二つのピースが入れ替わっています"}}},
        Painting{"corner painted as its mirror image", painted({{"F7", 'G'}, {"R7", 'O'}}),
                 {{K::NotAPiece, {"U9", "F7", "R7"}, "色の並びが鏡写しになっている角があります"}}},
        Painting{"orange and red on one edge", painted({{"D4", 'O'}}),
                 {{K::ColourCount, {}, "橙が10枚あります"},
                  {K::ColourCount, {}, "黄が8枚しかありません"},
                  {K::NotAPiece, {"B6", "D4"}, "実際にはない色の組み合わせの辺があります"}}},
        Painting{"white where yellow belongs", painted({{"D4", 'W'}}),
                 {{K::ColourCount, {}, "白が10枚あります"},
                  {K::ColourCount, {}, "黄が8枚しかありません"},
                  {K::DuplicatePiece, {"U4", "B4", "B6", "D4"}, "同じ辺が二つあります"}}},
        Painting{"the same corner twice",
                 painted({{"D9", 'W'}, {"F9", 'G'}, {"R9", 'O'}}),
                 {{K::ColourCount, {}, "白が10枚あります"},
                  {K::ColourCount, {}, "黄が8枚しかありません"},
                  {K::DuplicatePiece, {"U9", "F7", "F9", "R7", "R9", "D9"}, "同じ角が二つあります"}}},
        Painting{"the same edge twice", painted({{"D6", 'W'}}),
                 {{K::ColourCount, {}, "白が10枚あります"},
                  {K::ColourCount, {}, "黄が8枚しかありません"},
                  {K::DuplicatePiece, {"U6", "F4", "F6", "D6"}, "同じ辺が二つあります"}}},
        Painting{"two centres alike", painted({{"F5", 'W'}}),
                 {{K::ColourCount, {}, "白が10枚あります"},
                  {K::ColourCount, {}, "橙が8枚しかありません"},
                  {K::Centres, {"U5", "F5"}, "同じ色の中心が二つ以上あります"}}},
        Painting{"centres in mirror order", painted({{"L5", 'G'}, {"R5", 'B'}}),
                 {{K::Centres, {"U5", "F5", "B5", "L5", "R5", "D5"}, "中心の色の並びが実際のキューブと違います"}}},
        Painting{"flipped edge and twisted corner",
                 painted({{"U6", 'O'}, {"F4", 'W'}, {"U9", 'G'}, {"R7", 'O'}, {"F7", 'W'}}),
                 {{K::EdgeFlip, {"U6", "F4"}, "一つの辺が裏返っています"},
                  {K::CornerTwist, {"U9", "F7", "R7"}, "一つの角がねじれています"}}},
        Painting{"flip, twist and swap at once",
                 painted({{"U6", 'O'}, {"F4", 'W'}, {"U9", 'G'}, {"R7", 'O'}, {"F7", 'W'}, {"B4", 'B'}, {"L4", 'R'}}),
                 {{K::EdgeFlip, {}, "一つの辺が裏返っています"},
                  {K::CornerTwist, {}, "一つの角がねじれています"},
                  {K::Parity, {"U2", "U4", "B4", "L4"}, "二つのピースが入れ替わっています"}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'. For example, "flip, twist and swap at once" becomes
        // "flip__twist_and_swap_at_once".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Six choices of top face times four turns about the vertical give 24 ways of holding the cube.
// Each one follows the same scramble, including the slice turns r, u and f, and each must check as
// valid.
TEST(CubeCheck, ARealCubeIsValidHeldInEveryWayAfterSliceTurns) {
    const std::array<std::string, 6> tops{"", "Z+", "Z2", "Z-", "Y+", "Y-"};
    for (const auto& top : tops)
        for (const std::string turn : {"", "X+", "X2", "X-"}) {
            Engine engine;
            engine.Shokika();
            engine.flags.quietMode = true;
            runNow(engine.Shikiset("R+U-F2D+L-B2r+u-f+" + top + turn));
            const CheckReport report = checkCube(engine.cube, engine.faceColors);
            EXPECT_TRUE(report.valid()) << top << turn << "\n" << report.text();
        }
}

TEST(CubeCheck, OtherFaceColoursAreReadAsConfigured) {
    // Faces coloured by the colour dialog: U red, B white. A net painted in
    // those colours is a real cube; the default white-up net is not any more.
    FaceColours faceColours;
    // Swapping two entries of colors recolours the U and B faces without changing any other face.
    std::swap(faceColours.colors[static_cast<int>(Face::U)], faceColours.colors[static_cast<int>(Face::B)]);
    faceColours.updateColorNames();
    Engine engine;
    // The engine takes the swapped colours before Shokika and the scramble, so its cube and the
    // check below use the same face colours.
    engine.faceColors = faceColours;
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset("F+R-U2"));
    EXPECT_TRUE(checkCube(engine.cube, faceColours).valid());
    const auto defaultNet = netOf("WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY");
    // With U and B recoloured, the default net's centres no longer match the configured faces, so
    // a Centres fault is expected first.
    const CheckReport report = checkPaintedCube(defaultNet, faceColours);
    ASSERT_FALSE(report.valid());
    EXPECT_EQ(report.problems.front().kind, ProblemKind::Centres);
}

TEST(CubeCheck, AColourOfNoFaceIsNamedWithItsStickers) {
    FaceColours faceColours;
    faceColours.updateColorNames();
    auto net = netOf("WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY");
    // This colour belongs to no face. D1 is index 45, and the report must name just that sticker.
    net[code("D1")] = 0x123456;
    const CheckReport report = checkPaintedCube(net, faceColours);
    ASSERT_FALSE(report.valid());
    EXPECT_EQ(report.problems.front().kind, ProblemKind::UnknownColour);
    EXPECT_EQ(stickerNames(report.problems.front().stickers), std::vector<std::string>{"D1"});
    EXPECT_EQ(report.problems.front().message, "面の色ではない色のシールが1枚あります");
}

TEST(CubeCheck, KindsHaveNamesForScripts) {
    EXPECT_EQ(kindName(ProblemKind::EdgeFlip), "edgeFlip");
    EXPECT_EQ(kindName(ProblemKind::ColourCount), "colourCount");
    // stickerNames reverses code: index 0 is U1 and index 53 is D9.
    EXPECT_EQ(stickerNames({0, 53}), (std::vector<std::string>{"U1", "D9"}));
}

}  // namespace
}  // namespace tavio::colours
