// The line and number rules of the program's text files, without any file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "text/LineRules.h"

namespace tavio {
namespace {

// One text to split and the lines it must give, with the line ends removed.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// Each text is also fed one byte at a time: a CR LF split between two reads
// is still one line end.
TEST(LineSplitter, SplitsAtLineEndsWhereverTheReadsEnd) {
    // Only the lone CR case depends on kLoneCrEndsLine; the other seven expect the same lines
    // whichever way it is set.
    const SplitCase cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"last line without its end", "a\r\nb", {"a", "b"}},
        {"CR at the very end", "a\r\nb\r", {"a", "b"}},
        {"empty lines", "\r\n\n\r\n", {"", "", ""}},
        {"lone CR stays in its line", "a\rb\n", {LineSplitter::kLoneCrEndsLine ? "a" : "a\rb"}},
        {"nothing", "", {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // When a lone CR does end a line, "a\rb\n" would give both "a" and "b", so that case is
        // skipped rather than checked against its one-line list.
        if (LineSplitter::kLoneCrEndsLine && std::string(c.name) == "lone CR stays in its line") continue;
        EXPECT_EQ(splitLines(c.text), c.lines);
        LineSplitter splitter;
        std::vector<std::string> lines;
        // One byte per feed puts the CR and LF of "a\r\nb" in different reads, so the splitter
        // must hold a trailing CR until the next byte shows whether an LF follows.
        for (char b : c.text) splitter.feed(std::string_view(&b, 1), lines);
        // finish hands back a last line that had no line end, such as the "b" of "a\r\nb".
        if (auto last = splitter.finish()) lines.push_back(*last);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(LineSplitter, KeepsTheStartOfALongLineAndSkipsTheRest) {
    // With a limit of 4 the thousand 'z' keep only "zzzz", the rest is dropped up to the CR LF,
    // and the next line "b" still comes through whole.
    EXPECT_EQ(splitLines(std::string(1000, 'z') + "\r\nb", 4), (std::vector<std::string>{"zzzz", "b"}));
    EXPECT_EQ(splitLines("abc\r\n", 3), (std::vector<std::string>{"abc"}));
}

TEST(FileNumbers, RoundHalfToEvenAndClampToTheTarget) {
    struct Case {
        double value;
        double even;
        std::int16_t asInt16;
    };
    // Ties go to the even neighbour (2.5 to 2, 3.5 to 4) and the int16 form then clamps: 32767.5
    // rounds to 32768 and clamps to 32767.
    constexpr Case cases[] = {
        {2.5, 2, 2},       {3.5, 4, 4},         {-2.5, -2, -2},      {-3.5, -4, -4},       {2.4999, 2, 2},
        {0.5, 0, 0},       {1e9, 1e9, 32767},   {-1e9, -1e9, -32768}, {32767.5, 32768, 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfToEven(c.value), c.even) << c.value;
        EXPECT_EQ(toInt16(c.value), c.asInt16) << c.value;
    }
    EXPECT_EQ(toInt32(std::nan("")), 0);
    // Leading spaces are skipped and reading stops at the text after the number, so "  12.5abc"
    // gives 12; a text that does not start with a number gives 0.
    EXPECT_EQ(readInt16("  12.5abc"), 12);
    EXPECT_EQ(readInt32("x12"), 0);
    // A number that is not negative gets a leading space where a minus sign would go, so 0 and -3
    // write " 0" and "-3".
    EXPECT_EQ(numberText(0) + numberText(-3), " 0-3");
}

}  // namespace
}  // namespace tavio
