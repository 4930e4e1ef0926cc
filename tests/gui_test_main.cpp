// Window tests run headless: the offscreen platform unless one is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <cstdlib>

#include "ui/timer/TimerGraphs.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // The test programs live below the build folder, where the graphs' module is.
    tavio::ui::lookForTimerChartsIn(QFileInfo(QStringLiteral(TAVIO333_PATH)).absolutePath());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
