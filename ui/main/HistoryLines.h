// The text rules of the formula history window, kept apart from its widgets:
// how LISTIN joins short entries onto the last line, and how a typed formula
// is rewritten into tokens before it is executed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavio::ui {

// A single token's history text is three characters ("R+ "); anything shorter
// than this is joined onto the last line.
inline constexpr std::size_t kJoinBelowLength = 6;
// The last line takes more single tokens while it holds at most this many characters.
inline constexpr std::size_t kJoinWhileLineAtMost = 50;
inline constexpr int kVisibleLines = 5;

// The lines are kept as UTF-8 (a history is nearly all ASCII), so a long
// session costs a few dozen bytes a line; the last line's length in
// characters is kept too, so the joining rule never counts a long line again.
class HistoryLines {
public:
    struct Change {
        bool joined = false;   // the last line grew; otherwise a line was added
        int firstVisible = -1; // the line to scroll to the top, or -1 to leave the view
    };

    // LISTIN: a short text joins the last line while that line is short;
    // anything else starts a line of its own. On an empty list the text
    // starts the first line, so no move is lost from the history.
    Change listIn(std::u32string_view text);
    // Whether listIn of a text this many characters long joins the last line.
    bool joins(std::size_t textLength) const {
        return textLength < kJoinBelowLength && !lines_.empty() && lastLineLength_ <= kJoinWhileLineAtMost;
    }
    // A line of its own whatever it holds, as the solvers add their separators.
    void addLine(std::u32string_view text);
    void clear();

    std::size_t count() const { return lines_.size(); }
    std::string_view line(std::size_t index) const { return lines_[index]; }
    // The length of a line in characters.
    std::size_t lineLength(std::size_t index) const;

private:
    std::vector<std::string> lines_;
    std::size_t lastLineLength_ = 0;
};

// Formula entry: every token written with its suffix, "+" for a bare one
// (the executor's grammar, engine/Formula.h). "RU2 x" -> "R+U2 +x+".
std::u32string rewriteFormula(std::u32string_view typed);

}  // namespace tavio::ui
