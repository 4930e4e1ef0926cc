#include "timer/store/TimesDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>

#include "engine/OwnFiles.h"

namespace tavio::timer {
namespace {

// The first 100 bytes of every SQLite file: its header.
constexpr std::size_t kHeaderBytes = 100;
constexpr char kSqliteMagic[] = "SQLite format 3";  // and its terminating zero
constexpr std::size_t kUserVersionAt = 60;
constexpr std::size_t kApplicationIdAt = 68;

// The tables and index the program makes, as sqlite_master keeps them (SQLite
// keeps each statement's text as it was given): a file is this program's
// database only when its list is exactly this.
struct SchemaItem {
    const char* type;
    const char* name;
    const char* table;
    const char* sql;
};

constexpr SchemaItem kSchema[] = {
    {"table", "sessions", "sessions",
     "CREATE TABLE sessions ("
     " id INTEGER PRIMARY KEY,"
     " position INTEGER NOT NULL,"
     " name TEXT NOT NULL,"
     " cstimer TEXT NOT NULL DEFAULT '')"},
    // penalty: 0 none, 1 +2, 2 DNF. Empty texts take no room in a row.
    {"table", "solves", "solves",
     "CREATE TABLE solves ("
     " id INTEGER PRIMARY KEY,"
     " session INTEGER NOT NULL REFERENCES sessions(id),"
     " time_ms INTEGER NOT NULL,"
     " penalty INTEGER NOT NULL,"
     " scramble TEXT NOT NULL,"
     " comment TEXT NOT NULL DEFAULT '',"
     " at INTEGER NOT NULL,"
     " moves TEXT NOT NULL DEFAULT '',"
     " cstimer TEXT NOT NULL DEFAULT '')"},
    {"index", "solves_of_session", "solves", "CREATE INDEX solves_of_session ON solves(session)"},
};

struct SchemaKind {
    std::string_view type;
    std::string_view text;
};

constexpr SchemaKind kSchemaKinds[] = {
    {"table", kTableKindText}, {"index", kIndexKindText}, {"trigger", kTriggerKindText}, {"view", kViewKindText}};

// SQLite's result codes (sqlite3.h) as Qt's driver gives them in
// QSqlError::nativeErrorCode(): extended codes, the primary one in the low byte.
constexpr int kSqlitePerm = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;
constexpr int kSqliteReadOnlyDbMoved = kSqliteReadOnly | (4 << 8);

enum class Cause {
    Locked,      // another connection holds the write lock
    DiskFull,
    ReadOnly,    // the file, its folder or the file system
    DiskIo,      // the system refused a read or write
    CannotOpen,  // a file SQLite needs could not be opened
    Damaged,     // SQLite's own verdict on the file's contents
    Other,       // SQLite's words say it
};

struct CodeCause {
    int code;  // a primary code stands for all its extended ones
    Cause cause;
};

// The first that fits counts: an extended code before its primary one.
constexpr CodeCause kCodeCauses[] = {
    // The file was renamed or deleted under the connection: not a matter of
    // permission, SQLite's words say what happened.
    {kSqliteReadOnlyDbMoved, Cause::Other},
    {kSqliteBusy, Cause::Locked},
    {kSqliteLocked, Cause::Locked},
    {kSqliteFull, Cause::DiskFull},
    {kSqliteReadOnly, Cause::ReadOnly},
    {kSqlitePerm, Cause::ReadOnly},
    {kSqliteIoErr, Cause::DiskIo},
    {kSqliteCantOpen, Cause::CannotOpen},
    {kSqliteCorrupt, Cause::Damaged},
    {kSqliteNotADb, Cause::Damaged},
};

// Less room than this left on the file system turns an I/O error into a full
// disk: SQLite grows its index beside the file 32 KiB at a time, and reports
// a failure there as an I/O error, not as SQLITE_FULL.
constexpr unsigned long long kNearlyFullBytes = 64u << 10;

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// An I/O error or a file that would not open, told apart by the file system
// the database is on: SQLite's code alone does not say why.
Cause causeOnFileSystem(Cause cause, const std::string& path) {
    const std::string folder = folderOf(path);
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) == 0) {
        if (fs.f_flag & ST_RDONLY) return Cause::ReadOnly;
        if (static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < kNearlyFullBytes) return Cause::DiskFull;
        if (fs.f_files > 0 && fs.f_favail == 0) return Cause::DiskFull;  // no file can be made
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        return Cause::ReadOnly;
    return cause;
}

Cause causeOf(const QSqlError& error, const std::string& path) {
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known);
    if (!known) return Cause::Other;
    for (const CodeCause& c : kCodeCauses) {
        if (code != c.code && (c.code > 0xff || (code & 0xff) != c.code)) continue;
        if (c.cause == Cause::DiskIo || c.cause == Cause::CannotOpen) return causeOnFileSystem(c.cause, path);
        return c.cause;
    }
    return Cause::Other;
}

