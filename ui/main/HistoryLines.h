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
    // A line of its own whatever it holds, as the solvers add their separators.
    void addLine(std::u32string_view text) { lines_.emplace_back(text); }
    void clear() { lines_.clear(); }
    const std::vector<std::u32string>& lines() const { return lines_; }

private:
    std::vector<std::u32string> lines_;
};

// Formula entry: every token written with its suffix, "+" for a bare one
// (the executor's grammar, engine/Formula.h). "RU2 x" -> "R+U2 +x+".
std::u32string rewriteFormula(std::u32string_view typed);

}  // namespace tavio::ui
