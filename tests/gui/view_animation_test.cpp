// The turn animation's frames, read back from the surface at their fill points
// and as areas of colour, and the animation as the main window runs it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/Palette.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "view/CubeDrawing.h"
#include "view/TurnAnimation.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "main_window_fixture.h"

namespace {

using tavio::Colour;
using tavio::CubeState;
using tavio::Face;
using tavio::stickerCode;
using tavio::view::CubeDrawing;
using tavio::view::TurnSense;

// Keeps the red, green and blue bytes of a QRgb and drops the alpha byte, so colours read back
// from a surface compare equal to palette colours whatever alpha the surface stores.
constexpr QRgb kRgb = 0x00FFFFFF;
QRgb rgb(Colour c) { return tavio::view::toQRgb(c) & kRgb; }

// A fresh surface in the background colour with frame `frame` drawn on it.
QImage drawAlone(const CubeState& cube, char32_t letter, TurnSense sense, int frame) {
    // A fresh CubeDrawing is used so that only this one frame is on the surface and nothing from
    // an earlier redraw can show through.
    CubeDrawing drawing;
    tavio::view::drawTurnFrame(drawing, tavio::view::TurnColours::of(cube), letter, sense, frame);
    // The copy detaches the image from the drawing, which is destroyed when the function returns.
    return drawing.surface().copy();
}

// Takes the engine's cube after Shokika; the telling-frame table relies on each face of this cube
// being one colour.
CubeState solvedCube() {
    tavio::Engine engine;
    engine.Shokika();
    return engine.cube;
}

// A cube whose 54 stickers all differ in colour (none black, background or shade).
Colour distinctColour(int code) { return 0x00300040 | ((code + 1) << 8); }
// Only the green byte varies with the code: code 0 gives 0x00300140 and code 53 gives 0x00303640,
// so all 54 colours differ and none is black.
CubeState distinctCube() {
    CubeState cube;
    for (int code = 0; code < 54; ++code) cube.faces[code] = distinctColour(code);
    return cube;
}

// A flood-filled area: its pixel count and the mean of its pixel coordinates, which is its
// centroid.
struct Area {
    int size = 0;
    double cx = 0, cy = 0;
};

// The 4-connected areas of one colour inside the main picture's region.
std::vector<Area> areasOf(const QImage& image, QRgb colour) {
    // The region spans x 200 to 439 and y 60 to 289, since a QRect's right and bottom are left
    // plus width minus one and top plus height minus one.
    const QRect region(200, 60, 240, 230);
    std::vector<Area> areas;
    // One flag per pixel of the region, so each pixel starts at most one area and is counted in at
    // most one.
    std::vector<char> seen(static_cast<std::size_t>(region.width() * region.height()), 0);
    const auto index = [&](int x, int y) { return (y - region.top()) * region.width() + (x - region.left()); };
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            // A pixel that is already part of an area, or that has another colour, starts no new
            // area.
            if (seen[index(x, y)] || (image.pixel(x, y) & kRgb) != colour) continue;
            Area a;
            std::deque<QPoint> todo{QPoint(x, y)};
            // The seed is marked before the queue runs so that its neighbours cannot enqueue it a
            // second time.
            seen[index(x, y)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop_front();
                ++a.size;
                a.cx += p.x();
                a.cy += p.y();
                for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    // Neighbours outside the region are never followed, so an area that crosses
                    // the region's edge is cut off there.
                    if (!region.contains(n) || seen[index(n.x(), n.y())]) continue;
                    if ((image.pixel(n) & kRgb) != colour) continue;
                    seen[index(n.x(), n.y())] = 1;
                    todo.push_back(n);
                }
            }
            // Dividing the sums by the count turns them into the centroid; size is at least 1 here
            // because the seed was counted.
            a.cx /= a.size;
            a.cy /= a.size;
            areas.push_back(a);
        }
    return areas;
}

// Areas under 40 pixels are dropped, so anti-aliased edges and slivers of a colour are not counted
// as stickers.
std::vector<Area> stickerAreas(const QImage& image, QRgb colour) {
    std::vector<Area> big;
    for (const Area& a : areasOf(image, colour))
        if (a.size >= 40) big.push_back(a);
    return big;
}