// SQLite's own words, never empty: a message with an empty piece could not be
// found again by its format to be translated.
std::string wordsOf(const QSqlError& error) {
    for (const QString& words : {error.databaseText(), error.driverText(), error.nativeErrorCode()})
        if (!words.trimmed().isEmpty()) return words.trimmed().toStdString();
    return "SQLite";
}

std::string reasonOf(const QSqlError& error, const std::string& path) {
    switch (causeOf(error, path)) {
        case Cause::Locked: return std::string(kLockedReasonText);
        case Cause::DiskFull: return std::string(kDiskFullReasonText);
        case Cause::ReadOnly: return std::string(kReadOnlyReasonText);
        case Cause::DiskIo: return std::string(kDiskIoReasonText);
        case Cause::CannotOpen:
        case Cause::Damaged:
        case Cause::Other: break;
    }
    return wordsOf(error);
}

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string text(const QVariant& v) { return v.toString().toStdString(); }

// The files this process has open as times databases, by device and inode.
// Closing any descriptor of a file drops every lock this process holds on it
// (POSIX), SQLite's too: while a connection of this process uses the file, it
// is not opened for a look at its header or its locks, and what one
// connection made beside it is not taken away.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const FileId&) const = default;
};

FileId fileIdOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

std::mutex openFilesMutex;
std::map<FileId, int> openFiles;

void countOpened(FileId file) {
    const std::lock_guard lock(openFilesMutex);
    ++openFiles[file];
}

// Whether that was the process's last connection to the file.
bool countClosed(FileId file) {
    const std::lock_guard lock(openFilesMutex);
    if (--openFiles[file] > 0) return false;
    openFiles.erase(file);
    return true;
}

bool openInThisProcess(FileId file) {
    const std::lock_guard lock(openFilesMutex);
    return openFiles.contains(file);
}

// How the file under the name came to be used: a missing one is made here; an
// empty one is made a database too, but stays when that fails.
enum class Fresh { No, EmptyFile, MadeHere };

// Why the file at `path` may not be opened as a times database, or nothing.
std::optional<std::string> refusal(const std::string& path, TimesDatabase::Opening how, Fresh& fresh) {
    fresh = Fresh::No;
    struct stat st {};
    // SQLite keeps its log and journal beside the file under these names and
    // would write through whatever stands there.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string beside = path + suffix;
        if (::lstat(beside.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()))
            return filledText(kBesideNotOwnText, {beside});
    }
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return filledText(kCannotExamineText, {path, std::strerror(errno)});
        if (how == TimesDatabase::Opening::ExistingOnly) return filledText(kNoSuchFileText, {path});
        // Made here, so no one else's file can stand under the name now.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return filledText(kCannotCreateText, {path, std::strerror(errno)});
        ::close(fd);
        fresh = Fresh::MadeHere;
        return std::nullopt;
    }
    if (S_ISLNK(st.st_mode)) return filledText(kSymbolicLinkText, {path});
    if (!S_ISREG(st.st_mode)) return filledText(kNotRegularDatabaseText, {path});
    if (st.st_uid != ::geteuid()) return filledText(kOthersFileText, {path});
    if (st.st_size == 0) {
        if (how == TimesDatabase::Opening::ExistingOnly)
            return filledText(kEmptyFileText, {path});
        fresh = Fresh::EmptyFile;
        return std::nullopt;
    }
    // Already open here as a times database: its header was read then.
    if (openInThisProcess({st.st_dev, st.st_ino})) return std::nullopt;
    const ReadOutcome header = readRegularFile(path, kHeaderBytes);
    if (header.status != ReadStatus::Read) return filledText(kCannotReadFileText, {path});
    if (header.bytes.size() < kHeaderBytes || std::memcmp(header.bytes.data(), kSqliteMagic, sizeof kSqliteMagic) != 0)
        return filledText(kNotSqliteText, {path});
    if (bigEndianAt(header.bytes, kApplicationIdAt) != kTimesApplicationId)
        return filledText(kOtherProgramsText, {path});
    if (bigEndianAt(header.bytes, kUserVersionAt) > kTimesSchemaVersion)
        return filledText(kNewerVersionText, {path});
    return std::nullopt;
}

