// The times database: what is written is there when opened again, even after
// the program was killed; a damaged or foreign file, a file with tables or
// triggers of its own, a link, a folder or a FIFO under the name is refused and
// left as it was; a write that fails (another program's lock, a full disk, a
// read-only file) says why, loses nothing kept before, and stops nothing once
// its cause is gone.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stop_token>

#include "timer/SessionTimes.h"
#include "timer/store/OpenSession.h"
#include "timer/store/TimesDatabase.h"

namespace tavio::timer {
namespace {

namespace fs = std::filesystem;

class TimesDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavio-times-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = (folder_ / kTimesDatabaseFileName).string();
    }
    void TearDown() override {
        // Root again before anything else, so that no later test runs as another user.
        if (ordinaryUser_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        if (::getegid() != ::getgid()) {
            EXPECT_EQ(::setegid(::getgid()), 0);
        }
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }

    // The test's folder made a file system of its own, small enough to fill
    // (a tmpfs of 256 KiB): false where the test may not mount one.
    bool mountSmallFileSystem() {
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
        return mounted_;
    }
    // Writes a file until the file system has not one byte left.
    void fillFileSystem() {
        std::ofstream filler(folder_ / kFiller, std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
        filler.clear();
        while (filler.put('x') && filler.flush()) {
        }
    }
    void emptyFileSystem() { fs::remove(folder_ / kFiller); }
    // For the rest of the test, an ordinary user's (root writes to a file of
    // any mode), the test's folder theirs: false where that cannot be.
    bool becomeOrdinaryUser() {
        if (::geteuid() != 0) return true;
        constexpr uid_t kNobody = 65534;
        if (::chown(folder_.c_str(), kNobody, kNobody) != 0 || ::setegid(kNobody) != 0) return false;
        ordinaryUser_ = ::seteuid(kNobody) == 0;
        return ordinaryUser_;
    }
    static constexpr const char* kFiller = "filler";

    std::unique_ptr<TimesDatabase> open(TimesDatabase::Opening how = TimesDatabase::Opening::CreateWhenMissing,
                                        std::chrono::milliseconds busyTimeout = kTimesBusyTimeout) {
        auto opened = TimesDatabase::open(path_, how, busyTimeout);
        EXPECT_TRUE(opened.database) << opened.error;
        return std::move(opened.database);
    }

    static Solve solve(std::int64_t ms, Penalty penalty = Penalty::None) {
        Solve s;
        s.timeMs = ms;
        s.penalty = penalty;
        s.scramble = "R U2 F'";
        s.comment = "コメント";
        s.unixSeconds = 1700000000 + ms;
        return s;
    }

    static std::string bytesOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A database with one session of three solves.
    void makeDatabase() {
        auto db = open();
        const auto session = db->createSession("本番");
        ASSERT_TRUE(session);
        for (std::int64_t ms : {10000, 11000, 12000}) {
            Solve s = solve(ms);
            ASSERT_TRUE(db->addSolve(*session, s)) << db->error();
        }
    }

    bool besideFilesLeft() const { return fs::exists(path_ + "-wal") || fs::exists(path_ + "-shm"); }

    fs::path folder_;
    std::string path_;
    bool mounted_ = false;
    bool ordinaryUser_ = false;
};

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Another program on the same file, as SQLite sees one: a connection of its own.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db_.setDatabaseName(QString::fromStdString(path));
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        EXPECT_TRUE(db_.open());
    }
    ~OtherProgram() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name());
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool run(const char* sql) {
        QSqlQuery q(db_);
        const bool done = q.exec(QString::fromUtf8(sql));
        EXPECT_TRUE(done) << sql << ": " << q.lastError().text().toStdString();
        return done;
    }

private:
    static QString name() { return QStringLiteral("other-program"); }
    QSqlDatabase db_;
};

