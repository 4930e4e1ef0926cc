#include "timer/store/TimesDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/OwnFiles.h"

namespace tavio::timer {
namespace {

// The first 100 bytes of every SQLite file: its header.
constexpr std::size_t kHeaderBytes = 100;
constexpr char kSqliteMagic[] = "SQLite format 3";  // and its terminating zero
constexpr std::size_t kUserVersionAt = 60;
constexpr std::size_t kApplicationIdAt = 68;

constexpr const char* kSchema[] = {
    "CREATE TABLE sessions ("
    " id INTEGER PRIMARY KEY,"
    " position INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " cstimer TEXT NOT NULL DEFAULT '')",
    // penalty: 0 none, 1 +2, 2 DNF. Empty texts take no room in a row.
    "CREATE TABLE solves ("
    " id INTEGER PRIMARY KEY,"
    " session INTEGER NOT NULL REFERENCES sessions(id),"
    " time_ms INTEGER NOT NULL,"
    " penalty INTEGER NOT NULL,"
    " scramble TEXT NOT NULL,"
    " comment TEXT NOT NULL DEFAULT '',"
    " at INTEGER NOT NULL,"
    " moves TEXT NOT NULL DEFAULT '',"
    " cstimer TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX solves_of_session ON solves(session)",
};

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string text(const QVariant& v) { return v.toString().toStdString(); }

// Why the file at `path` may not be opened as a times database, or nothing.
// `isNew` tells whether it has to be made one.
std::optional<std::string> refusal(const std::string& path, TimesDatabase::Opening how, bool& isNew) {
    isNew = false;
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
        isNew = true;
        return std::nullopt;
    }
    if (S_ISLNK(st.st_mode)) return filledText(kSymbolicLinkText, {path});
    if (!S_ISREG(st.st_mode)) return filledText(kNotRegularDatabaseText, {path});
    if (st.st_uid != ::geteuid()) return filledText(kOthersFileText, {path});
    if (st.st_size == 0) {
        if (how == TimesDatabase::Opening::ExistingOnly)
            return filledText(kEmptyFileText, {path});
        isNew = true;
        return std::nullopt;
    }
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

std::atomic<int> connectionCount{0};

}  // namespace

struct TimesDatabase::Connection {
    QString name;
    QSqlDatabase db;

    ~Connection() {
        if (db.isOpen()) db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
};

TimesDatabase::TimesDatabase(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
TimesDatabase::~TimesDatabase() = default;

TimesDatabase::Opened TimesDatabase::open(const std::string& path, Opening how) {
    Opened opened;
    bool isNew = false;
    if (auto refused = refusal(path, how, isNew)) {
        opened.error = std::move(*refused);
        return opened;
    }
    auto c = std::make_unique<Connection>();
    c->name = QStringLiteral("tavio-times-%1").arg(++connectionCount);
    c->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->name);
    if (!c->db.isValid()) {
        opened.error = std::string(kNoSqliteDriverText);
        return opened;
    }
    c->db.setDatabaseName(text(path));
    c->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!c->db.open()) {
        opened.error = filledText(kCannotOpenText, {path, c->db.lastError().text().toStdString()});
        return opened;
    }
    QSqlQuery q(c->db);
    if (isNew) {
        bool made = c->db.transaction() &&
                    q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kTimesApplicationId)) &&
                    q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kTimesSchemaVersion));
        for (const char* statement : kSchema) made = made && q.exec(QString::fromLatin1(statement));
        if (!made || !c->db.commit()) {
            opened.error = filledText(kCannotMakeDatabaseText, {path, q.lastError().text().toStdString()});
            c->db.rollback();
            return opened;
        }
    } else {
        // Read only, before anything is written: a damaged file stays as it is.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            opened.error = filledText(kDamagedText, {path, q.lastError().text().toStdString()});
            return opened;
        }
        if (q.value(0).toString() != QStringLiteral("ok")) {
            opened.error = filledText(kDamagedText, {path, text(q.value(0))});
            return opened;
        }
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                   "('sessions', 'solves')")) ||
            !q.next() || q.value(0).toInt() != 2) {
            opened.error = filledText(kDamagedText, {path, kNoTablesText});
            return opened;
        }
    }
    // Write-ahead logging: a commit is written to the log beside the file
    // without waiting for the disk, so a finished solve costs no fsync yet
    // survives the program being killed (what the disk has not taken yet is
    // at risk only when the machine itself goes down, and then the file stays
    // whole). The mode is kept in the file; the log is folded back in and
    // removed when the last connection closes.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) ||
        !q.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
        opened.error = filledText(kCannotOpenText, {path, q.lastError().text().toStdString()});
        return opened;
    }
    // Opened to keep solves: the log is started now (its first write waits
    // for the disk) rather than when the first solve ends.
    if (how == Opening::CreateWhenMissing &&
        !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kTimesSchemaVersion))) {
        opened.error = filledText(kCannotWriteText, {path, q.lastError().text().toStdString()});
        return opened;
    }
    opened.database.reset(new TimesDatabase(std::move(c)));
    return opened;
}

bool TimesDatabase::fail(std::string_view what) {
    error_ = filledText(kChangeFailedText, {what, connection_->db.lastError().text().toStdString()});
    return false;
}

std::vector<SessionSummary> TimesDatabase::sessions() {
    std::vector<SessionSummary> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT s.id, s.name, (SELECT count(*) FROM solves WHERE session = s.id) "
                               "FROM sessions s ORDER BY s.position, s.id"))) {
        fail(kCannotReadSessionsText);
        return out;
    }
    while (q.next()) out.push_back({q.value(0).toLongLong(), text(q.value(1)), q.value(2).toLongLong()});
    return out;
}

