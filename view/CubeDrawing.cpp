#include "view/CubeDrawing.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <QPen>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tavio::view {

QRgb toQRgb(Colour colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

namespace {

// The four pictures a point can be projected into.
enum class Picture { Main, Left, Right, Bottom };

// A sticker centre in cube coordinates, in sticker widths: a from the left face,
// b from the down face, c from the back face.
struct CubePoint {
    double a, b, c;
};

// Which picture shows each face, in Face order U F B L R D.
constexpr std::array<Picture, kFaceCount> kFacePicture{
    Picture::Main, Picture::Main, Picture::Right, Picture::Left, Picture::Main, Picture::Bottom};

// The outline each face's stickers take, in Face order U F B L R D.
constexpr std::array<StickerShape, kFaceCount> kFaceShape{
    StickerShape::Top, StickerShape::Front, StickerShape::Front,
    StickerShape::Right, StickerShape::Right, StickerShape::Top};

// One strip entry: the sticker it copies, the picture it sits in, its outline.
struct StripEntry {
    Face face;
    int index;
    StickerShape shape;
};

constexpr std::array<Picture, 3> kStripPicture{Picture::Left, Picture::Right, Picture::Bottom};

constexpr std::array<std::array<StripEntry, kStripLength>, 3> kStripEntries{{
    {{{Face::U, 1, StickerShape::Top}, {Face::U, 2, StickerShape::Top}, {Face::U, 3, StickerShape::Top},
      {Face::F, 1, StickerShape::Front}, {Face::F, 2, StickerShape::Front}, {Face::F, 3, StickerShape::Front}}},
    {{{Face::U, 1, StickerShape::Top}, {Face::U, 4, StickerShape::Top}, {Face::U, 7, StickerShape::Top},
      {Face::R, 1, StickerShape::Right}, {Face::R, 2, StickerShape::Right}, {Face::R, 3, StickerShape::Right}}},
    {{{Face::R, 3, StickerShape::Right}, {Face::R, 6, StickerShape::Right}, {Face::R, 9, StickerShape::Right},
      {Face::F, 9, StickerShape::Front}, {Face::F, 6, StickerShape::Front}, {Face::F, 3, StickerShape::Front}}},
}};

// The centre of a sticker. Index = 3h + v + 1: on the up and down faces h runs
// with a and v with c; on the front and back faces h runs with a and v down from
// the up face; on the right and left faces h runs with c and v down from the up face.
constexpr CubePoint stickerCentre(Face face, int index) {
    const double h = (index - 1) / 3 + 0.5;
    const double v = (index - 1) % 3 + 0.5;
    switch (face) {
        case Face::U: return {h, 3.0, v};
        case Face::D: return {h, 0.0, v};
        case Face::F: return {h, 3.0 - v, 3.0};
        case Face::B: return {h, 3.0 - v, 0.0};
        case Face::R: return {3.0, 3.0 - v, h};
        case Face::L: return {0.0, 3.0 - v, h};
    }
    return {};
}

// Half up to a whole pixel.
int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

QPoint project(Picture picture, CubePoint p) {
    double x = 0, y = 0;
    switch (picture) {
        case Picture::Main:
            x = mainOrigin.x() + unitH * (p.a - p.c);
            y = mainOrigin.y() + unitV * (p.a + p.c) + 2.0 * unitV * (3.0 - p.b);
            break;
        case Picture::Left:
            x = leftOrigin.x() - unitH * (p.a + p.c);
            y = leftOrigin.y() + unitV * (p.c - p.a) + 2.0 * unitV * (3.0 - p.b);
            break;
        case Picture::Right:
            x = rightOrigin.x() + unitH * (p.a + p.c);
            y = rightOrigin.y() + unitV * (p.a - p.c) + 2.0 * unitV * (3.0 - p.b);
            break;
        case Picture::Bottom:
            x = bottomOrigin.x() + unitH * (p.a - p.c);
            y = bottomOrigin.y() + unitV * (p.a + p.c) + 2.0 * unitV * p.b;
            break;
    }
    return {roundHalfUp(x), roundHalfUp(y)};
}

// Outline paths: the first vertex relative to the fill point, then four steps
// that close back on it. The offsets are the default units (26 = unitH, 30 = 2 unitV).
struct OutlinePath {
    QPoint start;
    std::array<QPoint, 4> steps;
};

constexpr OutlinePath kTopPath{{0, -15}, {{{-26, 15}, {26, 15}, {26, -15}, {-26, -15}}}};
constexpr OutlinePath kFrontPath{{-13, -22}, {{{0, 30}, {26, 15}, {0, -30}, {-26, -15}}}};
constexpr OutlinePath kRightPath{{13, -22}, {{{0, 30}, {-26, 15}, {0, -30}, {26, -15}}}};
// The bottom strip's front stickers start from their right-hand vertex: same shape.
constexpr OutlinePath kFrontFromRightPath{{13, -7}, {{{0, 30}, {-26, -15}, {0, -30}, {26, 15}}}};

// The paths an outline can take, by the index the outline placements use:
// first one per sticker shape, in StickerShape order.
constexpr std::array<const OutlinePath*, 4> kOutlinePaths{&kTopPath, &kFrontPath, &kRightPath, &kFrontFromRightPath};
constexpr int kFrontFromRightIndex = 3;

constexpr int pathIndex(StickerShape shape) { return static_cast<int>(shape); }
constexpr const OutlinePath& pathFor(StickerShape shape) { return *kOutlinePaths[pathIndex(shape)]; }

CubeDrawing::OutlineVertices verticesOf(const OutlinePath& path, QPoint fillPoint) {
    CubeDrawing::OutlineVertices vertices;
    vertices[0] = fillPoint + path.start;
    for (int i = 0; i < 4; ++i) vertices[i + 1] = vertices[i] + path.steps[i];
    return vertices;
}

// Face drawing order of the outline pass and of the fill pass.
constexpr std::array<Face, kFaceCount> kOutlineOrder{Face::U, Face::F, Face::R, Face::L, Face::B, Face::D};
constexpr std::array<Face, kFaceCount> kFillOrder{Face::U, Face::R, Face::F, Face::B, Face::L, Face::D};
constexpr std::array<Strip, 3> kStripFillOrder{Strip::Right, Strip::Left, Strip::Bottom};

}  // namespace

// ---------------------------------------------------------------------------
// Surface

namespace {

// A surface of the background colour. The whole of it is written at once, so
// on Linux its memory is mapped with all its pages in one call rather than one
// page fault at a time (a fault is dear on a virtual machine), and shared, so
// that a child process forked meanwhile (Qt's D-Bus thread forks dbus-launch
// where no session bus runs) does not make the next write of every page fault
// again to copy it.
QImage blankSurface(QSize size) {
    const QRgb background = toQRgb(kBackgroundColour);
#ifdef __linux__
    struct Mapping {
        void* start;
        std::size_t length;
    };
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    const std::size_t length = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start != MAP_FAILED) {
        QImage surface(
            static_cast<uchar*>(start), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
            [](void* info) {
                const auto* mapping = static_cast<Mapping*>(info);
                munmap(mapping->start, mapping->length);
                delete mapping;
            },
            new Mapping{start, length});
        surface.fill(background);
        return surface;
    }
#endif
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(background);
    return surface;
}

}  // namespace

