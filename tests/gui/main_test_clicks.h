// Clicks as the user makes them, for window tests without the Qt test library:
// a button is clicked, any other control gets a press and release at its centre
// after checking that nothing else lies over that point.
//
// What a click starts (a drawn move, a solve, a delay) goes on from the event
// loop after the click has returned; a click made by the test itself (not from
// a handler while something runs) returns once that has gone as far as it goes
// without the user, so the test reads the result at once as a user would look.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "engine/Task.h"
#include "ui/main/MainWindow.h"

// Spins the event loop until no main window has a run asleep for a time (two
// looks in a row, the events between them handled).
inline void waitForIdle() {
    const QDeadlineTimer deadline(120000);
    int settledLooks = 0;
    while (settledLooks < 2 && !deadline.hasExpired()) {
        bool settled = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<tavio::ui::MainWindow*>(w); main && !main->settled()) settled = false;
        settledLooks = settled ? settledLooks + 1 : 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!settled) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// How deep the test is in its own actions: a click made from a handler while
// something the test started runs is part of that, and does not wait itself.
inline int& actionDepth() {
    static int depth = 0;
    return depth;
}

// Does what the user does, then lets what it started go as far as it goes,
// unless it is done from inside another such action.
inline void actAsUser(const std::function<void()>& act) {
    ++actionDepth();
    act();
    if (actionDepth() == 1) waitForIdle();
    --actionDepth();
}

// Runs a formula (or any task) of an engine drawn in a window to its end, the
// event loop going on meanwhile as it does in the program.
inline void runToEnd(tavio::Task<> task) {
    ++actionDepth();
    task.start();
    const QDeadlineTimer deadline(120000);
    while (!task.done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    --actionDepth();
    ASSERT_TRUE(task.done());
    task.result();
}

// Spins the event loop until every run the window started has ended, a mode
// waiting for the user included (the test's timers act for the user meanwhile).
inline void waitForRunsToEnd(tavio::ui::MainWindow& window) {
    ++actionDepth();
    const QDeadlineTimer deadline(300000);
    while (window.runsUnderWay() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    --actionDepth();
    EXPECT_EQ(window.runsUnderWay(), 0u);
}

inline void clickControlNow(QWidget* w) {
    ASSERT_NE(w, nullptr);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return;
    }
    const QPoint centre = w->rect().center();
    if (QWidget* parent = w->parentWidget()) {
        EXPECT_EQ(parent->childAt(w->mapToParent(centre)), w) << w->objectName().toStdString() << " is covered";
    }
    const QPointF local(centre);
    const QPointF global(w->mapToGlobal(centre));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

inline void clickControl(QWidget* w) {
    actAsUser([w] { clickControlNow(w); });
}
