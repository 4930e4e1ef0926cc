/*
 * Reads and maintains a cube value's sticker array: faceGrid copies one face out,
 * refreshSideStrips and takeSnapshot bring the derived strips and snapshots back in step after a
 * write, and setSolved fills every face and then does the same.
 */
#include "model/CubeState.h"

#include <algorithm>

namespace tavio {

FaceGrid CubeState::faceGrid(Face face) const {
    FaceGrid grid{};
    // Each face owns nine consecutive codes, so Face::F (1) copies codes 9 to 17.
    std::copy_n(faces.begin() + static_cast<int>(face) * 9, 9, grid.begin());
    return grid;
}

void CubeState::refreshSideStrips() {
    constexpr auto s = [](std::string_view name) { return stickerCode(name); };
    constexpr std::array<std::uint8_t, 6> left{s("U1"), s("U2"), s("U3"),
                                               s("F1"), s("F2"), s("F3")};
    constexpr std::array<std::uint8_t, 6> right{s("U1"), s("U4"), s("U7"),
                                                s("R1"), s("R2"), s("R3")};
    constexpr std::array<std::uint8_t, 6> bottom{s("R3"), s("R6"), s("R9"),
                                                 s("F9"), s("F6"), s("F3")};
    // Each strip keeps its table's order, so bottomStrip[3] gets the colour at F9.
    for (int i = 0; i < 6; ++i) {
        leftStrip[i] = faces[left[i]];
        rightStrip[i] = faces[right[i]];
        bottomStrip[i] = faces[bottom[i]];
    }
}

void CubeState::takeSnapshot() {
    faceSnapshot = faces;
    labelSnapshot = labels;
}

void CubeState::setSolved(const std::array<Colour, kFaceCount>& faceColors) {
    for (int f = 0; f < kFaceCount; ++f)
        std::fill_n(faces.begin() + f * 9, 9, faceColors[f]);
    faceSnapshot = faces;
    refreshSideStrips();
    for (int i = 0; i < kLabelSlots; ++i) labels[i] = CubieLabel(kSolvedLabels[i]);
    labelSnapshot = labels;
}

bool allFacesUniform(const CubeState& cube) {
    for (int f = 0; f < kFaceCount; ++f)
        for (int i = 1; i < 9; ++i)
            if (cube.faces[f * 9 + i] != cube.faces[f * 9]) return false;
    return true;
}

}  // namespace tavio
