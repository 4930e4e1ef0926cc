/*
 * Translates between the sticker view of the cube and a cubie view that records, for each corner
 * and edge position, which piece sits there and how it is turned. faceletsOf maps a CubeState's
 * colours to face numbers by its centres, cubiesFromFacelets reads pieces from those numbers, and
 * faceletsFromCubies with cubeStateOf goes back to colours. multiply, inverse and isReachable work
 * on the cubie view alone, and the sticker order in the tables fixes what each orientation value
 * means.
 */
#include "model/Cubies.h"

#include "model/StickerColours.h"

namespace tavio::cubies {

namespace {

using enum Face;

// Clockwise seen from outside, the U/D sticker first.
constexpr std::array<std::array<std::uint8_t, 3>, kCorners> kCornerStickers{{
    {stickerCode(U, 9), stickerCode(R, 7), stickerCode(F, 7)},  // URF
    {stickerCode(U, 3), stickerCode(F, 1), stickerCode(L, 7)},  // UFL
    {stickerCode(U, 1), stickerCode(L, 1), stickerCode(B, 1)},  // ULB
    {stickerCode(U, 7), stickerCode(B, 7), stickerCode(R, 1)},  // UBR
    {stickerCode(D, 9), stickerCode(F, 9), stickerCode(R, 9)},  // DFR
    {stickerCode(D, 3), stickerCode(L, 9), stickerCode(F, 3)},  // DLF
    {stickerCode(D, 1), stickerCode(B, 3), stickerCode(L, 3)},  // DBL
    {stickerCode(D, 7), stickerCode(R, 3), stickerCode(B, 9)},  // DRB
}};

// Each edge lists its U/D sticker first, or its F/B sticker where it has none; orientation 0 means
// the piece's home stickers read in this order.
constexpr std::array<std::array<std::uint8_t, 2>, kEdges> kEdgeStickers{{
    {stickerCode(U, 8), stickerCode(R, 4)},  // UR
    {stickerCode(U, 6), stickerCode(F, 4)},  // UF
    {stickerCode(U, 2), stickerCode(L, 4)},  // UL
    {stickerCode(U, 4), stickerCode(B, 4)},  // UB
    {stickerCode(D, 8), stickerCode(R, 6)},  // DR
    {stickerCode(D, 6), stickerCode(F, 6)},  // DF
    {stickerCode(D, 2), stickerCode(L, 6)},  // DL
    {stickerCode(D, 4), stickerCode(B, 6)},  // DB
    {stickerCode(F, 8), stickerCode(R, 8)},  // FR
    {stickerCode(F, 2), stickerCode(L, 8)},  // FL
    {stickerCode(B, 2), stickerCode(L, 2)},  // BL
    {stickerCode(B, 8), stickerCode(R, 2)},  // BR
}};

// The face of each sticker of the solved cube, as our face number.
constexpr std::uint8_t homeFace(std::uint8_t code) { return cubieFace(static_cast<Face>(code / 9)); }

}  // namespace

// Position i takes the piece that b brings there from b.cp[i], as a held it. Twists add mod 3 and
// flips combine by xor, so an a.co of 2 there and a b.co[i] of 1 give 0.
CubieCube multiply(const CubieCube& a, const CubieCube& b) {
    CubieCube r;
    for (int i = 0; i < kCorners; ++i) {
        r.cp[i] = a.cp[b.cp[i]];
        r.co[i] = static_cast<std::uint8_t>((a.co[b.cp[i]] + b.co[i]) % 3);
    }
    for (int i = 0; i < kEdges; ++i) {
        r.ep[i] = a.ep[b.ep[i]];
        r.eo[i] = static_cast<std::uint8_t>(a.eo[b.ep[i]] ^ b.eo[i]);
    }
    return r;
}

CubieCube inverse(const CubieCube& c) {
    CubieCube r;
    // The permutation is inverted first because the orientation loop reads r.cp.
    for (int i = 0; i < kCorners; ++i) r.cp[c.cp[i]] = static_cast<std::uint8_t>(i);
    // Each twist is negated mod 3: 1 becomes 2, and 0 stays 0 because of the final % 3.
    for (int i = 0; i < kCorners; ++i) r.co[i] = static_cast<std::uint8_t>((3 - c.co[r.cp[i]]) % 3);
    for (int i = 0; i < kEdges; ++i) r.ep[c.ep[i]] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < kEdges; ++i) r.eo[i] = c.eo[r.ep[i]];
    return r;
}

