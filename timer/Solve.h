// One timed solve as the practice timer keeps it, and the single result the
// statistics read from it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavio::timer {

enum class Penalty : std::uint8_t {
    None,
    PlusTwo,  // two seconds added
    Dnf,      // did not finish
};

// The penalty's name in files and on the command line: "", "+2", "DNF".
std::string_view penaltyName(Penalty penalty);

struct Solve {
    std::int64_t id = 0;         // the database's; orders the solves of a session
    std::int64_t timeMs = 0;     // as the timer stopped, without the +2
    Penalty penalty = Penalty::None;
    std::string scramble;        // in the common notation: "R U2 F' ..."
    std::string comment;
    std::int64_t unixSeconds = 0;  // when the solve was made
    // The moves of a solve made on the screen, each with its milliseconds
    // since the start ("R@0 U'@412 ..."); empty for a solve on a real cube.
    std::string moves;
    // Whatever a csTimer file held for the solve beyond the fields above
    // (split times, reconstruction data), kept as its own JSON text so that
    // it goes back out unchanged; empty otherwise.
    std::string csTimerExtra;

    bool operator==(const Solve&) const = default;
};

// A session and its solves, as files carry them.
struct SessionRecord {
    std::int64_t id = 0;  // the database's, when it came from there
    std::string name;
    // csTimer's own description of the session (a JSON object: its name,
    // scramble type, rank and the like), kept from a csTimer file so that it
    // goes back out unchanged; empty for a session made here.
    std::string csTimerEntry;
    std::vector<Solve> solves;
};

// A result as the statistics compare them: milliseconds, or DNF, which is
// slower than any time.
using Result = std::int64_t;
inline constexpr Result kDnf = std::numeric_limits<Result>::max();

// Milliseconds counted in singles and averages: the +2 added, then truncated
// to hundredths of a second, as a stopwatch to 0.01 s would show it.
inline constexpr std::int64_t kResultStepMs = 10;
inline constexpr std::int64_t kPlusTwoMs = 2000;

Result singleResult(std::int64_t timeMs, Penalty penalty);
inline Result singleResult(const Solve& solve) { return singleResult(solve.timeMs, solve.penalty); }

}  // namespace tavio::timer
