// Where the colour input window draws its two views of the cube: the front
// side (U, F, R) and the back side seen from behind and below (B, L, D), the
// point inside each sticker its fill starts from, and which sticker a click
// lands in. Pixels of the window's surface, x to the right, y down.
#pragma once

#include <array>
#include <cstddef>

#include "model/CubeState.h"

namespace tavio::colours {

struct NetPoint {
    int x, y;
    friend constexpr bool operator==(NetPoint, NetPoint) = default;
};

// One outline line: from `from` by `step`, black, 2 pixels wide.
struct NetLine {
    NetPoint from, step;
};

// Half the height and half the width of a top sticker (15·√3 rounded).
inline constexpr int kNetS = 15;
inline constexpr int kNetH = 26;

// Top vertex of the front view's U face and the top of the back view's shared edge.
inline constexpr NetPoint kFrontTop{160, 40};
inline constexpr NetPoint kBackTop{380, 40};

// The stickers of the net are numbered 0..53 face by face in this order, nine each.
inline constexpr std::array<Face, kFaceCount> kTargetFaces{Face::U, Face::F, Face::R,
                                                           Face::B, Face::L, Face::D};
// The palette shows the configured colours of these faces, left to right.
inline constexpr std::array<Face, kFaceCount> kPaletteFaces{Face::U, Face::F, Face::R,
                                                            Face::D, Face::B, Face::L};

inline constexpr int kTargetCount = 54;

// The fill point of sticker `index` (1..9) of a face. With index = 3a + b + 1:
// a runs L→R on U, D, F, B and B→F on L, R; b runs B→F on U, D and U→D on the sides.
constexpr NetPoint netFillPoint(Face face, int index) {
    const int a = (index - 1) / 3, b = (index - 1) % 3;
    switch (face) {
        case Face::U: return {160 + 26 * a - 26 * b, 55 + 15 * a + 15 * b};
        case Face::F: return {95 + 26 * a, 108 + 15 * a + 30 * b};
        case Face::R: return {225 - 26 * a, 108 + 15 * a + 30 * b};
        case Face::B: return {367 - 26 * a, 63 + 15 * a + 30 * b};
        case Face::L: return {393 + 26 * a, 63 + 15 * a + 30 * b};
        case Face::D: return {380 - 26 * a + 26 * b, 145 + 15 * a + 15 * b};
    }
    return {0, 0};
}

// The face and index of sticker number 0..53 (faces in kTargetFaces order).
constexpr Face targetFace(int target) { return kTargetFaces[static_cast<std::size_t>(target / 9)]; }
constexpr int targetIndex(int target) { return target % 9 + 1; }

// A face of the net as its outlines draw it: a parallelogram of 3 × 3
// stickers from the outer corner of sticker 1, one sticker being `stepA`
// along a and `stepB` along b (a and b as in netFillPoint).
struct NetFace {
    Face face;
    NetPoint corner, stepA, stepB;
};

inline constexpr std::array<NetFace, kFaceCount> kNetFaces{{
    {Face::U, kFrontTop, {kNetH, kNetS}, {-kNetH, kNetS}},
    {Face::F, {kFrontTop.x - 3 * kNetH, kFrontTop.y + 3 * kNetS}, {kNetH, kNetS}, {0, 2 * kNetS}},
    {Face::R, {kFrontTop.x + 3 * kNetH, kFrontTop.y + 3 * kNetS}, {-kNetH, kNetS}, {0, 2 * kNetS}},
    {Face::B, kBackTop, {-kNetH, kNetS}, {0, 2 * kNetS}},
    {Face::L, kBackTop, {kNetH, kNetS}, {0, 2 * kNetS}},
    {Face::D, {kBackTop.x, kBackTop.y + 6 * kNetS}, {-kNetH, kNetS}, {kNetH, kNetS}},
}};
static_assert([] {
    for (std::size_t i = 0; i < kNetFaces.size(); ++i)
        if (kNetFaces[i].face != kTargetFaces[i]) return false;
    return true;
}(), "the faces of the net are listed in sticker-number order");

// How far a 2-pixel outline blackens pixels from its line: a pixel whose
// centre lies this close to a line is part of the outline.
inline constexpr double kOutlineReach = 1.0;

// The sticker (0..53) a click on pixel (x, y) lands in: the one whose drawn
// outline encloses that pixel. -1 on an outline or off the net.
constexpr int targetAt(NetPoint pixel) {
    const double x = pixel.x + 0.5, y = pixel.y + 0.5;  // the pixel's centre
    for (int face = 0; face < kFaceCount; ++face) {
        const NetFace& f = kNetFaces[static_cast<std::size_t>(face)];
        // (x, y) = corner + u·stepA + v·stepB; u and v count stickers.
        const double px = x - f.corner.x, py = y - f.corner.y;
        const double det = double(f.stepA.x) * f.stepB.y - double(f.stepA.y) * f.stepB.x;
        const double u = (px * f.stepB.y - py * f.stepB.x) / det;
        const double v = (py * f.stepA.x - px * f.stepA.y) / det;
        if (u <= 0 || u >= 3 || v <= 0 || v >= 3) continue;
        // A line of whole u runs along stepB; the distance to it is the
        // fraction of u left over times the parallelogram's height across
        // stepB (det / |stepB|). Likewise for v along stepA. Compared squared.
        const auto offLine = [det](double t, NetPoint along) {
            const double fraction = t - static_cast<int>(t);
            const double distanceTimesLength = (fraction < 0.5 ? fraction : 1 - fraction) * det;
            const double lengthSquared = double(along.x) * along.x + double(along.y) * along.y;
            return distanceTimesLength * distanceTimesLength > kOutlineReach * kOutlineReach * lengthSquared;
        };
        if (!offLine(u, f.stepB) || !offLine(v, f.stepA)) return -1;
        return face * 9 + 3 * static_cast<int>(u) + static_cast<int>(v);
    }
    return -1;
}

inline constexpr std::size_t kNetLineCount = 45;

// Every outline line of both views, each face's lines together.
constexpr std::array<NetLine, kNetLineCount> netLines() {
    constexpr int s = kNetS, h = kNetH;
    std::array<NetLine, kNetLineCount> lines{};
    std::size_t n = 0;
    const auto add = [&](int x, int y, int dx, int dy) { lines[n++] = {{x, y}, {dx, dy}}; };
    for (int i = 0; i <= 3; ++i) {  // front, U: the rhombus
        add(160 - i * h, 40 + i * s, 3 * h, 3 * s);
        add(160 + i * h, 40 + i * s, -3 * h, 3 * s);
    }
    for (int i = 0; i <= 3; ++i) add(160 - i * h, 40 + 6 * s - i * s, 0, 6 * s);  // front, F
    for (int i = 1; i <= 3; ++i) add(160 - 3 * h, 40 + 3 * s + 2 * s * i, 3 * h, 3 * s);
    for (int i = 0; i <= 3; ++i) add(160 + i * h, 40 + 6 * s - i * s, 0, 6 * s);  // front, R
    for (int i = 1; i <= 3; ++i) add(160 + 3 * h, 40 + 3 * s + 2 * s * i, -3 * h, 3 * s);
    for (int i = 0; i <= 3; ++i) {  // back, L (upper right)
        add(380 + i * h, 40 + i * s, 0, 6 * s);
        add(380, 40 + 2 * s * i, 3 * h, 3 * s);
    }
    for (int i = 0; i <= 3; ++i) {  // back, B (upper left)
        add(380 - i * h, 40 + i * s, 0, 6 * s);
        add(380, 40 + 2 * s * i, -3 * h, 3 * s);
    }
    for (int i = 0; i <= 3; ++i) add(380 - i * h, 40 + (i + 6) * s, 3 * h, 3 * s);  // back, D
    for (int i = 1; i <= 3; ++i) add(380 + i * h, 40 + (i + 6) * s, -3 * h, 3 * s);
    return lines;
}

}  // namespace tavio::colours
