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

#include "text/TranslatedText.h"

namespace tavio::timer {

// The faults as the person reading the file is told them, marked for the
// translation tool: what is missing ("%1がありません", filled in with one of
// the marks), and what is wrong. A window or the command-line tool finds a
// filled text again by kJsonMessageFormats.
inline constexpr std::string_view kEndedWithoutText = TAVIO_TEXT("core", "ファイルが途中で終わっています（%1がありません）");
inline constexpr std::string_view kMissingText = TAVIO_TEXT("core", "%1がありません");
inline constexpr std::string_view kOpenBraceMark = TAVIO_TEXT("core", "「{」");
inline constexpr std::string_view kOpenBracketMark = TAVIO_TEXT("core", "「[」");
inline constexpr std::string_view kCommaOrBraceMark = TAVIO_TEXT("core", "「,」か「}」");
inline constexpr std::string_view kCommaOrBracketMark = TAVIO_TEXT("core", "「,」か「]」");
inline constexpr std::string_view kColonMark = TAVIO_TEXT("core", "「:」");
inline constexpr std::string_view kStringMark = TAVIO_TEXT("core", "文字列（\"...\"）");
inline constexpr std::string_view kTooDeepText = TAVIO_TEXT("core", "入れ子が深すぎます");
inline constexpr std::string_view kNoMemberNameText = TAVIO_TEXT("core", "メンバーの名前（\"...\"）がありません");
inline constexpr std::string_view kControlInStringText = TAVIO_TEXT("core", "文字列の中に制御文字があります");
inline constexpr std::string_view kBadUnicodeEscapeText = TAVIO_TEXT("core", "\\u の後に16進数4桁がありません");
inline constexpr std::string_view kLoneSurrogateText = TAVIO_TEXT("core", "サロゲートの片方だけがあります");
inline constexpr std::string_view kUnknownEscapeText = TAVIO_TEXT("core", "文字列の中に知らないエスケープがあります");
inline constexpr std::string_view kUnclosedStringText =
    TAVIO_TEXT("core", "ファイルが途中で終わっています（文字列が閉じていません）");
inline constexpr std::string_view kNoIntegerText = TAVIO_TEXT("core", "整数がありません");
inline constexpr std::string_view kNumberTooLargeText = TAVIO_TEXT("core", "数が大きすぎます");
inline constexpr std::string_view kMalformedNumberText = TAVIO_TEXT("core", "数の書き方が正しくありません");
inline constexpr std::string_view kNotIntegerText = TAVIO_TEXT("core", "整数でない数があります");
inline constexpr std::string_view kUnknownWordText = TAVIO_TEXT("core", "知らない語があります");
inline constexpr std::string_view kEndedWithoutValueText =
    TAVIO_TEXT("core", "ファイルが途中で終わっています（値がありません）");
inline constexpr std::string_view kNoValueText = TAVIO_TEXT("core", "値がありません");
inline constexpr std::string_view kJsonMessageFormats[] = {kEndedWithoutText, kMissingText};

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
    bool expect(char c, std::string_view what);
    bool skipValueAt(int depth);

    std::string_view text_;
    std::size_t pos_ = 0;
    // For each open object or array: whether its next item is its first.
    std::vector<bool> first_;
    std::string error_;
    std::size_t errorOffset_ = 0;
};

// A text as JSON.stringify writes it: quoted, with \" \\ \b \f \n \r \t and
// \u00XX for the other control characters; everything else as it is, except
// that a byte starting no UTF-8 character is written as U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace tavio::timer