// Refuses out-of-range or repeated positions and out-of-range orientations. It then requires a
// twist sum divisible by 3, an even flip sum and equal parity() for both permutations.
bool isReachable(const CubieCube& c) {
    std::array<bool, kEdges> seenE{};
    std::array<bool, kCorners> seenC{};
    int twist = 0, flip = 0;
    for (int i = 0; i < kCorners; ++i) {
        if (c.cp[i] >= kCorners || seenC[c.cp[i]] || c.co[i] > 2) return false;
        seenC[c.cp[i]] = true;
        twist += c.co[i];
    }
    for (int i = 0; i < kEdges; ++i) {
        if (c.ep[i] >= kEdges || seenE[c.ep[i]] || c.eo[i] > 1) return false;
        seenE[c.ep[i]] = true;
        flip += c.eo[i];
    }
    return twist % 3 == 0 && flip % 2 == 0 && parity(c.cp) == parity(c.ep);
}

const std::array<std::array<std::uint8_t, 3>, kCorners>& cornerStickers() { return kCornerStickers; }
const std::array<std::array<std::uint8_t, 2>, kEdges>& edgeStickers() { return kEdgeStickers; }

std::optional<CubieCube> cubiesFromFacelets(const Facelets& f) {
    CubieCube c;
    for (int i = 0; i < kCorners; ++i) {
        int ori = 0;
        while (ori < 3 && f[kCornerStickers[i][ori]] != 0 && f[kCornerStickers[i][ori]] != 3) ++ori;
        if (ori == 3) return std::nullopt;
        const std::uint8_t c1 = f[kCornerStickers[i][(ori + 1) % 3]];
        const std::uint8_t c2 = f[kCornerStickers[i][(ori + 2) % 3]];
        int found = -1;
        // The two stickers after it, in clockwise order, must match a home corner's second and
        // third stickers. The same piece found at two positions is not refused here, only by
        // isReachable.
        for (int j = 0; j < kCorners; ++j)
            if (f[kCornerStickers[i][ori]] == homeFace(kCornerStickers[j][0]) &&
                c1 == homeFace(kCornerStickers[j][1]) && c2 == homeFace(kCornerStickers[j][2]))
                found = j;
        if (found < 0) return std::nullopt;
        c.cp[i] = static_cast<std::uint8_t>(found);
        c.co[i] = static_cast<std::uint8_t>(ori);
    }
    for (int i = 0; i < kEdges; ++i) {
        const std::uint8_t a = f[kEdgeStickers[i][0]], b = f[kEdgeStickers[i][1]];
        int found = -1;
        for (int j = 0; j < kEdges; ++j) {
            const std::uint8_t ja = homeFace(kEdgeStickers[j][0]), jb = homeFace(kEdgeStickers[j][1]);
            if (a == ja && b == jb) {
                found = j;
                c.eo[i] = 0;
            } else if (a == jb && b == ja) {
                found = j;
                c.eo[i] = 1;
            }
        }
        if (found < 0) return std::nullopt;
        c.ep[i] = static_cast<std::uint8_t>(found);
    }
    return c;
}

Facelets faceletsFromCubies(const CubieCube& c) {
    Facelets f{};
    for (int face = 0; face < kFaces; ++face)
        f[stickerCode(kProgramFaces[face], 5)] = static_cast<std::uint8_t>(face);
    for (int i = 0; i < kCorners; ++i)
        for (int k = 0; k < 3; ++k)
            f[kCornerStickers[i][(k + c.co[i]) % 3]] = homeFace(kCornerStickers[c.cp[i]][k]);
    for (int i = 0; i < kEdges; ++i)
        for (int k = 0; k < 2; ++k)
            f[kEdgeStickers[i][(k + c.eo[i]) % 2]] = homeFace(kEdgeStickers[c.ep[i]][k]);
    return f;
}

std::optional<Facelets> faceletsOf(const CubeState& cube) {
    std::array<Colour, kFaces> centre{};
    for (int face = 0; face < kFaces; ++face) {
        centre[face] = cube.sticker(kProgramFaces[face], 5);
        // Two centres of one colour would make the numbering ambiguous, so this gives nullopt.
        for (int other = 0; other < face; ++other)
            if (centre[other] == centre[face]) return std::nullopt;
    }
    Facelets f{};
    for (int i = 0; i < 54; ++i) {
        int face = 0;
        while (face < kFaces && centre[face] != cube.faces[i]) ++face;
        // A colour that no centre has gives nullopt.
        if (face == kFaces) return std::nullopt;
        f[i] = static_cast<std::uint8_t>(face);
    }
    return f;
}

CubeState cubeStateOf(const CubieCube& c, const FaceColours& faceColours) {
    const Facelets f = faceletsFromCubies(c);
    NetColours colours{};
    // Each face number becomes the colour faceColours gives its face, and the net and the colours
    // go to cubeFromColours.
    for (int i = 0; i < 54; ++i) colours[i] = faceColours.of(kProgramFaces[f[i]]);
    return cubeFromColours(colours, faceColours);
}

}  // namespace tavio::cubies