// ---- the telling frames on a solved cube with the default colours ----

struct TellingCase {
    const char* name;
    char32_t letter;
    TurnSense sense;
    // The colour counted is the one on the centre sticker, index 5, of this face of the solved
    // cube.
    Face colourOf;  // the solved face whose colour is counted
    int count;
    int side;  // +1: right of the centre line, -1: above the picture's centre, 0: anywhere
};

class TellingFrames : public ::testing::TestWithParam<TellingCase> {};

// Frame 3 is the last frame of a turn, where the stickers that come into view are fully shown.
TEST_P(TellingFrames, ShowTheStickersThatComeIntoView) {
    const TellingCase& c = GetParam();
    const CubeState cube = solvedCube();
    const QImage image = drawAlone(cube, c.letter, c.sense, 3);
    const auto areas = stickerAreas(image, rgb(cube.sticker(c.colourOf, 5)));
    // The count of large areas in that colour is the number of stickers of that colour visible in
    // the frame.
    ASSERT_EQ(static_cast<int>(areas.size()), c.count);
    for (const Area& a : areas) {
        if (c.side == 1) {
            // 320 is the horizontal centre of the picture, the same line that the mirror test
            // reflects about.
            EXPECT_GT(a.cx, 320.0);
        }
        if (c.side == -1) {
            EXPECT_LT(a.cy, 175.0);
        }
    }
}

