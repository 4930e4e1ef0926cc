// The main window's manual controls, clicked as the user clicks them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "engine/Engine.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "main_test_clicks.h"
#include "main_window_fixture.h"

namespace {

using tavio::Engine;
using tavio::Face;
using tavio::ui::MainWindow;

class MainWindowTest : public MainWindowFixture {
protected:
    // Reads the text of a QLabel child found by its name.
    QString caption(const char* name) { return control<QLabel>(name)->text(); }
};

// Pairs the name of a control with the formula that a click on it should send.
struct ControlCase {
    const char* control;
    const char* formula;
};

// Arrows, face names, holds and a sample of the click zones over the cube.
constexpr ControlCase kControlCases[] = {
    {"imgMHOKO_6", "f-"}, {"lblMENN_8", "u2"},   {"imgKAITEN_4", "Z-"}, {"lblPU_0", "R-"},
    {"imgPHOKO_1", "R+"}, {"imgPHOKO_0", "U+"},  {"imgMHOKO_3", "B-"},  {"lblMENN_5", "D2"},
    {"imgPHOKO_7", "r+"}, {"imgKAITEN_6", "X2"}, {"imgKAITEN_2", "Y+"}, {"imgKAITEN_8", "Z2"},
    {"lblPU_5", "r+"},    {"lblPU_8", "f-"},     {"lblPR_2", "u+"},     {"lblPR_9", "U-"},
    {"lblPF_5", "r-"},    {"lblPF_10", "L-"},    {"lblZ_0", "Y-"},      {"lblZ_11", "Y+"},
};

TEST_F(MainWindowTest, EveryControlSendsItsFormula) {
    for (const auto& c : kControlCases) {
        SCOPED_TRACE(c.control);
        // cmdHYOUJI is clicked first, which resets the cube to its start, so the record holds only
        // the formula of the control under test.
        click("cmdHYOUJI");
        click(c.control);
        EXPECT_EQ(engine.flags.undo.text(), c.formula);
        EXPECT_EQ(engine.cube, reference(c.formula));
    }
}

TEST_F(MainWindowTest, ZoneAboveTheFrontRightCornerPushesTheUpColourOntoTheFront) {
    // lblPU_0 sends R-, which turns the up colour onto front stickers 7, 8 and 9.
    click("lblPU_0");
    for (int index : {7, 8, 9}) EXPECT_EQ(engine.cube.sticker(Face::F, index), engine.faceColors.of(Face::U));
}

TEST_F(MainWindowTest, UndoWalksBackOneTokenAtATime) {
    click("imgPHOKO_1");  // R+
    click("imgMHOKO_0");  // U-
    click("cmdModosi");
    EXPECT_EQ(engine.flags.undo.text(), "R+");
    EXPECT_EQ(engine.cube, reference("R+"));
    click("cmdModosi");
    EXPECT_TRUE(engine.flags.undo.empty());
    EXPECT_EQ(engine.cube, reference(""));
    // With nothing left to undo, the click leaves the cube unchanged.
    click("cmdModosi");  // nothing left to undo
    EXPECT_EQ(engine.cube, reference(""));
    click("imgKAITEN_0");  // rotations are undone too
    click("cmdModosi");
    EXPECT_EQ(engine.cube, reference(""));
}

// With the timer running, an undo is counted as a move, so one move plus one undo shows " 2".
TEST_F(MainWindowTest, UndoWithTheTimerRunningCountsOneMore) {
    click("cmdSTART");
    click("imgPHOKO_1");
    EXPECT_EQ(caption("lblTESUU"), " 1");
    click("cmdModosi");
    EXPECT_EQ(caption("lblTESUU"), " 2");
    EXPECT_EQ(engine.flags.moveCount, 2);
}

TEST_F(MainWindowTest, ScrambleLeavesNothingCountedListedOrUndoable) {
    click("cmdSTART");
    click("imgPHOKO_1");
    // The time is shown before the scramble, so the empty captions afterwards show that the
    // scramble cleared them.
    clock.now = 3;
    window->showElapsedSeconds();
    click("cmdRND");
    EXPECT_NE(engine.cube, reference(""));
    EXPECT_TRUE(caption("lblJIKAN").isEmpty());
    EXPECT_TRUE(caption("lblTESUU").isEmpty());
    EXPECT_EQ(window->historyWindow().lineCount(), 0);
    EXPECT_TRUE(engine.flags.undo.empty());
    EXPECT_EQ(engine.flags.moveCount, 0);
    EXPECT_FALSE(engine.flags.timerRunning);
    EXPECT_FALSE(window->secondsTimer()->isActive());
    EXPECT_FALSE(engine.flags.quietMode);
}

TEST_F(MainWindowTest, InitialiseStopsTheTimerAndTheNextCountStartsAtOne) {
    click("cmdSTART");
    click("imgPHOKO_2");
    click("imgPHOKO_2");
    clock.now = 2;
    window->showElapsedSeconds();
    click("cmdHYOUJI");
    EXPECT_FALSE(window->secondsTimer()->isActive());
    EXPECT_TRUE(caption("lblJIKAN").isEmpty());
    EXPECT_TRUE(caption("lblTESUU").isEmpty());
    EXPECT_EQ(engine.cube, reference(""));
    click("cmdSTART");
    click("lblMENN_2");
    EXPECT_EQ(caption("lblTESUU"), " 1");
}

// The count starts at 100.2, and 105.3 shows " 5". The gap from 105.3 to 500 is paused and not
// counted, so resuming at 500 and reading at 503.1 adds about 3.1 seconds, shown as " 8".
TEST_F(MainWindowTest, StopwatchPausesAndResumesFromTheShownSeconds) {
    clock.now = 100.2;
    click("cmdSTART");
    EXPECT_TRUE(window->secondsTimer()->isActive());
    clock.now = 105.3;
    window->showElapsedSeconds();
    EXPECT_EQ(caption("lblJIKAN"), " 5");
    click("cmdSTART");  // pause
    EXPECT_FALSE(window->secondsTimer()->isActive());
    clock.now = 500;
    click("cmdSTART");  // resume
    clock.now = 503.1;
    window->showElapsedSeconds();
    EXPECT_EQ(caption("lblJIKAN"), " 8");
}

// The clock only goes forward, so a timing that runs past a day's end (past
// midnight, too) keeps counting.
TEST_F(MainWindowTest, StopwatchKeepsCountingPastADay) {
    // 86399 is one second before a day's 86,400 seconds. Reading at 86404 still gives 5 elapsed
    // seconds and does not wrap.
    clock.now = 86399;
    click("cmdSTART");
    clock.now = 86404;
    window->showElapsedSeconds();
    EXPECT_EQ(caption("lblJIKAN"), " 5");
}

TEST_F(MainWindowTest, HoldsAndTheStopwatchPutTheModeLabelBackToManual) {
    // The caption is set to the automatic mode before each action, so each check can see the
    // action put it back to manual.
    window->setModeCaption(QStringLiteral("自動モード"));
    click("imgKAITEN_1");
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
    window->setModeCaption(QStringLiteral("自動モード"));
    click("cmdSTART");
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
}

TEST_F(MainWindowTest, OptionButtonsChooseTheSolvingMethod) {
    EXPECT_EQ(window->solvingMethod(), 1);
    // The default is method 1, and option i chooses method i+1. The order 1, 2, 0 makes every
    // click change the chosen method.
    for (int i : {1, 2, 0}) {
        click(QStringLiteral("Option1_%1").arg(i).toLatin1().constData());
        EXPECT_EQ(window->solvingMethod(), i + 1);
    }
}

TEST_F(MainWindowTest, ClickZonesShowNothing) {
    // Four arrays of 12 zones each give 48 labels, all without text or picture.
    for (const char* array : {"lblPU", "lblPR", "lblPF", "lblZ"})
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i);
            auto* zone = window->findChild<QLabel*>(name);
            ASSERT_NE(zone, nullptr) << name.toStdString();
            EXPECT_TRUE(zone->text().isEmpty());
            EXPECT_TRUE(zone->pixmap().isNull());
        }
}

