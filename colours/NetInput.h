// The colour input of a real cube reads its painted net as a cube: every
// sticker gets the letter of the face whose configured colour it shows, and the
// cubie labels are read from those letters (model/StickerColours.h). Whether
// the stickers form a possible cube is not checked here; the solving methods
// report colourings they cannot solve.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/CubeState.h"
#include "model/Palette.h"
#include "model/StickerColours.h"
#include "text/TranslatedText.h"

namespace tavio::colours {

using tavio::cubeFromColours;
using tavio::faceLetterOf;
using tavio::labelsFromColours;
using tavio::NetColours;

// The first letter, in the order W G O Y R B, that more than nine stickers carry.
std::optional<char> overusedLetter(const NetColours& colours, const FaceColours& faceColours);

// The messages filled in with a colour's or a face's name, and the lists of
// faces, in the order a window finds them again (the longest lists first).
inline constexpr std::string_view kTooManyText = TAVIO_TEXT("core", "%1色が多すぎます！");
inline constexpr std::string_view kSameColourWarningText =
    TAVIO_TEXT("core", "面の色設定で、同じ色の面があります：%1"
                       "\r\nこのままでは、その色が10枚以上になるため「配色決定」できません。"
                       "\r\n色は塗れますが、読み込むには「設定」→「面の色設定」で"
                       "\r\n６つの面をそれぞれ別の色にしてください。");
inline constexpr std::string_view kGroupListText = TAVIO_TEXT("core", "%1、%2");
inline constexpr std::string_view kColouredGroupText = TAVIO_TEXT("core", "%1（%2）");
inline constexpr std::string_view kFaceListText = TAVIO_TEXT("core", "%1・%2");
inline constexpr std::string_view kNetMessageFormats[] = {kTooManyText, kSameColourWarningText, kGroupListText,
                                                          kColouredGroupText, kFaceListText};

// The message shown for it: the colour name of that letter's face and "色が多すぎます！".
std::string tooManyMessage(char letter, const FaceColours& faceColours);

// When two or more faces are configured with one colour, every sticker of that
// colour reads as the first of those faces, so a real cube's painting always
// has that colour eighteen times or more and can never be confirmed. The
// faces sharing a colour, group by group ("上面・下面（白）"), joined by "、";
// empty when every face has a colour of its own.
std::string facesSharingAColour(const FaceColours& faceColours);

// The note shown when the colour input opens with such colours: what is wrong,
// and where to mend it. Empty when nothing is.
std::string sameColourWarning(const FaceColours& faceColours);

// What confirming a painted net gives: the cube to load, or the warning that
// some colour is on more than nine stickers (and nothing to load).
struct NetConfirmation {
    std::optional<CubeState> cube;
    std::string warning;  // "<colour name>色が多すぎます！"
};
NetConfirmation confirmNet(const NetColours& colours, const FaceColours& faceColours);

struct NetReading {
    std::optional<CubeState> cube;  // empty when refused
    std::string message;            // why it was refused
};

// 54 palette letters W O G R B Y in sticker order U1..U9, F1..F9, B1..B9,
// L1..L9, R1..R9, D1..D9, as their colours; empty, with `message` saying why,
// for any other length (counted in characters) or character.
std::optional<NetColours> readNetColours(std::string_view letters, std::string& message);

// The same letters as a cube. Refused also: a colour on more than nine stickers.
NetReading readNetLetters(std::string_view letters, const FaceColours& faceColours);

}  // namespace tavio::colours
