// The four cube pictures: fill points, colours shown, outlines and fills.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <deque>
#include <functional>
#include <vector>

#include "model/Palette.h"
#include "model/Turns.h"
#include "view/CubeDrawing.h"
#include "view/TurnAnimation.h"

namespace {

using tavio::Colour;
using tavio::CubeState;
using tavio::Face;
using tavio::view::CubeDrawing;
using tavio::view::Strip;

// Colours pack red in the low byte, green in the middle byte and blue in the high byte, the same
// layout pixelColour produces, so kOrange 0x0080FF is red 255, green 128, blue 0.
constexpr Colour kWhite = 0xFFFFFF, kOrange = 0x0080FF, kRed = 0x0000E0, kBlue = 0xFF0000,
                 kGreen = 0x00C000, kYellow = 0x00FFFF;

// Reads one pixel and repacks its channels into the Colour layout, dropping alpha, so results
// compare directly with the constants above and with model stickers; qRgb(0, 192, 0) gives
// 0x00C000, kGreen.
Colour pixelColour(const QImage& image, QPoint p) {
    const QRgb rgb = image.pixel(p);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

// Every test builds its own solved cube from the default face colours, so no test depends on turns
// made by another.
CubeState solvedCube() {
    CubeState cube;
    cube.setSolved(tavio::kDefaultFaceColors);
    return cube;
}

// ---------------------------------------------------------------------------
// Fill points

struct PointCase {
    Face face;
    int index;
    // Expected pixel of the sticker's fill point; index runs 1 to 9 within each face.
    int x, y;
};

// Default pixel positions of all 54 fill points.
constexpr PointCase kStickerPoints[] = {
    {Face::U, 1, 320, 100}, {Face::U, 2, 294, 115}, {Face::U, 3, 268, 130}, {Face::U, 4, 346, 115},
    {Face::U, 5, 320, 130}, {Face::U, 6, 294, 145}, {Face::U, 7, 372, 130}, {Face::U, 8, 346, 145},
    {Face::U, 9, 320, 160},
    {Face::F, 1, 255, 153}, {Face::F, 2, 255, 183}, {Face::F, 3, 255, 213}, {Face::F, 4, 281, 168},
    {Face::F, 5, 281, 198}, {Face::F, 6, 281, 228}, {Face::F, 7, 307, 183}, {Face::F, 8, 307, 213},
    {Face::F, 9, 307, 243},
    {Face::R, 1, 385, 153}, {Face::R, 2, 385, 183}, {Face::R, 3, 385, 213}, {Face::R, 4, 359, 168},
    {Face::R, 5, 359, 198}, {Face::R, 6, 359, 228}, {Face::R, 7, 333, 183}, {Face::R, 8, 333, 213},
    {Face::R, 9, 333, 243},
    {Face::L, 1, 151, 93}, {Face::L, 2, 151, 123}, {Face::L, 3, 151, 153}, {Face::L, 4, 125, 108},
    {Face::L, 5, 125, 138}, {Face::L, 6, 125, 168}, {Face::L, 7, 99, 123}, {Face::L, 8, 99, 153},
    {Face::L, 9, 99, 183},
    {Face::B, 1, 489, 93}, {Face::B, 2, 489, 123}, {Face::B, 3, 489, 153}, {Face::B, 4, 515, 108},
    {Face::B, 5, 515, 138}, {Face::B, 6, 515, 168}, {Face::B, 7, 541, 123}, {Face::B, 8, 541, 153},
    {Face::B, 9, 541, 183},
    {Face::D, 1, 320, 365}, {Face::D, 2, 294, 380}, {Face::D, 3, 268, 395}, {Face::D, 4, 346, 380},
    {Face::D, 5, 320, 395}, {Face::D, 6, 294, 410}, {Face::D, 7, 372, 395}, {Face::D, 8, 346, 410},
    {Face::D, 9, 320, 425},
};

// computeFillPoints is called before stickerPoint is read; the static_assert holds the table at 54
// rows, nine for each of six faces, so a dropped row fails to compile.
TEST(ViewFillPoints, AllStickersAtTheirDefaultPixels) {
    CubeDrawing drawing;
    drawing.computeFillPoints();
    static_assert(std::size(kStickerPoints) == 54);
    for (const PointCase& c : kStickerPoints)
        EXPECT_EQ(drawing.stickerPoint(c.face, c.index), QPoint(c.x, c.y))
            << tavio::kFaceLetters[static_cast<int>(c.face)] << c.index;
}

// Like PointCase but for the three strips, whose entries run 1 to 6.
struct StripPointCase {
    Strip strip;
    int index;
    int x, y;
};

// The left and right strips place entries 1 to 3 along a diagonal and 4 to 6 down a column; the
// bottom strip runs its six entries along a V from right to left.
constexpr StripPointCase kStripPoints[] = {
    {Strip::Left, 1, 138, 70},   {Strip::Left, 2, 112, 85},    {Strip::Left, 3, 86, 100},
    {Strip::Left, 4, 73, 123},   {Strip::Left, 5, 73, 153},    {Strip::Left, 6, 73, 183},
    {Strip::Right, 1, 502, 70},  {Strip::Right, 2, 528, 85},   {Strip::Right, 3, 554, 100},
    {Strip::Right, 4, 567, 123}, {Strip::Right, 5, 567, 153},  {Strip::Right, 6, 567, 183},
    {Strip::Bottom, 1, 385, 418}, {Strip::Bottom, 2, 359, 433}, {Strip::Bottom, 3, 333, 448},
    {Strip::Bottom, 4, 307, 448}, {Strip::Bottom, 5, 281, 433}, {Strip::Bottom, 6, 255, 418},
};

// stripPoint is read here with no computeFillPoints call, so strip points are expected on a newly
// built drawing.
TEST(ViewFillPoints, AllStripEntriesAtTheirDefaultPixels) {
    CubeDrawing drawing;
    for (const StripPointCase& c : kStripPoints)
        EXPECT_EQ(drawing.stripPoint(c.strip, c.index), QPoint(c.x, c.y))
            << static_cast<int>(c.strip) << " entry " << c.index;
}

// pictureAreas is static, so the rectangles do not depend on a drawing; QRect from two points
// includes both corners, so the left area is 105 by 151 pixels.
TEST(ViewFillPoints, PictureAreasAtTheirDefaultPixels) {
    const auto areas = CubeDrawing::pictureAreas();
    EXPECT_EQ(areas[0], QRect(QPoint(60, 55), QPoint(164, 205)));    // left
    EXPECT_EQ(areas[1], QRect(QPoint(476, 55), QPoint(580, 205)));   // right
    EXPECT_EQ(areas[2], QRect(QPoint(242, 350), QPoint(398, 470)));  // bottom
    EXPECT_EQ(areas[3], QRect(QPoint(230, 81), QPoint(410, 271)));   // main
}

// ---------------------------------------------------------------------------
// Colours shown

struct ShownColour {
    QPoint point;
    Colour colour;
    // Label streamed on failure to name the point checked.
    const char* what;
};

// A solved cube in the default colours, after R+ (front column up, up column to
// the back, back column down, down column to the front).
const ShownColour kAfterRPlus[] = {
    {{320, 100}, kWhite, "U1 unmoved"},
    {{372, 130}, kOrange, "U7 from the front"},
    {{320, 160}, kOrange, "U9 from the front"},
    {{255, 153}, kOrange, "F1 unmoved"},
    {{307, 243}, kYellow, "F9 from below"},
    {{385, 153}, kGreen, "R1 turns in place"},
    {{125, 138}, kBlue, "L5 unmoved"},
    {{489, 93}, kRed, "B1 unmoved"},
    {{541, 123}, kWhite, "B7 from above"},
    {{320, 365}, kYellow, "D1 unmoved"},
    {{372, 395}, kRed, "D7 from the back"},
    {{138, 70}, kWhite, "left strip U1"},
    {{73, 123}, kOrange, "left strip F1"},
    {{502, 70}, kWhite, "right strip U1"},
    {{554, 100}, kOrange, "right strip U7"},
    {{567, 123}, kGreen, "right strip R1"},
    {{385, 418}, kGreen, "bottom strip R3"},
    {{307, 448}, kYellow, "bottom strip F9"},
    {{255, 418}, kOrange, "bottom strip F3"},
};

// Samples unmoved, moved and turned-in-place stickers in the main and side pictures, plus strip
// entries, after one MAWASI call with R and +.
TEST(ViewColours, QuarterTurnOfTheRightFaceShowsInAllFourPictures) {
    CubeState cube = solvedCube();
    tavio::MAWASI(cube, U'R', U'+');
    CubeDrawing drawing;
    drawing.redraw(cube);
    for (const ShownColour& c : kAfterRPlus)
        EXPECT_EQ(pixelColour(drawing.surface(), c.point), c.colour) << c.what;
}

// Solved: white on top, orange lower left, green lower right; blue left picture
// with a white row above and an orange column beside; red right picture with a
// white row above and a green column beside; yellow below with green and orange rows.
TEST(ViewColours, SolvedCubeShowsEveryFaceAndStripInItsColour) {
    CubeDrawing drawing;
    drawing.redraw(solvedCube());
    // Indexed by the face's enum value, so this list must follow Face's order.
    const std::array<Colour, 6> faceColour{kWhite, kOrange, kRed, kBlue, kGreen, kYellow};
    for (const PointCase& c : kStickerPoints)
        EXPECT_EQ(pixelColour(drawing.surface(), {c.x, c.y}), faceColour[static_cast<int>(c.face)])
            << tavio::kFaceLetters[static_cast<int>(c.face)] << c.index;
    // Entries 1 to 3 of each strip carry one face's colour and 4 to 6 another's, so on a solved
    // cube each strip splits three and three.
    const std::array<Colour, 6> left{kWhite, kWhite, kWhite, kOrange, kOrange, kOrange};
    const std::array<Colour, 6> right{kWhite, kWhite, kWhite, kGreen, kGreen, kGreen};
    const std::array<Colour, 6> bottom{kGreen, kGreen, kGreen, kOrange, kOrange, kOrange};
    // Strip entries are 1-based here, hence the [i - 1] lookups.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(pixelColour(drawing.surface(), drawing.stripPoint(Strip::Left, i)), left[i - 1]) << i;
        EXPECT_EQ(pixelColour(drawing.surface(), drawing.stripPoint(Strip::Right, i)), right[i - 1]) << i;
        EXPECT_EQ(pixelColour(drawing.surface(), drawing.stripPoint(Strip::Bottom, i)), bottom[i - 1]) << i;
    }
}

// After any turns the strips repeat the up stickers 1 2 3 (left) and 1 4 7 (right)
// and every picture shows the model's colours.
TEST(ViewColours, AfterSeveralTurnsPicturesAndStripsFollowTheModel) {
    CubeState cube = solvedCube();
    const std::pair<char32_t, char32_t> turns[] = {{U'U', U'+'}, {U'R', U'-'}, {U'F', U'+'},
                                                   {U'D', U'+'}, {U'u', U'-'}, {U'B', U'+'}};
    CubeDrawing drawing;
    // The same drawing is redrawn after every turn, so each check also covers redrawing over the
    // previous picture.
    for (auto [letter, suffix] : turns) {
        tavio::MAWASI(cube, letter, suffix);
        drawing.redraw(cube);
        for (const PointCase& c : kStickerPoints)
            ASSERT_EQ(pixelColour(drawing.surface(), {c.x, c.y}), cube.sticker(c.face, c.index));
        // Left strip entries 1 to 3 must show U1 U2 U3 and right strip entries 1 to 3 U1 U4 U7,
        // read back from the model after each turn.
        const std::pair<Strip, std::array<int, 3>> upStrips[] = {{Strip::Left, {1, 2, 3}},
                                                                 {Strip::Right, {1, 4, 7}}};
        for (const auto& [strip, upIndexes] : upStrips)
            for (int i = 0; i < 3; ++i)
                ASSERT_EQ(pixelColour(drawing.surface(), drawing.stripPoint(strip, i + 1)),
                          cube.sticker(Face::U, upIndexes[i]));
    }
}

// ---------------------------------------------------------------------------
// Outlines and fills

// The pixels reachable from p through non-black pixels (4-neighbours), with the
// pixels that stop the walk.
struct Region {
    // Pixels the walk entered, in breadth-first order.
    std::vector<QPoint> inside;
    // Black pixels met at the region's edge; the seen flags list each one once.
    std::vector<QPoint> border;
};

// Breadth-first walk over 4-neighbours from p; black pixels end the walk and are recorded as
// border. limit caps the walk, so a fill region whose outline has a gap spills at most 5000
// pixels, which the caller's upper bound then catches.
Region reachable(const QImage& image, QPoint p, int limit = 5000) {
    Region region;
    // One flag per pixel, indexed y * width + x, marks pixels already queued or recorded so none
    // is visited twice.
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
    std::deque<QPoint> queue{p};
    seen[p.y() * image.width() + p.x()] = true;
    while (!queue.empty() && static_cast<int>(region.inside.size()) < limit) {
        const QPoint q = queue.front();
        queue.pop_front();
        region.inside.push_back(q);
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = q + step;
            // Neighbours off the image are skipped, so a region touching the surface edge ends
            // there with no border pixel.
            if (!image.rect().contains(n) || seen[n.y() * image.width() + n.x()]) continue;
            seen[n.y() * image.width() + n.x()] = true;
            // The mask drops the alpha byte, so any pixel with red, green and blue all zero counts
            // as a wall.
            if ((image.pixel(n) & 0xFFFFFF) == 0) region.border.push_back(n);
            else queue.push_back(n);
        }
    }
    return region;
}