CubeDrawing::CubeDrawing(QSize clientSize) : surface_(blankSurface(clientSize.expandedTo(QSize(1, 1)))) {
    computeFillPoints();
}

void CubeDrawing::resizeSurface(QSize clientSize) {
    clientSize = clientSize.expandedTo(QSize(1, 1));
    if (clientSize == surface_.size()) return;
    QImage grown = blankSurface(clientSize);
    {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), surface_);
    }
    surface_ = std::move(grown);
    outlineRunsSize_ = QSize();  // recorded for the old size
}

std::array<QRect, 4> CubeDrawing::pictureAreas() {
    const auto area = [](double left, double top, double right, double bottom) {
        return QRect(QPoint(roundHalfUp(left), roundHalfUp(top)), QPoint(roundHalfUp(right), roundHalfUp(bottom)));
    };
    return {
        area(leftOrigin.x() - 4 * unitH, leftOrigin.y() - unitV, leftOrigin.x(), leftOrigin.y() + 9 * unitV),
        area(rightOrigin.x(), rightOrigin.y() - unitV, rightOrigin.x() + 4 * unitH, rightOrigin.y() + 9 * unitV),
        area(bottomOrigin.x() - 3 * unitH, bottomOrigin.y(), bottomOrigin.x() + 3 * unitH,
             bottomOrigin.y() + 8 * unitV),
        area(mainOrigin.x() - 6 * unitV, mainOrigin.y() - 4, mainOrigin.x() + 6 * unitV,
             mainOrigin.y() + 12.4 * unitV),
    };
}

