// "自動解法" in the main window: the automatic mode around the core's solve,
// the stop and pause buttons, the dialogs and the final time. The modal
// dialogs are answered by a timer that clicks OK, as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <random>

#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "engine/Text.h"
#include "colours/NetInput.h"
#include "solver/SolveDriver.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/main/SolveDriver.h"
#include "main_test_clicks.h"
#include "gui_test_support.h"

namespace {

using tavio::CubeState;
using tavio::Engine;
using tavio::solver::Ending;
using tavio::ui::MainWindow;
using tavio::ui::MessageDialog;
using tavio::ui::SolveDriver;

struct ShownDialog {
    bool platformBox;  // QMessageBox rather than the program's own message window
    QString title;
    QString text;
    int buttons;  // visible buttons
};

// Answers every modal dialog with OK as soon as the event loop runs, and
// remembers what it showed.
class DialogAnswerer {
public:
    DialogAnswerer() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    std::vector<ShownDialog> shown;

private:
    static int visibleButtons(QWidget* w) {
        int n = 0;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible()) ++n;
        return n;
    }
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* message = qobject_cast<MessageDialog*>(w)) {
            shown.push_back({false, message->windowTitle(), message->messageLabel()->text(), visibleButtons(message)});
            message->okButton()->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            shown.push_back({true, box->windowTitle(), box->text(), visibleButtons(box)});
            box->button(QMessageBox::Ok)->click();
        }
    }
    QTimer timer_;
};

// The same solve on a plain engine without any window.
struct HeadlessSolve : tavio::solver::SolverServices {
    void confirmStep(std::string_view text) override { confirmations.push_back(QString::fromUtf8(text.data(), text.size())); }
    void stageCaption(std::string_view text) override { captions.push_back(QString::fromUtf8(text.data(), text.size())); }
    std::vector<QString> confirmations, captions;
    CubeState cube;
    long long moves = 0;
    Ending ending = Ending::Running;
};

HeadlessSolve solveHeadless(const CubeState& start, int method) {
    HeadlessSolve solve;
    Engine plain;
    plain.Shokika();
    plain.cube = start;
    solve.ending = tavio::solver::solveCube(plain, solve, method);
    solve.cube = plain.cube;
    solve.moves = plain.flags.moveCount;
    return solve;
}

constexpr const char* kTurnControlNames[] = {"lblMENN_%1", "imgPHOKO_%1", "imgMHOKO_%1"};
constexpr const char* kLockedButtons[] = {"cmdModosi", "cmdHYOUJI", "cmdRND", "cmdSTART"};
// A start that is no whole second, so the final time shows whether it is
// measured from the true start or from the rounded one.
constexpr double kStartOfDay = 45001.5;
constexpr double kSecondsPerStage = 1.25;

class SolveDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.now = kStartOfDay;
        window = std::make_unique<MainWindow>(engine, clock);
        engine.turnDelayMs = 0;
        window->show();
        // Every stage takes a little time on the fake clock.
        QObject::connect(&driver(), &SolveDriver::stageShown, [this](const QString& caption) {
            captions.push_back(caption);
            clock.now += kSecondsPerStage;
        });
    }
    void TearDown() override { window.reset(); }

    SolveDriver& driver() { return window->solveDriver(); }
    template <typename W = QWidget>
    W* control(const QString& name) {
        auto* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <typename W = QWidget>
    W* control(const char* name) {
        return control<W>(QString::fromLatin1(name));
    }
    void click(const char* name) {
        if (auto* w = control(name)) clickControl(w);
    }
    QString caption(const char* name) { return control<QLabel>(name)->text(); }

    void scramble(std::uint64_t seed) {
        std::mt19937_64 rng(seed);
        tavio::applyScramble(engine, rng);
        window->redraw();
    }
    void chooseMethod(int method) { click(QStringLiteral("Option1_%1").arg(method - 1).toLatin1().constData()); }

    // Every turn control and the hold frame visible, the four buttons enabled,
    // the stop buttons hidden: the manual mode.
    void expectManualControls() {
        for (int i = 0; i < 9; ++i)
            for (const char* pattern : kTurnControlNames)
                EXPECT_TRUE(control(QString::fromLatin1(pattern).arg(i))->isVisible()) << pattern << i;
        EXPECT_TRUE(control("Frame1")->isVisible());
        for (const char* name : kLockedButtons) EXPECT_TRUE(control(name)->isEnabled()) << name;
        EXPECT_FALSE(control("cmdStSt")->isVisible());
        EXPECT_FALSE(control("cmdTYUSI")->isVisible());
        EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
        EXPECT_EQ(driver().confirmSteps(), 0);
        EXPECT_FALSE(window->stopRequested());
    }

    ScopedWorkingDir dir;
    FakeClock clock;
    Engine engine;
    std::unique_ptr<MainWindow> window;
    std::vector<QString> captions;
};

