/*
 * Splits a formula into tokens with readToken, writes tokens back as letter and suffix pairs,
 * builds the inverse of a formula by reversing its tokens and inverting each one, and trims the
 * spaces around a formula.
 */
#include "engine/Formula.h"

#include "text/Text.h"

namespace tavio {

std::vector<MoveToken> tokenizeFormula(std::u32string_view formula) {
    std::vector<MoveToken> tokens;
    // Each token takes one or two characters, so the length of the text is an upper bound on the
    // token count.
    tokens.reserve(formula.size());
    MoveToken token;
    for (std::size_t pos = 0; pos < formula.size();) {
        pos = readToken(formula, pos, token);
        tokens.push_back(token);
    }
    return tokens;
}

std::u32string formulaText(const std::vector<MoveToken>& tokens) {
    std::u32string text;
    text.reserve(tokens.size() * 2);
    for (const MoveToken& t : tokens) {
        text.push_back(t.letter);
        text.push_back(t.suffix);
    }
    return text;
}

std::u32string invertFormula(std::u32string_view formula) {
    std::vector<MoveToken> tokens = tokenizeFormula(formula);
    std::vector<MoveToken> inverse;
    inverse.reserve(tokens.size());
    // Walks from the last token to the first and flips each suffix with inverseToken, so a bare
    // token (read as "+") comes out with "-".
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) inverse.push_back(inverseToken(*it));
    return formulaText(inverse);
}

std::string invertFormula(std::string_view formulaUtf8) {
    return encodeUtf8(invertFormula(std::u32string_view(decodeUtf8(formulaUtf8))));
}

std::u32string_view trimFormulaSpaces(std::u32string_view formula) {
    const auto first = formula.find_first_not_of(U' ');
    // Empty or all-space text gives an empty view; otherwise the view points into the caller's
    // text, so that text must outlive it.
    if (first == std::u32string_view::npos) return {};
    return formula.substr(first, formula.find_last_not_of(U' ') - first + 1);
}

}  // namespace tavio