struct StickerCase {
    Face face;
    int index;
};
// Covers all six faces, mixing corner and centre stickers.
constexpr StickerCase kSampleStickers[] = {
    {Face::U, 1}, {Face::U, 5}, {Face::F, 9}, {Face::R, 1}, {Face::R, 7},
    {Face::L, 7}, {Face::B, 3}, {Face::D, 9}, {Face::D, 3},
};

TEST(ViewFill, StickersAreFilledEdgeToEdgeInsideBlackOutlines) {
    CubeState cube = solvedCube();
    // Two turns put differently coloured stickers side by side, so a fill leaking past a line
    // shows up as wrong pixels.
    tavio::MAWASI(cube, U'F', U'+');
    tavio::MAWASI(cube, U'L', U'-');
    CubeDrawing drawing;
    drawing.redraw(cube);
    const QImage& image = drawing.surface();
    for (const StickerCase& s : kSampleStickers) {
        const Region region = reachable(image, drawing.stickerPoint(s.face, s.index));
        // A closed outline: a sticker is about 26 x 30 pixels, far below the limit.
        EXPECT_GT(region.inside.size(), 300u);
        // 1200 lies well below the walk's limit of 5000, so a region that leaks through a gap
        // fails here.
        EXPECT_LT(region.inside.size(), 1200u);
        const Colour expected = cube.sticker(s.face, s.index);
        int wrong = 0;
        // Counts every reached pixel not exactly the model colour, blended edge pixels included.
        for (QPoint p : region.inside) wrong += pixelColour(image, p) != expected;
        EXPECT_EQ(wrong, 0) << tavio::kFaceLetters[static_cast<int>(s.face)] << s.index;
        // Walls must be exact opaque black, not a dark blend.
        for (QPoint p : region.border) ASSERT_EQ(image.pixel(p), qRgb(0, 0, 0));
    }
}