TEST_F(MainWindowTest, TheDrawingShowsTheSolvedCubeAtStartUp) {
    // Up sticker 1 and front sticker 9 at their fill points, in the face colours.
    const QImage& surface = window->drawing().surface();
    // The & 0xFFFFFF mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(surface.pixel(320, 100) & 0xFFFFFF, tavio::view::toQRgb(engine.faceColors.of(Face::U)) & 0xFFFFFF);
    EXPECT_EQ(surface.pixel(307, 243) & 0xFFFFFF, tavio::view::toQRgb(engine.faceColors.of(Face::F)) & 0xFFFFFF);
}

TEST_F(MainWindowTest, TheClientAreaShowsTheBackgroundBeyondTheDrawingSurface) {
    // The surface holds the pictures alone; the rest of the client area is
    // painted in the same background, and the pictures show as drawn.
    click("imgPHOKO_1");  // R+
    const QImage shown = window->centralWidget()->grab().toImage();
    const QImage& surface = window->drawing().surface();
    // The shown area is larger than the surface on both sides, so the points beyond the surface
    // exist.
    ASSERT_LT(surface.width(), shown.width());
    ASSERT_LT(surface.height(), shown.height());
    const QRgb background = tavio::view::toQRgb(tavio::view::kBackgroundColour) & 0xFFFFFF;
    // The two right corners of the shown area, and one point just past each of the surface's right
    // and bottom edges.
    for (const QPoint beyond : {QPoint(shown.width() - 1, 0), QPoint(shown.width() - 1, shown.height() - 1),
                                QPoint(surface.width(), 10), QPoint(10, surface.height())})
        EXPECT_EQ(shown.pixel(beyond) & 0xFFFFFF, background) << beyond.x() << "," << beyond.y();
    // The sticker points must match the surface exactly after the R+, so the drawing shows the
    // pictures unchanged.
    for (const QPoint sticker : {QPoint(320, 100), QPoint(307, 243), QPoint(360, 200)})
        EXPECT_EQ(shown.pixel(sticker) & 0xFFFFFF, surface.pixel(sticker) & 0xFFFFFF) << sticker.x() << "," << sticker.y();
}