TEST_F(TimesDatabaseTest, WhatIsWrittenIsThereWhenOpenedAgain) {
    std::vector<Solve> written;
    std::int64_t main = 0, other = 0;
    {
        auto db = open();
        main = db->createSession("本番").value();
        other = db->createSession("片手").value();
        for (auto [ms, p] : {std::pair{10000, Penalty::None}, {9000, Penalty::PlusTwo}, {30000, Penalty::Dnf}}) {
            Solve s = solve(ms, p);
            s.moves = "R@0 U@100";
            ASSERT_TRUE(db->addSolve(main, s)) << db->error();
            EXPECT_GT(s.id, 0);
            written.push_back(s);
        }
        ASSERT_TRUE(db->setPenalty(written[0].id, Penalty::PlusTwo));
        written[0].penalty = Penalty::PlusTwo;
        ASSERT_TRUE(db->setComment(written[1].id, "速い"));
        written[1].comment = "速い";
        ASSERT_TRUE(db->renameSession(other, "片手 OH"));
    }
    auto db = open(TimesDatabase::Opening::ExistingOnly);
    const auto sessions = db->sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].name, "本番");
    EXPECT_EQ(sessions[0].solves, 3);
    EXPECT_EQ(sessions[1].name, "片手 OH");
    EXPECT_EQ(db->solvesOf(main), written);
}

TEST_F(TimesDatabaseTest, SolvesMoveBetweenSessionsInTheirOrderAndGoWithTheirSession) {
    auto db = open();
    const auto a = db->createSession("a").value(), b = db->createSession("b").value();
    Solve s1 = solve(1000), s2 = solve(2000), s3 = solve(3000);
    db->addSolve(a, s1);
    db->addSolve(b, s2);
    db->addSolve(a, s3);
    ASSERT_TRUE(db->moveSolve(s1.id, b));
    const auto inB = db->solvesOf(b);
    ASSERT_EQ(inB.size(), 2u);
    EXPECT_EQ(inB[0].id, s1.id);  // made first, so first
    EXPECT_EQ(inB[1].id, s2.id);
    // The figures of both sessions follow the move.
    SessionTimes timesA, timesB;
    timesA.assign(db->solvesOf(a));
    timesB.assign(db->solvesOf(b));
    EXPECT_EQ(timesB.figures().best, 1000);
    EXPECT_EQ(timesA.figures().best, 3000);
    ASSERT_TRUE(db->deleteSolve(s3.id));
    EXPECT_TRUE(db->solvesOf(a).empty());
    ASSERT_TRUE(db->deleteSession(b));
    EXPECT_TRUE(db->solvesOf(b).empty());
    ASSERT_EQ(db->sessions().size(), 1u);
    EXPECT_FALSE(db->deleteSolve(s2.id)) << "gone with its session";
}

TEST_F(TimesDatabaseTest, ImportedSessionsComeAfterTheOthersAndGoOutAsTheyCameIn) {
    auto db = open();
    db->createSession("mine");
    SessionRecord imported{0, "imported", R"({"name":"imported","opt":{},"rank":7})", {solve(5000), solve(6000)}};
    imported.solves[1].csTimerExtra = "[[1000],null]";
    const SessionRecord records[] = {imported};
    ASSERT_TRUE(db->importSessions(records)) << db->error();
    const auto out = db->sessionRecords();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, "mine");
    EXPECT_EQ(out[1].name, "imported");
    EXPECT_EQ(out[1].csTimerEntry, imported.csTimerEntry);
    ASSERT_EQ(out[1].solves.size(), 2u);
    Solve back = out[1].solves[1];
    back.id = 0;
    EXPECT_EQ(back, imported.solves[1]);
    EXPECT_EQ(db->sessionRecords(out[1].id).size(), 1u);
}

// An import asked to stop (the window's cancel, the program's end) adds
// nothing, whichever session it had come to.
TEST_F(TimesDatabaseTest, AnImportAskedToStopAddsNothing) {
    auto db = open();
    db->createSession("mine");
    const SessionRecord records[] = {{0, "first", "", {solve(5000)}}, {0, "second", "", {solve(6000)}}};
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(db->importSessions(records, stop.get_token()));
    const auto sessions = db->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].name, "mine");
    // The database goes on as before.
    EXPECT_TRUE(db->importSessions(records)) << db->error();
    EXPECT_EQ(db->sessions().size(), 3u);
}