// True when p lies at least margin pixels inside every edge: cross / length is p's signed distance
// from the line through a and b, positive on the inner side for the vertex order used.
bool insideConvex(const std::vector<QPointF>& polygon, QPointF p, double margin) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (cross / length < margin) return false;  // the outline runs clockwise on screen
    }
    return true;
}

// No background or grey left anywhere inside the main picture's outline: the
// stickers tile it, each filled up to the lines.
TEST(ViewFill, MainPictureHasNoUnfilledPixelInside) {
    CubeDrawing drawing;
    CubeState cube = solvedCube();
    tavio::MAWASI(cube, U'r', U'+');
    drawing.redraw(cube);
    // Corners of the main picture's outline, ordered so the inside is on the positive side of each
    // edge for insideConvex.
    const std::vector<QPointF> hexagon{{320, 85}, {398, 130}, {398, 220}, {320, 265}, {242, 220}, {242, 130}};
    const QRgb background = tavio::view::toQRgb(tavio::view::kBackgroundColour);
    int checked = 0, unfilled = 0;
    // Scans the hexagon's bounding box, 157 by 181 pixels, testing each pixel by its centre.
    for (int y = 85; y <= 265; ++y)
        for (int x = 242; x <= 398; ++x) {
            // The 2-pixel margin skips the outline's own black and blended pixels along the edges.
            if (!insideConvex(hexagon, QPointF(x + 0.5, y + 0.5), 2.0)) continue;
            ++checked;
            const QRgb pixel = drawing.surface().pixel(x, y);
            const bool grey = qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) &&
                              qRed(pixel) > 0 && qRed(pixel) < 255;  // an anti-aliased edge
            if (pixel == background || grey) ++unfilled;
        }
    // The hexagon covers 156 * 90 + 156 * 45 = 21060 square pixels; the margin trims about 2 * 540
    // along its perimeter, leaving near 19980, so more than 18000 shows the scan covered the
    // picture.
    EXPECT_GT(checked, 18000);
    EXPECT_EQ(unfilled, 0);
}