// For X+ the whole back face appears, hence 9 areas; the layer turns bring in a row of 3.
INSTANTIATE_TEST_SUITE_P(
    ThirdFrames, TellingFrames,
    ::testing::Values(TellingCase{"RPlusYellowFront", U'R', TurnSense::Plus, Face::D, 3, 0},
                      TellingCase{"RMinusRedTop", U'R', TurnSense::Minus, Face::B, 3, -1},
                      TellingCase{"UPlusRedRight", U'U', TurnSense::Plus, Face::B, 3, 1},
                      TellingCase{"XPlusRedBackAtRight", U'X', TurnSense::Plus, Face::B, 9, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- mirror and reverse order ----

QImage blackMask(const QImage& image) {
    // A one-bit image with a 1 wherever the source is pure black, which is where the outlines are
    // drawn; stickers in different colours therefore give equal masks when their outlines match.
    QImage mask(image.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & kRgb) == 0) mask.setPixel(x, y, 1);
    return mask;
}

// With distinct colours the fills differ, so only the black outline is compared: U+ at its first
// frame and U- at its last are expected to place their edges at the same positions.
TEST(TurnAnimationFrames, UPlusFirstAndUMinusThirdHaveTheSameOutline) {
    const CubeState cube = distinctCube();
    EXPECT_EQ(blackMask(drawAlone(cube, U'U', TurnSense::Plus, 1)),
              blackMask(drawAlone(cube, U'U', TurnSense::Minus, 3)));
}

// The sticker a mirror about the vertical through mainOrigin puts in this one's place.
int mirroredCode(int code) {
    // Splits a code into its face, a 1-based index, and the index's row h and column v in the 3 by
    // 3 grid.
    const int face = code / 9, index = code % 9 + 1;
    const int h = (index - 1) / 3, v = (index - 1) % 3;
    switch (static_cast<Face>(face)) {
        // F and R, and L and B, trade places under the mirror and keep the same index.
        case Face::F: return stickerCode(Face::R, index);
        case Face::R: return stickerCode(Face::F, index);
        case Face::L: return stickerCode(Face::B, index);
        case Face::B: return stickerCode(Face::L, index);
        // On U and D the mirror swaps row and column; for example, U index 2 has h 0 and v 1 and
        // becomes code face*9+3, which is index 4.
        default: return face * 9 + 3 * v + h;
    }
}

TEST(TurnAnimationFrames, RPlusAndFMinusAreMirrorImagesPixelForPixel) {
    // Stickers and their mirror partners share a colour, so the two pictures
    // are exact mirror images in colour as well as in outline.
    CubeState cube;
    // Each mirror pair is coloured by its smaller code, so both stickers of a pair share one
    // colour; this works because mirroredCode maps each partner back to the other.
    for (int code = 0; code < 54; ++code) cube.faces[code] = distinctColour(std::min(code, mirroredCode(code)));
    for (int frame = 1; frame <= 3; ++frame) {
        const QImage r = drawAlone(cube, U'R', TurnSense::Plus, frame);
        const QImage f = drawAlone(cube, U'F', TurnSense::Minus, frame);
        int differing = 0;
        for (int y = 60; y < 290; ++y)
            for (int x = 200; x <= 440; ++x)
                if ((r.pixel(x, y) & kRgb) != (f.pixel(640 - x, y) & kRgb)) ++differing;
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

// ---- every frame of every letter: the stickers of the table, inside the erase rectangles ----

std::set<int> stickers(const std::string& list) {
    // "R1-9,U7-9,F3,F6" or "U,F,R" (a bare letter: the whole face)
    std::set<int> out;
    // The list is split at commas; each part names a face by its first letter, optionally followed
    // by one digit or a digit range.
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(',', pos);
        if (end == std::string::npos) end = list.size();
        const std::string part = list.substr(pos, end - pos);
        // Moving past the comma also ends the loop after the last part, because pos then exceeds
        // the size.
        pos = end + 1;
        // Empty parts, including the whole of an empty list, add nothing, so an empty still list
        // yields an empty set.
        if (part.empty()) continue;
        // The face comes from the letter's position in "UFBLRD", so this relies on Face values
        // following that order.
        const auto face = static_cast<Face>(std::string("UFBLRD").find(part[0]));
        int first = 1, last = 9;
        if (part.size() > 1) {
            first = last = part[1] - '0';
            // "U7-9" gives first 7 and last 9; "F3" gives 3 to 3; the character at position 2 is
            // taken to be the dash and is never checked.
            if (part.size() > 3) last = part[3] - '0';
        }
        for (int i = first; i <= last; ++i) out.insert(stickerCode(face, i));
    }
    return out;
}

struct LetterTable {
    char32_t letter;
    // Stickers that the turn leaves in place and that must stay at their own points; whole-cube
    // turns leave none.
    const char* still;
    const char* first;  // frame 1, both senses
    const char* plus2;
    const char* plus3;
    const char* minus2;
    const char* minus3;
};

// For each letter, the stickers visible in each frame of each sense; the whole-cube letters X, Y
// and Z list whole faces.
constexpr LetterTable kTable[] = {
    {U'R', "U1-6,F1-6", "R1-9,U7-9,F7-9", "R1-9,F7-9", "R1-9,F7-9,D7-9", "R1-9,U7-9", "R1-9,U7-9,B7-9"},
    {U'F', "U1,U2,U4,U5,U7,U8,R1-6", "F1-9,U3,U6,U9,R7-9", "F1-9,U3,U6,U9", "F1-9,U3,U6,U9,L7-9", "F1-9,R7-9",
     "F1-9,R7-9,D3,D6,D9"},
    {U'U', "F2,F3,F5,F6,F8,F9,R2,R3,R5,R6,R8,R9", "U1-9,F1,F4,F7,R1,R4,R7", "U1-9,R1,R4,R7",
     "U1-9,R1,R4,R7,B1,B4,B7", "U1-9,F1,F4,F7", "U1-9,F1,F4,F7,L1,L4,L7"},
    {U'B', "F1-9,U2,U3,U5,U6,U8,U9,R4-9", "U1,U4,U7,R1-3", "R1-3", "R1-3,D1,D4,D7", "U1,U4,U7", "U1,U4,U7,L1-3"},
    {U'L', "R1-9,U4-9,F4-9", "U1-3,F1-3", "U1-3", "U1-3,B1-3", "F1-3", "F1-3,D1-3"},
    {U'D', "U1-9,F1,F2,F4,F5,F7,F8,R1,R2,R4,R5,R7,R8", "F3,F6,F9,R3,R6,R9", "F3,F6,F9", "F3,F6,F9,L3,L6,L9",
     "R3,R6,R9", "R3,R6,R9,B3,B6,B9"},
    {U'r', "R1-9,U1-3,U7-9,F1-3,F7-9", "U4-6,F4-6", "F4-6", "F4-6,D4-6", "U4-6", "U4-6,B4-6"},
    {U'f', "F1-9,U1,U3,U4,U6,U7,U9,R1-3,R7-9", "U2,U5,U8,R4-6", "U2,U5,U8", "U2,U5,U8,L4-6", "R4-6",
     "R4-6,D2,D5,D8"},
    {U'u', "U1-9,F1,F3,F4,F6,F7,F9,R1,R3,R4,R6,R7,R9", "F2,F5,F8,R2,R5,R8", "R2,R5,R8", "R2,R5,R8,B2,B5,B8",
     "F2,F5,F8", "F2,F5,F8,L2,L5,L8"},
    {U'X', "", "U,F,R", "U,R", "U,R,B", "U,F", "U,F,L"},
    {U'Y', "", "U,F,R", "U,F", "U,F,L", "F,R", "F,R,D"},
    {U'Z', "", "U,F,R", "F,R", "F,R,D", "U,R", "U,R,B"},
};

// Background pixels that the outside of the picture cannot reach: an area
// left unfilled.
int enclosedBackground(const QImage& image, const QRect& within) {
    // Pixels in the background colour that cannot be reached from outside the drawn area are
    // counted as holes that the frame failed to fill.
    const QRgb background = rgb(tavio::view::kBackgroundColour);
    // Growing the box by 3 pixels on each side puts its border outside the drawn area, so the fill
    // can start there and reach round the picture.
    const QRect box = within.adjusted(-3, -3, 3, 3);
    std::vector<char> reached(static_cast<std::size_t>(box.width() * box.height()), 0);
    const auto index = [&](QPoint p) { return (p.y() - box.top()) * box.width() + (p.x() - box.left()); };
    std::deque<QPoint> todo;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y : {box.top(), box.bottom()}) todo.emplace_back(x, y);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x : {box.left(), box.right()}) todo.emplace_back(x, y);
    // Every border pixel is seeded and marked, whatever its colour, so the flood starts from the
    // outside.
    for (QPoint p : todo) reached[index(p)] = 1;
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            // The flood moves only through background pixels, so outlines and stickers block it
            // from reaching the pixels they enclose.
            if (!box.contains(n) || reached[index(n)] || (image.pixel(n) & kRgb) != background) continue;
            reached[index(n)] = 1;
            todo.push_back(n);
        }
    }
    int enclosed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((image.pixel(x, y) & kRgb) == background && !reached[index(QPoint(x, y))]) ++enclosed;
    return enclosed;
}

