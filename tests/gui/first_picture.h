// The main window shown as the program shows it: what start-up leaves until
// the first picture is on the screen (the history window) follows it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <chrono>

#include "ui/main/MainWindow.h"

// Shows the window and runs its events until its first picture is on the screen.
inline void showFirstPicture(tavio::ui::MainWindow& window) {
    QObject context;
    bool shown = false;
    QObject::connect(&window, &tavio::ui::MainWindow::firstPictureShown, &context, [&shown] { shown = true; });
    window.show();
    const QDeadlineTimer enough(std::chrono::seconds(20));
    while (!shown && !enough.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(shown);
}
