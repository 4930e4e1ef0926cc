/*
 * Keeps the history as UTF-8 lines and applies the joining rule. listIn asks joins, then either
 * appends to the last line or adds a new one, and reports whether the view should scroll.
 */
#include "ui/main/HistoryLines.h"

#include "engine/Formula.h"
#include "text/Text.h"

namespace tavio::ui {

namespace {

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;  // continuation bytes add nothing
    return count;
}

}  // namespace

HistoryLines::Change HistoryLines::listIn(std::u32string_view text) {
    const std::size_t count = lines_.size();
    Change change;
    if (joins(text.size())) {
        lines_.back() += encodeUtf8(text);
        lastLineLength_ += text.size();
        change.joined = true;
    } else {
        addLine(text);
    }
    // This uses the count from before the text went in. With 5 visible lines, a listIn on 5 lines
    // gives −1, and one on 6 lines gives 1.
    if (count > static_cast<std::size_t>(kVisibleLines)) change.firstVisible = static_cast<int>(count) - kVisibleLines;
    return change;
}

void HistoryLines::addLine(std::u32string_view text) {
    lines_.push_back(encodeUtf8(text));
    // Trims each new line's spare capacity, so a long history costs only its characters.
    lines_.back().shrink_to_fit();
    lastLineLength_ = text.size();
}

void HistoryLines::clear() {
    lines_.clear();
    lines_.shrink_to_fit();
    lastLineLength_ = 0;
}

std::size_t HistoryLines::lineLength(std::size_t index) const { return characterCount(lines_[index]); }

std::u32string rewriteFormula(std::u32string_view typed) { return formulaText(tokenizeFormula(typed)); }

}  // namespace tavio::ui
