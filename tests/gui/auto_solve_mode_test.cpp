// "自動解法" in the main window: the automatic mode around the core's solve,
// the stop and pause buttons, the dialogs and the final time. The modal
// dialogs are answered by a timer that clicks OK, as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <functional>
#include <map>
#include <random>

#include "colours/NetInput.h"
#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "text/Text.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "solver/SolveDriver.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"

namespace {

using tavio::CubeState;
using tavio::Engine;
using tavio::solver::Ending;
using tavio::ui::MainWindow;
using tavio::ui::MessageDialog;
using tavio::ui::AutoSolveMode;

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
    tavio::Task<> confirmStep(std::string_view text) override {
        confirmations.push_back(QString::fromUtf8(text.data(), text.size()));
        return {};
    }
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
    solve.ending = runNow(tavio::solver::solveCube(plain, solve, method));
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

class AutoSolveModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.now = kStartOfDay;
        window = std::make_unique<MainWindow>(engine, clock);
        engine.turnDelayMs = 0;
        window->show();
        // Every stage takes a little time on the fake clock.
        QObject::connect(&driver(), &AutoSolveMode::stageShown, [this](const QString& caption) {
            captions.push_back(caption);
            clock.now += kSecondsPerStage;
        });
    }
    void TearDown() override { window.reset(); }

    AutoSolveMode& driver() { return window->mode<tavio::ui::AutoSolveMode>(); }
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
    // "自動解法" clicked by the user: the solve goes on to its end, its
    // messages (awaited by the solve) answered meanwhile.
    void solveToEnd() {
        click("cmdJidou");
        waitForRunsToEnd(*window);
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
        EXPECT_EQ(driver().confirmSteps(), tavio::ui::StepConfirmation::NoSolve);
        EXPECT_FALSE(driver().stopRequested());
    }

    // What the user can see and use of every control: shown, enabled and
    // caption of each widget below the main window, and of each menu item.
    struct ControlState {
        bool hidden, enabled;
        QString text;
        bool operator==(const ControlState&) const = default;
    };
    std::map<const QObject*, ControlState> controlStates() {
        std::map<const QObject*, ControlState> states;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window.get()) continue;  // the history and message windows: below
            const auto* l = qobject_cast<QLabel*>(w);
            states[w] = {w->isHidden(), w->isEnabled(), l ? l->text() : QString()};
        }
        for (QAction* a : window->menuBar()->findChildren<QAction*>()) states[a] = {!a->isVisible(), a->isEnabled(), a->text()};
        return states;
    }
    // The controls that show the result of a solve rather than its mode.
    bool isResult(const QObject* o) {
        return o->objectName() == QStringLiteral("lblJIKAN") || o->objectName() == QStringLiteral("lblTESUU");
    }

    ScopedWorkingDir dir;
    FakeClock clock;
    Engine engine;
    std::unique_ptr<MainWindow> window;
    std::vector<QString> captions;
};

