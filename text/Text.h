// Formulas are sequences of characters, not bytes: UTF-8 in, code points inside.
#pragma once

#include <string>
#include <string_view>

namespace tavio {

// Decodes UTF-8; a byte that does not start a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

// A number as a leading-blank conversion writes it: " 12", "-3".
std::string blankSignedNumber(long long value);

}  // namespace tavio