// Two open sessions worked on as the window would: what each shows is what
// the file holds when read afresh.
TEST_F(TimesDatabaseTest, OpenSessionsShowWhatTheFileHoldsThroughEveryChange) {
    auto db = open();
    const auto a = db->createSession("a").value(), b = db->createSession("b").value();
    auto sessionA = OpenSession::open(*db, a), sessionB = OpenSession::open(*db, b);
    ASSERT_TRUE(sessionA && sessionB);
    EXPECT_FALSE(OpenSession::open(*db, b + 100));
    std::mt19937_64 rng(4);
    for (int step = 0; step < 150; ++step) {
        OpenSession& here = rng() % 2 ? *sessionA : *sessionB;
        OpenSession& there = &here == &*sessionA ? *sessionB : *sessionA;
        const std::size_t size = here.times().solves().size();
        const auto op = rng() % 10;
        if (op < 5 || size == 0) {
            Solve s = solve(5000 + static_cast<std::int64_t>(rng() % 100) * 100,
                            rng() % 10 == 0 ? Penalty::Dnf : Penalty::None);
            ASSERT_TRUE(here.add(s)) << db->error();
        } else if (op < 7) {
            ASSERT_TRUE(here.setPenalty(rng() % size, static_cast<Penalty>(rng() % 3))) << db->error();
        } else if (op < 8) {
            ASSERT_TRUE(here.remove(rng() % size)) << db->error();
        } else {
            ASSERT_TRUE(here.moveTo(rng() % size, there.id(), &there)) << db->error();
        }
        for (const OpenSession* s : {&*sessionA, &*sessionB}) {
            const auto afresh = OpenSession::open(*db, s->id());
            ASSERT_TRUE(afresh);
            ASSERT_EQ(afresh->times().solves(), s->times().solves()) << "step " << step;
            const Figures shown = s->times().figures(), kept = afresh->times().figures();
            EXPECT_EQ(shown.count, kept.count);
            EXPECT_EQ(shown.mean, kept.mean);
            for (std::size_t k = 0; k < kRollingKinds.size(); ++k) {
                EXPECT_EQ(shown.rolling[k].current, kept.rolling[k].current) << "step " << step;
                EXPECT_EQ(shown.rolling[k].best, kept.rolling[k].best) << "step " << step;
            }
        }
    }
    EXPECT_GT(sessionA->times().figures().count + sessionB->times().figures().count, 30);
}

// A child process writes solves and is killed without closing anything: every
// solve it had finished is in the file.
TEST_F(TimesDatabaseTest, AKilledProgramLosesNoFinishedSolve) {
    makeDatabase();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = TimesDatabase::open(path_, TimesDatabase::Opening::ExistingOnly);
        if (!opened.database) ::_exit(3);
        const auto session = opened.database->sessions().at(0).id;
        for (std::int64_t ms : {20000, 21000}) {
            Solve s = solve(ms);
            if (!opened.database->addSolve(session, s)) ::_exit(4);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with " << WEXITSTATUS(status);
    auto db = open(TimesDatabase::Opening::ExistingOnly);
    const auto solves = db->solvesOf(db->sessions().at(0).id);
    ASSERT_EQ(solves.size(), 5u);
    EXPECT_EQ(solves[3].timeMs, 20000);
    EXPECT_EQ(solves[4].timeMs, 21000);
}

// Killed while it imports: the import is all there or not there at all, and
// the file opens.
TEST_F(TimesDatabaseTest, AnImportCutShortByAKillLeavesAllOrNothing) {
    makeDatabase();
    constexpr std::size_t kSolves = 20000;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        auto opened = TimesDatabase::open(path_, TimesDatabase::Opening::ExistingOnly);
        if (!opened.database) ::_exit(3);
        SessionRecord big{0, "big", "", std::vector<Solve>(kSolves, solve(9000))};
        const SessionRecord records[] = {big};
        (void)!::write(ready[1], "go", 2);
        opened.database->importSessions(records);
        ::pause();  // the parent's kill ends it, at whatever point it has reached
        ::_exit(0);
    }
    ::close(ready[1]);
    char go[2];
    ASSERT_EQ(::read(ready[0], go, 2), 2);
    ::close(ready[0]);
    ::usleep(20000);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    auto db = open(TimesDatabase::Opening::ExistingOnly);
    ASSERT_TRUE(db);
    const auto sessions = db->sessions();
    ASSERT_GE(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].solves, 3);
    if (sessions.size() == 2) {
        EXPECT_EQ(sessions[1].solves, static_cast<std::int64_t>(kSolves));
    }
    EXPECT_LE(sessions.size(), 2u);
}