// A press and release delivered to the control itself, hidden or not, as a
// stray event or a control that stayed usable would deliver it.
void pressAndRelease(QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPointF centre(w->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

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
TEST_F(AutoSolveModeTest, ScrambledCubeIsSolvedByTheChosenMethod) {
    for (int method = 1; method <= 3; ++method) {
        SCOPED_TRACE(method);
        scramble(100 + method);
        const HeadlessSolve reference = solveHeadless(engine.cube, method);
        ASSERT_EQ(reference.ending, Ending::Completed);
        captions.clear();
        clock.now = kStartOfDay;
        DialogAnswerer answerer;
        chooseMethod(method);
        solveToEnd();

        EXPECT_EQ(driver().lastEnding(), Ending::Completed);
        EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
        EXPECT_EQ(engine.cube.faces, reference.cube.faces);
        EXPECT_EQ(engine.cube.labels, reference.cube.labels);
        EXPECT_EQ(captions, reference.captions);
        expectManualControls();
        // The clock stopped at the time of the stages, measured from the true start.
        EXPECT_FALSE(window->secondsTimer()->isActive());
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
        const tavio::ui::HistoryWindow& history = window->historyWindow();
        ASSERT_GT(history.lineCount(), 0);
        bool emptyLine = false;
        for (int i = 0; i < history.lineCount(); ++i) emptyLine = emptyLine || history.shownLine(i).isEmpty();
        EXPECT_TRUE(emptyLine);
    }
}

TEST_F(AutoSolveModeTest, AutomaticModeHidesTheTurnControlsAndShowsTheStopButtons) {
    scramble(7);
    bool checked = false;
    QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(), [&](const QString& stage) {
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
        EXPECT_EQ(driver().confirmSteps(), tavio::ui::StepConfirmation::None);
        EXPECT_TRUE(driver().running());
        EXPECT_TRUE(window->secondsTimer()->isActive());
        EXPECT_TRUE(caption("lblJIKAN").isEmpty());
    });
    DialogAnswerer answerer;
    solveToEnd();
    EXPECT_TRUE(checked);
    expectManualControls();
}

TEST_F(AutoSolveModeTest, StopDuringTheFirstStageEndsWithoutCompletion) {
    for (int method = 1; method <= 3; ++method) {
        SCOPED_TRACE(method);
        scramble(200 + method);
        CubeState stoodUp = engine.cube;
        {
            Engine plain;
            plain.cube = stoodUp;
            tavio::solver::SolverServices silent;
            tavio::solver::SolveRun run(plain, silent);
            runNow(tavio::solver::standUp(run));
            stoodUp = plain.cube;
        }
        chooseMethod(method);
        auto stopAtFirstStage = QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(),
                                                 [this] { click("cmdTYUSI"); });
        DialogAnswerer answerer;
        solveToEnd();
        QObject::disconnect(stopAtFirstStage);

        EXPECT_EQ(driver().lastEnding(), Ending::Stopped);
        EXPECT_TRUE(answerer.shown.empty());
        EXPECT_EQ(engine.cube.faces, stoodUp.faces);  // not one turn after the stop
        EXPECT_EQ(engine.flags.moveCount, 0);
        expectManualControls();
        EXPECT_TRUE(window->secondsTimer()->isActive());  // the clock keeps running
        EXPECT_TRUE(engine.flags.timerRunning);
    }
}

