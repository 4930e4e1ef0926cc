// Shared pieces of the window tests: a fresh working folder for the settings
// file, and a clock the test sets by hand.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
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
