// The cube as cubies: which corner and edge sits in each place and how it is
// twisted or flipped, and the conversion between that form and the program's
// 54 stickers. The shortest solver computes with cubies; the colour check reads
// a painted cube through them.
//
// Places and faces in the order the two-phase method is usually written in:
//   faces   U R F D L B (0..5)
//   corners URF UFL ULB UBR DFR DLF DBL DRB (0..7)
//   edges   UR UF UL UB DR DF DL DB FR FL BL BR (0..11)
// A corner's twist counts how far its U/D sticker has turned clockwise away
// from the U/D side of its place; an edge is flipped when its reference sticker
// (U/D, or F/B for the four middle-layer edges) is not on the reference side.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/CubeState.h"
#include "model/Palette.h"

namespace tavio::cubies {

inline constexpr int kFaces = 6, kCorners = 8, kEdges = 12;

// The program's face (held in U F B L R D order) of each cubie face U R F D L B.
inline constexpr std::array<Face, kFaces> kProgramFaces{Face::U, Face::R, Face::F, Face::D, Face::L, Face::B};

// The cubie face (0..5 in U R F D L B order) of a program face.
constexpr std::uint8_t cubieFace(Face face) {
    for (int i = 0; i < kFaces; ++i)
        if (kProgramFaces[i] == face) return static_cast<std::uint8_t>(i);
    return 0;
}

// The letters of the cubie faces: "URFDLB".
inline constexpr std::array<char, kFaces> kFaceNames = [] {
    std::array<char, kFaces> names{};
    for (int i = 0; i < kFaces; ++i) names[i] = kFaceLetters[static_cast<int>(kProgramFaces[i])];
    return names;
}();

// "Place i holds cubie cp[i], twisted by co[i]" for every place.
struct CubieCube {
    std::array<std::uint8_t, kCorners> cp{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<std::uint8_t, kCorners> co{};
    std::array<std::uint8_t, kEdges> ep{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::array<std::uint8_t, kEdges> eo{};

    bool operator==(const CubieCube&) const = default;
};

// The cube a then b: b's rearrangement applied to a.
CubieCube multiply(const CubieCube& a, const CubieCube& b);
CubieCube inverse(const CubieCube& c);

// Permutation parity (0 even, 1 odd) of the first n entries.
template <std::size_t N>
int parity(const std::array<std::uint8_t, N>& p) {
    int inversions = 0;
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (p[j] < p[i]) ++inversions;
    return inversions & 1;
}

// Whether the cubies form a cube that face turns can reach: permutations of
// all cubies, twists summing to 0 mod 3, flips to 0 mod 2, equal parities.
bool isReachable(const CubieCube& c);

// Facelets: for each sticker code of the program (U1..U9, F1..F9, B, L, R, D)
// the face (0..5 in U R F D L B order) whose colour that sticker shows.
using Facelets = std::array<std::uint8_t, 54>;

// The stickers of each place, clockwise seen from outside, reference sticker
// first; as sticker codes of the program.
const std::array<std::array<std::uint8_t, 3>, kCorners>& cornerStickers();
const std::array<std::array<std::uint8_t, 2>, kEdges>& edgeStickers();

// Cubies read from facelets; empty if some place shows no real cubie (such a
// painting is described by the colour check).
std::optional<CubieCube> cubiesFromFacelets(const Facelets& f);
Facelets faceletsFromCubies(const CubieCube& c);

// Facelets of a program cube held in any way: each sticker is named by the
// face whose centre shows its colour. Empty when two centres share a colour
// or a sticker matches no centre.
std::optional<Facelets> faceletsOf(const CubeState& cube);

// A program cube held in the usual way (U on top, F in front) showing these
// cubies in the configured face colours, labels read from the colours.
CubeState cubeStateOf(const CubieCube& c, const FaceColours& faceColours);

}  // namespace tavio::cubies