// The outline pass places each path's pixels, painted once, at every
// outline: the same pixels as the painter drawing all 72 closed paths, at
// every size the surface takes, clipped ones included.
TEST(ViewFill, OutlinePassLeavesThePixelsThePainterDrawsForEveryOutline) {
    // The two smaller sizes cut the pictures off at the surface edge, so clipped outlines are
    // compared too.
    for (QSize size : {QSize(640, 480), QSize(807, 545), QSize(330, 200), QSize(150, 90)}) {
        CubeDrawing drawing(size);
        drawing.drawOutlines();
        // QImage equality compares format as well as pixels, so the reference is built as RGB32
        // and filled with the background colour.
        QImage painted(size, QImage::Format_RGB32);
        painted.fill(tavio::view::toQRgb(tavio::view::kBackgroundColour));
        {
            QPainter painter(&painted);
            QPen pen(QColor(0, 0, 0));
            // Width, square caps and miter joins fix the exact pixel pattern the outline pass must
            // reproduce.
            pen.setWidth(tavio::view::kOutlineWidth);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            // drawPolyline does not close a path, so an outline ends where it started only if its
            // vertex list returns to its first point.
            for (const CubeDrawing::OutlineVertices& outline : drawing.outlines())
                painter.drawPolyline(outline.data(), static_cast<int>(outline.size()));
        }
        ASSERT_EQ(drawing.surface(), painted) << size.width() << "x" << size.height();
        // After the pass the current point sits at vertex 4 of the last outline, so later line
        // calls that continue from the current point start there.
        EXPECT_EQ(drawing.currentPoint(), drawing.outlines().back()[4]);
    }
}

