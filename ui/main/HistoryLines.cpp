#include "ui/main/HistoryLines.h"

#include "engine/Formula.h"

namespace tavio::ui {

HistoryLines::Change HistoryLines::listIn(std::u32string_view text) {
    const std::size_t count = lines_.size();
    Change change;
    if (text.size() < kJoinBelowLength && count > 0 && lines_.back().size() <= kJoinWhileLineAtMost) {
        lines_.back() += text;
        change.joined = true;
    } else {
        lines_.emplace_back(text);
    }
    if (count > static_cast<std::size_t>(kVisibleLines)) change.firstVisible = static_cast<int>(count) - kVisibleLines;
    return change;
}

std::u32string rewriteFormula(std::u32string_view typed) { return formulaText(tokenizeFormula(typed)); }

}  // namespace tavio::ui