// A name read from a file, short enough for a message (cut between UTF-8
// characters).
std::string shownName(std::string name) {
    constexpr std::size_t kLongest = 64;
    if (name.size() <= kLongest) return name;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80) --cut;
    return name.substr(0, cut) + "…";
}

std::string kindText(const std::string& type) {
    for (const SchemaKind& k : kSchemaKinds)
        if (k.type == type) return std::string(k.text);
    return type;
}

struct FoundItem {
    std::string type, name, table, sql;
};

// How the file's tables, indexes, triggers and views differ from kSchema, or
// nothing; read only. `failed` tells that they could not be read.
std::optional<std::string> schemaDifference(QSqlQuery& q, bool& failed) {
    failed = !q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"));
    if (failed) return std::nullopt;
    std::vector<FoundItem> found;
    while (q.next()) found.push_back({text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3))});
    for (const SchemaItem& want : kSchema) {
        const auto it = std::find_if(found.begin(), found.end(),
                                     [&](const FoundItem& f) { return f.type == want.type && f.name == want.name; });
        if (it == found.end()) return filledText(kMissingSchemaItemText, {kindText(want.type), want.name});
        if (it->table != want.table || it->sql != want.sql)
            return filledText(kChangedSchemaItemText, {kindText(want.type), want.name});
    }
    for (const FoundItem& f : found) {
        const bool wanted = std::any_of(std::begin(kSchema), std::end(kSchema),
                                        [&](const SchemaItem& s) { return f.type == s.type && f.name == s.name; });
        if (!wanted) return filledText(kExtraSchemaItemText, {kindText(f.type), shownName(f.name)});
    }
    return std::nullopt;
}