TEST(ViewFill, RedrawIsRepeatableAndAfterABlackStickerTheColourReturns) {
    CubeDrawing drawing;
    CubeState cube = solvedCube();
    drawing.redraw(cube);
    // A separate snapshot, kept apart from the surface the following redraws write into.
    const QImage first = drawing.surface().copy();
    drawing.redraw(cube);
    EXPECT_EQ(drawing.surface(), first);

    // Painting U5 black turns that sticker into a wall; the next redraw must still refill it in
    // its model colour and match the first picture exactly.
    CubeState dark = cube;
    dark.setSticker(Face::U, 5, 0);
    drawing.redraw(dark);
    EXPECT_EQ(pixelColour(drawing.surface(), drawing.stickerPoint(Face::U, 5)), 0);
    drawing.redraw(cube);
    EXPECT_EQ(drawing.surface(), first);
}

TEST(ViewFill, ManyRedrawsInARowDrawWhatAFreshDrawingDraws) {
    // Some thousand fills, far past the point where the fill's own marks
    // start over: every picture as a drawing that never filled before shows it.
    CubeState cube = solvedCube();
    CubeDrawing drawing;
    const std::pair<char32_t, char32_t> turns[] = {{U'R', U'+'}, {U'u', U'-'}, {U'F', U'+'}, {U'L', U'-'}};
    // Sixteen turns cycle through the four moves; each picture is compared with one from a drawing
    // built for that cube alone, so state kept between redraws must not change any pixel.
    for (int n = 0; n < 16; ++n) {
        tavio::MAWASI(cube, turns[n % 4].first, turns[n % 4].second);
        drawing.redraw(cube);
        CubeDrawing fresh;
        fresh.redraw(cube);
        ASSERT_EQ(drawing.surface(), fresh.surface()) << "after redraw " << n + 1;
    }
}

// The cubes a redraw must draw as the two passes do: black stickers (a filled
// region turns into a wall), a colour whose low three bytes are zero, every
// sticker alike, and the background's own colour.
struct RedrawCube {
    const char* what;
    CubeState cube;
};

