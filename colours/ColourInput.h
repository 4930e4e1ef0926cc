// The painting of a real cube's colours onto the net: the 54 net colours, the
// palette of the six configured face colours and the colour chosen from it.
// The colour input window shows this and forwards its clicks here.
#pragma once

#include <array>
#include <string>

#include "colours/NetGeometry.h"
#include "colours/NetInput.h"
#include "model/CubeState.h"
#include "model/Palette.h"

namespace tavio::colours {

class ColourInput {
public:
    // The net shows the cube's stickers again; the palette takes the configured
    // colours of U, F, R, D, B, L. The chosen colour stays.
    void setFromCube(const CubeState& cube, const FaceColours& faceColours);

    Colour paletteColour(int slot) const { return palette_[static_cast<std::size_t>(slot)]; }

    // A palette click: that colour is painted from now on. Returns the colour
    // name to show, the name of the face the palette slot stands for.
    std::string pickPalette(int slot, const FaceColours& faceColours);
    bool colorChosen() const { return colorChosen_; }
    Colour selectedColor() const { return selectedColor_; }

    // A click on target 0..53: paints its sticker with the chosen colour.
    // Nothing happens before a colour is chosen (returns false then).
    bool paintTarget(int target);

    Colour netColour(Face face, int index) const { return netColors_[stickerCode(face, index)]; }
    // The net no longer shows the cube it was set from: leaving now loses a painting.
    bool hasPainting() const { return netColors_ != cubeColours_; }
    const NetColours& netColours() const { return netColors_; }

    // "配色決定" after the user said yes: the count check and the labels.
    NetConfirmation confirm(const FaceColours& faceColours) const { return confirmNet(netColors_, faceColours); }

private:
    NetColours netColors_{};
    NetColours cubeColours_{};  // the cube's stickers when the net was last set
    std::array<Colour, kFaceCount> palette_{};
    Colour selectedColor_ = 0;
    bool colorChosen_ = false;
};

}  // namespace tavio::colours