// Why the connection cannot be the times database, or nothing when it is
// ready. A file already there is only read until it has proved to be a whole
// database of the program's own tables: nothing is written into a file
// refused.
std::optional<std::string> makeReady(QSqlDatabase& db, const std::string& path, TimesDatabase::Opening how, Fresh fresh,
                                     std::chrono::milliseconds busyTimeout) {
    db.setDatabaseName(text(path));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count()));
    if (!db.open()) return filledText(kCannotOpenText, {path, reasonOf(db.lastError(), path)});
    QSqlQuery q(db);
    if (fresh != Fresh::No) {
        bool made = q.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                    q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kTimesApplicationId)) &&
                    q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kTimesSchemaVersion));
        for (const SchemaItem& item : kSchema) made = made && q.exec(QString::fromLatin1(item.sql));
        made = made && q.exec(QStringLiteral("COMMIT"));
        if (!made) {
            const QSqlError error = q.lastError();
            q.exec(QStringLiteral("ROLLBACK"));
            return filledText(kCannotMakeDatabaseText, {path, reasonOf(error, path)});
        }
    } else {
        // Damaged only by SQLite's own verdict: a file it cannot read for a
        // full disk or a lock is not called damaged, which might have the
        // person delete good solves.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            const QSqlError error = q.lastError();
            if (causeOf(error, path) == Cause::Damaged) return filledText(kDamagedText, {path, wordsOf(error)});
            return filledText(kCannotOpenText, {path, reasonOf(error, path)});
        }
        if (q.value(0).toString() != QStringLiteral("ok"))
            return filledText(kDamagedText, {path, text(q.value(0))});
        bool failed = false;
        if (auto difference = schemaDifference(q, failed)) return filledText(kOtherSchemaText, {path, *difference});
        if (failed) return filledText(kCannotOpenText, {path, reasonOf(q.lastError(), path)});
    }
    // Write-ahead logging: a commit is written to the log beside the file
    // without waiting for the disk, so a finished solve costs no fsync yet
    // survives the program being killed (what the disk has not taken yet is
    // at risk only when the machine itself goes down, and then the file stays
    // whole). The mode is kept in the file; the log is folded back in and
    // removed when the last connection closes.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) ||
        !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return filledText(kCannotOpenText, {path, reasonOf(q.lastError(), path)});
    // Opened to keep solves: the log is started now (its first write waits
    // for the disk) rather than when the first solve ends. A file that cannot
    // take a solve is refused now; one that another program is writing to is
    // not, nor waited for, as its lock will likely be gone by the time a
    // solve ends.
    if (how == TimesDatabase::Opening::CreateWhenMissing) {
        const bool started = q.exec(QStringLiteral("PRAGMA busy_timeout = 0")) &&
                             q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kTimesSchemaVersion));
        const QSqlError error = q.lastError();
        if (!q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeout.count())))
            return filledText(kCannotOpenText, {path, reasonOf(q.lastError(), path)});
        if (!started && causeOf(error, path) != Cause::Locked)
            return filledText(kCannotWriteText, {path, reasonOf(error, path)});
    }
    return std::nullopt;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Whether any process, this one included, holds a lock on the file: SQLite
// holds one on the log's index for as long as a connection uses the log, and
// one on the database while it writes. Asked only when this program has no
// connection to the file, since closing the descriptor drops every lock the
// process holds on it.
bool lockedByAnyone(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;  // unknown: taken as in use
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // An open file description's lock conflicts with a process's own
    // (POSIX) locks too: SQLite's locks in this process are seen as well.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Removes `file` when it is a regular file of this user of at most `largest`
// bytes; a link or anything else is left.
void removeOwn(const std::string& file, off_t largest) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size <= largest)
        ::unlink(file.c_str());
}

// What an open leaves beside the file and is taken away again, when it was
// refused or when the connection closes. SQLite makes the log (-wal) and its
// index (-shm) when it first reads a database in WAL mode and removes them when
// the last connection closes, but not when the open broke off halfway (a full
// disk leaves a 3-byte index and an empty log), nor after a connection that
// could only read (a file of mode 0444). Taken away: only what was not there
// before this open, and only while no one uses the database. The index is
// rebuilt from the log by whoever opens next; a log is taken only when it holds
// no frame (32 bytes of header at most). A database file made by this open
// goes too while it is still empty. A journal is never touched: it may be the
// one copy of what a cut-short write replaced.
struct LeftBeside {
    std::string path;
    bool hadLog, hadIndex;

    explicit LeftBeside(const std::string& p) : path(p), hadLog(exists(p + "-wal")), hadIndex(exists(p + "-shm")) {}

    void takeAway(Fresh fresh) const {
        const std::string log = path + "-wal", index = path + "-shm";
        const bool newLog = !hadLog && exists(log), newIndex = !hadIndex && exists(index);
        if ((newLog || newIndex) && !lockedByAnyone(index)) {
            if (newLog) removeOwn(log, 32);
            if (newIndex) removeOwn(index, std::numeric_limits<off_t>::max());
        }
        if (fresh == Fresh::MadeHere && !exists(path + "-journal") && !lockedByAnyone(path)) removeOwn(path, 0);
    }
};

std::atomic<int> connectionCount{0};

}  // namespace

