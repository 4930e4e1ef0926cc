// The formula grammar, once for every reader: the executor, the history
// window's entry, undo and the modes. A formula is a text of one-character
// tokens, each optionally followed by "+", "-" or "2"; a bare token is the
// same as one with "+". Any character starts a token: one that is not a move
// letter (U R F D B L f r u X Y Z) is a token that changes nothing, and
// nothing is ever rejected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UndoRecord.h"

namespace tavio {

constexpr bool isFormulaSuffix(char32_t c) { return c == U'+' || c == U'-' || c == U'2'; }

// The token that starts at `pos` (which must be inside the text); returns the
// position after it. The suffix is consumed with its token: "R+2" is R+ then
// the token 2, and "++" is the token "+" with suffix "+".
constexpr std::size_t readToken(std::u32string_view formula, std::size_t pos, MoveToken& token) {
    token.letter = formula[pos];
    if (pos + 1 < formula.size() && isFormulaSuffix(formula[pos + 1])) {
        token.suffix = formula[pos + 1];
        return pos + 2;
    }
    token.suffix = U'+';
    return pos + 1;
}

std::vector<MoveToken> tokenizeFormula(std::u32string_view formula);

// The formula written as two characters a token: "RU2 x" -> "R+U2 +x+".
std::u32string formulaText(const std::vector<MoveToken>& tokens);

// The move that takes one token back: "+" and "-" exchanged, "2" kept.
constexpr MoveToken inverseToken(MoveToken token) {
    const char32_t s = token.suffix;
    return {token.letter, s == U'+' ? U'-' : s == U'-' ? U'+' : s};
}

// The formula that takes a whole formula back, two characters a token, last
// token first: "R+U2F-" -> "F+U2R-". Tokens that change nothing are turned
// round like any other; an empty formula gives an empty one.
std::u32string invertFormula(std::u32string_view formula);
std::string invertFormula(std::string_view formulaUtf8);

// Leading and trailing spaces removed (spaces only), as the executor and the
// history entry take a formula.
std::u32string_view trimFormulaSpaces(std::u32string_view formula);

}  // namespace tavio
