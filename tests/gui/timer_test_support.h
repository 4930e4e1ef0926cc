// What the practice timer's tests share: another program's connection to the
// times database that stands in the way of the window's writes, a csTimer file
// of any length, and an import held at the opening of its database.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>

#include "timer/store/TimesDatabase.h"
#include "ui/timer/TimesImport.h"

// Another program's connection to the times database: what it does stands in
// the way of the window's writes until it is undone.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db_.setDatabaseName(QString::fromStdString(path));
        EXPECT_TRUE(db_.open());
    }
    ~OtherConnection() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    bool run(const char* statement) {
        QSqlQuery q(db_);
        return q.exec(QString::fromLatin1(statement));
    }

private:
    QSqlDatabase db_;
};
// Refused at once (a lock would make each write wait its 5 s first).
inline constexpr const char* kRefuseSolves =
    "CREATE TRIGGER refused BEFORE INSERT ON solves BEGIN SELECT RAISE(ABORT, 'refused by the test'); END";
inline constexpr const char* kRefuseSessions =
    "CREATE TRIGGER refused BEFORE INSERT ON sessions BEGIN SELECT RAISE(ABORT, 'refused by the test'); END";
inline constexpr const char* kRefuseNoMore = "DROP TRIGGER refused";

// A csTimer file of one session of `solves` solves.
inline QByteArray csTimerFileOf(int solves) {
    QByteArray text = "{\"session1\":[";
    for (int i = 0; i < solves; ++i) {
        if (i) text += ',';
        text += "[[0," + QByteArray::number(8000 + i % 5000) + "],\"R U2 F' L2 D B' R2 U' F2 L D2 B R' U F2 D' L2 B2 R\",\"\"," +
                QByteArray::number(1700000000 + i) + "]";
    }
    return text + "]}";
}

// A database opener that holds the import at its opening until it is told to
// stop: a cancel or an ending then always comes before the adding.
class HeldOpening {
public:
    explicit HeldOpening(std::string path) : path_(std::move(path)) {}
    tavio::ui::TimesImport::DatabaseOpener opener() {
        return [this](std::stop_token stop) {
            reached = true;
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait(lock, stop, [] { return false; });
            return tavio::timer::TimesDatabase::open(path_, tavio::timer::TimesDatabase::Opening::ExistingOnly);
        };
    }
    // Spins the event loop until the import is held there.
    bool waitUntilReached() {
        const QDeadlineTimer deadline(60000);
        while (!reached && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return reached;
    }
    std::atomic<bool> reached{false};

private:
    std::string path_;
};