// The pause holds the solve where it yielded; "中止" during the pause only
// takes effect after the resume.
TEST_F(AutoSolveModeTest, PauseHoldsTheSolveUntilTheSecondClick) {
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
        auto pauseOnce = QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(), [&] {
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
        solveToEnd();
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

TEST_F(AutoSolveModeTest, ConfirmEachStepShowsEveryStageMessageWithOkOnly) {
    for (int method = 1; method <= 3; ++method) {
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(testing::Message() << "method " << method << (ticked ? " ticked" : " clear"));
            scramble(300 + method);
            const HeadlessSolve reference = solveHeadless(engine.cube, method);
            chooseMethod(method);
            control<QCheckBox>("Check1")->setChecked(ticked);
            auto confirmStepsSeen = tavio::ui::StepConfirmation::NoSolve;
            auto seeSetting = QObject::connect(&driver(), &AutoSolveMode::solveStarted, window.get(),
                                               [&] { confirmStepsSeen = driver().confirmSteps(); });
            DialogAnswerer answerer;
            solveToEnd();
            QObject::disconnect(seeSetting);

            EXPECT_EQ(confirmStepsSeen,
                      ticked ? tavio::ui::StepConfirmation::EveryStep : tavio::ui::StepConfirmation::None);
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
TEST_F(AutoSolveModeTest, ImpossibleColouringShowsTheMessageBoxAndTheFailureReport) {
    const auto reading = tavio::colours::readNetLetters("WWWWWWWWWOOOOOOOOYRRGRRRRRRBBBBBBBBBGGYGGGGGOYYGYYYYYR",
                                                       engine.faceColors);
    ASSERT_TRUE(reading.cube.has_value());
    engine.cube = *reading.cube;
    chooseMethod(2);
    DialogAnswerer answerer;
    solveToEnd();

    EXPECT_EQ(driver().lastEnding(), Ending::Failed);
    ASSERT_EQ(answerer.shown.size(), 2u);
    EXPECT_TRUE(answerer.shown[0].platformBox);
    EXPECT_EQ(answerer.shown[0].text, QStringLiteral("色の配置が正しくありません。"));
    EXPECT_NE(answerer.shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(answerer.shown[0].buttons, 1);
    EXPECT_FALSE(answerer.shown[1].platformBox);
    EXPECT_EQ(answerer.shown[1].title, QStringLiteral("確認"));
    EXPECT_EQ(answerer.shown[1].text, QStringLiteral("面の色が正しくありません"));
    EXPECT_TRUE(window->secondsTimer()->isActive());
    expectManualControls();
}

// A second click on "自動解法", a manual turn and the locked buttons during a
// solve: the running solve is not disturbed and still ends solved.
TEST_F(AutoSolveModeTest, ClicksDuringASolveDoNotDisturbIt) {
    scramble(55);
    int starts = 0;
    QObject::connect(&driver(), &AutoSolveMode::solveStarted, window.get(), [&] { ++starts; });
    bool clicked = false;
    QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(), [&] {
        if (clicked) return;
        clicked = true;
        click("cmdJidou");
        for (const char* name : kLockedButtons) control<QPushButton>(name)->click();  // disabled: nothing
        click("lblPU_0");  // a click zone is refused while the solve runs
    });
    DialogAnswerer answerer;
    solveToEnd();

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
TEST_F(AutoSolveModeTest, SolveClickDuringAManualFormulaIsIgnored) {
    engine.turnDelayMs = 30;
    int starts = 0;
    QObject::connect(&driver(), &AutoSolveMode::solveStarted, window.get(), [&] { ++starts; });
    QTimer::singleShot(10, window.get(), [this] { click("cmdJidou"); });
    DialogAnswerer answerer;
    click("lblMENN_1");  // R2
    engine.turnDelayMs = 0;

    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(answerer.shown.empty());
    Engine plain;
    plain.Shokika();
    runNow(plain.Shikiset("R2"));
    EXPECT_EQ(engine.cube.faces, plain.cube.faces);
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
    // Once the formula has ended the click works.
    solveToEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
}

// Closed while paused, the pause ends, the solve stops at its next check and
// no dialog opens. Closing ends only this window's waits.
TEST_F(AutoSolveModeTest, ClosingWhilePausedEndsTheSolveAndTheProgram) {
    scramble(77);
    engine.turnDelayMs = 1;
    bool ended = false;
    QObject::connect(window.get(), &MainWindow::programEnded, [&] { ended = true; });
    bool pausedOnce = false;
    QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(), [&] {
        if (pausedOnce) return;
        pausedOnce = true;
        QTimer::singleShot(0, window.get(), [this] { click("cmdStSt"); });
        QTimer::singleShot(80, window.get(), [this] { window->close(); });
    });
    DialogAnswerer answerer;
    solveToEnd();

    EXPECT_TRUE(ended);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(driver().lastEnding(), Ending::Stopped);
    EXPECT_TRUE(answerer.shown.empty());
    EXPECT_FALSE(driver().running());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("RCUBE.INI"))));
}

// While a solve runs nothing but the solve turns the cube: a click on each
// kind of control, and a formula typed into the history window, change
// nothing, and the solve still ends solved.
TEST_F(AutoSolveModeTest, NoControlTurnsTheCubeWhileASolveRuns) {
    struct Case {
        const char* kind;
        std::function<void()> act;
    };
    const auto pressing = [this](const char* name) {
        return [this, name] { pressAndRelease(control(name)); };
    };
    const Case cases[] = {
        {"plus arrow", pressing("imgPHOKO_1")},
        {"minus arrow", pressing("imgMHOKO_6")},
        {"face label", pressing("lblMENN_0")},
        {"hold", pressing("imgKAITEN_3")},
        {"click zone beside U", pressing("lblPU_0")},
        {"click zone beside R", pressing("lblPR_2")},
        {"click zone beside F", pressing("lblPF_5")},
        {"rotation zone", pressing("lblZ_1")},
        {"undo, reset, scramble, stopwatch",
         [this] {
             for (const char* name : kLockedButtons) control<QPushButton>(name)->click();
         }},
        {"typed formula",
         [this] {
             tavio::ui::HistoryWindow& history = window->historyWindow();
             history.formulaField()->setText(QStringLiteral("R+U2F-x"));
             history.enterButton()->click();
             // The entry itself refuses as well, should its button be pressed anyway.
             QMetaObject::invokeMethod(history.enterButton(), "clicked", Q_ARG(bool, false));
         }},
    };
    std::uint64_t seed = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        scramble(++seed);
        const HeadlessSolve reference = solveHeadless(engine.cube, 1);
        chooseMethod(1);
        bool acted = false;
        bool unchanged = false;
        auto actOnce = QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(), [&] {
            if (acted) return;
            acted = true;
            const CubeState before = engine.cube;
            const long long moves = engine.flags.moveCount;
            c.act();
            unchanged = engine.cube.faces == before.faces && engine.flags.moveCount == moves;
        });
        DialogAnswerer answerer;
        solveToEnd();
        QObject::disconnect(actOnce);

        EXPECT_TRUE(acted);
        EXPECT_TRUE(unchanged);
        EXPECT_EQ(driver().lastEnding(), Ending::Completed);
        EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
        EXPECT_EQ(engine.cube.faces, reference.cube.faces);
        EXPECT_EQ(engine.flags.moveCount, reference.moves);
        expectManualControls();
    }
}

