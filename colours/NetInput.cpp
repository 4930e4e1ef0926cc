/*
 * Turns a painted or typed net into a cube. The net is rejected when any configured colour appears
 * on more than nine stickers. The file also phrases the warning shown when several faces are
 * configured with the same colour. Typed nets are read letter by letter into palette colours and
 * then go through the same confirmation as painted ones.
 */
#include "colours/NetInput.h"

#include <algorithm>

#include "text/Text.h"

namespace tavio::colours {

namespace {

using enum Face;

std::string_view stickerName(int code) {
    static constexpr std::array<std::string_view, 54> kNames{
        "U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "F1", "F2", "F3", "F4", "F5",
        "F6", "F7", "F8", "F9", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "L1",
        "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "R1", "R2", "R3", "R4", "R5", "R6",
        "R7", "R8", "R9", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};
    // The names follow sticker-code order U F B L R D; callers pass codes 0..53 only.
    return kNames[code];
}

}  // namespace

// Each sticker counts for the first kLetterOrder face with its colour, and a colour matching no
// face counts for none. When several letters pass nine, the earliest in kLetterOrder is returned.
std::optional<char> overusedLetter(const NetColours& colours, const FaceColours& faceColours) {
    std::array<int, kFaceCount> counts{};  // in kLetterOrder
    for (Colour c : colours)
        for (int i = 0; i < kFaceCount; ++i)
            if (faceColours.of(kLetterOrder[i].face) == c) {
                ++counts[i];
                break;
            }
    for (int i = 0; i < kFaceCount; ++i)
        if (counts[i] > 9) return kLetterOrder[i].letter;
    return std::nullopt;
}

std::string tooManyMessage(char letter, const FaceColours& faceColours) {
    for (const auto& fl : kLetterOrder)
        if (fl.letter == letter) return filledText(kTooManyText, {faceColours.names[static_cast<int>(fl.face)]});
    // Used when the letter is not in kLetterOrder.
    return TAVIO_TEXT("core", "色が多すぎます！");
}

std::string facesSharingAColour(const FaceColours& faceColours) {
    // In the order the face colour dialog lists them.
    struct FaceName {
        Face face;
        std::string_view name;
    };
    static constexpr std::array<FaceName, kFaceCount> kFaceNames{
        {{U, TAVIO_TEXT("core", "上面")},
         {F, TAVIO_TEXT("core", "前面")},
         {R, TAVIO_TEXT("core", "右面")},
         {B, TAVIO_TEXT("core", "後面")},
         {L, TAVIO_TEXT("core", "左面")},
         {D, TAVIO_TEXT("core", "下面")}}};
    std::string groups;
    std::array<bool, kFaceCount> listed{};
    // A face already placed in an earlier group is skipped, so each shared colour forms one group,
    // led by its first face in dialog order. For example, with U and D both white the group is
    // "上面" joined with "下面" through kFaceListText.
    for (std::size_t i = 0; i < kFaceNames.size(); ++i) {
        if (listed[i]) continue;
        const Colour colour = faceColours.of(kFaceNames[i].face);
        std::string group(kFaceNames[i].name);
        int faces = 1;
        for (std::size_t j = i + 1; j < kFaceNames.size(); ++j)
            if (faceColours.of(kFaceNames[j].face) == colour) {
                listed[j] = true;
                group = filledText(kFaceListText, {group, kFaceNames[j].name});
                ++faces;
            }
        // Faces with a colour of their own are not mentioned.
        if (faces == 1) continue;
        const std::string& colourName = faceColours.names[static_cast<int>(kFaceNames[i].face)];
        // The colour name is taken from the group's first face and added only when it is not
        // empty.
        if (!colourName.empty()) group = filledText(kColouredGroupText, {group, colourName});
        groups = groups.empty() ? group : filledText(kGroupListText, {groups, group});
    }
    return groups;
}

std::string sameColourWarning(const FaceColours& faceColours) {
    const std::string groups = facesSharingAColour(faceColours);
    // No warning when all six face colours differ.
    if (groups.empty()) return {};
    return filledText(kSameColourWarningText, {groups});
}

NetConfirmation confirmNet(const NetColours& colours, const FaceColours& faceColours) {
    NetConfirmation result;
    // A count warning and a built cube are mutually exclusive: the cube is made only when no
    // colour is overused.
    if (const auto letter = overusedLetter(colours, faceColours))
        result.warning = tooManyMessage(*letter, faceColours);
    else
        result.cube = cubeFromColours(colours, faceColours);
    return result;
}

std::optional<NetColours> readNetColours(std::string_view letters, std::string& message) {
    // Counted in characters as typed, not bytes: "Ｗ" is one character (and
    // not a colour letter).
    const std::u32string typed = decodeUtf8(letters);
    if (typed.size() != 54) {
        message = "a net is 54 letters W O G R B Y (U1..U9 F1..F9 B1..B9 L1..L9 R1..R9 D1..D9), got " +
                  std::to_string(typed.size()) + " characters";
        return std::nullopt;
    }
    NetColours colours{};
    for (int i = 0; i < 54; ++i) {
        const char32_t c = typed[static_cast<std::size_t>(i)];
        // Non-ASCII characters are rejected before the char conversion, so a wide character can
        // never be truncated into a colour letter.
        const PaletteColour* p = c < 0x80 ? findPaletteLetter(static_cast<char>(c)) : nullptr;
        if (!p) {
            message = "sticker " + std::string(stickerName(i)) + " is not one of the colour letters W O G R B Y";
            return std::nullopt;
        }
        colours[i] = p->value;
    }
    return colours;
}

NetReading readNetLetters(std::string_view letters, const FaceColours& faceColours) {
    NetReading reading;
    const auto colours = readNetColours(letters, reading.message);
    if (!colours) return reading;
    // updateColorNames works on a copy, leaving the caller's FaceColours unchanged.
    FaceColours named = faceColours;
    named.updateColorNames();
    NetConfirmation confirmed = confirmNet(*colours, named);
    reading.cube = std::move(confirmed.cube);
    // The message is replaced by the confirmation's warning, so a reading error and a count
    // warning never appear together.
    reading.message = std::move(confirmed.warning);
    return reading;
}

}  // namespace tavio::colours
