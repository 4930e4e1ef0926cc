// The six colours the program knows by name, and the configured face colours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/CubeState.h"
#include "text/TranslatedText.h"

namespace tavio {

struct PaletteColour {
    int number;             // ColorNumber 1..6, the face colour dialog's position
    char letter;            // ColorLetter
    std::string_view name;  // shown by the colour windows
    Colour value;           // 0x00BBGGRR
};

inline constexpr std::array<PaletteColour, 6> standardPalette{{
    {1, 'W', TAVIO_TEXT("core", "白"), 0xFFFFFF},
    {2, 'O', TAVIO_TEXT("core", "橙"), 0x0080FF},
    {3, 'G', TAVIO_TEXT("core", "緑"), 0x00C000},
    {4, 'R', TAVIO_TEXT("core", "赤"), 0x0000E0},
    {5, 'B', TAVIO_TEXT("core", "青"), 0xFF0000},
    {6, 'Y', TAVIO_TEXT("core", "黄"), 0x00FFFF},
}};

// Default face colours in Face order U F B L R D.
inline constexpr std::array<Colour, kFaceCount> kDefaultFaceColors{
    16777215, 33023, 224, 16711680, 49152, 65535};

// The palette entry with this value, if any.
constexpr const PaletteColour* findPaletteColour(Colour value) {
    for (const auto& p : standardPalette)
        if (p.value == value) return &p;
    return nullptr;
}

constexpr const PaletteColour* findPaletteLetter(char letter) {
    for (const auto& p : standardPalette)
        if (p.letter == letter) return &p;
    return nullptr;
}

// Colours of the solved faces with their palette names. A name keeps its old
// text when its face colour is not in the palette.
struct FaceColours {
    std::array<Colour, kFaceCount> colors = kDefaultFaceColors;
    std::array<std::string, kFaceCount> names{};

    Colour of(Face face) const { return colors[static_cast<int>(face)]; }
    void updateColorNames() {
        for (int f = 0; f < kFaceCount; ++f)
            if (const auto* p = findPaletteColour(colors[f])) names[f] = std::string(p->name);
    }
};

}  // namespace tavio
