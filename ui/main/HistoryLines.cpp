#include "ui/main/HistoryLines.h"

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

std::u32string rewriteFormula(std::u32string_view typed) {
    std::u32string out;
    out.reserve(typed.size() * 2);
    std::size_t i = 0;
    while (i < typed.size()) {
        out.push_back(typed[i]);
        const bool hasSuffix = i + 1 < typed.size() &&
                               (typed[i + 1] == U'+' || typed[i + 1] == U'-' || typed[i + 1] == U'2');
        out.push_back(hasSuffix ? typed[i + 1] : U'+');
        i += hasSuffix ? 2 : 1;
    }
    return out;
}

std::u32string_view trimSpaces(std::u32string_view text) {
    const auto first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

}  // namespace tavio::ui
