// The cube as cubies for the shortest solver: the cubie form and its sticker
// conversion (model/Cubies.h, faces U R F D L B), and the eighteen face turns
// the search moves by.
#pragma once

#include <array>
#include <string>

#include "model/Cubies.h"

namespace tavio::shortest {

using cubies::CubieCube;
using cubies::cornerStickers;
using cubies::cubeStateOf;
using cubies::cubiesFromFacelets;
using cubies::edgeStickers;
using cubies::Facelets;
using cubies::faceletsFromCubies;
using cubies::faceletsOf;
using cubies::inverse;
using cubies::isReachable;
using cubies::kCorners;
using cubies::kEdges;
using cubies::kFaceNames;
using cubies::kFaces;
using cubies::multiply;
using cubies::parity;

inline constexpr int kMoves = 18;  // face * 3 + (quarter turns - 1), faces U R F D L B

// The eighteen face turns as cubies, each the program's own turn of that face
// (power 1 = "+", 2 = "2", 3 = "-").
const std::array<CubieCube, kMoves>& faceTurns();

// Whole-cube rotations as cubies: a rotation of the cube as a whole, written as
// the rearrangement it makes of the places. letter X, Y or Z as the program
// turns the whole cube (X like U, Y like F, Z like R).
CubieCube rotationCubie(char letter);

// The move's text in the program's notation: "R+", "U2", "F-".
std::string moveText(int move);

}  // namespace tavio::shortest
