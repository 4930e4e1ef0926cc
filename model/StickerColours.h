// A cube read from the colours of its 54 stickers: every sticker gets the
// letter of the face whose configured colour it shows, and the cubie labels
// are read from those letters. Whether the stickers form a possible cube is
// not checked here. Both the colour input of a real cube and the shortest
// solver's cubies become a program cube this way.
#pragma once

#include <array>

#include "model/CubeState.h"
#include "model/Palette.h"

namespace tavio {

using NetColours = std::array<Colour, 54>;  // by sticker code: U1..U9, F1..F9, B, L, R, D

struct FaceLetter {
    Face face;
    char letter;
};

// The order in which a colour is matched against the faces, and each face's letter.
inline constexpr std::array<FaceLetter, kFaceCount> kLetterOrder{
    {{Face::U, 'W'}, {Face::R, 'G'}, {Face::F, 'O'}, {Face::D, 'Y'}, {Face::B, 'R'}, {Face::L, 'B'}}};

// The home-face letter of a sticker colour (W U, G R, O F, Y D, R B, B L, tested
// in this order), or 0 when the colour is none of the configured face colours.
char faceLetterOf(Colour colour, const FaceColours& faceColours);

// Centre, edge and corner labels read from the sticker letters. A pair or
// triple of letters that names a cubie in another order becomes that cubie's
// label; anything else stays as read ("WY", "WWG"), naming no cubie.
LabelSet labelsFromColours(const NetColours& colours, const FaceColours& faceColours);

// The state these stickers make: faces, labels, strips and snapshots.
CubeState cubeFromColours(const NetColours& colours, const FaceColours& faceColours);

}  // namespace tavio