TEST(CompletionTime, LeadingBlankDecimalCutToSixCharacters) {
    struct Case {
        double seconds;
        const char* shown;
    };
    constexpr Case cases[] = {
        {12.3456, " 12.34"}, {0.5, " 0.5"},       {7, " 7"},         {123.456, " 123.4"},
        {-0.25, "-0.25"},    {0.0000001, " 0.000"}, {86399.9, " 86399"}, {0, " 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(tavio::ui::completionTimeText(c.seconds), c.shown) << c.seconds;
}

// For each method, chosen with its option button: the window's solve executes
// what the core alone executes, and ends in the manual mode with the clock
// stopped at the final time.
TEST_F(SolveDriverTest, ScrambledCubeIsSolvedByTheChosenMethod) {
    for (int method = 1; method <= 3; ++method) {
        SCOPED_TRACE(method);
        scramble(100 + method);
        const HeadlessSolve reference = solveHeadless(engine.cube, method);
        ASSERT_EQ(reference.ending, Ending::Completed);
        captions.clear();
        clock.now = kStartOfDay;
        DialogAnswerer answerer;
        chooseMethod(method);
        click("cmdJidou");

        EXPECT_EQ(driver().lastEnding(), Ending::Completed);
        EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
        EXPECT_EQ(engine.cube.faces, reference.cube.faces);
        EXPECT_EQ(engine.cube.labels, reference.cube.labels);
        EXPECT_EQ(captions, reference.captions);
        expectManualControls();
        // The clock stopped at the time of the stages, measured from the true start.
        EXPECT_FALSE(window->timer1()->isActive());
        const QString time = caption("lblJIKAN");
        EXPECT_LE(time.size(), 6);
        EXPECT_EQ(time.toStdString(), tavio::ui::completionTimeText(captions.size() * kSecondsPerStage));
        EXPECT_EQ(engine.flags.moveCount, reference.moves);
        EXPECT_EQ(caption("lblTESUU").toStdString(), tavio::blankSignedNumber(reference.moves));
        // Only the completion, in the program's message window with OK alone.
        ASSERT_EQ(answerer.shown.size(), 1u);
        EXPECT_FALSE(answerer.shown[0].platformBox);
        EXPECT_EQ(answerer.shown[0].title, QStringLiteral("確認"));
        EXPECT_EQ(answerer.shown[0].text, QStringLiteral("六面が完成しました。"));
        EXPECT_EQ(answerer.shown[0].buttons, 1);
        // Stage groups are parted by empty lines in the history.
        QListWidget* list = window->historyWindow().list();
        ASSERT_GT(list->count(), 0);
        EXPECT_FALSE(list->findItems(QString(), Qt::MatchExactly).isEmpty());
    }
}

TEST_F(SolveDriverTest, AutomaticModeHidesTheTurnControlsAndShowsTheStopButtons) {
    scramble(7);
    bool checked = false;
    QObject::connect(&driver(), &SolveDriver::stageShown, window.get(), [&](const QString& stage) {
        if (checked) return;
        checked = true;
        for (int i = 0; i < 9; ++i)
            for (const char* pattern : kTurnControlNames)
                EXPECT_FALSE(control(QString::fromLatin1(pattern).arg(i))->isVisible()) << pattern << i;
        EXPECT_FALSE(control("Frame1")->isVisible());
        for (const char* name : kLockedButtons) EXPECT_FALSE(control(name)->isEnabled()) << name;
        EXPECT_TRUE(control("cmdStSt")->isVisible());
        EXPECT_TRUE(control("cmdTYUSI")->isVisible());
        EXPECT_EQ(caption("lblJidou"), stage);
        EXPECT_EQ(driver().confirmSteps(), -1);
        EXPECT_TRUE(driver().running());
        EXPECT_TRUE(window->timer1()->isActive());
        EXPECT_TRUE(caption("lblJIKAN").isEmpty());
    });
    DialogAnswerer answerer;
    click("cmdJidou");
    EXPECT_TRUE(checked);
    expectManualControls();
}

TEST_F(SolveDriverTest, StopDuringTheFirstStageEndsWithoutCompletion) {
    for (int method = 1; method <= 3; ++method) {
        SCOPED_TRACE(method);
        window->setStopRequested(false);
        scramble(200 + method);
        CubeState stoodUp = engine.cube;
        {
            Engine plain;
            plain.cube = stoodUp;
            tavio::solver::SolverServices silent;
            tavio::solver::SolveRun run(plain, silent);
            tavio::solver::standUp(run);
            stoodUp = plain.cube;
        }
        chooseMethod(method);
        auto stopAtFirstStage = QObject::connect(&driver(), &SolveDriver::stageShown, window.get(),
                                                 [this] { click("cmdTYUSI"); });
        DialogAnswerer answerer;
        click("cmdJidou");
        QObject::disconnect(stopAtFirstStage);

        EXPECT_EQ(driver().lastEnding(), Ending::Stopped);
        EXPECT_TRUE(answerer.shown.empty());
        EXPECT_EQ(engine.cube.faces, stoodUp.faces);  // not one turn after the stop
        EXPECT_EQ(engine.flags.moveCount, 0);
        expectManualControls();
        EXPECT_TRUE(window->timer1()->isActive());  // the clock keeps running
        EXPECT_TRUE(engine.flags.timerRunning);
    }
}

// The pause holds the solve where it yielded; "中止" during the pause only
// takes effect after the resume.
TEST_F(SolveDriverTest, PauseHoldsTheSolveUntilTheSecondClick) {
    struct Case {
        bool stopWhilePaused;
        Ending ending;
    };
    constexpr Case cases[] = {{false, Ending::Completed}, {true, Ending::Stopped}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopWhilePaused);
        scramble(31);
        engine.turnDelayMs = 1;  // the solve yields in its waits
        long long movesAtPause = -1;
        bool heldWhilePaused = false;
        bool pausedOnce = false;
        auto pauseOnce = QObject::connect(&driver(), &SolveDriver::stageShown, window.get(), [&] {
            if (pausedOnce) return;
            pausedOnce = true;
            QTimer::singleShot(0, window.get(), [&] {
                movesAtPause = engine.flags.moveCount;
                click("cmdStSt");  // stays inside until resumed
            });
            if (c.stopWhilePaused) QTimer::singleShot(60, window.get(), [&] { click("cmdTYUSI"); });
            QTimer::singleShot(150, window.get(), [&] {
                heldWhilePaused = !driver().notPaused() && engine.flags.moveCount == movesAtPause;
                click("cmdStSt");
            });
        });
        DialogAnswerer answerer;
        click("cmdJidou");
        QObject::disconnect(pauseOnce);
        engine.turnDelayMs = 0;

        EXPECT_GE(movesAtPause, 0);
        EXPECT_TRUE(heldWhilePaused);
        EXPECT_TRUE(driver().notPaused());
        EXPECT_EQ(driver().lastEnding(), c.ending);
        EXPECT_EQ(tavio::allFacesUniform(engine.cube), c.ending == Ending::Completed);
        expectManualControls();
    }
}

TEST_F(SolveDriverTest, ConfirmEachStepShowsEveryStageMessageWithOkOnly) {
    for (int method = 1; method <= 3; ++method) {
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(testing::Message() << "method " << method << (ticked ? " ticked" : " clear"));
            scramble(300 + method);
            const HeadlessSolve reference = solveHeadless(engine.cube, method);
            chooseMethod(method);
            control<QCheckBox>("Check1")->setChecked(ticked);
            int confirmStepsSeen = 0;
            auto seeSetting = QObject::connect(&driver(), &SolveDriver::solveStarted, window.get(),
                                               [&] { confirmStepsSeen = driver().confirmSteps(); });
            DialogAnswerer answerer;
            click("cmdJidou");
            QObject::disconnect(seeSetting);

            EXPECT_EQ(confirmStepsSeen, ticked ? 1 : -1);
            std::vector<QString> expected;
            if (ticked)
                for (QString text : reference.confirmations) expected.push_back(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            expected.push_back(QStringLiteral("六面が完成しました。"));
            std::vector<QString> texts;
            for (const ShownDialog& d : answerer.shown) {
                EXPECT_FALSE(d.platformBox);
                EXPECT_EQ(d.title, QStringLiteral("確認"));
                EXPECT_EQ(d.buttons, 1);
                texts.push_back(d.text);
            }
            EXPECT_EQ(texts, expected);
            EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
            expectManualControls();
        }
    }
}

// A colouring no cube has: method 2 shows the platform's message box at the
// corner turning and goes on, then reports the failure in "確認" although the
// confirmations are off; the clock keeps running.
TEST_F(SolveDriverTest, ImpossibleColouringShowsTheMessageBoxAndTheFailureReport) {
    const auto reading = tavio::colours::readNetLetters("WWWWWWWWWOOOOOOOOYRRGRRRRRRBBBBBBBBBGGYGGGGGOYYGYYYYYR",
                                                       engine.faceColors);
    ASSERT_TRUE(reading.cube.has_value());
    engine.cube = *reading.cube;
    chooseMethod(2);
    DialogAnswerer answerer;
    click("cmdJidou");

    EXPECT_EQ(driver().lastEnding(), Ending::Failed);
    ASSERT_EQ(answerer.shown.size(), 2u);
    EXPECT_TRUE(answerer.shown[0].platformBox);
    EXPECT_EQ(answerer.shown[0].text, QStringLiteral("色の配置が正しくありません。"));
    EXPECT_NE(answerer.shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(answerer.shown[0].buttons, 1);
    EXPECT_FALSE(answerer.shown[1].platformBox);
    EXPECT_EQ(answerer.shown[1].title, QStringLiteral("確認"));
    EXPECT_EQ(answerer.shown[1].text, QStringLiteral("面の色が正しくありません"));
    EXPECT_TRUE(window->timer1()->isActive());
    expectManualControls();
}

// A second click on "自動解法", a manual turn and the locked buttons during a
// solve: the running solve is not disturbed and still ends solved.
TEST_F(SolveDriverTest, ClicksDuringASolveDoNotDisturbIt) {
    scramble(55);
    int starts = 0;
    QObject::connect(&driver(), &SolveDriver::solveStarted, window.get(), [&] { ++starts; });
    bool clicked = false;
    QObject::connect(&driver(), &SolveDriver::stageShown, window.get(), [&] {
        if (clicked) return;
        clicked = true;
        click("cmdJidou");
        for (const char* name : kLockedButtons) control<QPushButton>(name)->click();  // disabled: nothing
        click("lblPU_0");  // a click zone stays usable and simply turns the cube
    });
    DialogAnswerer answerer;
    click("cmdJidou");

    EXPECT_TRUE(clicked);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(driver().lastEnding(), Ending::Completed);
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    EXPECT_TRUE(engine.flags.timerRunning);
    EXPECT_EQ(answerer.shown.size(), 1u);
    expectManualControls();
}

// A click on "自動解法" while a manual half turn waits between its quarter
// turns would leave the second quarter for after the solve: it is ignored.
TEST_F(SolveDriverTest, SolveClickDuringAManualFormulaIsIgnored) {
    engine.turnDelayMs = 30;
    int starts = 0;
    QObject::connect(&driver(), &SolveDriver::solveStarted, window.get(), [&] { ++starts; });
    QTimer::singleShot(10, window.get(), [this] { click("cmdJidou"); });
    DialogAnswerer answerer;
    click("lblMENN_1");  // R2
    engine.turnDelayMs = 0;

    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(answerer.shown.empty());
    Engine plain;
    plain.Shokika();
    plain.Shikiset("R2");
    EXPECT_EQ(engine.cube.faces, plain.cube.faces);
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
    // Once the formula has ended the click works.
    click("cmdJidou");
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
}

// Closing sets the program-wide quitting flag; ctest runs every test in a
// process of its own, and this one is last in the file. Closed while paused,
// the pause ends, the solve stops at its next check and no dialog opens.
TEST_F(SolveDriverTest, ClosingWhilePausedEndsTheSolveAndTheProgram) {
    scramble(77);
    engine.turnDelayMs = 1;
    bool ended = false;
    QObject::connect(window.get(), &MainWindow::programEnded, [&] { ended = true; });
    bool pausedOnce = false;
    QObject::connect(&driver(), &SolveDriver::stageShown, window.get(), [&] {
        if (pausedOnce) return;
        pausedOnce = true;
        QTimer::singleShot(0, window.get(), [this] { click("cmdStSt"); });
        QTimer::singleShot(80, window.get(), [this] { window->close(); });
    });
    DialogAnswerer answerer;
    click("cmdJidou");

    EXPECT_TRUE(ended);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(driver().lastEnding(), Ending::Stopped);
    EXPECT_TRUE(answerer.shown.empty());
    EXPECT_FALSE(driver().running());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("RCUBE.INI"))));
}

}  // namespace