// ---------------------------------------------------------------------------
// Fill points

void CubeDrawing::computeFillPoints() {
    outlineRunsSize_ = QSize();  // record the outlines again on the next pass
    for (int f = 0; f < kFaceCount; ++f) {
        const auto face = static_cast<Face>(f);
        for (int index = 1; index <= 9; ++index)
            stickerPoints_[stickerCode(face, index)] = project(kFacePicture[f], stickerCentre(face, index));
    }
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < kStripLength; ++i) {
            const StripEntry& e = kStripEntries[s][i];
            stripPoints_[s][i] = project(kStripPicture[s], stickerCentre(e.face, e.index));
        }
}

// ---------------------------------------------------------------------------
// Lines and rectangles

namespace {

// One painter per pass: black, solid, no anti-aliasing, so every line pixel is
// pure black and the flood fill cannot leak through it.
void preparePainter(QPainter& painter, int width) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(width);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

}  // namespace

void CubeDrawing::line(QPoint from, QPoint to) {
    currentPoint_ = to;
    if (!prepareSurface()) return;
    QPainter painter(&surface_);
    preparePainter(painter, lineWidth_);
    painter.drawLine(from, to);
    currentPoint_ = to;
}

void CubeDrawing::lineTo(QPoint p) { line(currentPoint_, p); }

bool CubeDrawing::prepareSurface() {
    if (surface_.isNull()) return false;
    if (surface_.format() != QImage::Format_RGB32) surface_.convertTo(QImage::Format_RGB32);
    return true;
}

void CubeDrawing::fillRect(QPoint topLeft, QPoint bottomRight, Colour colour) {
    if (!prepareSurface()) return;
    const QRect area = QRect(topLeft, bottomRight).normalized().intersected(surface_.rect());
    if (area.isEmpty()) return;
    const QRgb value = toQRgb(colour);
    const SurfaceRows rows = surfaceRows();
    for (int y = area.top(); y <= area.bottom(); ++y) std::fill(rows[y] + area.left(), rows[y] + area.right() + 1, value);
}

void CubeDrawing::drawStickerOutline(StickerShape shape, QPoint fillPoint) {
    const OutlineVertices vertices = verticesOf(pathFor(shape), fillPoint);
    currentPoint_ = vertices[4];
    if (!prepareSurface()) return;
    QPainter painter(&surface_);
    preparePainter(painter, lineWidth_);
    painter.drawPolyline(vertices.data(), static_cast<int>(vertices.size()));
    currentPoint_ = vertices[4];
}

namespace {

QPoint viewUnitsToPixels(float p, float q, float unitX) {
    return {roundHalfUp(mainOrigin.x() + p * unitX), roundHalfUp(mainOrigin.y() + q * unitV)};
}

}  // namespace

void CubeDrawing::Sen1(float x1, float y1, float x2, float y2) {
    const QPoint to = viewUnitsToPixels(x2, y2, unitV);
    if (x1 == 99.0f) lineTo(to);
    else line(viewUnitsToPixels(x1, y1, unitV), to);
}

void CubeDrawing::Sen2(float x1, float y1, float x2, float y2) {
    const QPoint to = viewUnitsToPixels(x2, y2, unitH);
    if (x1 == 99.0f) lineTo(to);
    else line(viewUnitsToPixels(x1, y1, unitH), to);
}

// ---------------------------------------------------------------------------
// The two passes

// The outline pass always draws the same lines at the same points, so the
// painter draws them once into a scratch image and the pass afterwards only
// erases the areas and writes the recorded runs of black pixels.
void CubeDrawing::drawOutlines() {
    lineWidth_ = kOutlineWidth;
    if (!prepareSurface()) return;
    for (const QRect& area : pictureAreas()) fillRect(area.topLeft(), area.bottomRight(), kBackgroundColour);
    // The runs fit the size they were recorded for; the window may have
    // replaced or resized the surface since.
    if (outlineRunsSize_ != surface_.size()) recordOutlineRuns();
    const QRgb black = toQRgb(kOutlineColour);
    const SurfaceRows rows = surfaceRows();
    for (const OutlineRun& run : outlineRuns_) std::fill(rows[run.y] + run.left, rows[run.y] + run.right + 1, black);
    currentPoint_ = outlineEndPoint_;
}

