// The cut-down caption face: it holds every character the windows show, and
// the windows drawn with it look exactly as drawn with the full face.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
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

QString cutFacePath() {
    return QDir(buildFolder().constFirst()).filePath(QString::fromLatin1(tavio::ui::kCaptionFontFile));
}

// The cut face itself, read from its file: what it holds, whatever other face
// a font asking for its family would fall back on.
QRawFont cutFace() { return QRawFont(cutFacePath(), 9); }

// Each test starts from a font database with no face of the program's and no
// lookup kept from before. Qt keeps what it found for a family (the cut face's
// family asked for while the face was missing, say) until an application font
// goes away, and dropping none forgets nothing: so the cut face is registered
// and dropped again, with whatever the last test registered.
class CaptionFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFontDatabase::addApplicationFont(cutFacePath());
        QFontDatabase::removeAllApplicationFonts();
    }
};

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

TEST_F(CaptionFontTest, DrawsTheWindowAsTheFullFaceAndHoldsEveryCaption) {
    const QImage withFullFace = mainWindowPicture();

    ASSERT_TRUE(tavio::ui::loadCaptionFont(buildFolder()));
    const QImage withCaptionFace = mainWindowPicture();
    EXPECT_EQ(withCaptionFace, withFullFace);

    FakeClock clock;
    Engine engine;
    MainWindow window(engine, clock);
    QFont captionOnly(QString::fromLatin1(tavio::ui::kCaptionFamily), 9);
    ASSERT_EQ(QFontInfo(captionOnly).family(), QString::fromLatin1(tavio::ui::kCaptionFamily));
    const QRawFont face = cutFace();
    ASSERT_TRUE(face.isValid());
    for (const QString& text : shownTexts(window))
        for (const char32_t c : text.toUcs4()) EXPECT_TRUE(face.supportsCharacter(c)) << text.toStdString();
}

// What the user types may hold characters the cut face lacks (a kanji of no
// caption, a euro sign): they come from the full face, not from whatever face
// the system would pick first.
TEST_F(CaptionFontTest, CharactersTheCutFaceLacksComeFromTheFullFace) {
    ASSERT_TRUE(tavio::ui::loadCaptionFont(buildFolder()));
    const QRawFont face = cutFace();
    for (const char32_t lacking : {U'鬱', U'€', U'∮'}) {
        ASSERT_FALSE(face.supportsCharacter(lacking));
        const QString text = QStringLiteral("A") + QString::fromUcs4(&lacking, 1);
        QTextLayout layout(text, tavio::ui::gothicFont(9));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
        faces.sort();
        EXPECT_EQ(faces.join(QStringLiteral(", ")).toStdString(),
                  std::string(tavio::ui::kFullGothicFamily) + ", " + tavio::ui::kCaptionFamily)
            << text.toStdString();
    }
}

TEST_F(CaptionFontTest, MissingFaceLeavesTheFullFace) {
    ScopedWorkingDir empty;
    EXPECT_FALSE(tavio::ui::loadCaptionFont({empty.path()}));
    EXPECT_EQ(QFontInfo(tavio::ui::gothicFont(9)).family(), QString::fromLatin1(tavio::ui::kFullGothicFamily));
}

}  // namespace
