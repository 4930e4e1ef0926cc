// Shared pieces of the window tests: a fresh working folder for the settings
// file, a clock the test sets by hand, and a look for Japanese in a text.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include "ui/main/Stopwatch.h"

// Makes a new temporary folder the working folder ("RCUBE.INI" is looked up
// there) for as long as it lives, then goes back to the previous one.
class ScopedWorkingDir {
public:
    ScopedWorkingDir() : previous_(QDir::currentPath()) {
        EXPECT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    ~ScopedWorkingDir() { QDir::setCurrent(previous_); }
    ScopedWorkingDir(const ScopedWorkingDir&) = delete;
    ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

struct FakeClock : tavio::ui::Clock {
    double now = 0;
    double seconds() const override { return now; }
};

// Kana, kanji, and the full-width forms and punctuation Japanese text uses.
inline bool hasJapanese(const QString& text) {
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}