TEST(TurnAnimationFrames, EveryFrameShowsItsStickersInsideItsEraseRectangle) {
    const CubeState cube = distinctCube();
    // The drawing is used only for stickerPoints, the fill point of each sticker.
    const CubeDrawing points;
    const QRect mainArea = CubeDrawing::pictureAreas()[3];
    const QRgb background = rgb(tavio::view::kBackgroundColour);
    // Colours allowed in any frame: background, black outlines, two of the inner shades, and the
    // 54 sticker colours added below.
    std::set<QRgb> known{background, 0, rgb(tavio::view::kInnerShades[0]), rgb(tavio::view::kInnerShades[3])};
    std::map<QRgb, int> codeOf;
    for (int code = 0; code < 54; ++code) {
        // Because all 54 colours differ, a pixel's colour identifies the sticker it belongs to.
        codeOf[rgb(cube.faces[code])] = code;
        known.insert(rgb(cube.faces[code]));
    }
    for (const LetterTable& t : kTable) {
        for (TurnSense sense : {TurnSense::Plus, TurnSense::Minus}) {
            const bool plus = sense == TurnSense::Plus;
            // Frame 1 is shared by both senses; frames 2 and 3 use the columns for the sense being
            // drawn.
            const char* turning[3] = {t.first, plus ? t.plus2 : t.minus2, plus ? t.plus3 : t.minus3};
            for (int frame = 1; frame <= 3; ++frame) {
                const std::string what = std::string(1, static_cast<char>(t.letter)) + (plus ? "+" : "-") +
                                         " frame " + std::to_string(frame);
                const QImage image = drawAlone(cube, t.letter, sense, frame);
                // Whatever the frame draws, the next erase takes away: the
                // letter's own rectangle, or after the last frame the redraw's.
                const QRect next = frame < 3 ? tavio::view::frameEraseRect(t.letter, sense, frame + 1) : mainArea;
                QRect drawn;
                std::map<int, int> pixelsOf;
                int unknown = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb p = image.pixel(x, y) & kRgb;
                        if (p == background) continue;
                        // Grows the bounding box of all pixels that differ from the background.
                        drawn |= QRect(x, y, 1, 1);
                        if (!known.count(p)) ++unknown;
                        if (auto it = codeOf.find(p); it != codeOf.end()) ++pixelsOf[it->second];
                    }
                // If any pixel fell outside the next erase, it would stay on screen as a leftover
                // of the animation.
                EXPECT_TRUE(next.contains(drawn)) << what;
                EXPECT_EQ(unknown, 0) << what;
                EXPECT_EQ(enclosedBackground(image, drawn), 0) << what;

                const std::set<int> still = stickers(t.still);
                std::set<int> listed = stickers(turning[frame - 1]);
                for (int code : still) {
                    // Still stickers are added to the listed set so that the size check below also
                    // covers them.
                    listed.insert(code);
                    // still stickers at their own points, in their own colour
                    const QPoint p = points.stickerPoints()[code];
                    EXPECT_EQ(image.pixel(p) & kRgb, rgb(cube.faces[code])) << what << " still sticker " << code;
                }
                // At least 40 pixels, the same size threshold stickerAreas uses, means the sticker
                // is shown as an area rather than a speck.
                for (int code : listed) EXPECT_GE(pixelsOf[code], 40) << what << " sticker " << code;
                // No sticker outside the table shows more than a speck.
                for (auto [code, pixels] : pixelsOf) {
                    if (!listed.count(code)) {
                        // Up to 4 pixels are tolerated, for edge pixels where neighbouring fills
                        // meet.
                        EXPECT_LE(pixels, 4) << what << " unlisted sticker " << code;
                    }
                }
            }
        }
    }
}

