// The times database: one SQLite file beside RCUBE.INI holding the sessions
// and their solves, reached through Qt SQL. Every change is committed before
// the call returns, so a program killed afterwards has lost nothing.
//
// The file name comes from outside (the command line's --db): it is followed
// only into a regular file of this user or a file made new, never through a
// symbolic link. A file that is not this program's database (another
// program's SQLite file, any other file) or a damaged one is refused with a
// message and left as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "timer/Solve.h"

namespace tavio::timer {

inline constexpr const char* kTimesDatabaseFileName = "TAVIO_times.db";
// Written into the file's header (SQLite's application_id and user_version):
// what tells this program's database from any other SQLite file.
inline constexpr std::uint32_t kTimesApplicationId = 0x54415654;  // "TAVT"
inline constexpr std::uint32_t kTimesSchemaVersion = 1;

struct SessionSummary {
    std::int64_t id = 0;
    std::string name;
    std::int64_t solves = 0;
};

class TimesDatabase {
public:
    enum class Opening {
        CreateWhenMissing,  // to keep solves: a missing (or empty) file becomes a new database
        ExistingOnly,       // to read: only a database that is already there
    };
    struct Opened {
        std::unique_ptr<TimesDatabase> database;  // null when refused
        std::string error;                        // why, in Japanese
    };
    static Opened open(const std::string& path, Opening how);

    ~TimesDatabase();
    TimesDatabase(const TimesDatabase&) = delete;
    TimesDatabase& operator=(const TimesDatabase&) = delete;

    // In their order (the order they were made or imported in).
    std::vector<SessionSummary> sessions();
    std::optional<std::int64_t> createSession(std::string_view name);
    bool renameSession(std::int64_t session, std::string_view name);
    // The session and all its solves.
    bool deleteSession(std::int64_t session);

    // In the order they were made.
    std::vector<Solve> solvesOf(std::int64_t session);
    // The same with the numbers only (id, time, penalty, date; no texts):
    // enough for the figures and the list of times, and quick to read for a
    // session of a hundred thousand solves. solve() gives one in full.
    std::vector<Solve> solveTimesOf(std::int64_t session);
    std::optional<Solve> solve(std::int64_t id);
    // Gives the solve its id.
    bool addSolve(std::int64_t session, Solve& solve);
    bool setPenalty(std::int64_t solve, Penalty penalty);
    bool setComment(std::int64_t solve, std::string_view comment);
    bool deleteSolve(std::int64_t solve);
    // The solve takes its place among the other session's solves by its id.
    bool moveSolve(std::int64_t solve, std::int64_t toSession);

    // New sessions after the others, all of them or none.
    bool importSessions(std::span<const SessionRecord> sessions);
    // Every session with its solves, or the one asked for.
    std::vector<SessionRecord> sessionRecords(std::optional<std::int64_t> only = std::nullopt);

    // What went wrong in the last call that failed, in Japanese.
    const std::string& error() const { return error_; }

private:
    struct Connection;
    explicit TimesDatabase(std::unique_ptr<Connection> connection);
    bool fail(std::string_view what);

    std::unique_ptr<Connection> connection_;
    std::string error_;
};

}  // namespace tavio::timer
