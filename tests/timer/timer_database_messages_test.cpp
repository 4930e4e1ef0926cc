// The times database's messages as the English windows and the command-line
// tool show them (translatedFilledText with timesFaultFormats()): each one the
// database gives for a real failure, and each reason and schema difference in
// the formats that carry them, comes out in English with all its pieces.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <functional>

#include "text/qt/TranslatedQtText.h"
#include "timer/store/TimesDatabase.h"

namespace tavio::timer {
namespace {

namespace fs = std::filesystem;

// Kana, kanji and the full-width marks (「」（）。): what is left of Japanese.
const QRegularExpression& japanese() {
    // The function-local static is built on the first call and shared by every later check. The
    // ranges are Unicode blocks, so any leftover untranslated character fails the test.
    static const QRegularExpression pattern(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return pattern;
}

// Messages are kept in the database's own form and are only translated and filled here. Every
// expectation therefore goes through the same path the windows and the tool use.
QString inEnglish(const std::string& message) { return translatedFilledText(message, timesFaultFormats()); }

class DatabaseMessages : public ::testing::Test {
protected:
    // The application and translator are statics so they live for the whole suite. argc also stays
    // static because QCoreApplication keeps a reference to it. If the English catalogue is not in
    // the resources, the load assertion fails the suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "timer_database_messages_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        static QTranslator english;
        ASSERT_TRUE(english.load(QStringLiteral(":/i18n/tavio333_en.qm")));
        QCoreApplication::installTranslator(&english);
    }

    void SetUp() override {
        // mkdtemp rewrites the X's in place, so each test gets a fresh folder and no database
        // carries over between tests.
        char pattern[] = "/tmp/tavio-messages-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = (folder_ / kTimesDatabaseFileName).string();
    }
    void TearDown() override {
        // The small file system mounted by the full-disk test is detached before the folder is
        // removed.
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }

    // A database of one session and one solve, open.
    std::unique_ptr<TimesDatabase> makeDatabase() {
        // A missing database yields nullptr along with a failed expectation. The single session
        // and solve give the lock tests a session id to write into.
        auto opened = TimesDatabase::open(path_, TimesDatabase::Opening::CreateWhenMissing, std::chrono::milliseconds(50));
        EXPECT_TRUE(opened.database) << opened.error;
        if (!opened.database) return nullptr;
        const auto session = opened.database->createSession("本番");
        Solve s;
        s.timeMs = 10000;
        EXPECT_TRUE(session && opened.database->addSolve(*session, s)) << opened.error;
        return std::move(opened.database);
    }

    // Runs `sql` on the file through a connection of its own, as another
    // program would, holding it open while `meanwhile` runs.
    void asAnotherProgram(std::initializer_list<const char*> sql, const std::function<void()>& meanwhile = {}) {
        {
            // The connection has its own name, separate from TimesDatabase's. It lives in an inner
            // scope so that db and q are destroyed before removeDatabase; otherwise Qt reports a
            // connection still in use.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(QString::fromStdString(path_));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* statement : sql) ASSERT_TRUE(q.exec(QString::fromUtf8(statement))) << statement;
            if (meanwhile) meanwhile();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    static void expectEnglish(const std::string& message, const QString& expected) {
        ASSERT_FALSE(message.empty());
        const QString shown = inEnglish(message);
        EXPECT_EQ(shown, expected) << message;
        EXPECT_FALSE(shown.contains(japanese())) << shown.toStdString();
    }

    fs::path folder_;
    std::string path_;
    bool mounted_ = false;
};

TEST_F(DatabaseMessages, ADamagedFilesReportComesOutInEnglishWithSqlitesWordsOverLines) {
    // The database is closed at once, so the file is complete on disk before it is damaged.
    makeDatabase().reset();
    {
        std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
        const auto size = fs::file_size(path_);
        // The write covers the middle half of the file and leaves its size unchanged. For an
        // 8192-byte file, bytes 2048 to 6143 are overwritten.
        f.seekp(static_cast<std::streamoff>(size / 4));
        const std::string garbage(static_cast<std::size_t>(size / 2), '\x55');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    const std::string error = TimesDatabase::open(path_, TimesDatabase::Opening::ExistingOnly).error;
    // This is a precondition: the report must span several lines, and the test checks that the
    // English text still comes out whole.
    ASSERT_NE(error.find('\n'), std::string::npos) << "SQLite's report is of one line now: " << error;
    const QString shown = inEnglish(error);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("The times database in \"%1\" is damaged. The file was left as it is (")
                                     .arg(QString::fromStdString(path_))))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(japanese())) << shown.toStdString();
}

TEST_F(DatabaseMessages, FailuresUnderAnotherProgramsLockComeOutInEnglish) {
    auto db = makeDatabase();
    ASSERT_TRUE(db);
    const std::int64_t session = db->sessions().at(0).id;
    const SessionRecord records[] = {{0, "imported", "", {Solve{}}}};
    const QString locked = QStringLiteral("another program is writing to the database (it is locked). "
                                          "Everything kept before is still there");
    // BEGIN IMMEDIATE takes the write lock and keeps it while the lambda runs, so both writes fail
    // with the locked reason.
    asAnotherProgram({"BEGIN IMMEDIATE"}, [&] {
        Solve s;
        EXPECT_FALSE(db->addSolve(session, s));
        expectEnglish(db->error(), QStringLiteral("The solve cannot be written: ") + locked);
        EXPECT_FALSE(db->importSessions(records));
        expectEnglish(db->error(), QStringLiteral("The import failed (nothing was imported): ") + locked);
    });
    // The lock has been released by now. This delete fails only because no solve with id 999
    // exists, since the database holds one solve.
    EXPECT_FALSE(db->deleteSolve(999));
    expectEnglish(db->error(), QStringLiteral("The solve cannot be deleted: it is no longer there"));
}

TEST_F(DatabaseMessages, AFileOfOtherTablesOrTriggersComesOutInEnglish) {
    makeDatabase().reset();
    // The trigger is added outside TimesDatabase, so the open finds a schema item that is not its
    // own and refuses the file.
    asAnotherProgram({"CREATE TRIGGER keep_last AFTER INSERT ON solves BEGIN DELETE FROM solves; END"});
    expectEnglish(TimesDatabase::open(path_, TimesDatabase::Opening::CreateWhenMissing).error,
                  QStringLiteral("\"%1\" is not a times database (trigger \"keep_last\" is not this program's). "
                                 "The file was left as it is")
                      .arg(QString::fromStdString(path_)));
}

TEST_F(DatabaseMessages, AnOpenOnAFullDiskComesOutInEnglish) {
    // mounted_ is set only when the mount succeeds, so TearDown unmounts exactly what was mounted.
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
    if (!mounted_) GTEST_SKIP() << "a small file system is mounted only by root";
    makeDatabase().reset();
    {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        // Writing and flushing one byte at a time continues until the stream fails, which leaves
        // the 256k file system with no free space.
        while (filler.put('x') && filler.flush()) {
        }
    }
    expectEnglish(TimesDatabase::open(path_, TimesDatabase::Opening::ExistingOnly).error,
                  QStringLiteral("\"%1\" cannot be opened: the disk is full").arg(QString::fromStdString(path_)));
}

// Every reason a write can give, and every difference of tables a refusal can
// name, in the formats that carry them.
TEST_F(DatabaseMessages, EveryReasonAndSchemaDifferenceComesOutInEnglish) {
    // Four reasons in three formats give 12 cases. Three differences over four kinds give another
    // 12, for 24 in all.
    const std::pair<std::string_view, const char*> reasons[] = {
        {kLockedReasonText, "another program is writing to the database (it is locked)"},
        {kDiskFullReasonText, "the disk is full"},
        {kReadOnlyReasonText, "it is read-only (writing is not allowed)"},
        {kDiskIoReasonText, "the disk could not be read or written"},
    };
    const std::pair<std::string_view, const char*> kinds[] = {
        {kTableKindText, "table"}, {kIndexKindText, "index"}, {kTriggerKindText, "trigger"}, {kViewKindText, "view"}};
    const std::pair<std::string_view, const char*> differences[] = {
        {kMissingSchemaItemText, "%1 \"x\" is missing"},
        {kChangedSchemaItemText, "%1 \"x\" differs from this program's"},
        {kExtraSchemaItemText, "%1 \"x\" is not this program's"},
    };
    std::vector<std::pair<std::string, QString>> cases;
    for (const auto& [reason, english] : reasons) {
        cases.push_back({filledText(kWriteFailedText, {kCannotWriteSolveText, reason}),
                         QStringLiteral("The solve cannot be written: %1. Everything kept before is still there")
                             .arg(QLatin1String(english))});
        cases.push_back({filledText(kCannotOpenText, {"/tmp/a.db", reason}),
                         QStringLiteral("\"/tmp/a.db\" cannot be opened: %1").arg(QLatin1String(english))});
        cases.push_back({filledText(kCannotMakeDatabaseText, {"/tmp/a.db", reason}),
                         QStringLiteral("No database can be made in \"/tmp/a.db\": %1").arg(QLatin1String(english))});
    }
    for (const auto& [difference, english] : differences)
        for (const auto& [kind, kindInEnglish] : kinds)
            cases.push_back({filledText(kOtherSchemaText, {"/tmp/a.db", filledText(difference, {kind, "x"})}),
                             QStringLiteral("\"/tmp/a.db\" is not a times database (%1). The file was left as it is")
                                 .arg(QString::fromLatin1(english).arg(QLatin1String(kindInEnglish)))});
    for (const auto& [message, english] : cases) {
        // The trace carries the raw message, so a failure names which of the 24 cases broke.
        SCOPED_TRACE(message);
        expectEnglish(message, english);
    }
}

}  // namespace
}  // namespace tavio::timer
