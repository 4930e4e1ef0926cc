// How the program reads and writes the numbers and lines of its text files
// (the settings file, the state file): lines ended by CR LF when written and
// split leniently when read; numbers written with a blank before zero and
// above, read from their leading numeric prefix, rounded half to even and
// clamped to the target type. No Qt, so every rule is tested alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavio {

// The line end every written line gets.
inline constexpr std::string_view kLineEnd = "\r\n";

// Splits bytes into lines as they arrive, without their line ends. A line
// ends at CR LF, LF or a lone CR, so files from any system read alike.
// A line keeps at most `keepAtMost` bytes; the rest of it is skipped.
class LineSplitter {
public:
    // Whether a CR not followed by LF ends a line too (the old Macintosh line end).
    static constexpr bool kLoneCrEndsLine = true;

    explicit LineSplitter(std::size_t keepAtMost = std::string::npos) : keepAtMost_(keepAtMost) {}

    // The lines that `bytes` complete are appended to `lines`.
    void feed(std::string_view bytes, std::vector<std::string>& lines);
    // The last line of a text that does not end with a line end, if any.
    std::optional<std::string> finish();

private:
    void keep(char c);

    std::size_t keepAtMost_;
    std::string current_;
    bool pendingCr_ = false;  // a CR whose meaning the next byte decides
};

// Every line of a whole text, the last one also without its line end.
std::vector<std::string> splitLines(std::string_view text, std::size_t keepAtMost = std::string::npos);

// The longest numeric prefix after leading blanks (sign, digits, point,
// exponent), or 0 when there is none. Values beyond double become +-infinity.
double leadingNumber(std::string_view text);

// To the nearest whole number, a half to the even one (2.5 -> 2, 3.5 -> 4).
double roundHalfToEven(double value);

// Rounded half to even, then clamped to the target type; not-a-number gives 0.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
std::int16_t readInt16(std::string_view text);
std::int32_t readInt32(std::string_view text);

// A whole number as the files hold it: " 4800", " 0", "-3".
std::string numberText(long long value);

}  // namespace tavio
