/*
 * Reads solving progress by comparing each sticker with its face's centre (sticker 5), counting
 * uniform faces and deriving a layer code from rows of the four side faces.
 */
#include "support/Progress.h"

#include <array>
#include <initializer_list>

namespace tavio {

namespace {

bool matchesCentre(const CubeState& cube, Face face, int index) {
    return cube.sticker(face, index) == cube.sticker(face, 5);
}

bool faceComplete(const CubeState& cube, Face face) {
    for (int index = 1; index <= 9; ++index)
        if (!matchesCentre(cube, face, index)) return false;
    return true;
}

constexpr std::array<Face, 4> kSideFaces{Face::F, Face::R, Face::B, Face::L};

// The number of side faces whose listed stickers all equal their centre.
int sideRowsMatching(const CubeState& cube, std::initializer_list<int> indices) {
    int count = 0;
    for (Face face : kSideFaces) {
        bool all = true;
        for (int index : indices) all = all && matchesCentre(cube, face, index);
        if (all) ++count;
    }
    return count;
}

}  // namespace

Progress evaluateProgress(const CubeState& cube) {
    Progress progress;
    for (int f = 0; f < kFaceCount; ++f)
        if (faceComplete(cube, static_cast<Face>(f))) ++progress.completeFaceCount;

    // On the side faces stickers 1, 4, 7 border U and 3, 6, 9 border D.
    const int topRows = faceComplete(cube, Face::U) ? sideRowsMatching(cube, {1, 4, 7}) : 0;
    // A bottom row counts only when all of D is uniform, just as top rows need U.
    const int bottomRows = faceComplete(cube, Face::D) ? sideRowsMatching(cube, {3, 6, 9}) : 0;
    // Stickers 2 and 8, with centre 5, form the middle row; the centre always matches itself, so
    // it is left out.
    const int middleRows = sideRowsMatching(cube, {2, 8});

    const bool upper = topRows == 4, middle = middleRows == 4, lower = bottomRows == 4;
    // With top and bottom complete but not the middle, upper is true and middle false, giving 1:
    // the D layer is dropped.
    if (upper) progress.layerCode = !middle ? 1 : lower ? 123 : 12;
    else if (middle) progress.layerCode = lower ? 23 : 2;
    else progress.layerCode = lower ? 3 : 0;
    return progress;
}

}  // namespace tavio
