/*
 * Builds the cubie forms of the program's own turns by applying each one to a solved sticker cube
 * and converting the stickers back into cubies, so the search's moves turn the same way as the
 * program's "+". Face turns are built once and cached; rotations are rebuilt on each call.
 */
#include "solver/shortest/Cubie.h"

#include "model/Turns.h"

namespace tavio::shortest {

namespace {

CubeState solvedProgramCube() {
    CubeState cube;
    cube.setSolved(kDefaultFaceColors);
    return cube;
}

// Facelets of a program cube whose stickers keep the default colours, each
// colour naming the face it has when solved (not the face its centre is on now).
Facelets faceletsByHomeColour(const CubeState& cube) {
    Facelets f{};
    for (int i = 0; i < 54; ++i) {
        for (int face = 0; face < kFaceCount; ++face)
            if (cube.faces[i] == kDefaultFaceColors[face]) f[i] = cubies::cubieFace(static_cast<Face>(face));
    }
    return f;
}

std::array<CubieCube, kMoves> buildFaceTurns() {
    std::array<CubieCube, kMoves> turns{};
    for (int face = 0; face < kFaces; ++face) {
        CubeState cube = solvedProgramCube();
        MAWASI(cube, static_cast<char32_t>(kFaceNames[face]), U'+');
        const auto quarter = cubiesFromFacelets(faceletsByHomeColour(cube));
        turns[face * 3] = quarter ? *quarter : CubieCube{};
        // The half and three-quarter turns are the quarter turn composed with itself, so face*3+1
        // is power 2 and face*3+2 is power 3.
        turns[face * 3 + 1] = multiply(turns[face * 3], turns[face * 3]);
        turns[face * 3 + 2] = multiply(turns[face * 3 + 1], turns[face * 3]);
    }
    return turns;
}

}  // namespace

const std::array<CubieCube, kMoves>& faceTurns() {
    static const std::array<CubieCube, kMoves> turns = buildFaceTurns();
    return turns;
}

CubieCube rotationCubie(char letter) {
    CubeState cube = solvedProgramCube();
    KAITEN(cube, static_cast<char32_t>(letter), U'+');
    const auto c = cubiesFromFacelets(faceletsByHomeColour(cube));
    return c ? *c : CubieCube{};
}

std::string moveText(int move) {
    // For move 5, the face index is 5/3 = 1 and the suffix is "+2-"[2] = '-'.
    std::string s(1, kFaceNames[move / 3]);
    s.push_back("+2-"[move % 3]);
    return s;
}

}  // namespace tavio::shortest
