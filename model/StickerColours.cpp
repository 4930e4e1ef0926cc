#include "model/StickerColours.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tavio {

namespace {

// A sticker whose colour is no face colour carries this letter, so that the
// label of its cubie names no cubie.
constexpr char kNoLetter = '?';

using enum Face;

// Stickers of each edge slot (UF .. LD) and corner slot (UFR .. FLD), in the
// order their letters are read.
constexpr std::array<std::array<std::uint8_t, 2>, kEdgeSlots> kEdgeStickers{{
    {stickerCode("U6"), stickerCode("F4")}, {stickerCode("U8"), stickerCode("R4")},
    {stickerCode("U4"), stickerCode("B4")}, {stickerCode("U2"), stickerCode("L4")},
    {stickerCode("F8"), stickerCode("R8")}, {stickerCode("R2"), stickerCode("B8")},
    {stickerCode("B2"), stickerCode("L2")}, {stickerCode("F2"), stickerCode("L8")},
    {stickerCode("F6"), stickerCode("D6")}, {stickerCode("R6"), stickerCode("D8")},
    {stickerCode("B6"), stickerCode("D4")}, {stickerCode("L6"), stickerCode("D2")},
}};

constexpr std::array<std::array<std::uint8_t, 3>, kCornerSlots> kCornerStickers{{
    {stickerCode("U9"), stickerCode("F7"), stickerCode("R7")},
    {stickerCode("U7"), stickerCode("R1"), stickerCode("B7")},
    {stickerCode("U1"), stickerCode("B1"), stickerCode("L1")},
    {stickerCode("U3"), stickerCode("F1"), stickerCode("L7")},
    {stickerCode("D9"), stickerCode("F9"), stickerCode("R9")},
    {stickerCode("D7"), stickerCode("R3"), stickerCode("B9")},
    {stickerCode("D1"), stickerCode("B3"), stickerCode("L3")},
    {stickerCode("D3"), stickerCode("F3"), stickerCode("L9")},
}};

std::string sortedLetters(std::string_view text) {
    std::string s(text);
    std::sort(s.begin(), s.end());
    return s;
}

// The label of the cubie whose letters these are in some order, else the text as read.
CubieLabel canonicalLabel(const std::string& read, int firstSlot, int slots) {
    const std::string key = sortedLetters(read);
    for (int s = firstSlot; s < firstSlot + slots; ++s)
        if (sortedLetters(kSolvedLabels[s]) == key) return CubieLabel(kSolvedLabels[s]);
    return CubieLabel(read);
}

}  // namespace

char faceLetterOf(Colour colour, const FaceColours& faceColours) {
    for (const auto& fl : kLetterOrder)
        if (faceColours.of(fl.face) == colour) return fl.letter;
    return 0;
}

LabelSet labelsFromColours(const NetColours& colours, const FaceColours& faceColours) {
    std::array<char, 54> letters{};
    for (int i = 0; i < 54; ++i) {
        const char l = faceLetterOf(colours[i], faceColours);
        letters[i] = l ? l : kNoLetter;
    }
    LabelSet labels{};
    // Centres in slot order U F R B L D.
    constexpr std::array<Face, kCenterSlots> kCentreFaces{U, F, R, B, L, D};
    for (int s = 0; s < kCenterSlots; ++s)
        labels[s] = CubieLabel(std::string_view(&letters[stickerCode(kCentreFaces[s], 5)], 1));
    for (int s = 0; s < kEdgeSlots; ++s) {
        std::string read;
        for (auto code : kEdgeStickers[s]) read.push_back(letters[code]);
        labels[kFirstEdgeSlot + s] = canonicalLabel(read, kFirstEdgeSlot, kEdgeSlots);
    }
    for (int s = 0; s < kCornerSlots; ++s) {
        std::string read;
        for (auto code : kCornerStickers[s]) read.push_back(letters[code]);
        labels[kFirstCornerSlot + s] = canonicalLabel(read, kFirstCornerSlot, kCornerSlots);
    }
    return labels;
}

CubeState cubeFromColours(const NetColours& colours, const FaceColours& faceColours) {
    CubeState cube;
    cube.faces = colours;
    cube.labels = labelsFromColours(colours, faceColours);
    cube.refreshSideStrips();
    cube.takeSnapshot();
    return cube;
}

}  // namespace tavio