struct TimesDatabase::Connection {
    QString name;
    QSqlDatabase db;
    std::string path;  // as given, for telling a failure's cause from the file system
    LeftBeside beside;
    Fresh fresh;
    FileId file;

    Connection(const std::string& p, const LeftBeside& b, Fresh f)
        : name(QStringLiteral("tavio-times-%1").arg(++connectionCount)), path(p), beside(b), fresh(f), file(fileIdOf(p)) {
        countOpened(file);
    }
    ~Connection() {
        if (db.isOpen()) db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        if (countClosed(file)) beside.takeAway(fresh);
    }
};

TimesDatabase::TimesDatabase(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
TimesDatabase::~TimesDatabase() = default;

TimesDatabase::Opened TimesDatabase::open(const std::string& path, Opening how, std::chrono::milliseconds busyTimeout) {
    Opened opened;
    const LeftBeside beside(path);
    Fresh fresh = Fresh::No;
    if (auto refused = refusal(path, how, fresh)) {
        opened.error = std::move(*refused);
        return opened;
    }
    auto c = std::make_unique<Connection>(path, beside, fresh);
    c->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->name);
    std::optional<std::string> refused;
    if (!c->db.isValid()) refused = std::string(kNoSqliteDriverText);
    else refused = makeReady(c->db, path, how, fresh, busyTimeout);
    if (refused) {
        opened.error = std::move(*refused);
        return opened;  // closing the connection takes away what SQLite made on the way
    }
    c->fresh = Fresh::No;  // a database now, kept whatever happens
    opened.database.reset(new TimesDatabase(std::move(c)));
    return opened;
}

namespace {

// What failed and why, as TimesDatabase::error() tells it.
std::string readFailure(std::string_view what, const QSqlError& error, const std::string& path) {
    return filledText(kChangeFailedText, {what, reasonOf(error, path)});
}

std::string writeFailure(std::string_view what, const QSqlError& error, const std::string& path) {
    return filledText(kWriteFailedText, {what, reasonOf(error, path)});
}

}  // namespace

bool TimesDatabase::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

namespace {

// One statement that changes exactly one row, committed on its own; the error
// when it failed, or nothing.
std::optional<std::string> changeOne(QSqlQuery& q, std::string_view what, const std::string& path) {
    if (!q.exec()) return writeFailure(what, q.lastError(), path);
    if (q.numRowsAffected() != 1) return filledText(kChangeFailedText, {what, kNoLongerThereText});
    return std::nullopt;
}

// Statements run as one transaction, which takes the write lock at once: all
// of them kept, or none. The error when it failed, or nothing.
template <typename Statements>
std::optional<std::string> inOneTransaction(QSqlDatabase& db, std::string_view what, const std::string& path,
                                            Statements statements) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return writeFailure(what, q.lastError(), path);
    std::optional<std::string> failed = statements();
    if (!failed && !q.exec(QStringLiteral("COMMIT"))) failed = writeFailure(what, q.lastError(), path);
    // SQLite may have undone it already (a full disk); a failed commit (a
    // lock) leaves it open.
    if (failed) q.exec(QStringLiteral("ROLLBACK"));
    return failed;
}

}  // namespace

std::vector<SessionSummary> TimesDatabase::sessions() {
    error_.clear();
    std::vector<SessionSummary> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT s.id, s.name, (SELECT count(*) FROM solves WHERE session = s.id) "
                               "FROM sessions s ORDER BY s.position, s.id"))) {
        fail(readFailure(kCannotReadSessionsText, q.lastError(), connection_->path));
        return out;
    }
    while (q.next()) out.push_back({q.value(0).toLongLong(), text(q.value(1)), q.value(2).toLongLong()});
    return out;
}

std::optional<std::int64_t> TimesDatabase::createSession(std::string_view name) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("INSERT INTO sessions (position, name) "
                             "VALUES ((SELECT coalesce(max(position), 0) + 1 FROM sessions), ?)"));
    q.addBindValue(text(name));
    if (!q.exec()) {
        fail(writeFailure(kCannotMakeSessionText, q.lastError(), connection_->path));
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

bool TimesDatabase::renameSession(std::int64_t session, std::string_view name) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE sessions SET name = ? WHERE id = ?"));
    q.addBindValue(text(name));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    auto failed = changeOne(q, kCannotRenameText, connection_->path);
    return !failed || fail(std::move(*failed));
}