std::vector<CubeDrawing::OutlinePlacement> CubeDrawing::outlinePlacements() const {
    std::vector<OutlinePlacement> all;
    all.reserve(kFaceCount * 9 + 3 * kStripLength);
    // For index 1..9: up, front, right, left, back, down; then the strips'
    // entries i and i + 3 for i = 1..3.
    for (int index = 1; index <= 9; ++index)
        for (Face face : kOutlineOrder)
            all.push_back({pathIndex(kFaceShape[static_cast<int>(face)]), stickerPoint(face, index)});
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 3; ++s) {
            all.push_back({pathIndex(kStripEntries[s][i].shape), stripPoints_[s][i]});
            const bool bottomFront = static_cast<Strip>(s) == Strip::Bottom;
            all.push_back({bottomFront ? kFrontFromRightIndex : pathIndex(kStripEntries[s][i + 3].shape),
                           stripPoints_[s][i + 3]});
        }
    return all;
}

std::vector<CubeDrawing::OutlineVertices> CubeDrawing::outlines() const {
    std::vector<OutlineVertices> all;
    for (const OutlinePlacement& placement : outlinePlacements())
        all.push_back(verticesOf(*kOutlinePaths[placement.path], placement.fillPoint));
    return all;
}

void CubeDrawing::recordOutlineRuns() {
    // Every outline is one of four closed paths moved by whole pixels, and the
    // painter draws a path moved by whole pixels as the same pixels moved. So
    // each path is painted once, into a scratch image just large enough for
    // it, and its runs of black are placed at every outline that takes it: no
    // scratch the size of the surface (its memory and page faults at start-up)
    // and no painting of each of the 72 outlines.
    struct PathRun {
        int left, right;  // relative to the fill point
    };
    constexpr int kScratchSide = 96, kScratchCentre = kScratchSide / 2, kScratchBand = 24;
    struct PathPixels {
        std::vector<PathRun> runs;                    // row by row
        std::array<int, kScratchSide + 1> rowStart{};  // runs of row dy: [rowStart[dy + centre], rowStart[dy + centre + 1])
    };
    std::array<PathPixels, kOutlinePaths.size()> paths;
    QImage scratch(kScratchSide, kScratchSide, QImage::Format_Grayscale8);
    for (std::size_t p = 0; p < kOutlinePaths.size(); ++p) {
        scratch.fill(0xFF);
        {
            QPainter painter(&scratch);
            preparePainter(painter, kOutlineWidth);
            const OutlineVertices vertices = verticesOf(*kOutlinePaths[p], QPoint(kScratchCentre, kScratchCentre));
            // Band by band: the raster engine hands a fill of 96 runs or more
            // to Qt's pool of painting threads and waits for them, which at
            // start-up means two new threads and, on a busy machine, a wait for
            // the processor. A band's stroke has far fewer runs, and clipping
            // leaves each row's pixels as the whole stroke paints them.
            for (int top = 0; top < kScratchSide; top += kScratchBand) {
                painter.setClipRect(0, top, kScratchSide, kScratchBand);
                painter.drawPolyline(vertices.data(), static_cast<int>(vertices.size()));
            }
        }
        for (int y = 0; y < kScratchSide; ++y) {
            paths[p].rowStart[y] = static_cast<int>(paths[p].runs.size());
            const uchar* line = scratch.constScanLine(y);
            for (int x = 0; x < kScratchSide;) {
                const void* black = std::memchr(line + x, 0, static_cast<std::size_t>(kScratchSide - x));
                if (!black) break;
                x = static_cast<int>(static_cast<const uchar*>(black) - line);
                const int left = x;
                while (x < kScratchSide && line[x] == 0) ++x;
                paths[p].runs.push_back({left - kScratchCentre, x - 1 - kScratchCentre});
            }
        }
        paths[p].rowStart[kScratchSide] = static_cast<int>(paths[p].runs.size());
    }

    // Row by row: the runs every outline crossing the row places there,
    // clipped to the surface, marked as bits of one row, and read back as
    // the runs of black the whole pass leaves on that row.
    const std::vector<OutlinePlacement> placements = outlinePlacements();
    // By the rows they reach, so that each row looks only at the outlines near it.
    std::vector<OutlinePlacement> byRow = placements;
    std::sort(byRow.begin(), byRow.end(), [](const OutlinePlacement& a, const OutlinePlacement& b) {
        return a.fillPoint.y() < b.fillPoint.y();
    });
    const int width = surface_.width(), height = surface_.height();
    constexpr int kBits = 64;
    std::vector<std::uint64_t> black(static_cast<std::size_t>(std::max(width, 0) / kBits + 1), 0);
    // Bits [from, to) of the row set.
    const auto mark = [&](int from, int to) {
        while (from < to) {
            const int word = from / kBits, first = from % kBits, count = std::min(to - from, kBits - first);
            black[word] |= (count == kBits ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1)) << first;
            from += count;
        }
    };
    outlineRuns_.clear();
    std::size_t firstNear = 0;
    for (int y = 0; y < height; ++y) {
        while (firstNear < byRow.size() && byRow[firstNear].fillPoint.y() + kScratchCentre <= y) ++firstNear;
        int firstWord = static_cast<int>(black.size()), endWord = 0;  // the words marked
        for (std::size_t n = firstNear; n < byRow.size(); ++n) {
            const OutlinePlacement& placement = byRow[n];
            const int row = y - placement.fillPoint.y() + kScratchCentre;
            if (row < 0) break;
            const PathPixels& path = paths[placement.path];
            for (int r = path.rowStart[row]; r < path.rowStart[row + 1]; ++r) {
                const int left = std::max(placement.fillPoint.x() + path.runs[r].left, 0);
                const int end = std::min(placement.fillPoint.x() + path.runs[r].right + 1, width);
                if (left >= end) continue;
                mark(left, end);
                firstWord = std::min(firstWord, left / kBits);
                endWord = std::max(endWord, (end - 1) / kBits + 1);
            }
        }
        // Each run of set bits, across words where it continues.
        int runLeft = -1;
        for (int word = firstWord; word < endWord; ++word) {
            std::uint64_t bits = black[word];
            black[word] = 0;
            int at = 0;
            while (at < kBits) {
                if (runLeft < 0) {
                    if (!(bits >> at)) break;
                    at += std::countr_zero(bits >> at);
                    runLeft = word * kBits + at;
                } else {
                    const std::uint64_t rest = ~bits >> at;
                    if (!rest) break;  // the run goes on into the next word
                    at += std::countr_zero(rest);
                    outlineRuns_.push_back({y, runLeft, word * kBits + at - 1});
                    runLeft = -1;
                }
            }
        }
        if (runLeft >= 0) outlineRuns_.push_back({y, runLeft, endWord * kBits - 1});
    }
    if (!placements.empty()) {
        const OutlinePlacement& last = placements.back();
        outlineEndPoint_ = verticesOf(*kOutlinePaths[last.path], last.fillPoint)[4];
    }
    recordFillRegions();
    outlineRunsSize_ = surface_.size();
}