// ---- the animation as a whole ----

struct Recorded {
    // waits counts calls to the pacing's wait; smallPicturesKept turns false if any wait sees a
    // small picture changed.
    int waits = 0;
    bool smallPicturesKept = true;
};

TEST(TurnAnimation, ThreeFramesAfterAHoldWithTheSmallPicturesUntouched) {
    CubeDrawing drawing;
    tavio::Engine engine;
    engine.Shokika();
    // The cube is scrambled before the animation so that the small pictures show something other
    // than a solved cube.
    runNow(engine.Shikiset("R+U-F2"));
    drawing.redraw(engine.cube);
    const QImage before = drawing.surface().copy();
    const auto areas = CubeDrawing::pictureAreas();
    Recorded r;
    tavio::view::TurnPacing pacing;
    // The wait is replaced by a check, so the test runs without real delays and looks at the
    // surface each time the animation would pause.
    pacing.waitMs = [&](int ms) {
        EXPECT_GT(ms, 0);  // the time spent drawing comes off the wait
        EXPECT_LE(ms, 150);
        ++r.waits;
        for (int i = 0; i < 3; ++i)  // left, right, bottom
            if (drawing.surface().copy(areas[i]) != before.copy(areas[i])) r.smallPicturesKept = false;
    };
    const CubeState cubeBefore = engine.cube;
    tavio::view::animateTurn(drawing, engine.cube, U'L', U'-', false, 150, pacing);
    // Four waits are one hold before the first frame plus one after each of the three frames.
    EXPECT_EQ(r.waits, 4);
    EXPECT_TRUE(r.smallPicturesKept);
    // animateTurn only draws; the cube passed to it is left unchanged.
    EXPECT_EQ(engine.cube.faces, cubeBefore.faces);
    // It ends on frame 3 of L-.
    CubeDrawing alone;
    // The reference starts by erasing the animation rectangle, as the animation does, before
    // drawing frame 3 alone.
    alone.fillRect(tavio::view::animationEraseRect().topLeft(), tavio::view::animationEraseRect().bottomRight(),
                   tavio::view::kBackgroundColour);
    tavio::view::drawTurnFrame(alone, tavio::view::TurnColours::of(engine.cube), U'L', TurnSense::Minus, 3);
    // Only outlines are compared, so the check covers the frame's shape and not its fills.
    EXPECT_EQ(blackMask(drawing.surface().copy(areas[3])), blackMask(alone.surface().copy(areas[3])));
}

