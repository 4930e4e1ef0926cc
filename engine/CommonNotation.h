// The notation of the cubing world beside the program's own: "R U R' U'",
// "M2 U M2 U2", "x y'", "(R U R' U')3". A text in that notation is read into a
// program formula ("R+U+R-U-") before anything turns, and a program formula is
// written back out in it, so sequences travel between this program and others.
//
// The translation follows the turns themselves: the program's r turns as R,
// u as U and f as F; its X turns the whole cube as U, Y as F and Z as R.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/TranslatedText.h"

namespace tavio {

// The most program tokens one text may expand to. Brackets with repeat counts
// multiply quickly ("((((R)99)99)99)99" is a hundred million turns); a text is
// refused once its expansion would pass this, before it is built.
inline constexpr std::size_t kMaxCommonExpansion = 10000;

// What is wrong with a text or a formula, filled in with the character's
// position (counted from 1) and the character shown as 「R」 (or U+0007).
inline constexpr std::string_view kUnclosedText = TAVIO_TEXT("core", "%1文字目の「(」に対応する「)」がありません。");
inline constexpr std::string_view kUnopenedText = TAVIO_TEXT("core", "%1文字目の「)」に対応する「(」がありません。");
inline constexpr std::string_view kMisplacedText = TAVIO_TEXT("core", "%1文字目の%2はこの位置では使えません。");
inline constexpr std::string_view kUnreadableText =
    TAVIO_TEXT("core", "%1文字目の%2は読めません。コメントは「//」で始めます。");
inline constexpr std::string_view kNotCommonText = TAVIO_TEXT("core", "%1文字目の%2は一般記法では読めません。");
inline constexpr std::string_view kNotTavioText = TAVIO_TEXT("core", "%1文字目の%2はTAVIO記法では読めません。");
inline constexpr std::string_view kRepeatTooLongText =
    TAVIO_TEXT("core", "%1文字目の繰り返しで手数が上限の %2 手を超えます。繰り返しを減らしてください。");
inline constexpr std::string_view kFormulaTooLongText =
    TAVIO_TEXT("core", "%1文字目で手数が上限の %2 手を超えます。式を分けてください。");
inline constexpr std::string_view kShownCharacterText = TAVIO_TEXT("core", "「%1」");
inline constexpr std::string_view kNotationMessageFormats[] = {
    kUnclosedText,       kUnopenedText,       kMisplacedText,     kUnreadableText,    kNotCommonText,
    kNotTavioText,       kRepeatTooLongText,  kFormulaTooLongText, kShownCharacterText};

struct CommonReading {
    std::string formula;   // the program formula, tokens with their suffix: "R+U+R-U-"
    std::string error;     // empty when the text was read; else what is wrong, in Japanese
    std::size_t position = 0;  // 1-based character (not byte) position of the fault
    bool ok() const { return error.empty(); }
};

// Reads a text in the common notation:
//   faces U D L R F B, each bare, with "'" (also "’", "‘", "′") or "2" (also "2'");
//   wide turns "Rw" and lower-case "r" (face and middle slice together), likewise
//   for the other faces; slices M E S; rotations x y z;
//   blanks and line breaks anywhere; "( ... )N" repeated N times, nested;
//   "//" to the end of the line is a comment;
//   full-width letters, digits, symbols and blanks as a Japanese input method
//   types them ("Ｒ　Ｕ’").
// Anything else refuses the whole text: nothing is returned to run.
CommonReading commonToFormula(std::u32string_view text);
CommonReading commonToFormula(std::string_view utf8);

// Writes a program formula, read token by token as the executor reads it, in
// the common notation: "R+r+X-" -> "R M' y'". Tokens that change nothing (a
// blank, a lower-case d, a stray suffix) are left out: the history lists them
// as the executor ran them, and they turned nothing.
std::string formulaToCommon(std::u32string_view formula);
std::string formulaToCommon(std::string_view utf8);

struct CommonWriting {
    std::string common;    // the formula in the common notation: "R M' y'"
    std::string error;     // empty when written; else what is wrong, in Japanese
    std::size_t position = 0;  // 1-based character (not byte) position of the fault
    bool ok() const { return error.empty(); }
};

// The same for a formula someone asks to have written out: a character that
// is no move letter of the program's notation ("d+x2", "R+2", "Ｒ") is refused
// with its position, as a text the common notation cannot read is, rather
// than dropped. Blanks between the tokens are allowed.
CommonWriting writeFormulaInCommon(std::u32string_view formula);
CommonWriting writeFormulaInCommon(std::string_view utf8);

}  // namespace tavio