// Right after the outline pass the picture areas hold only the background and
// the runs, so what a flood fill from each fill point would take there is
// known from the runs alone: the gaps between the runs of a row, joined with
// the gaps of the rows above and below that share a column with them (the
// flood fill's four neighbours). Worked out once here, each redraw writes
// those spans instead of walking the pixels again.
//
// Outside the areas the surface shows whatever was there before (the turn
// animation draws there; the window may hand over another image), so a region
// is only kept if every gap of it lies inside the area of its fill point.
// There it is exactly what the flood fill finds: the pixels outside can only
// be more black, which cannot join anything to a region that never reaches
// them. Any other region is marked open and left to the flood fill.
void CubeDrawing::recordFillRegions() {
    fillRegions_.clear();
    regionSpans_.clear();
    const int width = surface_.width(), height = surface_.height();
    // Every row has one gap more than runs (some may be empty, at the
    // surface's edges); the gaps of row y are gaps[gapStart[y] .. gapStart[y + 1]),
    // left to right, the last one ending on the surface's right edge.
    struct GapSpan {
        int left, right;
    };
    std::vector<GapSpan> gaps(outlineRuns_.size() + static_cast<std::size_t>(height));
    std::vector<int> gapStart(static_cast<std::size_t>(height) + 1);
    std::size_t r = 0;
    int g = 0;
    for (int y = 0; y < height; ++y) {
        gapStart[y] = g;
        int left = 0;
        for (; r < outlineRuns_.size() && outlineRuns_[r].y == y; ++r) {
            gaps[g++] = {left, outlineRuns_[r].left - 1};
            left = outlineRuns_[r].right + 1;
        }
        gaps[g++] = {left, width - 1};
    }
    gapStart[height] = g;
    // The first gap of row y reaching column x, looked for from the row's
    // gap number `near`: the rows next to a gap mostly have their gaps where
    // its row has them, so the search starts at the same number.
    const auto firstGapReaching = [&](int y, int x, int near) {
        int first = std::min(gapStart[y] + near, gapStart[y + 1] - 1);
        while (first > gapStart[y] && gaps[first - 1].right >= x) --first;
        while (gaps[first].right < x) ++first;  // the row's last gap ends on the surface's edge
        return first;
    };

    const std::array<QRect, 4> areas = pictureAreas();
    constexpr int kUnseen = -1;
    std::vector<int> gapRegion(gaps.size(), kUnseen);
    struct Gap {
        int y, index;
    };
    std::vector<Gap> toVisit;
    toVisit.reserve(64);
    regionSpans_.reserve(gaps.size());
    const std::array<QPoint, kFillCount> points = fillOrderPoints();
    for (int n = 0; n < kFillCount; ++n) {
        const QPoint p = points[n];
        fillRegionOf_[n] = kNoFill;
        if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height) continue;
        const int first = firstGapReaching(p.y(), p.x(), 0);
        if (gaps[first].left > p.x()) continue;  // on an outline
        if (gapRegion[first] != kUnseen) {       // an earlier fill point's region
            fillRegionOf_[n] = gapRegion[first];
            continue;
        }
        const int region = static_cast<int>(fillRegions_.size());
        FillRegion found;
        found.firstSpan = static_cast<int>(regionSpans_.size());
        const auto area = std::find_if(areas.begin(), areas.end(), [p](const QRect& a) { return a.contains(p); });
        found.closed = area != areas.end();
        gapRegion[first] = region;
        toVisit.assign(1, {p.y(), first});
        // Takes in the gaps of row y that share a column with left..right.
        const auto joinRow = [&](int y, int left, int right, int near) {
            if (y < 0 || y >= height) return;
            for (int next = firstGapReaching(y, left, near); next < gapStart[y + 1] && gaps[next].left <= right; ++next) {
                if (gapRegion[next] == region) continue;
                // Another fill point's region, left unfinished because it was open.
                if (gapRegion[next] != kUnseen) found.closed = false;
                gapRegion[next] = region;
                toVisit.push_back({y, next});
            }
        };
        while (!toVisit.empty() && found.closed) {
            const Gap gap = toVisit.back();
            toVisit.pop_back();
            const GapSpan span = gaps[gap.index];
            if (gap.y < area->top() || gap.y > area->bottom() || span.left < area->left() ||
                span.right > area->right()) {
                found.closed = false;
                break;
            }
            regionSpans_.push_back({gap.y, span.left, span.right});
            const int near = gap.index - gapStart[gap.y];
            joinRow(gap.y - 1, span.left, span.right, near);
            joinRow(gap.y + 1, span.left, span.right, near);
        }
        if (!found.closed) regionSpans_.resize(static_cast<std::size_t>(found.firstSpan));
        found.spanEnd = static_cast<int>(regionSpans_.size());
        fillRegions_.push_back(found);
        fillRegionOf_[n] = region;
    }
}

