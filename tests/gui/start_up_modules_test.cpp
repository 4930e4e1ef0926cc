// What the first picture brings into memory: nothing of Qt Charts (the
// timer's graphs open it when they are first shown) and no image format
// module (the style reads its own pictures as the PNGs they are). Read from
// the process's own map of files, so this program does nothing else that
// could open them first.
#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

#include "engine/Engine.h"
#include "first_picture.h"
#include "gui_test_support.h"
#include "ui/common/LazyPictureStyle.h"
#include "ui/main/MainWindow.h"
#include "ui/timer/TimerGraphs.h"

namespace {

QString mappedFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return QString::fromLocal8Bit(maps.readAll());
}

struct Library {
    const char* what;
    const char* pathPart;
};
constexpr Library kNotAtStart[] = {
    {"Qt Charts", "libQt6Charts"},
    {"Qt OpenGL, which Qt Charts brings", "libQt6OpenGL"},
    {"an image format module", "/imageformats/"},
};

}  // namespace

TEST(StartUpModules, TheFirstPictureNeedsNeitherQtChartsNorImageModulesAndTheGraphsOpenQtCharts) {
    // Only a fresh process can say what start-up opens (--gtest_repeat runs again in this one).
    if (mappedFiles().contains(QStringLiteral("libQt6Charts"))) GTEST_SKIP() << "Qt Charts opened by an earlier run";
    ScopedWorkingDir dir;
    tavio::ui::useLazyPictureStyle();
    FakeClock clock;
    tavio::Engine engine;
    {
        tavio::ui::MainWindow window(engine, clock);
        showFirstPicture(window);
        const QString maps = mappedFiles();
        for (const Library& library : kNotAtStart)
            EXPECT_FALSE(maps.contains(QLatin1StringView(library.pathPart))) << library.what << " is mapped at start";

        // The graphs bring Qt Charts in when they are first made, and draw with it.
        tavio::ui::TimerGraphs graphs(&window);
        graphs.show();
        EXPECT_TRUE(mappedFiles().contains(QStringLiteral("libQt6Charts")));
        for (const char* view : {"chartTimes", "chartHistogram"})
            EXPECT_NE(graphs.findChild<QWidget*>(QString::fromLatin1(view)), nullptr) << view;
        EXPECT_FALSE(graphs.grab().isNull());
    }
}