std::vector<RedrawCube> redrawCubes() {
    const CubeState solved = solvedCube();
    CubeState scrambled = solved;
    const std::pair<char32_t, char32_t> turns[] = {{U'R', U'+'}, {U'u', U'-'}, {U'F', U'+'},
                                                   {U'L', U'-'}, {U'D', U'+'}, {U'r', U'+'}};
    for (auto [letter, suffix] : turns) tavio::MAWASI(scrambled, letter, suffix);
    // Four stickers and two strip entries become 0, and B7 gets a value whose low three bytes are
    // zero although the value itself is not 0.
    CubeState someBlack = scrambled;
    for (auto [face, index] : {std::pair{Face::U, 5}, {Face::F, 1}, {Face::R, 9}, {Face::D, 3}})
        someBlack.setSticker(face, index, 0);
    someBlack.setSticker(Face::B, 7, 0x7F000000);
    // Strip arrays in CubeState are indexed from 0.
    someBlack.leftStrip[0] = 0;
    someBlack.bottomStrip[5] = 0;
    CubeState oneColour = solved, allBlack = solved, background = scrambled;
    // oneColour sets every sticker and strip entry red; allBlack sets them all to 0, so every
    // sticker region becomes a wall.
    for (CubeState* cube : {&oneColour, &allBlack}) {
        const Colour colour = cube == &allBlack ? 0 : kRed;
        cube->faces.fill(colour);
        for (auto* strip : {&cube->leftStrip, &cube->rightStrip, &cube->bottomStrip}) strip->fill(colour);
    }
    // Stickers in the background colour leave a filled region looking like unfilled background.
    for (int index : {1, 5, 9}) background.setSticker(Face::U, index, tavio::view::kBackgroundColour);
    background.setSticker(Face::L, 2, tavio::view::kBackgroundColour);
    background.rightStrip[3] = tavio::view::kBackgroundColour;
    return {{"solved", solved},        {"scrambled", scrambled}, {"some black", someBlack},
            {"one colour", oneColour}, {"all black", allBlack},  {"background colour", background}};
}

// Black, colours and the background in diagonal stripes over the whole
// surface, inside the pictures and around them.
QImage stripes(QSize size, QImage::Format format = QImage::Format_RGB32) {
    // Built as RGB32 so each scan line can be written as QRgb words, then converted to the format
    // asked for.
    QImage image(size, QImage::Format_RGB32);
    // Beside black, red and the background, the bands include qRgb(0, 0, 1), one step from black,
    // and a mid grey.
    const QRgb shades[] = {qRgb(0, 0, 0), qRgb(200, 30, 30), tavio::view::toQRgb(tavio::view::kBackgroundColour),
                           qRgb(0, 0, 1), qRgb(128, 128, 128)};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // (x + 2 * y) / 7 picks bands 7 pixels wide that slant across the image; at x = 10, y = 3
        // it gives 16 / 7 = 2, the background colour.
        for (int x = 0; x < size.width(); ++x) line[x] = shades[(x + 2 * y) / 7 % std::size(shades)];
    }
    return image.convertToFormat(format);
}

// What the surface shows before the redraw: a fresh drawing's background,
// stripes everywhere, or a picture with a frame of the turn animation on it.
enum class Before { Background, Stripes, TurnFrame };

// A redraw writes each region it worked out from the outline pass instead of
// flood-filling; it must leave the very pixels the outline pass followed by
// the flood fill leaves, whatever the surface showed, at sizes that clip the
// pictures too.
TEST(ViewFill, RedrawLeavesWhatTheOutlinesAndTheFloodFillLeave) {
    const std::vector<RedrawCube> cubes = redrawCubes();
    for (QSize size : {QSize(640, 480), QSize(807, 545), QSize(330, 200), QSize(150, 90)}) {
        // fresh is a newly built drawing's untouched surface; striped covers every pixel with
        // bands.
        const QImage fresh = CubeDrawing(size).surface(), striped = stripes(size);
        // One drawing serves every starting picture and cube, so regions worked out by one redraw
        // are still held at the next; twoPasses produces the reference.
        CubeDrawing drawing(size), twoPasses(size);
        for (Before before : {Before::Background, Before::Stripes, Before::TurnFrame})
            for (const RedrawCube& c : cubes) {
                // surface() gives a writable image here, so assigning replaces what the drawing
                // paints on.
                drawing.surface() = before == Before::Stripes ? striped : fresh;
                // Paints the scrambled cube, then a turn-animation frame over it, so lines and
                // colours of a part-way turn are on the surface first.
                if (before == Before::TurnFrame) {
                    drawing.redraw(cubes[1].cube);
                    tavio::view::drawTurnFrame(drawing, tavio::view::TurnColours::of(cubes[1].cube), U'X',
                                               tavio::view::TurnSense::Plus, 2);
                }
                // The reference starts from the very same pixels, then runs the outline pass and
                // the fill pass in that order.
                twoPasses.surface() = drawing.surface().copy();
                twoPasses.drawOutlines();
                twoPasses.fillStickers(c.cube);
                drawing.redraw(c.cube);
                ASSERT_EQ(drawing.surface(), twoPasses.surface())
                    << c.what << " at " << size.width() << "x" << size.height() << " from " << static_cast<int>(before);
            }
    }
}