std::array<QPoint, CubeDrawing::kFillCount> CubeDrawing::fillOrderPoints() const {
    std::array<QPoint, kFillCount> points;
    int n = 0;
    for (int index = 1; index <= 9; ++index)
        for (Face face : kFillOrder) points[n++] = stickerPoint(face, index);
    for (int i = 0; i < kStripLength; ++i)
        for (Strip strip : kStripFillOrder) points[n++] = stripPoints_[static_cast<int>(strip)][i];
    return points;
}

std::array<Colour, CubeDrawing::kFillCount> CubeDrawing::fillOrderColours(const CubeState& cube) {
    std::array<Colour, kFillCount> colours;
    int n = 0;
    for (int index = 1; index <= 9; ++index)
        for (Face face : kFillOrder) colours[n++] = cube.sticker(face, index);
    const std::array<const std::array<Colour, 6>*, 3> strips{&cube.leftStrip, &cube.rightStrip, &cube.bottomStrip};
    for (int i = 0; i < kStripLength; ++i)
        for (Strip strip : kStripFillOrder) colours[n++] = (*strips[static_cast<int>(strip)])[i];
    return colours;
}

void CubeDrawing::fillStickers(const CubeState& cube) {
    const std::array<QPoint, kFillCount> points = fillOrderPoints();
    const std::array<Colour, kFillCount> colours = fillOrderColours(cube);
    for (int n = 0; n < kFillCount; ++n) NURI(points[n], colours[n]);
}