// However the solve ends, every control and caption is as before it began,
// and the controls turn the cube again (unless the program has ended).
TEST_F(AutoSolveModeTest, EveryEndingGivesBackEveryControlAndCaption) {
    enum class Way { Completion, Stop, Failure, ClosingWhilePaused };
    struct Case {
        const char* name;
        Way way;
        Ending ending;
    };
    constexpr Case cases[] = {
        {"completion", Way::Completion, Ending::Completed},
        {"stop", Way::Stop, Ending::Stopped},
        {"failure", Way::Failure, Ending::Failed},
        {"closing during a wait", Way::ClosingWhilePaused, Ending::Stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window each time: closing ends the one it happens to.
        window.reset();
        window = std::make_unique<MainWindow>(engine, clock);
        engine.Shokika();
        window->show();
        window->historyWindow();  // its entry is one of the controls a solve locks
        engine.turnDelayMs = c.way == Way::ClosingWhilePaused ? 1 : 0;
        if (c.way == Way::Failure) {
            const auto reading = tavio::colours::readNetLetters(
                "WWWWWWWWWOOOOOOOOYRRGRRRRRRBBBBBBBBBGGYGGGGGOYYGYYYYYR", engine.faceColors);
            ASSERT_TRUE(reading.cube.has_value());
            engine.cube = *reading.cube;
            chooseMethod(2);
        } else {
            scramble(c.way == Way::Stop ? 71 : 72);
            chooseMethod(1);
        }
        const auto before = controlStates();
        const QString historyEntry = window->historyWindow().formulaField()->text();
        bool firstStage = true;
        QObject::connect(&driver(), &AutoSolveMode::stageShown, window.get(), [&] {
            if (!firstStage) return;
            firstStage = false;
            if (c.way == Way::Stop) click("cmdTYUSI");
            if (c.way == Way::ClosingWhilePaused) {
                QTimer::singleShot(0, window.get(), [this] { click("cmdStSt"); });
                QTimer::singleShot(40, window.get(), [this] { window->close(); });
            }
        });
        DialogAnswerer answerer;
        solveToEnd();

        EXPECT_FALSE(firstStage);
        EXPECT_EQ(driver().lastEnding(), c.ending);
        EXPECT_FALSE(driver().running());
        const auto after = controlStates();
        for (const auto& [object, state] : before) {
            if (isResult(object)) continue;
            ASSERT_TRUE(after.count(object));
            EXPECT_EQ(after.at(object), state) << object->objectName().toStdString() << " "
                                               << state.text.toStdString();
        }
        EXPECT_TRUE(window->historyWindow().formulaField()->isEnabled());
        EXPECT_TRUE(window->historyWindow().enterButton()->isEnabled());
        EXPECT_EQ(window->historyWindow().formulaField()->text(), historyEntry);

        // The way back to the manual controls is open again.
        engine.turnDelayMs = 0;
        const CubeState cube = engine.cube;
        pressAndRelease(control("lblPU_0"));
        EXPECT_EQ(engine.cube.faces != cube.faces, c.way != Way::ClosingWhilePaused);
    }
}

}  // namespace
