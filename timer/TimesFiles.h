// The files times travel in: csTimer's export file, read and written so that a
// file read and written again comes out the same, and a CSV table for
// spreadsheets.
//
// csTimer's file is one JSON object: "session1", "session2", ... each an array
// of solves [[penalty, ms, split...], scramble, comment, unix seconds, ...]
// (penalty 0, 2000 for +2, -1 for DNF; ms without the +2), and "properties"
// whose "sessionData" holds, as a JSON text in a string, each session's
// description by its number: {"1": {"name": ..., "opt": ..., "rank": ...}}.
#pragma once

#include <cstddef>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OwnFiles.h"
#include "text/TranslatedText.h"
#include "timer/JsonReader.h"
#include "timer/Solve.h"

namespace tavio::timer {

// What is wrong with a csTimer file, as the person importing it is told,
// marked for the translation tool (the JSON faults are timer/JsonReader.h's).
// A window or the command-line tool finds a filled text again by
// kCsTimerMessageFormats.
inline constexpr std::string_view kSolvePlaceText = TAVIO_TEXT("core", "session%1 の %2 番目の記録: %3");
inline constexpr std::string_view kInsideJsonText = TAVIO_TEXT("core", "%1（その JSON の %2 行 %3 文字目）: %4");
inline constexpr std::string_view kNotSolvesText = TAVIO_TEXT("core", "session%1 は記録の配列です");
inline constexpr std::string_view kBadSessionNumberText =
    TAVIO_TEXT("core", "セッションの番号「%1」は 1 以上の整数ではありません");
inline constexpr std::string_view kEntryNotObjectText = TAVIO_TEXT("core", "セッション %1 の説明はオブジェクトです");
inline constexpr std::string_view kBadSessionNameText = TAVIO_TEXT("core", "セッション %1 の名前は文字列か数です");
inline constexpr std::string_view kEntryTwiceText = TAVIO_TEXT("core", "セッション %1 の説明が二つあります");
inline constexpr std::string_view kKeyTwiceText = TAVIO_TEXT("core", "%1 が二つあります");
inline constexpr std::string_view kNotASolveText =
    TAVIO_TEXT("core", "記録は [[ペナルティ, ミリ秒], スクランブル, コメント, 日時] の配列です");
inline constexpr std::string_view kEmptySolveText = TAVIO_TEXT("core", "記録が空です");
inline constexpr std::string_view kNoTimePairText = TAVIO_TEXT("core", "記録の最初は [ペナルティ, ミリ秒] です");
inline constexpr std::string_view kNoPenaltyText = TAVIO_TEXT("core", "ペナルティがありません");
inline constexpr std::string_view kBadPenaltyText = TAVIO_TEXT("core", "ペナルティは 0、2000（+2）、-1（DNF）のどれかです");
inline constexpr std::string_view kNoMillisecondsText = TAVIO_TEXT("core", "ミリ秒がありません");
inline constexpr std::string_view kTimeOutOfRangeText = TAVIO_TEXT("core", "タイムが 0 から 100 日の間にありません");
inline constexpr std::string_view kNoScrambleText = TAVIO_TEXT("core", "スクランブルがありません");
inline constexpr std::string_view kScrambleNotTextText = TAVIO_TEXT("core", "スクランブルは文字列です");
inline constexpr std::string_view kNoCommentText = TAVIO_TEXT("core", "コメントがありません");
inline constexpr std::string_view kCommentNotTextText = TAVIO_TEXT("core", "コメントは文字列です");
inline constexpr std::string_view kNoDateText = TAVIO_TEXT("core", "日時（1970 年からの秒数）がありません");
inline constexpr std::string_view kSessionDataNotObjectText =
    TAVIO_TEXT("core", "sessionData はセッションの説明のオブジェクトです");
inline constexpr std::string_view kPropertiesNotObjectText = TAVIO_TEXT("core", "properties はオブジェクトです");
inline constexpr std::string_view kSessionDataNotEntriesText = TAVIO_TEXT("core", "sessionData はセッションの説明です");
inline constexpr std::string_view kTrailingText = TAVIO_TEXT("core", "余分な文字があります");
// Not a fault of the file: whoever asked for the reading no longer wants it.
inline constexpr std::string_view kReadingStoppedText = TAVIO_TEXT("core", "読み込みを中止しました（何も読み込んでいません）");
inline constexpr std::string_view kNotUtf8Text = TAVIO_TEXT("core", "UTF-8 でない文字があります");
inline constexpr std::string_view kNoOpeningBraceText =
    TAVIO_TEXT("core", "csTimer の書き出しファイルではありません（「{」で始まっていません）");
inline constexpr std::string_view kNoSessionsText =
    TAVIO_TEXT("core", "csTimer の書き出しファイルではありません（session1 などがありません）");
inline constexpr std::string_view kCsTimerMessageFormats[] = {
    kSolvePlaceText, kInsideJsonText, kNotSolvesText, kBadSessionNumberText, kEntryNotObjectText,
    kBadSessionNameText, kEntryTwiceText, kKeyTwiceText, kEndedWithoutText, kMissingText};

// The longest time a file may give a solve: a hundred days.
inline constexpr std::int64_t kLongestSolveMs = 100LL * 24 * 3600 * 1000;
// The largest csTimer file read: one of a hundred thousand solves is about ten
// megabytes.
inline constexpr std::size_t kLargestCsTimerFileBytes = 512u << 20;

// The bytes of the csTimer file at `path`, read as the program reads its own
// files (engine/OwnFiles.h: a FIFO, device or folder refused without blocking).
// A file larger than `largest` is refused by the size of the file opened,
// before any of it is read: `truncated`, with no bytes.
ReadOutcome readCsTimerFileBytes(const std::string& path, std::size_t largest = kLargestCsTimerFileBytes);

struct CsTimerReading {
    std::vector<SessionRecord> sessions;  // in the order of their numbers
    std::string error;                    // empty when the file was read; else what is wrong, in Japanese
    std::size_t line = 0, column = 0;     // where, from 1 (columns count characters)
    bool ok() const { return error.empty(); }
};

// Reads all of the file or nothing: on a fault `sessions` is empty. A UTF-8
// byte order mark at the start, which some editors write, is passed over (the
// place of a fault is counted after it). Once `stop` is asked for, it ends
// within a few thousand solves with nothing and kReadingStoppedText.
CsTimerReading readCsTimerFile(std::string_view text, std::stop_token stop = {});

std::string writeCsTimerFile(std::span<const SessionRecord> sessions);

// One line for each solve, CR LF ended, fields quoted where they hold a comma,
// a quote or a line break: session, no (from 1 in each session), time_ms (as
// the timer stopped), penalty ("", "+2", "DNF"), result_ms (with the +2, to
// 10 ms, or DNF), scramble, comment, date (UTC, ISO 8601), moves. The table is
// UTF-8 text: a control character other than tab, CR and LF (a NUL a comment
// got from "\u0000" in a csTimer file) and a byte that starts no UTF-8
// character are written as U+FFFD.
std::string writeTimesCsv(std::span<const SessionRecord> sessions);

// The penalty as csTimer writes it, and back.
std::int64_t csTimerPenalty(Penalty penalty);

}  // namespace tavio::timer