struct Damage {
    const char* what;
    void (*harm)(const fs::path& file);
};

class DamagedDatabase : public TimesDatabaseTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDatabase, IsRefusedAndLeftAsItWas) {
    makeDatabase();
    GetParam().harm(path_);
    const std::string before = bytesOf(path_);
    const auto filesBefore = filesInFolder();
    for (auto how : {TimesDatabase::Opening::CreateWhenMissing, TimesDatabase::Opening::ExistingOnly}) {
        const auto opened = TimesDatabase::open(path_, how);
        EXPECT_FALSE(opened.database) << GetParam().what;
        EXPECT_NE(opened.error.find("壊れています"), std::string::npos) << GetParam().what << ": " << opened.error;
        EXPECT_NE(opened.error.find("そのままにしました"), std::string::npos) << opened.error;
    }
    EXPECT_EQ(bytesOf(path_), before) << GetParam().what;
    EXPECT_EQ(filesInFolder(), filesBefore) << GetParam().what;
}

void overwritePages(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const auto size = fs::file_size(file);
    f.seekp(static_cast<std::streamoff>(size / 4));
    const std::string garbage(static_cast<std::size_t>(size / 2), '\x55');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

void cutShort(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

void zeroSchema(const fs::path& file) {
    // The first page after the header: the list of tables.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100);
    const std::string zeros(3000, '\0');
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

INSTANTIATE_TEST_SUITE_P(Harms, DamagedDatabase,
                         ::testing::Values(Damage{"pages overwritten", overwritePages},
                                           Damage{"cut short", cutShort},
                                           Damage{"list of tables zeroed", zeroSchema}));

TEST_F(TimesDatabaseTest, AnotherProgramsSqliteFileIsRefusedUntouched) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(QString::fromStdString(path_));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE solves (x)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    const std::string before = bytesOf(path_);
    const auto opened = TimesDatabase::open(path_, TimesDatabase::Opening::CreateWhenMissing);
    EXPECT_FALSE(opened.database);
    EXPECT_NE(opened.error.find("ほかのプログラムの SQLite ファイル"), std::string::npos) << opened.error;
    EXPECT_EQ(bytesOf(path_), before);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{kTimesDatabaseFileName});
}

TEST_F(TimesDatabaseTest, WhatIsNoRegularFileOfThisUserIsRefused) {
    const std::string text = "no database here\n";
    std::ofstream(path_) << text;
    auto opened = TimesDatabase::open(path_, TimesDatabase::Opening::CreateWhenMissing);
    EXPECT_FALSE(opened.database);
    EXPECT_NE(opened.error.find("SQLite のファイルではありません"), std::string::npos) << opened.error;
    EXPECT_EQ(bytesOf(path_), text);

    // A link to a good database is not followed.
    const std::string good = (folder_ / "good.db").string();
    ASSERT_TRUE(TimesDatabase::open(good, TimesDatabase::Opening::CreateWhenMissing).database);
    const std::string link = (folder_ / "link.db").string();
    fs::create_symlink(good, link);
    opened = TimesDatabase::open(link, TimesDatabase::Opening::CreateWhenMissing);
    EXPECT_FALSE(opened.database);
    EXPECT_NE(opened.error.find("シンボリックリンク"), std::string::npos) << opened.error;
    // A link to nowhere does not make a file where it points.
    const std::string dangling = (folder_ / "dangling.db").string();
    fs::create_symlink(folder_ / "nowhere.db", dangling);
    EXPECT_FALSE(TimesDatabase::open(dangling, TimesDatabase::Opening::CreateWhenMissing).database);
    EXPECT_FALSE(fs::exists(folder_ / "nowhere.db"));

    // Nor is a link planted where SQLite keeps its log.
    const std::string target = (folder_ / "target").string();
    std::ofstream(target) << "keep";
    const std::string beside = (folder_ / "beside.db").string();
    ASSERT_TRUE(TimesDatabase::open(beside, TimesDatabase::Opening::CreateWhenMissing).database);
    fs::create_symlink(target, beside + "-wal");
    opened = TimesDatabase::open(beside, TimesDatabase::Opening::ExistingOnly);
    EXPECT_FALSE(opened.database);
    EXPECT_NE(opened.error.find("-wal"), std::string::npos) << opened.error;
    EXPECT_EQ(bytesOf(target), "keep");

    // A FIFO is refused without waiting for a writer; so is a folder.
    const std::string fifo = (folder_ / "fifo.db").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(TimesDatabase::open(fifo, TimesDatabase::Opening::CreateWhenMissing).database);
    EXPECT_FALSE(TimesDatabase::open(folder_.string(), TimesDatabase::Opening::CreateWhenMissing).database);

    // Missing, for a command that only reads: not made.
    const std::string missing = (folder_ / "missing.db").string();
    EXPECT_FALSE(TimesDatabase::open(missing, TimesDatabase::Opening::ExistingOnly).database);
    EXPECT_FALSE(fs::exists(missing));
}

// Another program holds the write lock (BEGIN IMMEDIATE) while every kind of
// change is tried: each fails saying so and keeps what was there; reading goes
// on. Once the lock is gone the same database, not opened again, takes every
// change.
TEST_F(TimesDatabaseTest, AChangeUnderAnotherProgramsLockSaysSoAndWorksOnceTheLockIsGone) {
    makeDatabase();
    auto db = open(TimesDatabase::Opening::CreateWhenMissing, std::chrono::milliseconds(50));
    const std::int64_t session = db->sessions().at(0).id;
    const std::int64_t other = db->createSession("片手").value();
    const std::vector<Solve> kept = db->solvesOf(session);
    const std::int64_t first = kept.at(0).id;
    const SessionRecord records[] = {{0, "imported", "", {solve(5000), solve(6000)}}};
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"a solve kept", [&] { Solve s = solve(13000); return db->addSolve(session, s); }},
        {"a session made", [&] { return db->createSession("new").has_value(); }},
        {"a session renamed", [&] { return db->renameSession(other, "OH"); }},
        {"a penalty", [&] { return db->setPenalty(first, Penalty::Dnf); }},
        {"a comment", [&] { return db->setComment(first, "遅い"); }},
        {"a solve moved", [&] { return db->moveSolve(first, other); }},
        {"a solve deleted", [&] { return db->deleteSolve(first); }},
        {"a session deleted", [&] { return db->deleteSession(other); }},
        {"an import", [&] { return db->importSessions(records); }},
    };
    std::optional<OpenSession> shown;
    {
        OtherProgram holder(path_);
        ASSERT_TRUE(holder.run("BEGIN IMMEDIATE"));
        for (const auto& [what, change] : changes) {
            EXPECT_FALSE(change()) << what;
            EXPECT_TRUE(has(db->error(), kLockedReasonText)) << what << ": " << db->error();
            EXPECT_TRUE(has(db->error(), "それまでの記録はそのままです")) << what << ": " << db->error();
        }
        // The window opens a session after a failed write, as it does after
        // every change.
        shown = OpenSession::open(*db, session);
        ASSERT_TRUE(shown) << db->error();
        EXPECT_TRUE(db->error().empty()) << "the last call went well, yet: " << db->error();
        EXPECT_EQ(db->solvesOf(session), kept);
        // Nor is the timer kept from opening while another program writes.
        const auto meanwhile = TimesDatabase::open(path_, TimesDatabase::Opening::CreateWhenMissing,
                                                   std::chrono::milliseconds(50));
        EXPECT_TRUE(meanwhile.database) << meanwhile.error;
        Solve s = solve(14000);
        EXPECT_FALSE(shown->add(s));
        EXPECT_EQ(shown->times().solves().size(), kept.size());
        holder.run("ROLLBACK");
    }
    Solve s = solve(15000);
    ASSERT_TRUE(shown->add(s)) << db->error();
    EXPECT_EQ(shown->times().solves().size(), kept.size() + 1);
    for (const auto& [what, change] : changes) {
        EXPECT_TRUE(change()) << what << ": " << db->error();
        EXPECT_TRUE(db->error().empty()) << what << ": " << db->error();
    }
    EXPECT_EQ(db->sessions().size(), 3u);  // 本番, new and the import's
}

