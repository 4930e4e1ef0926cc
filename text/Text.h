// Formulas are sequences of characters, not bytes: UTF-8 in, code points inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavio {

// Decodes UTF-8; a byte that does not start a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendMultibyteUtf8(std::string& out, char32_t c);
// Formulas are nearly all ASCII: that case stays inline, off any call.
inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) out.push_back(static_cast<char>(c));
    else appendMultibyteUtf8(out, c);
}

// A number as a leading-blank conversion writes it: " 12", "-3". The move
// counter is shown after every move, so it is written into a buffer of its
// own rather than a string on the heap.
class BlankSignedNumber {
public:
    explicit BlankSignedNumber(long long value);
    std::string_view view() const { return {characters_, length_}; }

private:
    char characters_[24];  // a blank or a sign, and at most 19 digits
    std::size_t length_;
};
inline std::string blankSignedNumber(long long value) { return std::string(BlankSignedNumber(value).view()); }

}  // namespace tavio
