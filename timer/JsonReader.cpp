/*
 * Reads JSON step by step as the caller asks. peek() classifies the next value,
 * beginObject/nextMember and beginArray/nextItem walk containers using a stack of first-item
 * flags, and readString, readInteger and skipValue consume single values. Every step checks
 * failed() first, so after the first fault each later call returns false and the recorded message
 * and offset stay as they were. Helpers turn an offset into a line and column, find the first byte
 * that is not UTF-8, and write a text back as a quoted JSON string.
 */
#include "timer/JsonReader.h"

#include <cstdio>

#include "text/Text.h"

namespace tavio::timer {
namespace {

// Deeper nesting than any csTimer file has is refused rather than followed.
constexpr int kMaxDepth = 200;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TextPlace placeOf(std::string_view text, std::size_t offset) {
    TextPlace place;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a three-byte
    // character moves the column by one. An offset past the text stops at its end.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++place.column;
        }
    }
    return place;
}

std::size_t firstNonUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        // The lead byte sets the sequence length and its payload bits. A byte of the form 10xxxxxx
        // or 11111xxx can start no character and is reported where it stands.
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text counts as not UTF-8 at its first byte.
        if (i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // For example, C0 80 decodes to 0, but kLeast[2] is 0x80, so this overlong form is
        // reported at the C0.
        if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return i;
        i += length;
    }
    return std::string_view::npos;
}

void JsonReader::skipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
        ++pos_;
}

// Blanks are skipped first, so the recorded offset points at the offending text rather than at the
// whitespace before it.
bool JsonReader::fail(std::string message) {
    skipBlanks();
    return failAt(pos_, std::move(message));
}

bool JsonReader::failAt(std::size_t offset, std::string message) {
    // Only the first fault is kept, yet false is still returned, so a caller can pass the failure
    // up with a plain return.
    if (!failed()) {
        error_ = std::move(message);
        errorOffset_ = offset;
    }
    return false;
}

JsonReader::Kind JsonReader::peek() {
    skipBlanks();
    if (pos_ >= text_.size()) return Kind::End;
    switch (text_[pos_]) {
        case '{': return Kind::Object;
        case '[': return Kind::Array;
        case '"': return Kind::String;
        case 't': case 'f': case 'n': return Kind::Literal;
        // Literal only means the first letter could begin true, false or null; skipValueAt checks
        // the whole word.
        default: return text_[pos_] == '-' || isDigit(text_[pos_]) ? Kind::Number : Kind::Other;
    }
}

bool JsonReader::expect(char c, std::string_view what) {
    if (failed()) return false;
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    // At the end of the text the message says the file ended early, otherwise that `what` is
    // missing; either way it is filled with the mark naming the expected character.
    return fail(filledText(pos_ >= text_.size() ? kEndedWithoutText : kMissingText, {what}));
}

bool JsonReader::beginObject() {
    if (!expect('{', kOpenBraceMark)) return false;
    // The depth check runs after the bracket is consumed, so the fault is placed on that bracket
    // at pos_ - 1.
    if (first_.size() >= kMaxDepth) return failAt(pos_ - 1, std::string(kTooDeepText));
    first_.push_back(true);
    return true;
}

bool JsonReader::beginArray() {
    if (!expect('[', kOpenBracketMark)) return false;
    if (first_.size() >= kMaxDepth) return failAt(pos_ - 1, std::string(kTooDeepText));
    first_.push_back(true);
    return true;
}

bool JsonReader::nextMember(std::string& key) {
    // With no open object, or after a fault, it reports the end without reading anything.
    if (failed() || first_.empty()) return false;
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        // Popping this level's flag puts the enclosing container's flag back on top.
        first_.pop_back();
        return false;
    }
    // Every member but the first needs a comma first. A comma followed by '}' is refused by the
    // member-name check below.
    if (!first_.back() && !expect(',', kCommaOrBraceMark)) return false;
    first_.back() = false;
    if (peek() != Kind::String) return fail(std::string(kNoMemberNameText));
    return readString(key) && expect(':', kColonMark);
}

bool JsonReader::nextItem() {
    if (failed() || first_.empty()) return false;
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        first_.pop_back();
        return false;
    }
    // A comma is needed before every item but the first. A comma followed by ']' still returns
    // true, and the caller's read of the item then fails.
    if (!first_.back() && !expect(',', kCommaOrBracketMark)) return false;
    first_.back() = false;
    return true;
}

