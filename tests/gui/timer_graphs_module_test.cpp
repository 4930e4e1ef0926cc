// The graphs window without its drawing module: it says so in its caption
// and shows no charts; once the module is found, the next graphs window
// draws with it. A program of its own, since the module, once opened, stays.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ui/timer/TimerGraphs.h"

TEST(TimerGraphsModule, AWindowWithoutTheModuleSaysSoAndTheModuleFoundLaterDraws) {
    // Only a process that has not opened the module yet can be without it (--gtest_repeat runs again in this one).
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    if (maps.readAll().contains("tavio-timer-charts.so")) GTEST_SKIP() << "the module opened by an earlier run";
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    tavio::ui::lookForTimerChartsIn(empty.path());
    {
        tavio::ui::TimerGraphs graphs;
        graphs.show();
        const QString caption = graphs.findChild<QLabel*>(QStringLiteral("lblGraphCaption"))->text();
        EXPECT_TRUE(caption.contains(QStringLiteral("tavio-timer-charts.so"))) << caption.toStdString();
        EXPECT_TRUE(caption.contains(QStringLiteral("グラフを表示できません"))) << caption.toStdString();
        EXPECT_FALSE(graphs.findChild<QTabWidget*>(QStringLiteral("tabGraphs"))->isVisible());
        EXPECT_EQ(graphs.findChild<QWidget*>(QStringLiteral("chartTimes")), nullptr);
        graphs.showTimes(nullptr);  // asked to draw, it keeps saying so
        EXPECT_EQ(graphs.findChild<QLabel*>(QStringLiteral("lblGraphCaption"))->text(), caption);
    }
    tavio::ui::lookForTimerChartsIn(QFileInfo(QStringLiteral(TAVIO333_PATH)).absolutePath());
    tavio::ui::TimerGraphs graphs;
    graphs.show();
    EXPECT_TRUE(graphs.findChild<QTabWidget*>(QStringLiteral("tabGraphs"))->isVisible());
    EXPECT_NE(graphs.findChild<QWidget*>(QStringLiteral("chartTimes")), nullptr);
    EXPECT_TRUE(graphs.findChild<QLabel*>(QStringLiteral("lblGraphCaption"))->text().contains(QStringLiteral("DNF")));
}
