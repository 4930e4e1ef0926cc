// A JSON reader that walks a text value by value, for files whose shape the
// caller knows: it builds nothing it is not asked for (a csTimer file of a
// hundred thousand solves is read straight into solves), and the first fault
// is kept with the place it was found at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavio::timer {

// Where an offset lies in a text: line and column from 1, columns counting
// characters (not bytes).
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPlace placeOf(std::string_view text, std::size_t offset);

// The offset of the first byte that is not UTF-8, or npos.
std::size_t firstNonUtf8(std::string_view text);

class JsonReader {
public:
    enum class Kind { Object, Array, String, Number, Literal, End, Other };

    explicit JsonReader(std::string_view text) : text_(text) {}

    // What the next value is (blanks skipped).
    Kind peek();
    bool beginObject();
    // Inside an object: reads the next member's key and its ':'; false at the
    // closing '}' (read) or on a fault.
    bool nextMember(std::string& key);
    bool beginArray();
    // Inside an array: true before each item; false at the closing ']' (read)
    // or on a fault.
    bool nextItem();
    bool readString(std::string& out);
    // A whole number written without fraction or exponent.
    bool readInteger(std::int64_t& out);
    // Any value, whose text (exactly as written) goes to `raw` when given.
    bool skipValue(std::string_view* raw = nullptr);
    // Only blanks are left.
    bool atEnd();

    // Records a fault at the next value (or at `offset`) unless one is
    // recorded already; returns false.
    bool fail(std::string message);
    bool failAt(std::size_t offset, std::string message);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t errorOffset() const { return errorOffset_; }
    std::size_t offset() const { return pos_; }
    // Where the next value starts (blanks skipped).
    std::size_t nextOffset() {
        skipBlanks();
        return pos_;
    }
    std::string_view text() const { return text_; }

private:
    void skipBlanks();
    bool expect(char c, const char* what);
    bool skipValueAt(int depth);

    std::string_view text_;
    std::size_t pos_ = 0;
    // For each open object or array: whether its next item is its first.
    std::vector<bool> first_;
    std::string error_;
    std::size_t errorOffset_ = 0;
};

// A text as JSON.stringify writes it: quoted, with \" \\ \b \f \n \r \t and
// \u00XX for the other control characters; everything else as it is.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace tavio::timer