// The outline pass and then the fill pass, the fill written as the regions
// recorded with the runs. Filling keeps every region as it was, whatever the
// colour: pixels not black stay open, and a region filled black only turns its
// own pixels into a wall, between regions already apart. So each region stays
// what was recorded, and a fill point whose region went black fills nothing,
// as the flood fill does on a black pixel.
void CubeDrawing::redraw(const CubeState& cube) {
    drawOutlines();
    if (!prepareSurface()) return;
    const std::array<QPoint, kFillCount> points = fillOrderPoints();
    const std::array<Colour, kFillCount> colours = fillOrderColours(cube);
    std::array<bool, kFillCount> filledBlack{};  // by region; there are at most as many as fill points
    const SurfaceRows rows = surfaceRows();
    for (int n = 0; n < kFillCount; ++n) {
        const int r = fillRegionOf_[n];
        if (r == kNoFill) continue;
        const FillRegion& region = fillRegions_[r];
        if (!region.closed) {
            NURI(points[n], colours[n]);
            continue;
        }
        if (filledBlack[r]) continue;
        const QRgb value = toQRgb(colours[n]);
        filledBlack[r] = (value & 0x00FFFFFF) == 0;
        for (int s = region.firstSpan; s < region.spanEnd; ++s) {
            const FillSpan& span = regionSpans_[s];
            std::fill(rows[span.y] + span.left, rows[span.y] + span.right + 1, value);
        }
    }
}

// ---------------------------------------------------------------------------
// Flood fill

// Scanline fill bounded by black, 4-connected, on the image's own rows. Every
// pixel reachable from p without crossing black takes the colour, whatever it
// showed before, so areas already showing the colour do not stop it. The
// pixels taken are told apart by their alpha byte, which a 32-bit RGB surface
// otherwise holds at 0xFF: they are written with alpha 0 while the fill runs
// and get their 0xFF back at its end, so the fill keeps no map of its own.
void CubeDrawing::NURI(QPoint p, Colour colour) {
    if (!prepareSurface()) return;
    const int width = surface_.width(), height = surface_.height();
    if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height) return;

    constexpr QRgb kRgbMask = 0x00FFFFFF;
    // Neither black (0xFF000000) nor taken (alpha 0): one comparison, since
    // every other pixel has alpha 0xFF.
    constexpr QRgb kOpaqueBlack = 0xFF000000;
    const auto open = [](QRgb pixel) { return pixel > kOpaqueBlack; };
    const SurfaceRows row = surfaceRows();  // detaches once if shared
    if ((row[p.y()][p.x()] & kRgbMask) == 0) return;

    const QRgb value = toQRgb(colour);
    const QRgb taken = value & kRgbMask;
    fillSpans_.clear();
    fillSeeds_.clear();
    fillSeeds_.push_back(p);
    while (!fillSeeds_.empty()) {
        const QPoint seed = fillSeeds_.back();
        fillSeeds_.pop_back();
        const int y = seed.y();
        QRgb* line = row[y];
        if (!open(line[seed.x()])) continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && open(line[left - 1])) --left;
        while (right < width - 1 && open(line[right + 1])) ++right;
        std::fill(line + left, line + right + 1, taken);
        fillSpans_.push_back({y, left, right});
        // One seed per open run in the rows above and below the span.
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= height) continue;
            const QRgb* next = row[ny];
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool o = open(next[x]);
                if (o && !inRun) fillSeeds_.push_back(QPoint(x, ny));
                inRun = o;
            }
        }
    }
    for (const FillSpan& span : fillSpans_) {
        QRgb* line = row[span.y];
        std::fill(line + span.left, line + span.right + 1, value);
    }
}

}  // namespace tavio::view