// The disk fills while the timer is open: the solve that does not fit fails
// saying so, and once there is room again the next one is kept; every solve
// kept before is still there.
TEST_F(TimesDatabaseTest, AWriteOnAFullDiskSaysSoAndLosesNothing) {
    if (!mountSmallFileSystem()) GTEST_SKIP() << "a small file system is mounted only by root";
    makeDatabase();
    auto db = open();
    const std::int64_t session = db->sessions().at(0).id;
    std::vector<Solve> kept = db->solvesOf(session);
    fillFileSystem();
    // The log may still have room for a solve or two.
    bool failed = false;
    for (int i = 0; i < 50 && !failed; ++i) {
        Solve s = solve(20000 + i);
        failed = !db->addSolve(session, s);
        if (!failed) kept.push_back(s);
    }
    ASSERT_TRUE(failed);
    EXPECT_TRUE(has(db->error(), kDiskFullReasonText)) << db->error();
    EXPECT_TRUE(has(db->error(), "それまでの記録はそのままです")) << db->error();
    EXPECT_FALSE(has(db->error(), "壊れています")) << db->error();
    EXPECT_EQ(db->solvesOf(session), kept);

    emptyFileSystem();
    Solve s = solve(30000);
    ASSERT_TRUE(db->addSolve(session, s)) << db->error();
    kept.push_back(s);
    db.reset();
    EXPECT_EQ(open(TimesDatabase::Opening::ExistingOnly)->solvesOf(session), kept);
}