std::optional<std::int64_t> TimesDatabase::createSession(std::string_view name) {
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("INSERT INTO sessions (position, name) "
                             "VALUES ((SELECT coalesce(max(position), 0) + 1 FROM sessions), ?)"));
    q.addBindValue(text(name));
    if (!q.exec()) {
        fail(kCannotMakeSessionText);
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

bool TimesDatabase::renameSession(std::int64_t session, std::string_view name) {
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE sessions SET name = ? WHERE id = ?"));
    q.addBindValue(text(name));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    return (q.exec() && q.numRowsAffected() == 1) || fail(kCannotRenameText);
}

bool TimesDatabase::deleteSession(std::int64_t session) {
    auto& db = connection_->db;
    QSqlQuery q(db);
    if (!db.transaction()) return fail(kCannotDeleteSessionText);
    q.prepare(QStringLiteral("DELETE FROM solves WHERE session = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    bool done = q.exec();
    q.prepare(QStringLiteral("DELETE FROM sessions WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    done = done && q.exec() && q.numRowsAffected() == 1;
    if (!done || !db.commit()) {
        fail(kCannotDeleteSessionText);
        db.rollback();
        return false;
    }
    return true;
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
    std::vector<Solve> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM solves WHERE session = ? ORDER BY id").arg(QLatin1String(kSolveColumns)));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    if (!q.exec()) {
        fail(kCannotReadSolvesText);
        return out;
    }
    while (q.next()) out.push_back(solveFrom(q));
    return out;
}

std::vector<Solve> TimesDatabase::solveTimesOf(std::int64_t session) {
    std::vector<Solve> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, time_ms, penalty, at FROM solves WHERE session = ? ORDER BY id"));
    q.addBindValue(QVariant::fromValue<qlonglong>(session));
    if (!q.exec()) {
        fail(kCannotReadSolvesText);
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
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("SELECT %1 FROM solves WHERE id = ?").arg(QLatin1String(kSolveColumns)));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec()) {
        fail(kCannotReadSolvesText);
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    return solveFrom(q);
}

bool TimesDatabase::addSolve(std::int64_t session, Solve& solve) {
    QSqlQuery q(connection_->db);
    q.prepare(QLatin1String(kInsertSolve));
    bindSolve(q, session, solve);
    if (!q.exec()) return fail(kCannotWriteSolveText);
    solve.id = q.lastInsertId().toLongLong();
    return true;
}

bool TimesDatabase::setPenalty(std::int64_t solve, Penalty penalty) {
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE solves SET penalty = ? WHERE id = ?"));
    q.addBindValue(penaltyCode(penalty));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    return (q.exec() && q.numRowsAffected() == 1) || fail(kCannotChangePenaltyText);
}

bool TimesDatabase::setComment(std::int64_t solve, std::string_view comment) {
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE solves SET comment = ? WHERE id = ?"));
    q.addBindValue(text(comment));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    return (q.exec() && q.numRowsAffected() == 1) || fail(kCannotChangeCommentText);
}

bool TimesDatabase::deleteSolve(std::int64_t solve) {
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("DELETE FROM solves WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    return (q.exec() && q.numRowsAffected() == 1) || fail(kCannotDeleteSolveText);
}

bool TimesDatabase::moveSolve(std::int64_t solve, std::int64_t toSession) {
    QSqlQuery q(connection_->db);
    q.prepare(QStringLiteral("UPDATE solves SET session = ? WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(toSession));
    q.addBindValue(QVariant::fromValue<qlonglong>(solve));
    return (q.exec() && q.numRowsAffected() == 1) || fail(kCannotMoveSolveText);
}

bool TimesDatabase::importSessions(std::span<const SessionRecord> sessions) {
    auto& db = connection_->db;
    if (!db.transaction()) return fail(kCannotImportText);
    QSqlQuery session(db), solve(db);
    bool done = session.prepare(QStringLiteral(
                    "INSERT INTO sessions (position, name, cstimer) "
                    "VALUES ((SELECT coalesce(max(position), 0) + 1 FROM sessions), ?, ?)")) &&
                solve.prepare(QLatin1String(kInsertSolve));
    for (const auto& record : sessions) {
        if (!done) break;
        session.addBindValue(text(record.name));
        session.addBindValue(text(record.csTimerEntry));
        done = session.exec();
        const std::int64_t id = session.lastInsertId().toLongLong();
        for (const Solve& s : record.solves) {
            if (!done) break;
            bindSolve(solve, id, s);
            done = solve.exec();
        }
    }
    if (!done || !db.commit()) {
        fail(kNothingImportedText);
        db.rollback();
        return false;
    }
    return true;
}

std::vector<SessionRecord> TimesDatabase::sessionRecords(std::optional<std::int64_t> only) {
    std::vector<SessionRecord> out;
    QSqlQuery q(connection_->db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, name, cstimer FROM sessions ORDER BY position, id"))) {
        fail(kCannotReadSessionsText);
        return out;
    }
    while (q.next()) {
        const std::int64_t id = q.value(0).toLongLong();
        if (only && *only != id) continue;
        out.push_back({id, text(q.value(1)), text(q.value(2)), {}});
    }
    for (auto& record : out) record.solves = solvesOf(record.id);
    return out;
}

}  // namespace tavio::timer