bool TimesDatabase::deleteSession(std::int64_t session) {
    error_.clear();
    const std::string& path = connection_->path;
    auto failed = inOneTransaction(connection_->db, kCannotDeleteSessionText, path, [&]() -> std::optional<std::string> {
        QSqlQuery q(connection_->db);
        q.prepare(QStringLiteral("DELETE FROM solves WHERE session = ?"));
        q.addBindValue(QVariant::fromValue<qlonglong>(session));
        if (!q.exec()) return writeFailure(kCannotDeleteSessionText, q.lastError(), path);
        q.prepare(QStringLiteral("DELETE FROM sessions WHERE id = ?"));
        q.addBindValue(QVariant::fromValue<qlonglong>(session));
        return changeOne(q, kCannotDeleteSessionText, path);
    });
    return !failed || fail(std::move(*failed));
}

namespace {

constexpr const char* kSolveColumns = "id, time_ms, penalty, scramble, comment, at, moves, cstimer";

Penalty penaltyOf(int code) { return code == 1 ? Penalty::PlusTwo : code == 2 ? Penalty::Dnf : Penalty::None; }

Solve solveFrom(const QSqlQuery& q) {
    Solve s;
    s.id = q.value(0).toLongLong();
    s.timeMs = q.value(1).toLongLong();
    s.penalty = penaltyOf(q.value(2).toInt());
    s.scramble = text(q.value(3));
    s.comment = text(q.value(4));
    s.unixSeconds = q.value(5).toLongLong();
    s.moves = text(q.value(6));
    s.csTimerExtra = text(q.value(7));
    return s;
}

int penaltyCode(Penalty p) { return p == Penalty::PlusTwo ? 1 : p == Penalty::Dnf ? 2 : 0; }

void bindSolve(QSqlQuery& q, std::int64_t session, const Solve& s) {
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    q.addBindValue(QVariant::fromValue<qlonglong>(s.timeMs));
    q.addBindValue(penaltyCode(s.penalty));
    q.addBindValue(text(s.scramble));
    q.addBindValue(text(s.comment));
    q.addBindValue(QVariant::fromValue<qlonglong>(s.unixSeconds));
    q.addBindValue(text(s.moves));
    q.addBindValue(text(s.csTimerExtra));
}

constexpr const char* kInsertSolve =
    "INSERT INTO solves (session, time_ms, penalty, scramble, comment, at, moves, cstimer) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

}  // namespace

std::vector<Solve> TimesDatabase::solvesOf(std::int64_t session) {
    error_.clear();
    return readSolves(session);
}

std::vector<Solve> TimesDatabase::readSolves(std::int64_t session) {
    std::vector<Solve> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM solves WHERE session = ? ORDER BY id").arg(QLatin1String(kSolveColumns)));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    if (!q.exec()) {
        fail(readFailure(kCannotReadSolvesText, q.lastError(), connection_->path));
        return out;
    }
    while (q.next()) out.push_back(solveFrom(q));
    return out;
}

std::vector<Solve> TimesDatabase::solveTimesOf(std::int64_t session) {
    error_.clear();
    std::vector<Solve> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, time_ms, penalty, at FROM solves WHERE session = ? ORDER BY id"));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    if (!q.exec()) {
        fail(readFailure(kCannotReadSolvesText, q.lastError(), connection_->path));
        return out;
    }
    while (q.next()) {
        Solve s;
        s.id = q.value(0).toLongLong();
        s.timeMs = q.value(1).toLongLong();
        s.penalty = penaltyOf(q.value(2).toInt());
        s.unixSeconds = q.value(3).toLongLong();
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<Solve> TimesDatabase::solve(std::int64_t id) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("SELECT %1 FROM solves WHERE id = ?").arg(QLatin1String(kSolveColumns)));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec()) {
        fail(readFailure(kCannotReadSolvesText, q.lastError(), connection_->path));
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    return solveFrom(q);
}

