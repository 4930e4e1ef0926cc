// What is wrong with a painted cube: the colour counts, the centres, every
// edge and corner a real piece found exactly once, and the three hidden laws of
// the cube (edge flips come in pairs, corner twists add up, pieces swap in
// pairs). Each fault is named in plain words with the stickers concerned.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/CubeState.h"
#include "model/Palette.h"
#include "text/TranslatedText.h"

namespace tavio::colours {

// The messages filled in with a count, a colour's name or a piece's.
inline constexpr std::string_view kUnknownStickersText = TAVIO_TEXT("core", "面の色ではない色のシールが%1枚あります");
inline constexpr std::string_view kTooManyOfColourText = TAVIO_TEXT("core", "%1が%2枚あります");
inline constexpr std::string_view kNoneOfColourText = TAVIO_TEXT("core", "%1が1枚もありません");
inline constexpr std::string_view kTooFewOfColourText = TAVIO_TEXT("core", "%1が%2枚しかありません");
inline constexpr std::string_view kSamePieceText = TAVIO_TEXT("core", "同じ%1が%2つあります");
// A face colour that is neither in the palette nor named, by its face's letter.
inline constexpr std::string_view kFaceColourText = TAVIO_TEXT("core", "%1面の色");
inline constexpr std::string_view kCheckMessageFormats[] = {kUnknownStickersText, kTooManyOfColourText,
                                                            kNoneOfColourText,    kTooFewOfColourText,
                                                            kSamePieceText,       kFaceColourText};

enum class ProblemKind : std::uint8_t {
    UnknownColour,   // a sticker in none of the six face colours
    ColourCount,     // a colour on more or fewer than nine stickers
    Centres,         // centres repeated, or in an order no real cube has
    NotAPiece,       // colours that no edge or corner carries together
    DuplicatePiece,  // the same edge or corner in two places
    EdgeFlip,        // one edge turned over
    CornerTwist,     // one corner twisted
    Parity,          // two pieces swapped
};

struct Problem {
    ProblemKind kind;
    std::vector<std::uint8_t> stickers;  // sticker codes, ascending
    std::string message;
};

struct CheckReport {
    std::vector<Problem> problems;
    bool valid() const { return problems.empty(); }
    // The messages, one a line.
    std::string text() const;
};

// Checks 54 sticker colours (sticker codes U1..U9, F1..F9, B, L, R, D) against
// the configured face colours. The cube may be held in any way: the centres
// need only be in an order a real cube can have.
CheckReport checkPaintedCube(const std::array<Colour, 54>& colours, const FaceColours& faceColours);
inline CheckReport checkCube(const CubeState& cube, const FaceColours& faceColours) {
    return checkPaintedCube(cube.faces, faceColours);
}

// "colourCount", "edgeFlip", ...: the kind as a word for scripts.
std::string_view kindName(ProblemKind kind);

// "U1", "F7", ... for sticker codes.
std::vector<std::string> stickerNames(const std::vector<std::uint8_t>& stickers);

}  // namespace tavio::colours
