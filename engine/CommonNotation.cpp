#include "engine/CommonNotation.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/Formula.h"
#include "text/Text.h"

namespace tavio {

namespace {

// One letter of the common notation and what it turns in the program: up to
// two program letters, each with the direction that one clockwise quarter of
// the common move gives it.
struct Part {
    char32_t letter = 0;
    bool clockwise = true;
};
struct CommonMove {
    char32_t common = 0;
    std::array<Part, 2> parts{};
    int partCount = 1;
};

// Faces turn as themselves; the slices and rotations by the facts above:
// M turns as L (r backwards), E as D (u backwards), S as F (f forwards);
// x as R (Z), y as U (X), z as F (Y).
constexpr std::array<CommonMove, 12> kSingleMoves{{
    {U'U', {{{U'U', true}}}, 1}, {U'D', {{{U'D', true}}}, 1}, {U'L', {{{U'L', true}}}, 1},
    {U'R', {{{U'R', true}}}, 1}, {U'F', {{{U'F', true}}}, 1}, {U'B', {{{U'B', true}}}, 1},
    {U'M', {{{U'r', false}}}, 1}, {U'E', {{{U'u', false}}}, 1}, {U'S', {{{U'f', true}}}, 1},
    {U'x', {{{U'Z', true}}}, 1},  {U'y', {{{U'X', true}}}, 1},  {U'z', {{{U'Y', true}}}, 1},
}};

// A wide turn is the face and the middle slice beside it, turned the same way.
constexpr std::array<CommonMove, 6> kWideMoves{{
    {U'R', {{{U'R', true}, {U'r', true}}}, 2},
    {U'L', {{{U'L', true}, {U'r', false}}}, 2},
    {U'U', {{{U'U', true}, {U'u', true}}}, 2},
    {U'D', {{{U'D', true}, {U'u', false}}}, 2},
    {U'F', {{{U'F', true}, {U'f', true}}}, 2},
    {U'B', {{{U'B', true}, {U'f', false}}}, 2},
}};

const CommonMove* findMove(const auto& table, char32_t letter) {
    for (const auto& m : table)
        if (m.common == letter) return &m;
    return nullptr;
}

char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

enum class Kind { Blank, LineBreak, Other };

// What a Japanese input method types, and what web pages paste, read as the
// plain characters: full-width forms, the ideographic blank, no-break blanks,
// and the typographic apostrophes and primes.
char32_t plain(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    switch (c) {
        case 0x3000:  // ideographic space
        case 0x00A0:  // no-break space
        case U'\t':
            return U' ';
        case 0x2018:  // left single quotation mark, which word processors put for a lone "'" too
        case 0x2019:  // right single quotation mark
        case 0x2032:  // prime
            return U'\'';
        default:
            return c;
    }
}

Kind kindOf(char32_t plainChar) {
    if (plainChar == U' ') return Kind::Blank;
    if (plainChar == U'\n' || plainChar == U'\r') return Kind::LineBreak;
    return Kind::Other;
}

// The character as the user sees it in a message: itself, or its code when it
// would not show.
std::string shownCharacter(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD || (c >= 0xD800 && c <= 0xDFFF)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
        return buf;
    }
    std::string character;
    appendUtf8(character, c);
    return filledText(kShownCharacterText, {character});
}

std::string characterNumber(std::size_t index) { return std::to_string(index + 1); }

class Reader {
public:
    explicit Reader(std::u32string_view text) : text_(text) {}

    CommonReading read() {
        groups_.push_back({{}, 0});
        while (!failed() && i_ < text_.size()) step();
        if (!failed() && groups_.size() > 1) {
            const std::size_t open = groups_.back().openedAt;
            fail(open, filledText(kUnclosedText, {characterNumber(open)}));
        }
        if (failed()) {
            result_.formula.clear();
        } else {
            result_.formula = encodeUtf8(groups_.front().formula);
        }
        return std::move(result_);
    }

private:
    struct Group {
        std::u32string formula;  // program tokens, two characters each
        std::size_t openedAt;    // index of its "("
    };

    bool failed() const { return !result_.error.empty(); }
    void fail(std::size_t index, std::string message) {
        result_.error = std::move(message);
        result_.position = index + 1;
    }
    char32_t plainAt(std::size_t index) const { return index < text_.size() ? plain(text_[index]) : 0; }
    void notHere(std::size_t index) {
        fail(index, filledText(kMisplacedText, {characterNumber(index), shownCharacter(text_[index])}));
    }

    void step() {
        const char32_t c = plainAt(i_);
        switch (kindOf(c)) {
            case Kind::Blank:
            case Kind::LineBreak:
                ++i_;
                return;
            case Kind::Other:
                break;
        }
        if (c == U'/') return comment();
        if (c == U'(') {
            groups_.push_back({{}, i_});
            ++i_;
            return;
        }
        if (c == U')') return closeGroup();
        move();
    }

    void comment() {
        if (plainAt(i_ + 1) != U'/') {
            fail(i_, filledText(kUnreadableText, {characterNumber(i_), shownCharacter(text_[i_])}));
            return;
        }
        while (i_ < text_.size() && kindOf(plainAt(i_)) != Kind::LineBreak) ++i_;
    }

