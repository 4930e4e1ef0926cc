// Formulas come in as UTF-8 from files, the command line and typed text, and
// the move counter is written after every move: the conversions between bytes,
// code points and the counter's text, with the malformed bytes a file may hold.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "text/Text.h"

namespace tavio {
namespace {

struct DecodeCase {
    std::string bytes;
    std::u32string codePoints;
};

const DecodeCase kDecodeCases[] = {
    {"", U""},
    {"R+U2", U"R+U2"},
    {"\xC3\xA9", U"\u00E9"},                            // two bytes
    {"\xE5\xBC\x8F" "R+", U"\u5F0FR+"},                 // three bytes, then ASCII
    {"\xF0\x9F\x98\x80", U"\U0001F600"},                // four bytes
    {"\x80" "R", U"\uFFFDR"},                           // a stray continuation byte
    {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // an overlong form
    {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
    {"\xE5\xBC", U"\uFFFD\uFFFD"},                      // cut short at the end
    {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    {"\xFF" "U", U"\uFFFDU"},
};

TEST(TextConversions, DecodesUtf8AndMarksEveryBadByte) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.bytes);
        const std::u32string decoded = decodeUtf8(c.bytes);
        EXPECT_EQ(decoded, c.codePoints);
        if (decoded.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(encodeUtf8(decoded), c.bytes);
        }
    }
}

struct NumberCase {
    long long value;
    std::string text;
};

const NumberCase kNumberCases[] = {
    {0, " 0"},
    {12, " 12"},
    {-3, "-3"},
    {LLONG_MAX, " 9223372036854775807"},
    {LLONG_MIN, "-9223372036854775808"},
};

TEST(TextConversions, WritesNumbersWithABlankWhereTheSignWouldGo) {
    for (const NumberCase& c : kNumberCases) {
        EXPECT_EQ(BlankSignedNumber(c.value).view(), c.text);
        EXPECT_EQ(blankSignedNumber(c.value), c.text);
    }
}

}  // namespace
}  // namespace tavio
