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

namespace tavio {

// The most program tokens one text may expand to. Brackets with repeat counts
// multiply quickly ("((((R)99)99)99)99" is a hundred million turns); a text is
// refused once its expansion would pass this, before it is built.
inline constexpr std::size_t kMaxCommonExpansion = 10000;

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
