// Where the colour input window draws its two views of the cube: the front
// side (U, F, R) and the back side seen from behind and below (B, L, D), the
// point inside each sticker its fill starts from, and the click target over
// each sticker. Pixels of the window's surface, x to the right, y down.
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

// The click targets are numbered face by face in this order, nine each.
inline constexpr std::array<Face, kFaceCount> kTargetFaces{Face::U, Face::F, Face::R,
                                                           Face::B, Face::L, Face::D};
// The palette shows the configured colours of these faces, left to right.
inline constexpr std::array<Face, kFaceCount> kPaletteFaces{Face::U, Face::F, Face::R,
                                                            Face::D, Face::B, Face::L};

inline constexpr int kTargetWidth = 25, kTargetHeight = 15;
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

// The face and index a click target belongs to.
constexpr Face targetFace(int target) { return kTargetFaces[static_cast<std::size_t>(target / 9)]; }
constexpr int targetIndex(int target) { return target % 9 + 1; }

// Top-left corner of a click target: 12 pixels left of its sticker's fill
// point, and 7 (top stickers) or 6 (side stickers) pixels above it.
constexpr NetPoint targetTopLeft(int target) {
    const Face face = targetFace(target);
    const NetPoint p = netFillPoint(face, targetIndex(target));
    const bool top = face == Face::U || face == Face::D;
    return {p.x - 12, p.y - (top ? 7 : 6)};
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
