/*
 * Keeps the painted net beside the cube it was set from, so that any painting shows up as a
 * difference between the two; a palette pick sets the colour that later target clicks write into
 * the net.
 */
#include "colours/ColourInput.h"

namespace tavio::colours {

void ColourInput::setFromCube(const CubeState& cube, const FaceColours& faceColours) {
    netColors_ = cube.faces;
    // Both copies start equal, so hasPainting stays false until a target is painted.
    cubeColours_ = cube.faces;
    for (std::size_t i = 0; i < kPaletteFaces.size(); ++i) palette_[i] = faceColours.of(kPaletteFaces[i]);
}

std::string ColourInput::pickPalette(int slot, const FaceColours& faceColours) {
    // An out-of-range slot returns an empty name and leaves the chosen colour as it was.
    if (slot < 0 || slot >= kFaceCount) return {};
    selectedColor_ = palette_[static_cast<std::size_t>(slot)];
    colorChosen_ = true;
    return faceColours.names[static_cast<int>(kPaletteFaces[static_cast<std::size_t>(slot)])];
}

bool ColourInput::paintTarget(int target) {
    if (!colorChosen_ || target < 0 || target >= kTargetCount) return false;
    netColors_[stickerCode(targetFace(target), targetIndex(target))] = selectedColor_;
    return true;
}

}  // namespace tavio::colours
