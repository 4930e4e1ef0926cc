// The times database: what is written is there when opened again, even after
// the program was killed; a damaged or foreign file, a link, a folder or a
// FIFO under the name is refused and left as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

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
    void TearDown() override { fs::remove_all(folder_); }

    std::unique_ptr<TimesDatabase> open(TimesDatabase::Opening how = TimesDatabase::Opening::CreateWhenMissing) {
        auto opened = TimesDatabase::open(path_, how);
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

    fs::path folder_;
    std::string path_;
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

}  // namespace
}  // namespace tavio::timer