bool JsonReader::readString(std::string& out) {
    if (!expect('"', kStringMark)) return false;
    out.clear();
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '"') {
            ++pos_;
            return true;
        }
        // Raw bytes below 0x20 must be escaped in JSON. Other bytes, including multi-byte UTF-8,
        // are copied as they are.
        if (static_cast<unsigned char>(c) < 0x20) return failAt(pos_, std::string(kControlInStringText));
        if (c != '\\') {
            out.push_back(c);
            ++pos_;
            continue;
        }
        const std::size_t escape = pos_;
        // A backslash as the last byte breaks out to the unclosed-string fault below.
        if (pos_ + 1 >= text_.size()) break;
        const char e = text_[pos_ + 1];
        pos_ += 2;
        switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                auto hex4 = [this](std::uint32_t& value) {
                    if (pos_ + 4 > text_.size()) return false;
                    value = 0;
                    for (int k = 0; k < 4; ++k) {
                        const char h = text_[pos_ + static_cast<std::size_t>(k)];
                        value <<= 4;
                        if (isDigit(h)) value |= static_cast<std::uint32_t>(h - '0');
                        else if (h >= 'a' && h <= 'f') value |= static_cast<std::uint32_t>(h - 'a' + 10);
                        else if (h >= 'A' && h <= 'F') value |= static_cast<std::uint32_t>(h - 'A' + 10);
                        else return false;
                    }
                    pos_ += 4;
                    return true;
                };
                std::uint32_t cp = 0;
                // Every escape fault is placed at the backslash, not at the bad hex digit.
                if (!hex4(cp)) return failAt(escape, std::string(kBadUnicodeEscapeText));
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (pos_ + 2 > text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u')
                        return failAt(escape, std::string(kLoneSurrogateText));
                    pos_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return failAt(escape, std::string(kLoneSurrogateText));
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return failAt(escape, std::string(kLoneSurrogateText));
                }
                appendUtf8(out, cp);
                break;
            }
            default: return failAt(escape, std::string(kUnknownEscapeText));
        }
    }
    return failAt(text_.size(), std::string(kUnclosedStringText));
}

bool JsonReader::readInteger(std::int64_t& out) {
    if (failed()) return false;
    if (peek() != Kind::Number) return fail(std::string(kNoIntegerText));
    const std::size_t start = pos_;
    bool negative = false;
    if (text_[pos_] == '-') {
        negative = true;
        ++pos_;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
        // Eighteen decimal digits always fit in int64_t, so the accumulation cannot overflow. A
        // nineteenth digit is refused even when the value would fit.
        if (++digits > 18) return failAt(start, std::string(kNumberTooLargeText));
        value = value * 10 + (text_[pos_] - '0');
        ++pos_;
    }
    // text_[pos_ - digits] is the first digit. So "07" is malformed while "0" is accepted, and a
    // lone '-' has no digits.
    if (digits == 0 || (digits > 1 && text_[pos_ - digits] == '0')) return failAt(start, std::string(kMalformedNumberText));
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
        return failAt(start, std::string(kNotIntegerText));
    out = negative ? -value : value;
    return true;
}

bool JsonReader::skipValue(std::string_view* raw) {
    if (failed()) return false;
    skipBlanks();
    const std::size_t start = pos_;
    // The current nesting depth is passed on, so skipped containers count against the same
    // kMaxDepth limit as those opened by the caller.
    if (!skipValueAt(static_cast<int>(first_.size()))) return false;
    // raw runs from the value's first character to its last, without surrounding blanks, as a view
    // into the text being read.
    if (raw) *raw = text_.substr(start, pos_ - start);
    return true;
}

bool JsonReader::skipValueAt(int depth) {
    switch (peek()) {
        case Kind::Object: {
            // Checked before the bracket is read, so this fault is placed at the bracket itself.
            if (depth >= kMaxDepth) return fail(std::string(kTooDeepText));
            if (!beginObject()) return false;
            std::string key;
            while (nextMember(key))
                if (!skipValueAt(depth + 1)) return false;
            // nextMember returns false both at the closing '}' and on a fault, and failed() tells
            // the two apart.
            return !failed();
        }
        case Kind::Array: {
            if (depth >= kMaxDepth) return fail(std::string(kTooDeepText));
            if (!beginArray()) return false;
            while (nextItem())
                if (!skipValueAt(depth + 1)) return false;
            return !failed();
        }
        case Kind::String: {
            std::string ignored;
            return readString(ignored);
        }
        // Here a number is only checked for JSON's shape and not converted. For example, -1.5e+3
        // passes as sign, digits, '.' with digits, then 'e' with an optional sign and digits.
        case Kind::Number: {
            const std::size_t start = pos_;
            if (text_[pos_] == '-') ++pos_;
            auto digits = [this] {
                std::size_t n = 0;
                while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_, ++n;
                return n;
            };
            if (digits() == 0) return failAt(start, std::string(kMalformedNumberText));
            if (pos_ < text_.size() && text_[pos_] == '.') {
                ++pos_;
                if (digits() == 0) return failAt(start, std::string(kMalformedNumberText));
            }
            if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
                ++pos_;
                if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
                if (digits() == 0) return failAt(start, std::string(kMalformedNumberText));
            }
            return true;
        }
        case Kind::Literal:
            for (std::string_view word : {"true", "false", "null"}) {
                if (text_.substr(pos_, word.size()) == word) {
                    pos_ += word.size();
                    return true;
                }
            }
            return fail(std::string(kUnknownWordText));
        case Kind::End: return fail(std::string(kEndedWithoutValueText));
        case Kind::Other: break;
    }
    return fail(std::string(kNoValueText));
}

bool JsonReader::atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
}

void appendJsonString(std::string& out, std::string_view text) {
    // Texts read from files are UTF-8 already; one from elsewhere is made so,
    // each byte that starts no character written as U+FFFD.
    if (firstNonUtf8(text) != std::string_view::npos) {
        appendJsonString(out, encodeUtf8(decodeUtf8(text)));
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

}  // namespace tavio::timer
