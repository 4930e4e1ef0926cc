/*
 * Implements the line and number rules. LineSplitter keeps the line in progress and a pending CR
 * between feed calls, so a CR LF split across two chunks still ends one line. finish must be
 * called after the last feed to get a last line that has no line end, and splitLines does this for
 * a whole text. Numbers are read by copying the numeric prefix into a form std::from_chars
 * accepts, then rounded half to even and clamped by roundToInt, and numberText writes them through
 * BlankSignedNumber.
 */
#include "text/LineRules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "text/Text.h"

namespace tavio {

void LineSplitter::keep(char c) {
    // Bytes past keepAtMost_ are dropped, but the line still ends at its own line end, so an
    // overlong line is cut short rather than split into several lines.
    if (current_.size() < keepAtMost_) current_.push_back(c);
}

void LineSplitter::feed(std::string_view bytes, std::vector<std::string>& lines) {
    for (const char c : bytes) {
        if (pendingCr_) {
            pendingCr_ = false;
            // The byte after a CR decides its meaning. An LF completes a CR LF and is consumed
            // here. Any other byte ends the lone-CR line and then falls through to be handled
            // below as the first byte of the next line.
            if (c == '\n' || kLoneCrEndsLine) {
                lines.push_back(std::move(current_));
                // clear() puts the moved-from string into a known empty state before it collects
                // the next line.
                current_.clear();
                if (c == '\n') continue;
            } else {
                keep('\r');
            }
        }
        if (c == '\r') {
            pendingCr_ = true;
        } else if (c == '\n') {
            lines.push_back(std::move(current_));
            current_.clear();
        } else {
            keep(c);
        }
    }
}

std::optional<std::string> LineSplitter::finish() {
    // A CR at the very end is a line end either way; it never stays in the line.
    const bool ended = pendingCr_;
    pendingCr_ = false;
    // For example, "a\r" gives "a", and a lone "\r" gives one empty line. "a\n" gives nothing here
    // because feed has already pushed its line.
    if (current_.empty() && !(ended && kLoneCrEndsLine)) return std::nullopt;
    std::string last = std::move(current_);
    current_.clear();
    return last;
}

std::vector<std::string> splitLines(std::string_view text, std::size_t keepAtMost) {
    LineSplitter splitter(keepAtMost);
    std::vector<std::string> lines;
    splitter.feed(text, lines);
    if (auto last = splitter.finish()) lines.push_back(std::move(*last));
    return lines;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
Int roundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = roundHalfToEven(value);
    // The clamp compares the rounded double, so 40000.0 gives 32767 for int16 and -1e300 gives the
    // minimum. The final cast only ever sees values inside the range.
    if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(rounded);
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    std::string number;  // the prefix, spelled for from_chars
    bool negative = false;
    // The sign is removed here and applied at the very end, because from_chars does not accept a
    // leading plus.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int integerDigits = 0;  // significant digits before the point
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        // Leading zeros are not counted, so "007.5" counts 1. The count only decides the direction
        // of an out-of-range result.
        if (integerDigits > 0 || text[i] != '0') ++integerDigits;
        number.push_back(text[i++]);
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        number.push_back(text[i++]);
        while (i < text.size() && isDigit(text[i])) {
            number.push_back(text[i++]);
            anyDigit = true;
        }
    }
    // A sign or point with no digit, as in "-." or "abc", reads as 0.
    if (!anyDigit) return 0.0;
    long long exponent = 0;
    // D is accepted as an exponent mark as well as E. A mark with no digit after it is not part of
    // the number, so "12e" reads as 12.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                // Digits past the cap are still consumed but no longer added, so a huge exponent
                // stops growing instead of overflowing long long.
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent) exponent = -exponent;
        }
    }
    if (exponent != 0) {
        number.push_back('e');
        number.append(std::to_string(exponent));
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value unchanged on a range error, so the direction is taken from the
    // decimal magnitude. "123e400" gives 3 + 400 > 0, which is infinity, and "0.5e-400" gives 0 -
    // 400, which is zero.
    if (result.ec == std::errc::result_out_of_range)
        value = integerDigits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

double roundHalfToEven(double value) {
    // An exact half is rounded at half the value and then doubled. 2.5 gives round(1.25) = 1, so
    // 2; 3.5 gives round(1.75) = 2, so 4; -2.5 gives -2.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::int16_t toInt16(double value) { return roundToInt<std::int16_t>(value); }
std::int32_t toInt32(double value) { return roundToInt<std::int32_t>(value); }
std::int16_t readInt16(std::string_view text) { return toInt16(leadingNumber(text)); }
std::int32_t readInt32(std::string_view text) { return toInt32(leadingNumber(text)); }

std::string numberText(long long value) { return blankSignedNumber(value); }

}  // namespace tavio
