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
#include <string>
#include <string_view>
#include <vector>

#include "timer/Solve.h"

namespace tavio::timer {

// The longest time a file may give a solve: a hundred days.
inline constexpr std::int64_t kLongestSolveMs = 100LL * 24 * 3600 * 1000;
// The largest csTimer file read: one of a hundred thousand solves is about ten
// megabytes.
inline constexpr std::size_t kLargestCsTimerFileBytes = 512u << 20;

struct CsTimerReading {
    std::vector<SessionRecord> sessions;  // in the order of their numbers
    std::string error;                    // empty when the file was read; else what is wrong, in Japanese
    std::size_t line = 0, column = 0;     // where, from 1 (columns count characters)
    bool ok() const { return error.empty(); }
};

// Reads all of the file or nothing: on a fault `sessions` is empty.
CsTimerReading readCsTimerFile(std::string_view text);

std::string writeCsTimerFile(std::span<const SessionRecord> sessions);

// One line for each solve, CR LF ended, fields quoted where they hold a comma,
// a quote or a line break: session, no (from 1 in each session), time_ms (as
// the timer stopped), penalty ("", "+2", "DNF"), result_ms (with the +2, to
// 10 ms, or DNF), scramble, comment, date (UTC, ISO 8601), moves.
std::string writeTimesCsv(std::span<const SessionRecord> sessions);

// The penalty as csTimer writes it, and back.
std::int64_t csTimerPenalty(Penalty penalty);

}  // namespace tavio::timer