struct SilentCase {
    const char* name;
    char32_t letter;
    char32_t suffix;
    bool quiet;
    int delay;
    // waits is the expected number of wait calls; mainErased says whether the main picture is
    // erased rather than the surface staying unchanged.
    int waits;
    bool mainErased;
};

class SilentAnimation : public ::testing::TestWithParam<SilentCase> {};

TEST_P(SilentAnimation, DrawsAndWaitsOnlyAsMuchAsItShould) {
    const SilentCase& c = GetParam();
    CubeDrawing drawing;
    const CubeState cube = solvedCube();
    drawing.redraw(cube);
    const QImage before = drawing.surface().copy();
    int waits = 0;
    tavio::view::TurnPacing pacing;
    // The wait only counts calls; its argument is ignored here.
    pacing.waitMs = [&](int) { ++waits; };
    tavio::view::animateTurn(drawing, cube, c.letter, c.suffix, c.quiet, c.delay, pacing);
    EXPECT_EQ(waits, c.waits);
    if (!c.mainErased) {
        // With no waits, nothing is drawn: the surface must equal the redraw pixel for pixel.
        EXPECT_EQ(drawing.surface(), before);
    } else {
        // The main picture is erased and nothing drawn; the small ones stay.
        EXPECT_EQ(drawing.surface().pixel(320, 130) & kRgb, rgb(tavio::view::kBackgroundColour));
        const QRect left = CubeDrawing::pictureAreas()[0];
        EXPECT_EQ(drawing.surface().copy(left), before.copy(left));
    }
}

// A delay of 0 or a quiet run skips the animation entirely; an unknown letter or suffix still
// erases the main picture and waits once but draws no frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentAnimation,
    ::testing::Values(SilentCase{"SpeedZero", U'R', U'+', false, 0, 0, false},
                      SilentCase{"Quiet", U'R', U'+', true, 100, 0, false},
                      SilentCase{"NotAMoveLetter", U'd', U'+', false, 100, 1, true},
                      SilentCase{"NotASuffix", U'R', U'x', false, 100, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnAnimation, EndsAtOnceWhenTheProgramCloses) {
    CubeDrawing drawing;
    const CubeState cube = solvedCube();
    drawing.redraw(cube);
    int waits = 0;
    tavio::view::TurnPacing pacing;
    pacing.waitMs = [&](int) { ++waits; };
    // stopped becomes true after the hold's wait and frame 1's wait, so the check after frame 1
    // ends the animation.
    pacing.stopped = [&] { return waits >= 2; };  // closed while frame 1 is on screen
    tavio::view::animateTurn(drawing, cube, U'U', U'+', false, 100, pacing);
    EXPECT_EQ(waits, 2);
    // Frame 1 stays; frames 2 and 3 never come.
    CubeDrawing first;
    first.fillRect(tavio::view::animationEraseRect().topLeft(), tavio::view::animationEraseRect().bottomRight(),
                   tavio::view::kBackgroundColour);
    tavio::view::drawTurnFrame(first, tavio::view::TurnColours::of(cube), U'U', TurnSense::Plus, 1);
    const QRect main = CubeDrawing::pictureAreas()[3];
    // The main picture must match frame 1 drawn alone in outline, showing that no later frame was
    // drawn.
    EXPECT_EQ(blackMask(drawing.surface().copy(main)), blackMask(first.surface().copy(main)));
}

// ---- in the main window ----

// Each test sets the speed it animates at.
class AnimatedWindow : public MainWindowFixture {};

// Does the actions one by one, each at a moment a frame is on screen.
class DuringFrames {
public:
    // Polls every 2 ms and runs the next action only while the input gate reports a turn in
    // progress, at most one action per tick and in the order given.
    DuringFrames(tavio::ui::MainWindow& window, std::vector<std::function<void()>> actions)
        : actions_(std::move(actions)) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &window] {
            // done_ stops at the number of actions, so each action runs exactly once.
            if (done_ < actions_.size() && window.inputGate().turning()) actions_[done_++]();
        });
        timer_.start(2);
    }
    std::size_t done() const { return done_; }

private:
    std::vector<std::function<void()>> actions_;
    std::size_t done_ = 0;
    // The timer is a member, so it stops firing when this object is destroyed at the end of the
    // test.
    QTimer timer_;
};

