#include "model/CubeState.h"

#include <algorithm>

namespace tavio {

FaceGrid CubeState::faceGrid(Face face) const {
    FaceGrid grid{};
    std::copy_n(faces.begin() + static_cast<int>(face) * 9, 9, grid.begin());
    return grid;
}

void CubeState::refreshSideStrips() {
    constexpr auto s = stickerCode;
    constexpr std::array<std::uint8_t, 6> left{s(Face::U, 1), s(Face::U, 2), s(Face::U, 3),
                                               s(Face::F, 1), s(Face::F, 2), s(Face::F, 3)};
    constexpr std::array<std::uint8_t, 6> right{s(Face::U, 1), s(Face::U, 4), s(Face::U, 7),
                                                s(Face::R, 1), s(Face::R, 2), s(Face::R, 3)};
    constexpr std::array<std::uint8_t, 6> bottom{s(Face::R, 3), s(Face::R, 6), s(Face::R, 9),
                                                 s(Face::F, 9), s(Face::F, 6), s(Face::F, 3)};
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
