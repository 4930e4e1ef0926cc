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

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "text/TranslatedText.h"
#include "timer/Solve.h"
#include "timer/TimesFiles.h"

namespace tavio::timer {

// Why a times database was refused or a change failed, as the person is told,
// marked for the translation tool: the file's path in 「」, the reason after a
// colon (one of the reasons below, or the system's or SQLite's own words). A
// window or the command-line tool finds a filled text again by
// kDatabaseMessageFormats.
inline constexpr std::string_view kBesideNotOwnText = TAVIO_TEXT(
    "core", "「%1」が普通のファイルでないか、ほかのユーザーのものです。タイムのデータベースを開けません");
inline constexpr std::string_view kCannotExamineText = TAVIO_TEXT("core", "「%1」を調べられません: %2");
inline constexpr std::string_view kNoSuchFileText = TAVIO_TEXT("core", "「%1」はありません");
inline constexpr std::string_view kCannotCreateText = TAVIO_TEXT("core", "「%1」を作れません: %2");
inline constexpr std::string_view kSymbolicLinkText =
    TAVIO_TEXT("core", "「%1」はシンボリックリンクです。タイムのデータベースには使えません");
inline constexpr std::string_view kNotRegularDatabaseText =
    TAVIO_TEXT("core", "「%1」は普通のファイルではありません。タイムのデータベースには使えません");
inline constexpr std::string_view kOthersFileText =
    TAVIO_TEXT("core", "「%1」はほかのユーザーのファイルです。タイムのデータベースには使えません");
inline constexpr std::string_view kEmptyFileText =
    TAVIO_TEXT("core", "「%1」は空のファイルです。タイムのデータベースではありません");
inline constexpr std::string_view kCannotReadFileText = TAVIO_TEXT("core", "「%1」を読めません");
inline constexpr std::string_view kNotSqliteText = TAVIO_TEXT(
    "core", "「%1」はタイムのデータベースではありません（SQLite のファイルではありません）。ファイルはそのままにしました");
inline constexpr std::string_view kOtherProgramsText = TAVIO_TEXT(
    "core",
    "「%1」はタイムのデータベースではありません（ほかのプログラムの SQLite ファイルです）。ファイルはそのままにしました");
// The program's application id, but not the tables and indexes it makes: what
// differs first, as one of the schema texts below.
inline constexpr std::string_view kOtherSchemaText =
    TAVIO_TEXT("core", "「%1」はタイムのデータベースではありません（%2）。ファイルはそのままにしました");
inline constexpr std::string_view kNewerVersionText =
    TAVIO_TEXT("core", "「%1」はこれより新しい版のプログラムが作ったデータベースです。ファイルはそのままにしました");
inline constexpr std::string_view kNoSqliteDriverText =
    TAVIO_TEXT("core", "SQLite を開けません（Qt の SQLite ドライバー libqt6sql6-sqlite がありません）");
inline constexpr std::string_view kCannotOpenText = TAVIO_TEXT("core", "「%1」を開けません: %2");
inline constexpr std::string_view kCannotMakeDatabaseText = TAVIO_TEXT("core", "「%1」にデータベースを作れません: %2");
// Only when SQLite's own check finds the file damaged.
inline constexpr std::string_view kDamagedText =
    TAVIO_TEXT("core", "「%1」のタイムのデータベースは壊れています。ファイルはそのままにしました（%2）");
inline constexpr std::string_view kCannotWriteText = TAVIO_TEXT("core", "「%1」に書けません: %2");
// A change that failed: what could not be done, then why.
inline constexpr std::string_view kChangeFailedText = TAVIO_TEXT("core", "%1: %2");
// A write that failed changed nothing: SQLite undid it whole.
inline constexpr std::string_view kWriteFailedText = TAVIO_TEXT("core", "%1: %2。それまでの記録はそのままです");
inline constexpr std::string_view kCannotReadSessionsText = TAVIO_TEXT("core", "セッションを読めません");
inline constexpr std::string_view kCannotMakeSessionText = TAVIO_TEXT("core", "セッションを作れません");
inline constexpr std::string_view kCannotRenameText = TAVIO_TEXT("core", "セッションの名前を変えられません");
inline constexpr std::string_view kCannotDeleteSessionText = TAVIO_TEXT("core", "セッションを消せません");
inline constexpr std::string_view kCannotReadSolvesText = TAVIO_TEXT("core", "記録を読めません");
inline constexpr std::string_view kCannotWriteSolveText = TAVIO_TEXT("core", "記録を書けません");
inline constexpr std::string_view kCannotChangePenaltyText = TAVIO_TEXT("core", "ペナルティを変えられません");
inline constexpr std::string_view kCannotChangeCommentText = TAVIO_TEXT("core", "コメントを変えられません");
inline constexpr std::string_view kCannotDeleteSolveText = TAVIO_TEXT("core", "記録を消せません");
inline constexpr std::string_view kCannotMoveSolveText = TAVIO_TEXT("core", "記録を移せません");
inline constexpr std::string_view kNothingImportedText = TAVIO_TEXT("core", "読み込めません（何も読み込んでいません）");
// Why, told by SQLite's result code (and, for an I/O error, by the file system).
inline constexpr std::string_view kLockedReasonText =
    TAVIO_TEXT("core", "ほかのプログラムがデータベースに書き込み中です（ロックされています）");
inline constexpr std::string_view kDiskFullReasonText = TAVIO_TEXT("core", "ディスクがいっぱいです");
inline constexpr std::string_view kReadOnlyReasonText =
    TAVIO_TEXT("core", "読み取り専用です（書き込みが許されていません）");
inline constexpr std::string_view kDiskIoReasonText = TAVIO_TEXT("core", "ディスクの読み書きに失敗しました");
// The session or solve a change was meant for is not in the file.
inline constexpr std::string_view kNoLongerThereText = TAVIO_TEXT("core", "もうありません");
// How a file's tables and indexes differ from the program's (kOtherSchemaText):
// the kind, then the name as the file has it.
inline constexpr std::string_view kMissingSchemaItemText = TAVIO_TEXT("core", "%1「%2」が欠けています");
inline constexpr std::string_view kChangedSchemaItemText = TAVIO_TEXT("core", "%1「%2」の形が違います");
inline constexpr std::string_view kExtraSchemaItemText =
    TAVIO_TEXT("core", "このプログラムのものでない%1「%2」があります");
inline constexpr std::string_view kTableKindText = TAVIO_TEXT("core", "表");
inline constexpr std::string_view kIndexKindText = TAVIO_TEXT("core", "索引");
inline constexpr std::string_view kTriggerKindText = TAVIO_TEXT("core", "トリガー");
inline constexpr std::string_view kViewKindText = TAVIO_TEXT("core", "ビュー");
// The longest first: a text is found again by the first format it fits (the
// fixed refusals before kOtherSchemaText, which fits them too; "%1: %2", which
// fits nearly anything, last).
inline constexpr std::string_view kDatabaseMessageFormats[] = {
    kBesideNotOwnText,    kNotSqliteText,        kOtherProgramsText,      kOtherSchemaText,
    kNewerVersionText,    kDamagedText,          kSymbolicLinkText,       kNotRegularDatabaseText,
    kOthersFileText,      kEmptyFileText,        kCannotMakeDatabaseText, kCannotExamineText,
    kCannotCreateText,    kCannotOpenText,       kCannotWriteText,        kCannotReadFileText,
    kNoSuchFileText,      kExtraSchemaItemText,  kChangedSchemaItemText,  kMissingSchemaItemText,
    kWriteFailedText,     kChangeFailedText};

// Every fault a csTimer file or the database reports, for finding a shown
// text's format again when it is translated.
inline std::vector<std::string_view> timesFaultFormats() {
    std::vector<std::string_view> formats(std::begin(kCsTimerMessageFormats), std::end(kCsTimerMessageFormats));
    formats.insert(formats.end(), std::begin(kDatabaseMessageFormats), std::end(kDatabaseMessageFormats));
    return formats;
}

inline constexpr const char* kTimesDatabaseFileName = "TAVIO_times.db";
// Written into the file's header (SQLite's application_id and user_version):
// what tells this program's database from any other SQLite file.
inline constexpr std::uint32_t kTimesApplicationId = 0x54415654;  // "TAVT"
inline constexpr std::uint32_t kTimesSchemaVersion = 1;
// How long a call waits for another program's write to finish before it
// fails with kLockedReasonText.
inline constexpr std::chrono::milliseconds kTimesBusyTimeout{5000};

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
    // A file refused is left as it was, and so is its folder: the log and
    // index SQLite may have made beside it on the way are taken away again.
    static Opened open(const std::string& path, Opening how,
                       std::chrono::milliseconds busyTimeout = kTimesBusyTimeout);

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
    // Once `stop` is asked for it ends within a thousand solves, nothing added.
    bool importSessions(std::span<const SessionRecord> sessions, std::stop_token stop = {});
    // Every session with its solves, or the one asked for.
    std::vector<SessionRecord> sessionRecords(std::optional<std::int64_t> only = std::nullopt);

    // What went wrong in the last call, in Japanese; empty when it went well.
    // Every call starts afresh, so once another program's lock or a full disk
    // is gone the next call works.
    const std::string& error() const { return error_; }

private:
    struct Connection;
    explicit TimesDatabase(std::unique_ptr<Connection> connection);
    // Keeps why the call failed; false.
    bool fail(std::string message);
    // solvesOf() within another call: error_ keeps what went wrong before.
    std::vector<Solve> readSolves(std::int64_t session);

    std::unique_ptr<Connection> connection_;
    std::string error_;
};

}  // namespace tavio::timer