TEST_F(MainWindowTest, AClickDuringARunningFormulaRunsBetweenItsTokens) {
    // With 30 ms per turn, the click at 45 ms comes while the first R+ tokens are running.
    engine.turnDelayMs = 30;
    QTimer::singleShot(45, window.get(), [this] { click("imgPHOKO_0"); });
    runToEnd(engine.Shikiset("R+R+R+R+"));
    // The U+ sits among the R+ tokens, not after all of them.
    const std::string record = engine.flags.undo.text();
    // Four R+ tokens and one U+ take two characters each, for 10 characters.
    ASSERT_EQ(record.size(), 10u);
    // If the record does not start with U+, the U+ ran after at least one R+.
    EXPECT_NE(record.substr(0, 2), "U+");
    EXPECT_NE(record.find("U+"), std::string::npos);
}

// Closing ends the waits of this window only (each window has a wait of its
// own), so the tests after it in the same process run as usual.
TEST_F(MainWindowTest, ClosingDuringARunningFormulaEndsCleanlyAndWritesTheSettings) {
    engine.turnDelayMs = 40;
    bool ended = false;
    QObject::connect(window.get(), &MainWindow::programEnded, [&] { ended = true; });
    // The close comes at 60 ms, partway through the 20 turns of 40 ms each.
    QTimer::singleShot(60, window.get(), [this] { window->close(); });
    runToEnd(engine.Shikiset("R+U+R-U-R+U+R-U-R+U+R-U-R+U+R-U-R+U+R-U-"));  // ends once the waits stop
    EXPECT_TRUE(ended);
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(window->isVisible());
    // The settings file is written into the test's own folder as the window closes.
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("RCUBE.INI"))));
}

}  // namespace
