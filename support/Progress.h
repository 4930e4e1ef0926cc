// How far the cube is solved, read from the sticker colours alone: how many
// faces are one colour and which of the three horizontal layers (as the cube
// is held now) are complete. Used to choose where the support mode begins and
// by the challenge judge.
#pragma once

#include "model/CubeState.h"

namespace tavio {

struct Progress {
    int completeFaceCount = 0;  // faces whose nine stickers equal their centre
    // Complete layers by position, 1 U, 2 middle, 3 D: 0, 1, 2, 3, 12, 23 or 123.
    // With the U layer complete the D layer counts only when the middle layer
    // is complete too, so there is no 13.
    int layerCode = 0;
};

// Compares every sticker with the centre of its own face; never the cubie
// labels, never the configured face colours.
Progress evaluateProgress(const CubeState& cube);

}  // namespace tavio
