// The cut-down caption face: it holds every character the windows show, and
// the windows drawn with it look exactly as drawn with the full face.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>

#include "engine/Engine.h"
#include "ui/common/Fonts.h"
#include "ui/main/MainWindow.h"
#include "gui_test_support.h"

namespace {

using tavio::Engine;
using tavio::ui::MainWindow;

// The folder the build writes the face into: the program's own.
QStringList buildFolder() { return {QFileInfo(QStringLiteral(TAVIO333_PATH)).absolutePath()}; }

QImage mainWindowPicture() {
    FakeClock clock;
    Engine engine;
    MainWindow window(engine, clock);
    window.show();
    return window.grab().toImage();
}

// Every text the main window and its menus show.
QStringList shownTexts(const MainWindow& window) {
    QStringList texts{window.windowTitle()};
    for (const auto* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : window.findChildren<QAbstractButton*>()) texts << button->text();
    for (const auto* action : window.findChildren<QAction*>()) texts << action->text().remove(QLatin1Char('&'));
    return texts;
}

TEST(CaptionFontTest, DrawsTheWindowAsTheFullFaceAndHoldsEveryCaption) {
    const QImage withFullFace = mainWindowPicture();

    ASSERT_TRUE(tavio::ui::loadCaptionFont(buildFolder()));
    const QImage withCaptionFace = mainWindowPicture();
    EXPECT_EQ(withCaptionFace, withFullFace);

    FakeClock clock;
    Engine engine;
    MainWindow window(engine, clock);
    QFont captionOnly(QString::fromLatin1(tavio::ui::kCaptionFamily), 9);
    ASSERT_EQ(QFontInfo(captionOnly).family(), QString::fromLatin1(tavio::ui::kCaptionFamily));
    const QFontMetrics metrics(captionOnly);
    for (const QString& text : shownTexts(window))
        for (const char32_t c : text.toUcs4()) EXPECT_TRUE(metrics.inFontUcs4(c)) << text.toStdString();

    QFontDatabase::removeAllApplicationFonts();
}

TEST(CaptionFontTest, MissingFaceLeavesTheFullFace) {
    ScopedWorkingDir empty;
    EXPECT_FALSE(tavio::ui::loadCaptionFont({empty.path()}));
    EXPECT_EQ(QFontInfo(tavio::ui::gothicFont(9)).family(), QString::fromLatin1(tavio::ui::kFullGothicFamily));
}

}  // namespace