// One drawing through the window's changes: the regions it worked out must
// follow the surface it is handed, grown, shrunk or replaced.
TEST(ViewFill, RedrawAfterTheSurfaceChangedLeavesWhatTheTwoPassesLeave) {
    const std::vector<RedrawCube> cubes = redrawCubes();
    CubeDrawing drawing(QSize(640, 480));
    drawing.redraw(cubes[0].cube);
    // The surface grows, is replaced at other sizes and formats, shrinks and returns to 640 by
    // 480; the drawing's stored regions must follow each change.
    const std::function<void()> changes[] = {
        [&] { drawing.resizeSurface(QSize(807, 545)); },
        [&] { drawing.surface() = stripes(QSize(330, 200)); },
        [&] { drawing.resizeSurface(QSize(150, 90)); },
        [&] { drawing.surface() = stripes(QSize(640, 480), QImage::Format_ARGB32); },
        [&] { drawing.surface() = stripes(QSize(700, 500), QImage::Format_RGB888); },
        [&] { drawing.resizeSurface(QSize(640, 480)); },
    };
    int step = 0;
    for (const auto& change : changes) {
        change();
        // step runs 1 to 6, picking cubes 1, 2, 3, 4, 5 and then 0, so each change meets a
        // different cube.
        const RedrawCube& c = cubes[++step % cubes.size()];
        // Built at the current size, then given a copy of the surface, so its format follows any
        // replaced image as well.
        CubeDrawing twoPasses(drawing.surface().size());
        twoPasses.surface() = drawing.surface().copy();
        twoPasses.drawOutlines();
        twoPasses.fillStickers(c.cube);
        drawing.redraw(c.cube);
        ASSERT_EQ(drawing.surface(), twoPasses.surface()) << "change " << step << ", " << c.what;
    }
}

TEST(ViewFill, NuriFillsThroughPixelsAlreadyOfItsColourAndStopsAtBlack) {
    CubeDrawing drawing(QSize(40, 20));
    drawing.fillRect({0, 0}, {39, 19}, tavio::view::kBackgroundColour);
    // fillRect includes both corners: {10, 0} to {10, 19} is a single one-pixel column, and the
    // wall at x = 30 relies on that.
    drawing.fillRect({10, 0}, {10, 19}, kRed);    // a red stripe across the area
    drawing.fillRect({30, 0}, {30, 19}, 0);       // a black wall
    // The fill starts on background left of the red column; row 12 must turn red from x = 0 to 29,
    // passing the red column, stop at the black wall at x = 30 and leave x = 35 as it was.
    drawing.NURI({2, 5}, kRed);
    for (int x = 0; x < 30; ++x) EXPECT_EQ(pixelColour(drawing.surface(), {x, 12}), kRed) << x;
    EXPECT_EQ(pixelColour(drawing.surface(), {30, 12}), 0);
    EXPECT_EQ(pixelColour(drawing.surface(), {35, 12}), tavio::view::kBackgroundColour);
}

TEST(ViewFill, FillPointsOffTheSurfaceOrOnBlackChangeNothing) {
    CubeDrawing drawing(QSize(50, 50));
    drawing.fillRect({20, 20}, {21, 21}, 0);
    const QImage before = drawing.surface().copy();
    // Points just off each edge, one far outside on both axes, and one on the 2 by 2 black square;
    // none may change a pixel.
    const QPoint points[] = {{-1, 0}, {0, -1}, {50, 10}, {10, 50}, {-32768, 32767}, {20, 20}};
    for (QPoint p : points) drawing.NURI(p, kBlue);
    EXPECT_EQ(drawing.surface(), before);
}

// A window smaller than the pictures draws what fits and never writes outside.
TEST(ViewFill, SmallSurfaceRedrawsWithoutTouchingOutside) {
    // A 1 by 1 surface and sizes that cut off parts of the pictures; the surface must keep its
    // size after the redraw.
    for (QSize size : {QSize(1, 1), QSize(200, 120), QSize(330, 500)}) {
        CubeDrawing drawing(size);
        drawing.redraw(solvedCube());
        EXPECT_EQ(drawing.surface().size(), size);
    }
}

