#include "ui/main/HistoryLines.h"

#include "engine/Text.h"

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
    if (count > static_cast<std::size_t>(kVisibleLines)) change.firstVisible = static_cast<int>(count) - kVisibleLines;
    return change;
}

void HistoryLines::addLine(std::u32string_view text) {
    lines_.push_back(encodeUtf8(text));
    lines_.back().shrink_to_fit();
    lastLineLength_ = text.size();
}

void HistoryLines::clear() {
    lines_.clear();
    lines_.shrink_to_fit();
    lastLineLength_ = 0;
}

std::size_t HistoryLines::lineLength(std::size_t index) const { return characterCount(lines_[index]); }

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
