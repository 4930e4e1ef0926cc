// What the practice timer's tests share: another program's connection to the
// times database that stands in the way of the window's writes.
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <string>

#include "timer/store/TimesDatabase.h"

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