bool TimesDatabase::addSolve(std::int64_t session, Solve& solve) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QLatin1String(kInsertSolve));
    bindSolve(q, session, solve);
    if (!q.exec()) return fail(writeFailure(kCannotWriteSolveText, q.lastError(), connection_->path));
    solve.id = q.lastInsertId().toLongLong();
    return true;
}

bool TimesDatabase::setPenalty(std::int64_t solve, Penalty penalty) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE solves SET penalty = ? WHERE id = ?"));
    q.addBindValue(penaltyCode(penalty));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    auto failed = changeOne(q, kCannotChangePenaltyText, connection_->path);
    return !failed || fail(std::move(*failed));
}

bool TimesDatabase::setComment(std::int64_t solve, std::string_view comment) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE solves SET comment = ? WHERE id = ?"));
    q.addBindValue(text(comment));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    auto failed = changeOne(q, kCannotChangeCommentText, connection_->path);
    return !failed || fail(std::move(*failed));
}

bool TimesDatabase::deleteSolve(std::int64_t solve) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("DELETE FROM solves WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    auto failed = changeOne(q, kCannotDeleteSolveText, connection_->path);
    return !failed || fail(std::move(*failed));
}

bool TimesDatabase::moveSolve(std::int64_t solve, std::int64_t toSession) {
    error_.clear();
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE solves SET session = ? WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(toSession));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    auto failed = changeOne(q, kCannotMoveSolveText, connection_->path);
    return !failed || fail(std::move(*failed));
}

bool TimesDatabase::importSessions(std::span<const SessionRecord> sessions, std::stop_token stop) {
    error_.clear();
    auto& db = connection_->db;
    const std::string& path = connection_->path;
    auto failed = inOneTransaction(db, kNothingImportedText, path, [&]() -> std::optional<std::string> {
        QSqlQuery session(db), solve(db);
        if (!session.prepare(QStringLiteral("INSERT INTO sessions (position, name, cstimer) "
                                            "VALUES ((SELECT coalesce(max(position), 0) + 1 FROM sessions), ?, ?)")))
            return writeFailure(kNothingImportedText, session.lastError(), path);
        if (!solve.prepare(QLatin1String(kInsertSolve))) return writeFailure(kNothingImportedText, solve.lastError(), path);
        for (const auto& record : sessions) {
            session.addBindValue(text(record.name));
            session.addBindValue(text(record.csTimerEntry));
            if (!session.exec()) return writeFailure(kNothingImportedText, session.lastError(), path);
            const std::int64_t id = session.lastInsertId().toLongLong();
            constexpr std::size_t kStopLookEvery = 1024;
            for (std::size_t i = 0; i < record.solves.size(); ++i) {
                if (i % kStopLookEvery == 0 && stop.stop_requested()) return std::string(kReadingStoppedText);
                const Solve& s = record.solves[i];
                bindSolve(solve, id, s);
                if (!solve.exec()) return writeFailure(kNothingImportedText, solve.lastError(), path);
            }
        }
        return std::nullopt;
    });
    return !failed || fail(std::move(*failed));
}

std::vector<SessionRecord> TimesDatabase::sessionRecords(std::optional<std::int64_t> only) {
    error_.clear();
    std::vector<SessionRecord> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, name, cstimer FROM sessions ORDER BY position, id"))) {
        fail(readFailure(kCannotReadSessionsText, q.lastError(), connection_->path));
        return out;
    }
    while (q.next()) {
        const std::int64_t id = q.value(0).toLongLong();
        if (only && *only != id) continue;
        out.push_back({id, text(q.value(1)), text(q.value(2)), {}});
    }
    // All of them or none: a file written from part of them would look whole.
    for (auto& record : out) {
        record.solves = readSolves(record.id);
        if (!error_.empty()) return {};
    }
    return out;
}

}  // namespace tavio::timer