    void closeGroup() {
        const std::size_t close = i_;
        if (groups_.size() == 1) {
            fail(close, filledText(kUnopenedText, {characterNumber(close)}));
            return;
        }
        ++i_;
        // The repeat count follows the bracket, on the same line.
        std::size_t j = i_;
        while (j < text_.size() && kindOf(plainAt(j)) == Kind::Blank) ++j;
        std::size_t count = 1;
        std::size_t countAt = close;
        if (isDigit(plainAt(j))) {
            countAt = j;
            count = 0;
            while (isDigit(plainAt(j))) {
                // Anything past the limit is refused below unless the group is empty.
                if (count <= kMaxCommonExpansion) count = count * 10 + (plainAt(j) - U'0');
                ++j;
            }
            i_ = j;
        }
        Group inner = std::move(groups_.back());
        groups_.pop_back();
        const std::size_t innerTokens = inner.formula.size() / 2;
        pending_ -= innerTokens;
        if (innerTokens != 0 && count > (kMaxCommonExpansion - pending_) / innerTokens) {
            tooLong(countAt, true);
            return;
        }
        pending_ += innerTokens * count;
        auto& outer = groups_.back().formula;
        for (std::size_t k = 0; k < count; ++k) outer += inner.formula;
    }

    static bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

    void tooLong(std::size_t index, bool repeat) {
        fail(index, filledText(repeat ? kRepeatTooLongText : kFormulaTooLongText,
                               {characterNumber(index), std::to_string(kMaxCommonExpansion)}));
    }

    void move() {
        const std::size_t start = i_;
        const char32_t c = plainAt(i_);
        const CommonMove* m = nullptr;
        if (plainAt(i_ + 1) == U'w' && (m = findMove(kWideMoves, c)) != nullptr) {
            i_ += 2;
        } else if ((m = findMove(kSingleMoves, c)) != nullptr) {
            ++i_;
        } else if (c >= U'a' && c <= U'z' && (m = findMove(kWideMoves, upper(c))) != nullptr) {
            ++i_;
        } else {
            if (c == U'\'' || isDigit(c) || c == U'w')
                notHere(start);
            else
                fail(start, filledText(kNotCommonText, {characterNumber(start), shownCharacter(text_[start])}));
            return;
        }

        char32_t suffix = U'+';
        if (plainAt(i_) == U'\'') {
            suffix = U'-';
            ++i_;
        } else if (plainAt(i_) == U'2') {
            suffix = U'2';
            ++i_;
            if (plainAt(i_) == U'\'') ++i_;  // a half turn either way is the same turn
        }
        // "R3", "R'2", "Rww": glued to the move, but not part of it.
        if (isDigit(plainAt(i_)) || plainAt(i_) == U'\'' || plainAt(i_) == U'w') {
            notHere(i_);
            return;
        }

        if (pending_ + static_cast<std::size_t>(m->partCount) > kMaxCommonExpansion) {
            tooLong(start, false);
            return;
        }
        pending_ += static_cast<std::size_t>(m->partCount);
        auto& out = groups_.back().formula;
        for (int p = 0; p < m->partCount; ++p) {
            const Part& part = m->parts[static_cast<std::size_t>(p)];
            out.push_back(part.letter);
            if (suffix == U'2')
                out.push_back(U'2');
            else
                out.push_back((suffix == U'+') == part.clockwise ? U'+' : U'-');
        }
    }

    std::u32string_view text_;
    std::size_t i_ = 0;
    std::vector<Group> groups_;
    std::size_t pending_ = 0;  // program tokens in all open groups together
    CommonReading result_;
};

// The common move of one program letter, or null for a character that turns nothing.
const CommonMove* commonMoveOf(char32_t programLetter) {
    for (const auto& candidate : kSingleMoves)
        if (candidate.parts[0].letter == programLetter) return &candidate;
    return nullptr;
}

// Writes the formula token by token as the executor reads it. With `refuse`,
// the first token that is neither a move nor a blank fails the writing;
// without, it is left out.
CommonWriting writeCommon(std::u32string_view formula, bool refuse) {
    CommonWriting result;
    const std::u32string_view trimmed = trimFormulaSpaces(formula);
    const std::size_t leading = trimmed.empty() ? 0 : static_cast<std::size_t>(trimmed.data() - formula.data());
    MoveToken token;
    for (std::size_t pos = 0; pos < trimmed.size();) {
        const std::size_t start = pos;
        pos = readToken(trimmed, pos, token);
        const CommonMove* m = commonMoveOf(token.letter);
        if (!m) {
            if (!refuse || token.letter == U' ') continue;
            const std::size_t index = leading + start;
            result.error = filledText(isFormulaSuffix(token.letter) ? kMisplacedText : kNotTavioText,
                                      {characterNumber(index), shownCharacter(token.letter)});
            result.position = index + 1;
            result.common.clear();
            return result;
        }
        if (!result.common.empty()) result.common.push_back(' ');
        appendUtf8(result.common, m->common);
        if (token.suffix == U'2')
            result.common.push_back('2');
        else if ((token.suffix == U'+') != m->parts[0].clockwise)
            result.common.push_back('\'');
    }
    return result;
}

}  // namespace

CommonReading commonToFormula(std::u32string_view text) { return Reader(text).read(); }

CommonReading commonToFormula(std::string_view utf8) {
    const std::u32string text = decodeUtf8(utf8);
    return commonToFormula(std::u32string_view(text));
}

std::string formulaToCommon(std::u32string_view formula) { return writeCommon(formula, false).common; }

std::string formulaToCommon(std::string_view utf8) {
    const std::u32string text = decodeUtf8(utf8);
    return formulaToCommon(std::u32string_view(text));
}

CommonWriting writeFormulaInCommon(std::u32string_view formula) { return writeCommon(formula, true); }

CommonWriting writeFormulaInCommon(std::string_view utf8) {
    const std::u32string text = decodeUtf8(utf8);
    return writeFormulaInCommon(std::u32string_view(text));
}

}  // namespace tavio
