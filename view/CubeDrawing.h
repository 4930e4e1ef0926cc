// The persistent raster surface of the main window and the drawing of the four
// cube pictures: the main picture (up, front, right) and the three mirror
// pictures of the left, back and down faces with their side strips.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

#include "model/CubeState.h"

namespace tavio::view {

// The window background, 0x00BBGGRR: R=FF, G=C0, B=FF.
inline constexpr Colour kBackgroundColour = 0x00FFC0FF;
inline constexpr Colour kOutlineColour = 0;  // black; every flood fill stops at it

// View units: half the height and half the width of a top sticker.
inline constexpr int unitV = 15;
inline constexpr int unitH = 26;  // 15 * sqrt(3), rounded

// Picture origins on the client surface.
inline constexpr QPoint mainOrigin{320, 85};     // top vertex of the up face
inline constexpr QPoint leftOrigin{164, 70};     // top-right corner of the mirrored left face
inline constexpr QPoint rightOrigin{476, 70};    // top-left corner of the mirrored back face
inline constexpr QPoint bottomOrigin{320, 350};  // top vertex of the mirrored down face

inline constexpr int kOutlineWidth = 2;

// The client size the main window uses for its pictures (they all fit in it).
inline constexpr QSize kMinimumSurfaceSize{640, 480};

// A 0x00BBGGRR colour as a Qt colour.
QRgb toQRgb(Colour colour);

// The three side strips, in CubeState order.
enum class Strip : int { Left = 0, Right = 1, Bottom = 2 };
inline constexpr int kStripLength = 6;

// The three outline shapes a sticker can take, placed on its fill point.
enum class StickerShape : int { Top, Front, Right };

class CubeDrawing {
public:
    // A surface of the client size filled with the background colour. The fill
    // points are computed at once, so drawing may start right away.
    explicit CubeDrawing(QSize clientSize = kMinimumSurfaceSize);

    // The main window paints this at its client origin (0,0 = top-left below the menu bar).
    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }
    // Grows or shrinks the surface, keeping what is drawn; new parts show the background.
    void resizeSurface(QSize clientSize);

    // Fill points of the 54 stickers and the 18 strip entries from the view constants.
    void computeFillPoints();
    // Indexed by stickerCode(face, index).
    const std::array<QPoint, 54>& stickerPoints() const { return stickerPoints_; }
    QPoint stickerPoint(Face face, int index) const { return stickerPoints_[stickerCode(face, index)]; }
    // [strip][entry 0..5]
    const std::array<std::array<QPoint, kStripLength>, 3>& stripPoints() const { return stripPoints_; }
    QPoint stripPoint(Strip strip, int index1to6) const {
        return stripPoints_[static_cast<int>(strip)][index1to6 - 1];
    }

    // Erases the four picture areas and draws every sticker outline, 2 pixels, black.
    void drawOutlines();
    // Flood-fills every sticker and strip entry with its colour.
    void fillStickers(const CubeState& cube);
    // drawOutlines() then fillStickers(cube), the fill written from the regions
    // the outline pass leaves rather than flood-filled.
    void redraw(const CubeState& cube);

    // Flood fill from p bounded by pure black; a point off the surface or on
    // black fills nothing.
    void NURI(QPoint p, Colour colour);
    void NURI(int x, int y, Colour colour) { NURI(QPoint(x, y), colour); }

    // Lines in view units from mainOrigin: Sen1 scales both axes by unitV, Sen2
    // scales x by unitH and y by unitV. x1 == 99 starts at the current point.
    void Sen1(float x1, float y1, float x2, float y2);
    void Sen2(float x1, float y1, float x2, float y2);

    // Surface operations shared with the turn animation, all in pixels.
    void setLineWidth(int pixels) { lineWidth_ = pixels; }
    int lineWidth() const { return lineWidth_; }
    QPoint currentPoint() const { return currentPoint_; }
    void moveTo(QPoint p) { currentPoint_ = p; }
    void lineTo(QPoint p);                 // black line from the current point; moves it to p
    void line(QPoint from, QPoint to);     // black line; the current point ends at `to`
    void lineStep(QPoint step) { lineTo(currentPoint_ + step); }
    // Fills the rectangle with both corners included, as the pictures' areas are given.
    void fillRect(QPoint topLeft, QPoint bottomRight, Colour colour);
    // Outline of one sticker shape placed on a fill point.
    void drawStickerOutline(StickerShape shape, QPoint fillPoint);

    // The four picture areas (corners included), in erase order: left, right, bottom, main.
    static std::array<QRect, 4> pictureAreas();

    // Every sticker and strip outline of the outline pass, in the order it
    // draws them, as the five vertices of its closed path.
    using OutlineVertices = std::array<QPoint, 5>;
    std::vector<OutlineVertices> outlines() const;

private:
    struct OutlineRun {
        int y, left, right;  // black pixels left..right on row y
    };
    // One outline of the pass: which of the four paths, placed on which fill point.
    struct OutlinePlacement {
        int path;
        QPoint fillPoint;
    };
    std::vector<OutlinePlacement> outlinePlacements() const;
    void recordOutlineRuns();
    // The 54 stickers and 18 strip entries in the order the fill pass takes them.
    static constexpr int kFillCount = 54 + 3 * kStripLength;
    std::array<QPoint, kFillCount> fillOrderPoints() const;
    static std::array<Colour, kFillCount> fillOrderColours(const CubeState& cube);
    void recordFillRegions();
    // The fill and the runs write 32-bit pixels directly; false for an empty surface.
    bool prepareSurface();
    // The surface's rows as 32-bit pixels, from one pointer taken once: each
    // scanLine() call checks the image for sharing again.
    struct SurfaceRows {
        uchar* bits;
        qsizetype stride;
        QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits + stride * y); }
    };
    SurfaceRows surfaceRows() { return {surface_.bits(), surface_.bytesPerLine()}; }

    QImage surface_;
    std::array<QPoint, 54> stickerPoints_{};
    std::array<std::array<QPoint, kStripLength>, 3> stripPoints_{};
    QPoint currentPoint_{};
    int lineWidth_ = kOutlineWidth;
    // The outline pass as runs of black pixels, recorded on its first use.
    std::vector<OutlineRun> outlineRuns_;
    QPoint outlineEndPoint_{};
    QSize outlineRunsSize_{};
    struct FillSpan {
        int y, left, right;
    };
    // What each fill point of the fill order reaches right after the outline
    // pass, recorded with the runs: an index into fillRegions_, or kNoFill for
    // a point off the surface or on an outline.
    static constexpr int kNoFill = -1;
    struct FillRegion {
        bool closed = true;  // inside its fill point's picture area; else the flood fill does it
        int firstSpan = 0, spanEnd = 0;  // its pixels, regionSpans_[firstSpan, spanEnd)
    };
    std::array<int, kFillCount> fillRegionOf_{};
    std::vector<FillRegion> fillRegions_;
    std::vector<FillSpan> regionSpans_;
    // Working storage of the flood fill, kept between fills: the seeds still
    // to visit and the spans taken, whose pixels it marks in their alpha byte
    // until the fill ends.
    std::vector<QPoint> fillSeeds_;
    std::vector<FillSpan> fillSpans_;
};

}  // namespace tavio::view
