// tavio-cli times import|export|stats and bench-times: the practice timer's
// database without the window, through the same code the window uses.
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "engine/OwnFiles.h"
#include "text/TranslatedText.h"
#include "timer/JsonReader.h"
#include "timer/SessionTimes.h"
#include "timer/TimesFiles.h"
#include "timer/store/OpenSession.h"
#include "timer/store/TimesDatabase.h"

namespace tavio::cli {

namespace {

using namespace tavio::timer;
using Clock = std::chrono::steady_clock;

// This tool's own texts for a person; the file's and the database's faults are
// timer/'s (kCsTimerMessageFormats, kDatabaseMessageFormats).
constexpr std::string_view kNoSuchSessionText = TAVIO_TEXT("core", "セッション「%1」はありません（あるのは %2）");
constexpr std::string_view kNoSessionsAtAllText = TAVIO_TEXT("core", "なし");
constexpr std::string_view kSessionNameText = TAVIO_TEXT("core", "「%1」");
constexpr std::string_view kSessionNamesText = TAVIO_TEXT("core", "%1、%2");
constexpr std::string_view kSessionsOfOneNameText = TAVIO_TEXT("core", "「%1」という名前のセッションが %2 つあります");
constexpr std::string_view kChooseOneSessionText =
    TAVIO_TEXT("core", "セッションが %1 つあります。--session で一つ選んでください");
constexpr std::string_view kNotRegularFileText = TAVIO_TEXT("core", "「%1」は普通のファイルではありません");
constexpr std::string_view kFileTooLargeText = TAVIO_TEXT("core", "「%1」は大きすぎます（%2 MB まで。何も読み込んでいません）");
constexpr std::string_view kImportFaultText = TAVIO_TEXT("core", "%1: %2 行 %3 文字目: %4（何も読み込んでいません）");
constexpr std::string_view kNoTemporaryFolderText = TAVIO_TEXT("core", "一時フォルダーを作れません");
constexpr std::string_view kNoTemporaryFileText = TAVIO_TEXT("core", "一時ファイルを書けません");
constexpr std::string_view kBenchImportFailedText = TAVIO_TEXT("core", "読み込みに失敗しました: %1");
constexpr std::string_view kBenchCannotOpenText = TAVIO_TEXT("core", "データベースを開けません");
constexpr std::string_view kCountMismatchText = TAVIO_TEXT("core", "記録の数が合いません");

// A fault of the csTimer file or of the database as the person reads it.
std::string shownFault(std::string_view fault) {
    // Translates a fault text from the timer code with timesFaultFormats.
    return shownText(fault, timesFaultFormats());
}

// All three options take text. Which of them are required or forbidden is decided by each
// subcommand.
constexpr OptionRule kTimesOptionRules[] = {
    {"--db", OptionKind::Text},
    {"--format", OptionKind::Text},
    {"--session", OptionKind::Text},
};

// Prints null when there is no value, the string "DNF" for kDnf, and otherwise the plain number.
std::string resultJson(const std::optional<Result>& r) {
    if (!r) return "null";
    if (*r == kDnf) return "\"DNF\"";
    return std::to_string(*r);
}

// Adds one object per entry of kRollingKinds, keyed by its name and holding "current" and "best".
// Figures of an empty session come out as count 0 with null results.
std::string figuresJson(const Figures& f) {
    std::string out = "{\"count\": " + std::to_string(f.count) + ", \"best\": " + resultJson(f.best) +
                      ", \"worst\": " + resultJson(f.worst) + ", \"mean\": " + resultJson(f.mean);
    for (std::size_t k = 0; k < kRollingKinds.size(); ++k)
        out += ", \"" + std::string(kRollingKinds[k].name) + "\": {\"current\": " + resultJson(f.rolling[k].current) +
               ", \"best\": " + resultJson(f.rolling[k].best) + "}";
    return out + "}";
}

// On failure, sets rc to refuse's exit code (2) and returns null, so the caller returns rc.
std::unique_ptr<TimesDatabase> openDatabase(std::string_view command, std::string_view path,
                                            TimesDatabase::Opening how, int& rc) {
    auto opened = TimesDatabase::open(std::string(path), how);
    if (!opened.database) rc = refuse(command, shownFault(opened.error));
    return std::move(opened.database);
}

// The session named `name`, or every one when no name is given; refused when
// no session or more than one has the name.
std::optional<std::vector<SessionSummary>> chosenSessions(std::string_view command, TimesDatabase& db,
                                                          std::optional<std::string_view> name, int& rc) {
    auto sessions = db.sessions();
    // With no name, every session is returned, including an empty list for an empty database.
    if (!name) return sessions;
    std::vector<SessionSummary> named;
    std::string names;
    // Alongside the matching, this builds a list of every name: each name is formatted with
    // kSessionNameText and joined pairwise through kSessionNamesText. For example, sessions A, B,
    // C give join(join(A, B), C).
    for (const auto& s : sessions) {
        if (s.name == *name) named.push_back(s);
        const std::string quoted = shownFormat(kSessionNameText, {s.name});
        names = names.empty() ? quoted : shownFormat(kSessionNamesText, {names, quoted});
    }
    // Exactly one match is returned. No match is refused with the list of names, or with
    // kNoSessionsAtAllText for an empty database. Two or more matches are refused with their
    // count.
    if (named.size() == 1) return named;
    rc = refuse(command, named.empty() ? shownFormat(kNoSuchSessionText,
                                                     {*name, names.empty() ? shownText(kNoSessionsAtAllText) : names})
                                       : shownFormat(kSessionsOfOneNameText, {*name, std::to_string(named.size())}));
    return std::nullopt;
}

int importCommand(const ReadOptions& o) {
    // plain[0] is "import" and plain[1] the file. --db is required; --format and --session are
    // refused.
    if (o.plain.size() != 2 || !o.text("--db") || o.text("--format") || o.text("--session")) return usage();
    const std::string file(o.plain[1]);
    const ReadOutcome read = readCsTimerFileBytes(file);
    switch (read.status) {
        case ReadStatus::Missing: return refuse("times import", shownFormat(kNoSuchFileText, {file}));
        case ReadStatus::NotRegular: return refuse("times import", shownFormat(kNotRegularFileText, {file}));
        case ReadStatus::Unreadable: return refuse("times import", shownFormat(kCannotReadFileText, {file}));
        case ReadStatus::Read: break;
    }
    // A file cut off at kLargestCsTimerFileBytes is refused whole, with the limit shown in MB by
    // shifting right 20 bits. For example, 1<<26 bytes shows as 64.
    if (read.truncated)
        return refuse("times import",
                      shownFormat(kFileTooLargeText, {file, std::to_string(kLargestCsTimerFileBytes >> 20)}));
    const CsTimerReading reading = readCsTimerFile(read.bytes);
    // A parse fault prints its own JSON with "line" and "column" as well as "error", then exits 2.
    // The database is not opened yet, so a bad file never creates one.
    if (!reading.ok()) {
        const std::string message = shownFormat(kImportFaultText, {file, std::to_string(reading.line),
                                                                   std::to_string(reading.column),
                                                                   shownFault(reading.error)});
        std::cout << "{\"error\": " << jsonString(message) << ", \"line\": " << reading.line
                  << ", \"column\": " << reading.column << "}\n";
        std::cerr << "tavio-cli times import: " << message << "\n";
        return 2;
    }
    int rc = 0;
    const auto db = openDatabase("times import", *o.text("--db"), TimesDatabase::Opening::CreateWhenMissing, rc);
    if (!db) return rc;
    // A failed import is refused with the database's own fault text.
    if (!db->importSessions(reading.sessions)) return refuse("times import", shownFault(db->error()));
    std::size_t solves = 0;
    for (const auto& s : reading.sessions) solves += s.solves.size();
    std::cout << "{\"sessions\": " << reading.sessions.size() << ", \"solves\": " << solves << "}\n";
    return 0;
}

int exportCommand(const ReadOptions& o) {
    const auto format = o.text("--format");
    // --format must be exactly "cstimer" or "csv", and --db is required.
    if (o.plain.size() != 1 || !o.text("--db") || !format || (*format != "cstimer" && *format != "csv"))
        return usage();
    int rc = 0;
    const auto db = openDatabase("times export", *o.text("--db"), TimesDatabase::Opening::ExistingOnly, rc);
    if (!db) return rc;
    const auto chosen = chosenSessions("times export", *db, o.text("--session"), rc);
    if (!chosen) return rc;
    std::vector<SessionRecord> records;
    // With --session, `chosen` holds exactly one session here; without it, the records of every
    // session are read.
    if (o.text("--session")) records = db->sessionRecords(chosen->front().id);
    else records = db->sessionRecords();
    // Reading records reports faults only through db->error(), so a non-empty error means the
    // records cannot be used.
    if (!db->error().empty()) return refuse("times export", shownFault(db->error()));
    // csTimer's file is one JSON object, on one line; the CSV table is the table itself.
    if (*format == "cstimer") std::cout << writeCsTimerFile(records) << "\n";
    else std::cout << writeTimesCsv(records);
    return 0;
}

int statsCommand(const ReadOptions& o) {
    // --format is refused; --session is optional.
    if (o.plain.size() != 1 || !o.text("--db") || o.text("--format")) return usage();
    int rc = 0;
    const auto db = openDatabase("times stats", *o.text("--db"), TimesDatabase::Opening::ExistingOnly, rc);
    if (!db) return rc;
    const auto chosen = chosenSessions("times stats", *db, o.text("--session"), rc);
    if (!chosen) return rc;
    // Without --session, a database holding several sessions is refused. For example, three
    // sessions ask the person to pick one of the 3.
    if (chosen->size() > 1)
        return refuse("times stats", shownFormat(kChooseOneSessionText, {std::to_string(chosen->size())}));
    // An empty database prints the figures of an empty SessionTimes instead of opening anything.
    if (chosen->empty()) {
        std::cout << figuresJson(SessionTimes().figures()) << "\n";
        return 0;
    }
    const auto session = OpenSession::open(*db, chosen->front().id);
    if (!session) return refuse("times stats", shownFault(db->error()));
    std::cout << figuresJson(session->times().figures()) << "\n";
    return 0;
}

// A scramble of twenty random face turns in the common notation: text of the
// length real scrambles have, for the benchmark's solves.
std::string benchScramble(std::mt19937_64& rng) {
    // All 18 turns of the six faces. Each of the twenty picks is rng() % 18, joined by single
    // spaces. Nothing stops the same face from repeating.
    static constexpr const char* kTurns[] = {"U", "U'", "U2", "R", "R'", "R2", "F", "F'", "F2",
                                             "D", "D'", "D2", "L", "L'", "L2", "B", "B'", "B2"};
    std::string out;
    for (int i = 0; i < 20; ++i) {
        if (i) out += " ";
        out += kTurns[rng() % 18];
    }
    return out;
}

double threadCpuMs() {
    // Processor time of the calling thread in ms. For example, 2 s and 500000000 ns give 2500.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

double msSince(Clock::time_point start) {
    // Wall-clock ms on the steady clock since `start`.
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int benchTimes(long long count) {
    char pattern[] = "/tmp/tavio-bench-times-XXXXXX";
    // mkdtemp replaces the XXXXXX in `pattern` itself, so afterwards `pattern` holds the created
    // folder's name.
    if (!::mkdtemp(pattern)) return refuse("bench-times", shownText(kNoTemporaryFolderText));
    const std::filesystem::path folder = pattern;
    // The destructor removes the whole folder on every return, refusals included. The error_code
    // overload keeps a failed removal from throwing.
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{folder};

    // One session of `count` solves as csTimer would export it.
    std::mt19937_64 rng(1);
    SessionRecord generated{0, "bench", "", {}};
    std::size_t textBytes = 0;
    for (long long i = 0; i < count; ++i) {
        Solve s;
        // Times from 8000 to 19999 ms. A roll of 0–2 of 100 gives DNF (3%), 3–7 gives +2 (5%), and
        // the rest carry no penalty.
        s.timeMs = 8000 + static_cast<std::int64_t>(rng() % 12000);
        const auto roll = rng() % 100;
        s.penalty = roll < 3 ? Penalty::Dnf : roll < 8 ? Penalty::PlusTwo : Penalty::None;
        s.scramble = benchScramble(rng);
        // Consecutive solves are 30 seconds apart.
        s.unixSeconds = 1700000000 + i * 30;
        // The total scramble text is subtracted from the database size at the end, so
        // db_bytes_per_solve counts only what the database adds per solve.
        textBytes += s.scramble.size();
        generated.solves.push_back(std::move(s));
    }
    const std::string file = (folder / "cstimer.json").string();
    const std::string dbPath = (folder / kTimesDatabaseFileName).string();
    if (writeOwnFile(file, writeCsTimerFile(std::span<const SessionRecord>(&generated, 1))) != WriteStatus::Written)
        return refuse("bench-times", shownText(kNoTemporaryFileText));
    // Only the written file feeds the timed import below; the solves held in memory are not used
    // again.
    generated.solves.clear();

    // The import as `times import` does it: read, check, write in one transaction.
    auto start = Clock::now();
    {
        const ReadOutcome read = readCsTimerFileBytes(file);
        const CsTimerReading reading = readCsTimerFile(read.bytes);
        auto opened = TimesDatabase::open(dbPath, TimesDatabase::Opening::CreateWhenMissing);
        // Any of the three failures refuses, with both fault texts shown one after the other.
        if (!reading.ok() || !opened.database || !opened.database->importSessions(reading.sessions))
            return refuse("bench-times", shownFormat(kBenchImportFailedText,
                                                          {shownFault(reading.error) + shownFault(opened.error)}));
    }
    // Covers reading, parsing, opening and importing. `opened` has been released at the end of the
    // block before the size is taken.
    const double importSeconds = msSince(start) / 1000;
    // This overload of file_size throws if the size cannot be read.
    const auto dbBytes = std::filesystem::file_size(dbPath);

    // Opening the session: the database checked and read, every figure worked
    // out. The median of five openings, in wall-clock and in processor time
    // (a shared machine inflates the first).
    std::unique_ptr<TimesDatabase> db;
    std::optional<OpenSession> session;
    std::vector<double> openMs, openCpuMs;
    for (int run = 0; run < 5; ++run) {
        // The session is reset before the database it was opened on.
        session.reset();
        db.reset();
        start = Clock::now();
        const double cpuStart = threadCpuMs();
        // As the window opens it, to keep solves.
        db = std::move(TimesDatabase::open(dbPath, TimesDatabase::Opening::CreateWhenMissing).database);
        if (!db) return refuse("bench-times", shownText(kBenchCannotOpenText));
        // at(0) is the single session the import created; with no session it would throw.
        session = OpenSession::open(*db, db->sessions().at(0).id);
        if (!session) return refuse("bench-times", shownFault(db->error()));
        const Figures figures = session->times().figures();
        openMs.push_back(msSince(start));
        openCpuMs.push_back(threadCpuMs() - cpuStart);
        // Every opening must see exactly the `count` imported solves.
        if (figures.count != count) return refuse("bench-times", shownText(kCountMismatchText));
    }
    // After sorting, index 2 of five runs is the median that gets printed.
    std::sort(openMs.begin(), openMs.end());
    std::sort(openCpuMs.begin(), openCpuMs.end());

    // A solve ends: committed to the file, then every figure refreshed.
    constexpr int kAdds = 200;
    double addMax = 0, addSum = 0, figuresMax = 0;
    for (int i = 0; i < kAdds; ++i) {
        Solve s;
        s.timeMs = 8000 + static_cast<std::int64_t>(rng() % 12000);
        s.scramble = benchScramble(rng);
        s.unixSeconds = 1800000000 + i;
        start = Clock::now();
        // `start` covers the add and the figures together; `added` marks where the figures-only
        // span begins.
        if (!session->add(s)) return refuse("bench-times", shownFault(db->error()));
        const auto added = Clock::now();
        const Figures figures = session->times().figures();
        const double ms = msSince(start);
        figuresMax = std::max(figuresMax, std::chrono::duration<double, std::milli>(Clock::now() - added).count());
        addMax = std::max(addMax, ms);
        addSum += ms;
        // After the add with index i, the session holds count + i + 1 solves. For example, the
        // first add (i = 0) to 100000 solves gives 100001.
        if (figures.count != count + i + 1) return refuse("bench-times", shownText(kCountMismatchText));
    }
    // add_solve_ms is the slowest of the 200 adds and add_solve_mean_ms their mean. For example,
    // 10000000 database bytes minus 2000000 scramble bytes over 100000 solves gives 80 bytes per
    // solve.
    std::cout << "{\"solves\": " << count << ", \"import_100k_s\": " << jsonNumber(importSeconds)
              << ", \"open_session_ms\": " << jsonNumber(openMs[2])
              << ", \"open_session_cpu_ms\": " << jsonNumber(openCpuMs[2]) << ", \"add_solve_ms\": " << jsonNumber(addMax)
              << ", \"add_solve_mean_ms\": " << jsonNumber(addSum / kAdds)
              << ", \"refresh_figures_ms\": " << jsonNumber(figuresMax) << ", \"db_bytes_per_solve\": "
              << jsonNumber(count > 0 ? (static_cast<double>(dbBytes) - static_cast<double>(textBytes)) / count : 0)
              << "}\n";
    return 0;
}

}  // namespace

int timesCommand(std::span<const std::string_view> args) {
    // Options are read once with one rule table for every subcommand; the first plain word picks
    // the subcommand.
    const auto o = readOptions(args, kTimesOptionRules);
    if (!o || o->plain.empty()) return usage();
    if (o->plain[0] == "import") return importCommand(*o);
    if (o->plain[0] == "export") return exportCommand(*o);
    if (o->plain[0] == "stats") return statsCommand(*o);
    return usage();
}

int benchTimesCommand(std::span<const std::string_view> args) {
    constexpr OptionRule rules[] = {{"--count", OptionKind::Number, {7}, 1}};
    const auto o = readOptions(args, rules);
    if (!o || !o->plain.empty()) return usage();
    // Without --count, a session of 100000 solves is generated.
    return benchTimes(o->number("--count").value_or(100000));
}

}  // namespace tavio::cli
