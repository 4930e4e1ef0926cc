/*
 * Converts between UTF-8 bytes and code points, and formats blank-signed numbers into a fixed
 * buffer. Decoding writes into a buffer sized to the byte count and shrinks it once at the end.
 * Encoding goes through the inline appendUtf8, which hands only code points from 0x80 upward to
 * appendMultibyteUtf8.
 */
#include "text/Text.h"

#include <charconv>

namespace tavio {

std::u32string decodeUtf8(std::string_view text) {
    // Never more code points than bytes: written in place, cut to size at the end.
    std::u32string out(text.size(), U'\0');
    std::size_t length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b0 < 0x80) {
            out[length++] = b0;
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            out[length++] = U'\uFFFD';
            ++i;
            continue;
        }
        // All continuation bytes must lie inside the text. A truncated, overlong, surrogate or
        // above-U+10FFFF sequence yields one U+FFFD and consumes only its first byte. So a
        // three-byte lead followed by a single continuation byte gives two U+FFFD, because the
        // stray continuation byte then takes the replacement branch.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out[length++] = U'\uFFFD';
            ++i;
            continue;
        }
        out[length++] = cp;
        i += extra + 1;
    }
    out.resize(length);
    return out;
}

void appendMultibyteUtf8(std::string& out, char32_t c) {
    // Expects c to be at least 0x80, since smaller values are appendUtf8's one-byte case.
    if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // Each code point takes at least one byte, so this reserves a lower bound for the result.
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

BlankSignedNumber::BlankSignedNumber(long long value) {
    char* const end = characters_ + sizeof characters_;
    char* const digits = value >= 0 ? characters_ + 1 : characters_;
    // The blank goes in first, and for a negative value to_chars writes its minus sign over it. So
    // 4800 gives " 4800" with length 5, and -3 gives "-3" with length 2.
    characters_[0] = ' ';
    length_ = static_cast<std::size_t>(std::to_chars(digits, end, value).ptr - characters_);
}

}  // namespace tavio