TEST_F(AnimatedWindow, ClicksDuringAFrameRunAfterTheQuarterTurnInOrder) {
    engine.turnDelayMs = 50;
    // The two clicks happen while R+ is animating; they are expected to be queued rather than lost
    // or run early.
    DuringFrames clicks(*window, {[this] { clickControl(window->findChild<QWidget*>("imgPHOKO_0")); },
                                  [this] { clickControl(window->findChild<QWidget*>("imgMHOKO_0")); }});
    runToEnd(engine.Shikiset("R+"));
    waitForIdle();
    ASSERT_EQ(clicks.done(), 2u);
    // Both ran after R+ was applied and recorded, in the order clicked.
    EXPECT_EQ(engine.cube.faces, reference("R+U+U-").faces);
    // The undo text lists moves newest first, so R+ is recorded before the clicked moves.
    EXPECT_EQ(engine.flags.undo.text(), "U-U+R+");
    // Once idle, nothing is left in the input gate's queue.
    EXPECT_EQ(window->inputGate().waitingCount(), 0u);
}

TEST_F(AnimatedWindow, HoldsAndTypedFormulasDuringAFrameWaitTheirTurnToo) {
    engine.turnDelayMs = 50;
    // A click on a control and a formula typed into the history window are both made during R+'s
    // frames.
    DuringFrames actions(*window, {[this] { clickControl(window->findChild<QWidget*>("imgKAITEN_0")); },
                                   [this] {
                                       window->historyWindow().formulaField()->setText(QStringLiteral("F-"));
                                       window->historyWindow().enterButton()->click();
                                   }});
    runToEnd(engine.Shikiset("R+"));
    waitForIdle();
    ASSERT_EQ(actions.done(), 2u);
    // The control adds X+ and the typed formula adds F-, each after R+ and in the order they were
    // made.
    EXPECT_EQ(engine.cube.faces, reference("R+X+F-").faces);
    EXPECT_EQ(engine.flags.undo.text(), "F-X+R+");
}

TEST_F(AnimatedWindow, NothingOfTheFramesIsLeftOnceTheMoveIsDrawn) {
    // A 1 ms delay keeps every frame drawn while the test runs quickly.
    engine.turnDelayMs = 1;
    runToEnd(engine.Shikiset("R+U-F2D+L-B2r+u-f2"));  // scrambled, so every sticker shows its own colour
    for (const char* token : {"R+", "R-", "F+", "F-", "U+", "U-", "B+", "B-", "L+", "L-", "D+", "D-", "r+", "r-",
                              "f+", "f-", "u+", "u-", "X+", "X-", "Y+", "Y-", "Z+", "Z-"}) {
        runToEnd(engine.Shikiset(token));
        // A fresh drawing the same size as the window's, redrawn from the cube after the move, is
        // the picture the window must end on.
        CubeDrawing plain(window->drawing().surface().size());
        plain.redraw(engine.cube);
        // Any pixel left over from a frame would make the two surfaces differ.
        EXPECT_EQ(window->drawing().surface(), plain.surface()) << token;
    }
}

TEST_F(AnimatedWindow, SmallPicturesStayDuringAnAnimatedMove) {
    engine.turnDelayMs = 50;
    const auto areas = CubeDrawing::pictureAreas();
    const QImage before = window->drawing().surface().copy();
    bool kept = true;
    int checks = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Checks are made only while a turn is in progress.
        if (!window->inputGate().turning()) return;  // the redraw after the turn changes them
        ++checks;
        for (int i = 0; i < 3; ++i)
            if (window->drawing().surface().copy(areas[i]) != before.copy(areas[i])) kept = false;
    });
    watch.start(5);
    runToEnd(engine.Shikiset("Z+"));  // a whole-cube turn changes every small picture afterwards
    watch.stop();
    // At least one check must have happened, or kept would stay true without anything having been
    // looked at.
    EXPECT_GE(checks, 1);  // looked at least once while a frame was on screen
    EXPECT_TRUE(kept);
    // After the turn the small pictures do change, which shows the surface compared is the one the
    // window redraws.
    EXPECT_NE(window->drawing().surface().copy(areas[0]), before.copy(areas[0]));
}

}  // namespace
