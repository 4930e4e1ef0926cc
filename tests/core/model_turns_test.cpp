// The turn tables checked against the cube's geometry: every sticker is a point
// with an outward normal, and a "+" turn is a quarter turn clockwise seen from
// outside the turning face. Nothing here restates the cycle tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "model/CubeState.h"
#include "model/Palette.h"
#include "model/Turns.h"

namespace tavio {
namespace {

// Integer vectors; a cubie's position has each coordinate in -1..1, and a normal is a unit vector
// along one axis.
struct Vec {
    int x, y, z;
    bool operator==(const Vec&) const = default;
};
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
int dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec scale(Vec a, int k) { return {a.x * k, a.y * k, a.z * k}; }
Vec add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Clockwise quarter turn seen from outside along n: v' = -(n x v) + n (n . v).
Vec turnClockwise(Vec v, Vec n) { return add(scale(cross(n, v), -1), scale(n, dot(n, v))); }

// x runs L to R, y runs D to U, z runs B to F.
constexpr std::array<Vec, 6> kNormals{{{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}}};

// A sticker's cubie position and its outward normal; this pair picks out exactly one of the 54
// stickers.
struct StickerPlace {
    Vec cubie;
    Vec normal;
};

// index = 3a + b + 1; U/D: a L->R, b B->F; F/B: a L->R, b U->D; L/R: a B->F, b U->D.
StickerPlace placeOf(int code) {
    // a is code % 9 / 3 and b is code % 3; code 23 is face 2 (B) with a = 1 and b = 2, giving the
    // cubie {0, -1, -1} with normal {0, 0, -1}, the middle of B's bottom row.
    const int face = code / 9, a = (code % 9) / 3, b = code % 3;
    const Vec n = kNormals[face];
    Vec p{};
    switch (face) {
        case 0: case 5: p = {a - 1, n.y, b - 1}; break;
        case 1: case 2: p = {a - 1, 1 - b, n.z}; break;
        default: p = {n.x, 1 - b, a - 1}; break;
    }
    return {p, n};
}

// Searches all 54 codes for the inverse of placeOf; a turned place that matches no sticker is
// reported as a failure.
int codeOf(StickerPlace s) {
    for (int c = 0; c < 54; ++c)
        if (placeOf(c).cubie == s.cubie && placeOf(c).normal == s.normal) return c;
    ADD_FAILURE() << "no sticker there";
    return 0;
}

// The place letters of a cubie, in U F R B L D order, compared as sets below.
std::string placeLetters(Vec p) {
    std::string s;
    if (p.y == 1) s += 'U';
    if (p.z == 1) s += 'F';
    if (p.x == 1) s += 'R';
    if (p.z == -1) s += 'B';
    if (p.x == -1) s += 'L';
    if (p.y == -1) s += 'D';
    return s;
}
std::string sorted(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
}
// Six centres, twelve edges, then eight corners, each slot named by the faces its cubie touches.
constexpr std::array<std::string_view, kLabelSlots> kPlaces{
    "U",  "F",  "R",  "B",  "L",  "D",  "UF", "UR", "UB", "UL", "FR", "RB", "BL",
    "FL", "FD", "RD", "BD", "LD", "UFR", "URB", "UBL", "UFL", "FRD", "RBD", "BLD", "FLD"};
// Finds the slot whose letters, taken as a set, are those of the position, so "BL" and "LB" name
// the same cubie.
int slotOf(Vec p) {
    const std::string want = sorted(placeLetters(p));
    for (int i = 0; i < kLabelSlots; ++i)
        if (sorted(std::string(kPlaces[i])) == want) return i;
    ADD_FAILURE() << "no slot at " << want;
    return 0;
}
// Inverts slotOf by trying every position except the cube's centre, checking the number of letters
// before comparing sets.
Vec cubieOfSlot(int slot) {
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (!(x == 0 && y == 0 && z == 0) && placeLetters({x, y, z}).size() ==
                        kPlaces[slot].size() && slotOf({x, y, z}) == slot)
                    return {x, y, z};
    return {};
}

// One turn letter, the axis its "+" turns clockwise about, and which cubies it moves.
struct LayerGeometry {
    char letter;
    Vec axis;      // clockwise "+" seen from this side
    bool (*inLayer)(Vec);
};
void PrintTo(const LayerGeometry& g, std::ostream* os) { *os << g.letter; }

// The slices u, f and r share the axes of U, F and R, and X, Y and Z move every cubie about those
// same three axes.
const std::array<LayerGeometry, 12> kLayers{{
    {'U', {0, 1, 0}, [](Vec p) { return p.y == 1; }},
    {'D', {0, -1, 0}, [](Vec p) { return p.y == -1; }},
    {'F', {0, 0, 1}, [](Vec p) { return p.z == 1; }},
    {'B', {0, 0, -1}, [](Vec p) { return p.z == -1; }},
    {'R', {1, 0, 0}, [](Vec p) { return p.x == 1; }},
    {'L', {-1, 0, 0}, [](Vec p) { return p.x == -1; }},
    {'u', {0, 1, 0}, [](Vec p) { return p.y == 0; }},
    {'f', {0, 0, 1}, [](Vec p) { return p.z == 0; }},
    {'r', {1, 0, 0}, [](Vec p) { return p.x == 0; }},
    {'X', {0, 1, 0}, [](Vec) { return true; }},
    {'Y', {0, 0, 1}, [](Vec) { return true; }},
    {'Z', {1, 0, 0}, [](Vec) { return true; }},
}};

// A cube whose every sticker and label is distinct, so that any misplaced copy shows.
CubeState distinctCube() {
    // Stickers get 1000 + code and label slot s gets "L" plus s, so a sticker or label copied to
    // the wrong place no longer matches.
    CubeState cube;
    for (int c = 0; c < 54; ++c) cube.faces[c] = 1000 + c;
    for (int s = 0; s < kLabelSlots; ++s) cube.labels[s] = CubieLabel(std::string("L") + std::to_string(s));
    // Strips and snapshot are brought up to date so that whole cubes can be compared with ==.
    cube.refreshSideStrips();
    cube.takeSnapshot();
    return cube;
}

void turn(CubeState& cube, char letter, char suffix) {
    if (isRotationLetter(static_cast<char32_t>(letter)))
        KAITEN(cube, static_cast<char32_t>(letter), static_cast<char32_t>(suffix));
    else
        MAWASI(cube, static_cast<char32_t>(letter), static_cast<char32_t>(suffix));
}

class EveryTurn : public ::testing::TestWithParam<LayerGeometry> {};

TEST_P(EveryTurn, PlusMovesStickersAndLabelsAsTheGeometrySays) {
    const LayerGeometry g = GetParam();
    const CubeState before = distinctCube();
    CubeState after = before;
    turn(after, g.letter, '+');
    CubeState expected = before;
    // Each sticker in the layer goes where its position and normal land. For U+ the axis is {0, 1,
    // 0}; the front sticker of cubie {0, 1, 1}, normal {0, 0, 1}, lands at {-1, 1, 0} with normal
    // {-1, 0, 0}, so UF goes to UL.
    for (int c = 0; c < 54; ++c) {
        const StickerPlace s = placeOf(c);
        if (!g.inLayer(s.cubie)) continue;
        const int to = codeOf({turnClockwise(s.cubie, g.axis), turnClockwise(s.normal, g.axis)});
        expected.faces[to] = before.faces[c];
    }
    for (int slot = 0; slot < kLabelSlots; ++slot) {
        const Vec p = cubieOfSlot(slot);
        if (!g.inLayer(p)) continue;
        // Labels move with their cubies, turned the same way as the stickers.
        expected.labels[slotOf(turnClockwise(p, g.axis))] = before.labels[slot];
    }
    // The expected strips and snapshot are rebuilt from the expected stickers, so the turned
    // cube's own strips are checked too.
    expected.refreshSideStrips();
    expected.takeSnapshot();
    EXPECT_EQ(after, expected);
}

// The not-equal check makes sure the "+" turn moved something before its inverse is tested; four
// quarter turns either way must come back to the start.
TEST_P(EveryTurn, InverseAndFourfoldRestoreEverything) {
    const char letter = GetParam().letter;
    const CubeState start = distinctCube();
    CubeState cube = start;
    turn(cube, letter, '+');
    EXPECT_NE(cube, start);
    turn(cube, letter, '-');
    EXPECT_EQ(cube, start);
    for (int i = 0; i < 4; ++i) turn(cube, letter, '-');
    EXPECT_EQ(cube, start);
    for (int i = 0; i < 4; ++i) turn(cube, letter, '+');
    EXPECT_EQ(cube, start);
}

INSTANTIATE_TEST_SUITE_P(Letters, EveryTurn, ::testing::ValuesIn(kLayers),
                         [](const auto& info) {
                             const char l = info.param.letter;
                             // Lower-case slice letters get "slice" after them, so u is named
                             // "uslice".
                             return std::string(1, l) + (l >= 'a' ? "slice" : "");
                         });

TEST(Rotations, EqualTheirThreeLayerTurns) {
    struct Case {
        char rotation;
        const char* layers;  // letter, suffix, letter, suffix, ...
    };
    // D's "+" is clockwise seen from below, so D- turns the bottom layer the same way as U+ turns
    // the top, and the three layers together are X.
    for (const Case c : {Case{'X', "U+u+D-"}, Case{'Y', "F+f+B-"}, Case{'Z', "R+r+L-"}}) {
        CubeState byRotation = distinctCube();
        CubeState byLayers = byRotation;
        turn(byRotation, c.rotation, '+');
        for (const char* p = c.layers; *p; p += 2) turn(byLayers, p[0], p[1]);
        EXPECT_EQ(byRotation, byLayers) << c.rotation;
    }
}

TEST(Turns, UnknownLettersAndSuffixesChangeNothing) {
    const CubeState start = distinctCube();
    // MAWASI leaves the cube as it was for the suffix '2', the letter d, the rotation X and the
    // suffix '\0', and KAITEN does so for the layer letter U.
    for (auto [letter, suffix] : {std::pair{U'U', U'2'}, {U'd', U'+'}, {U'X', U'+'}, {U'R', U'\0'}}) {
        CubeState cube = start;
        MAWASI(cube, letter, suffix);
        EXPECT_EQ(cube, start);
    }
    CubeState cube = start;
    KAITEN(cube, U'U', U'+');
    EXPECT_EQ(cube, start);
}

// After any mix of turns, each label slot names the colours its stickers show.
TEST(Turns, LabelsFollowTheStickers) {
    // The fixed seed gives the same 3000 turns on every run, and the labels are checked after
    // every hundredth one.
    std::mt19937 rng(7);
    const std::string letters = "URFDBLfruXYZ";
    CubeState cube;
    cube.setSolved(kDefaultFaceColors);
    for (int step = 0; step < 3000; ++step) {
        turn(cube, letters[rng() % letters.size()], rng() % 2 ? '+' : '-');
        if (step % 100 != 99) continue;
        std::array<std::string, kLabelSlots> shown;
        for (int c = 0; c < 54; ++c)
            shown[slotOf(placeOf(c).cubie)] += findPaletteColour(cube.faces[c])->letter;
        for (int slot = 0; slot < kLabelSlots; ++slot)
            ASSERT_EQ(sorted(std::string(cube.labels[slot].text())), sorted(shown[slot]))
                << "slot " << kPlaces[slot] << " after " << step + 1 << " turns";
    }
}

TEST(SolvedCube, FillsFacesLabelsAndStrips) {
    CubeState cube;
    cube.setSolved(kDefaultFaceColors);
    for (int f = 0; f < kFaceCount; ++f)
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(cube.sticker(Face(f), i), kDefaultFaceColors[f]);
    EXPECT_EQ(cube.edgeLabel(eRB), "GR");
    EXPECT_EQ(cube.cornerLabel(kFLD), "OBY");
    EXPECT_EQ(cube.leftStrip, (std::array<Colour, 6>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x0080FF, 0x0080FF, 0x0080FF}));
    EXPECT_EQ(cube.bottomStrip[0], 49152);
    EXPECT_EQ(cube.bottomStrip[5], 33023);
    EXPECT_TRUE(allFacesUniform(cube));
    // A single middle-slice turn is enough to make some face no longer a single colour.
    MAWASI(cube, U'r', U'+');
    EXPECT_FALSE(allFacesUniform(cube));
}

TEST(SolvedCube, LabelsKeepTheirLettersWhateverTheColours) {
    auto colours = kDefaultFaceColors;
    colours[0] = 224;  // U painted red, as B
    CubeState cube;
    cube.setSolved(colours);
    // The centre label keeps U's letter, although U's stickers now show B's colour.
    EXPECT_EQ(cube.centerLabel(cU), "W");
    EXPECT_EQ(cube.sticker(Face::U, 5), 224);
    EXPECT_EQ(cube.sticker(Face::B, 5), 224);
}

TEST(Palette, NamesFollowKnownColoursOnly) {
    FaceColours fc;
    fc.names[2] = "前";
    fc.colors[2] = 0x123456;  // B outside the palette keeps its old name
    // Only colours found in the palette bring a new name, so face 2, painted a colour outside it,
    // keeps the name it was given.
    fc.updateColorNames();
    EXPECT_EQ(fc.names[0], "白");
    EXPECT_EQ(fc.names[1], "橙");
    EXPECT_EQ(fc.names[2], "前");
    EXPECT_EQ(fc.names[5], "黄");
}

}  // namespace
}  // namespace tavio