// A full disk while opening: the database is not called damaged (which might
// have the person delete it), and SQLite's log and index, which it began to
// make beside the file, are not left there.
TEST_F(TimesDatabaseTest, AnOpenOnAFullDiskSaysSoAndLeavesNothingBeside) {
    if (!mountSmallFileSystem()) GTEST_SKIP() << "a small file system is mounted only by root";
    makeDatabase();
    const std::string before = bytesOf(path_);
    fillFileSystem();
    for (auto how : {TimesDatabase::Opening::CreateWhenMissing, TimesDatabase::Opening::ExistingOnly}) {
        const auto opened = TimesDatabase::open(path_, how);
        ASSERT_FALSE(opened.database);
        EXPECT_TRUE(has(opened.error, kDiskFullReasonText)) << opened.error;
        EXPECT_FALSE(has(opened.error, "壊れています")) << opened.error;
        EXPECT_FALSE(besideFilesLeft());
    }
    EXPECT_EQ(bytesOf(path_), before);
    // Nor is a database begun where there is no room for one.
    const std::string made = (folder_ / "new.db").string();
    const auto opened = TimesDatabase::open(made, TimesDatabase::Opening::CreateWhenMissing);
    ASSERT_FALSE(opened.database);
    EXPECT_TRUE(has(opened.error, kDiskFullReasonText)) << opened.error;
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{kTimesDatabaseFileName, kFiller}));

    emptyFileSystem();
    ASSERT_EQ(open(TimesDatabase::Opening::ExistingOnly)->sessions().at(0).solves, 3);
}

// What cannot be written to: opened to keep solves (the timer, an import), it
// is refused at once, saying why, and left as it was. A file of mode 0444 is
// read by the commands that only read; a database on a read-only file system
// is not even read, as SQLite needs its index beside the file to read a
// database in WAL mode, and says so.
struct ReadOnlyWay {
    bool fileSystem;  // else the file's mode, 0444
    bool readable;
};

class ReadOnlyDatabase : public TimesDatabaseTest, public ::testing::WithParamInterface<ReadOnlyWay> {};