TEST(ViewFill, ResizeKeepsThePictureAndShowsBackgroundInTheNewPart) {
    CubeDrawing drawing(QSize(640, 480));
    drawing.redraw(solvedCube());
    // Resizing keeps existing pixels: U1 at (320, 100) is still white before any redraw, and the
    // added area shows background.
    drawing.resizeSurface(QSize(800, 560));
    EXPECT_EQ(pixelColour(drawing.surface(), {320, 100}), kWhite);
    EXPECT_EQ(pixelColour(drawing.surface(), {700, 520}), tavio::view::kBackgroundColour);
    drawing.redraw(solvedCube());
    // D9's fill point, checked after redrawing on the larger surface.
    EXPECT_EQ(pixelColour(drawing.surface(), {320, 425}), kYellow);
}

// The window may hand the drawing a new image of another size or format.
TEST(ViewFill, ReplacedSurfaceIsDrawnAtItsOwnSize) {
    CubeDrawing drawing(QSize(640, 480));
    drawing.redraw(solvedCube());
    // ARGB32, RGB888 and a null image; neither the redraw nor a line call may change the surface's
    // size, even with no pixels.
    const QImage replacements[] = {QImage(QSize(300, 200), QImage::Format_ARGB32),
                                   QImage(QSize(807, 545), QImage::Format_RGB888), QImage()};
    for (const QImage& replacement : replacements) {
        drawing.surface() = replacement;
        drawing.redraw(solvedCube());
        drawing.Sen1(0.0f, 0.0f, 2.0f, 2.0f);
        EXPECT_EQ(drawing.surface().size(), replacement.size());
        // Only images wide enough to contain x = 320 are checked for U1's colour.
        if (replacement.width() > 320) {
            EXPECT_EQ(pixelColour(drawing.surface(), {320, 100}), kWhite);
        }
    }
}

// ---------------------------------------------------------------------------
// Line primitives

struct LineCase {
    // sen2 picks Sen2 over Sen1; x1 to y2 are view units, from and to the expected end pixels.
    bool sen2;
    float x1, y1, x2, y2;
    QPoint from, to;
};

// From the table: view (0, 0) is pixel (320, 85) and y steps 15 pixels per unit for both calls;
// Sen1 steps x by 15 pixels per unit and Sen2 by 26, so Sen2's (3, 3) is (320 + 78, 85 + 45) =
// (398, 130).
constexpr LineCase kLines[] = {
    {false, 0.0f, 0.0f, 0.0f, 2.0f, {320, 85}, {320, 115}},
    {false, -1.0f, 4.0f, 1.0f, 4.0f, {305, 145}, {335, 145}},
    {true, -2.0f, 8.0f, 2.0f, 8.0f, {268, 205}, {372, 205}},
    {true, 1.0f, 1.0f, 3.0f, 3.0f, {346, 100}, {398, 130}},
};

TEST(ViewLines, SenLinesMapViewUnitsToPixelsAndEndAtTheCurrentPoint) {
    for (const LineCase& c : kLines) {
        CubeDrawing drawing;
        if (c.sen2) drawing.Sen2(c.x1, c.y1, c.x2, c.y2);
        else drawing.Sen1(c.x1, c.y1, c.x2, c.y2);
        // The current point is left at the line's far end.
        EXPECT_EQ(drawing.currentPoint(), c.to);
        const QPoint middle = (c.from + c.to) / 2;
        EXPECT_EQ(pixelColour(drawing.surface(), c.from), 0);
        EXPECT_EQ(pixelColour(drawing.surface(), middle), 0);
    }
}

TEST(ViewLines, X1Of99ContinuesFromTheCurrentPoint) {
    CubeDrawing drawing;
    drawing.Sen1(0.0f, 0.0f, 2.0f, 0.0f);     // (320,85) -> (350,85)
    // x1 = 99 starts the line at the current point, so y1 = 123 has no effect; x2 = 2 maps to 320
    // + 30 = 350 and y2 = 2 to 85 + 30 = 115.
    drawing.Sen1(99.0f, 123.0f, 2.0f, 2.0f);  // (350,85) -> (350,115), y1 ignored
    EXPECT_EQ(drawing.currentPoint(), QPoint(350, 115));
    EXPECT_EQ(pixelColour(drawing.surface(), {350, 100}), 0);
    // A pixel 15 to the left stays unpainted, so the second line runs only along x = 350.
    EXPECT_NE(pixelColour(drawing.surface(), {335, 100}), 0);
}

}  // namespace