TEST_P(ReadOnlyDatabase, IsRefusedForKeepingSolvesSayingSo) {
    if (GetParam().fileSystem && !mountSmallFileSystem()) GTEST_SKIP() << "a file system is mounted only by root";
    if (!GetParam().fileSystem && !becomeOrdinaryUser()) GTEST_SKIP() << "root writes to a file of any mode";
    makeDatabase();
    if (GetParam().fileSystem)
        ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    else
        fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = bytesOf(path_);
    const auto files = filesInFolder();
    for (auto how : {TimesDatabase::Opening::CreateWhenMissing, TimesDatabase::Opening::ExistingOnly}) {
        const auto opened = TimesDatabase::open(path_, how);
        const bool refused = how == TimesDatabase::Opening::CreateWhenMissing || !GetParam().readable;
        ASSERT_EQ(!opened.database, refused) << opened.error;
        if (refused) {
            EXPECT_TRUE(has(opened.error, kReadOnlyReasonText)) << opened.error;
            EXPECT_FALSE(has(opened.error, "壊れています")) << opened.error;
        } else {
            EXPECT_EQ(opened.database->solvesOf(opened.database->sessions().at(0).id).size(), 3u);
        }
    }
    EXPECT_EQ(bytesOf(path_), before);
    EXPECT_EQ(filesInFolder(), files);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyDatabase,
                         ::testing::Values(ReadOnlyWay{false, true}, ReadOnlyWay{true, false}),
                         [](const ::testing::TestParamInfo<ReadOnlyWay>& info) {
                             return std::string(info.param.fileSystem ? "FileSystem" : "FileMode");
                         });

// A file with the program's application id and tables, changed by someone: a
// trigger would run on the next write (one planted to keep only the last solve
// once emptied an import of a hundred thousand), a view or a table or an index
// of its own is no part of the program's database. Each is refused before
// anything is written, and the file is left as it was to the byte.
struct Planting {
    const char* what;
    std::vector<const char*> statements;
    const char* told;  // the difference the refusal names
};

class PlantedDatabase : public TimesDatabaseTest, public ::testing::WithParamInterface<Planting> {};

TEST_P(PlantedDatabase, IsRefusedUntouched) {
    makeDatabase();
    {
        OtherProgram planter(path_);
        for (const char* statement : GetParam().statements) ASSERT_TRUE(planter.run(statement));
    }
    const std::string before = bytesOf(path_);
    const auto filesBefore = filesInFolder();
    for (auto how : {TimesDatabase::Opening::CreateWhenMissing, TimesDatabase::Opening::ExistingOnly}) {
        const auto opened = TimesDatabase::open(path_, how);
        EXPECT_FALSE(opened.database) << GetParam().what;
        EXPECT_TRUE(has(opened.error, "タイムのデータベースではありません")) << opened.error;
        EXPECT_TRUE(has(opened.error, GetParam().told)) << opened.error;
        EXPECT_FALSE(has(opened.error, "壊れています")) << opened.error;
    }
    EXPECT_EQ(bytesOf(path_), before) << GetParam().what;
    EXPECT_EQ(filesInFolder(), filesBefore) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Plantings, PlantedDatabase,
    ::testing::Values(
        Planting{"a trigger",
                 {"CREATE TRIGGER keep_last AFTER INSERT ON solves BEGIN DELETE FROM solves WHERE id <> new.id; END"},
                 "トリガー「keep_last」"},
        Planting{"a view", {"CREATE VIEW fastest AS SELECT min(time_ms) FROM solves"}, "ビュー「fastest」"},
        Planting{"a column", {"ALTER TABLE solves ADD COLUMN note TEXT"}, "表「solves」の形が違います"},
        Planting{"an index", {"CREATE INDEX solves_by_time ON solves(time_ms)"}, "索引「solves_by_time」"},
        Planting{"a table", {"CREATE TABLE notes (x)"}, "表「notes」"},
        Planting{"an index dropped", {"DROP INDEX solves_of_session"}, "索引「solves_of_session」が欠けています"},
        Planting{"a table of other columns",
                 {"DROP TABLE solves", "CREATE TABLE solves (id INTEGER PRIMARY KEY, session INTEGER, time_ms INTEGER)"},
                 "表「solves」の形が違います"}),
    [](const ::testing::TestParamInfo<Planting>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace tavio::timer
