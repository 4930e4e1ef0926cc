// The seam the modes borrow the main window through: a session's row of locks
// takes effect at once and goes away with the session, a second session adds
// to the first, the modes' observers hear the moves whatever session is open, and the wait
// of the window ends when the window closes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "challenge/MoveCounter.h"
#include "engine/Engine.h"
#include "main_test_clicks.h"
#include "main_window_fixture.h"
#include "support/EntryRecorder.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ModeHost.h"
#include "ui/shortest/ShortestSolveMode.h"
#include "ui/support/SupportMode.h"
#include "view/Wait.h"

namespace {

using tavio::Engine;
using tavio::ui::Control;
using tavio::ui::MainWindow;
using tavio::ui::ModeHost;
using tavio::ui::ModeLocks;
using tavio::ui::ModeSession;

// A row as the support and challenge modes lock: the buttons that would end
// or replace what the user is doing, and the other modes' menu items.
constexpr ModeLocks kGuidedLocks{
    .hidden = {},
    .disabled = {Control::AutoSolve, Control::Initialise, Control::Scramble, Control::Stopwatch,
                 Control::ModeMenus},
    .refused = {},
    .shown = {},
};
constexpr ModeLocks kWatchOnlyLocks{
    .hidden = {Control::TurnControls, Control::Holds},
    .disabled = {Control::HistoryEntry},
    .refused = {Control::ClickZones, Control::RotationZones, Control::Keys},
    .shown = {},
};

// The rows the program's modes lock with, and the caption each shows.
struct ModeRow {
    const char* name;
    const ModeLocks& locks;
    const char* caption;
};
const ModeRow kModeRows[] = {
    {"automatic solve", tavio::ui::kAutoSolveLocks, "自動モード"},
    {"shortest solve", tavio::ui::kShortestLocks, "最短手順モード"},
    {"support", tavio::ui::kSupportLocks, "支援モード"},
    {"challenge", tavio::ui::kChallengeLocks, "チャレンジモード"},
};
// The modes in which the user turns the cube with the normal controls.
const ModeRow kGuidedRows[] = {kModeRows[2], kModeRows[3]};

// Every control that starts a mode or replaces the cube.
constexpr const char* kModeStarterNames[] = {"cmdJidou", "mnuSHIEN", "mnuPuzzle", "mnuSAITAN", "mnuRANDOM", "mnuTIMER",
                                             "mnuMENSHITEI", "mnuCOLOR", "mnuLOAD", "mnuSAVE"};

class ModeSeamTest : public MainWindowFixture {
protected:
    ModeHost& host() { return *window; }
    QAction* menuItem(const char* name) {
        auto* a = window->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    bool starterEnabled(const char* name) {
        if (auto* a = window->menuBar()->findChild<QAction*>(QString::fromLatin1(name))) return a->isEnabled();
        return control(name)->isEnabled();
    }
    // A click turns the cube: the cube differs afterwards.
    bool clickTurns(const char* name) {
        const auto before = engine.cube.faces;
        clickControl(control(name));
        return engine.cube.faces != before;
    }
};

TEST_F(ModeSeamTest, SessionsLockTheirRowsTogetherAndGiveEverythingBack) {
    // A menu item greyed before any mode stays greyed after it; one usable stays usable.
    menuItem("mnuSHIEN")->setEnabled(true);
    menuItem("mnuPuzzle")->setEnabled(false);
    const QString captionBefore = window->findChild<QLabel*>(QStringLiteral("lblJidou"))->text();
    {
        ModeSession guided(host(), kGuidedLocks);
        guided.setCaption(QStringLiteral("支援モード"));
        EXPECT_TRUE(host().modeRunning());
        EXPECT_FALSE(control("cmdJidou")->isEnabled());
        EXPECT_FALSE(control("cmdHYOUJI")->isEnabled());
        EXPECT_FALSE(menuItem("mnuSHIEN")->isEnabled());
        EXPECT_TRUE(control("cmdModosi")->isEnabled());
        EXPECT_TRUE(clickTurns("imgPHOKO_0"));  // the user turns the cube in this mode
        EXPECT_TRUE(clickTurns("lblPU_0"));
        {
            ModeSession watch(host(), kWatchOnlyLocks);
            EXPECT_TRUE(control("imgPHOKO_0")->isHidden());
            EXPECT_TRUE(control("Frame1")->isHidden());
            EXPECT_FALSE(control("cmdJidou")->isEnabled());  // the outer row still holds
            EXPECT_FALSE(clickTurns("lblPU_0"));
            EXPECT_FALSE(clickTurns("lblZ_0"));
            // A history window opened now has its entry locked too.
            tavio::ui::HistoryWindow& history = window->historyWindow();
            EXPECT_FALSE(history.formulaField()->isEnabled());
            EXPECT_FALSE(history.enterButton()->isEnabled());
            watch.setLocks({});
            EXPECT_FALSE(control("imgPHOKO_0")->isHidden());
            EXPECT_TRUE(clickTurns("lblZ_0"));
            watch.setLocks(kWatchOnlyLocks);
        }
        EXPECT_FALSE(control("imgPHOKO_0")->isHidden());
        EXPECT_TRUE(window->historyWindow().formulaField()->isEnabled());
        EXPECT_FALSE(control("cmdJidou")->isEnabled());
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblJidou"))->text(), QStringLiteral("支援モード"));
    }
    EXPECT_FALSE(host().modeRunning());
    EXPECT_TRUE(control("cmdJidou")->isEnabled());
    EXPECT_TRUE(control("cmdHYOUJI")->isEnabled());
    EXPECT_TRUE(menuItem("mnuSHIEN")->isEnabled());
    EXPECT_FALSE(menuItem("mnuPuzzle")->isEnabled());
    EXPECT_TRUE(control("cmdStSt")->isHidden());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblJidou"))->text(), captionBefore);
}

// The history entry's refusal is the window's, not only its disabled button's.
TEST_F(ModeSeamTest, ATypedFormulaIsRefusedWhileTheEntryIsLocked) {
    tavio::ui::HistoryWindow& history = window->historyWindow();
    ModeSession watch(host(), kWatchOnlyLocks);
    const auto before = engine.cube.faces;
    history.formulaField()->setText(QStringLiteral("RUF"));
    QMetaObject::invokeMethod(history.enterButton(), "clicked", Q_ARG(bool, false));
    EXPECT_EQ(engine.cube.faces, before);
    EXPECT_EQ(engine.flags.undo.size(), 0u);
}

// The support entry and the challenge count follow the engine, not the
// sessions: a session opened on top of the mode changes nothing of what they hear.
TEST_F(ModeSeamTest, TheModesObserversHearEveryMoveWhateverSessionIsOpen) {
    using tavio::support::EntryState;
    tavio::support::EntryRecorder recorder(engine);
    tavio::challenge::MoveCounter counter(engine);
    std::vector<std::string> entered, moves;
    recorder.showEntered = [&](std::string_view caption) { entered.emplace_back(caption); };
    counter.moveCounted = [&](std::string_view token) { moves.emplace_back(token); };
    ModeSession first(host(), kGuidedLocks);
    recorder.state = EntryState::Recording;
    recorder.formula = U"R+U+";
    runNow(engine.Shikiset("R+"));
    {
        ModeSession second(host(), {});
        engine.flags.timerRunning = true;
        counter.active = true;
        counter.moveLimit = 10;
        runNow(engine.Shikiset("U-"));
        EXPECT_EQ(moves, std::vector<std::string>{"U-"});
        EXPECT_EQ(entered, (std::vector<std::string>{"R+", "R+U-"}));
        EXPECT_EQ(recorder.state, EntryState::Judge);
    }
    recorder.state = EntryState::Idle;
    runNow(engine.Shikiset("F2"));
    EXPECT_EQ(entered.size(), 2u);
    EXPECT_TRUE(recorder.entered.empty());
    EXPECT_EQ(moves, (std::vector<std::string>{"U-", "F2"}));
    EXPECT_EQ(counter.moveCount, 2);
}

// A mode waiting for the user: the wait sleeps until its state word changes
// and notify() is called, and ends (false) when the main window closes.
// The mode's run: waits for `wanted` in its own session, noting what the wait gave.
tavio::Task<> waitForWord(ModeHost& host, const int& word, int wanted, std::vector<bool>& results) {
    ModeSession session(host, kGuidedLocks);
    const bool held = co_await host.wait().until([&word, wanted] { return word == wanted; });
    results.push_back(held);
}

TEST_F(ModeSeamTest, AModeWaitEndsOnItsStateWordOrWhenTheWindowCloses) {
    int stateWord = 0;
    std::vector<bool> results;
    QTimer::singleShot(10, window.get(), [&] {
        stateWord = 1;
        host().wait().notify();
    });
    host().start(waitForWord(host(), stateWord, 1, results));
    EXPECT_TRUE(results.empty());  // the start returned while the run waits
    EXPECT_FALSE(control("cmdJidou")->isEnabled());
    const QDeadlineTimer deadline(60000);
    while (results.empty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(control("cmdJidou")->isEnabled());

    QTimer::singleShot(10, window.get(), [&] { window->close(); });
    host().start(waitForWord(host(), stateWord, 2, results));
    while (results.size() < 2 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    EXPECT_TRUE(host().closing());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(control("cmdJidou")->isEnabled());  // given back though the program ends
}

// While any mode runs, nothing starts another mode or replaces the cube; a
// solve leaves only its own "自動解法", whose second click it ignores.
TEST_F(ModeSeamTest, EveryModeGreysWhatWouldStartAnotherMode) {
    for (const ModeRow& row : kModeRows) {
        SCOPED_TRACE(row.name);
        for (const char* name : kModeStarterNames) EXPECT_TRUE(starterEnabled(name)) << name;
        const auto before = engine.cube;
        {
            ModeSession session(host(), row.locks);
            for (const char* name : kModeStarterNames) {
                const bool ownButton = std::string_view(name) == "cmdJidou" && &row.locks == &tavio::ui::kAutoSolveLocks;
                EXPECT_EQ(starterEnabled(name), ownButton) << name;
            }
            // Asked for anyway (a shortcut, a stray event): nothing happens.
            menuItem("mnuRANDOM")->trigger();
            menuItem("mnuSAITAN")->trigger();
            EXPECT_EQ(engine.cube, before);
            EXPECT_FALSE(window->mode<tavio::ui::ShortestSolveMode>().running());
        }
        for (const char* name : kModeStarterNames) EXPECT_TRUE(starterEnabled(name)) << name;
    }
}

// A hold, or a key that turns the whole cube, during the support or the
// challenge mode turns the cube and leaves the mode's label; the label the
// mode found comes back when it ends.
TEST_F(ModeSeamTest, TheModeLabelStaysTheModesWhileTheUserTurnsTheWholeCube) {
    auto* label = control<QLabel>("lblJidou");
    for (const ModeRow& row : kGuidedRows) {
        SCOPED_TRACE(row.name);
        const QString before = label->text();
        {
            ModeSession session(host(), row.locks);
            session.setCaption(QString::fromUtf8(row.caption));
            EXPECT_TRUE(clickTurns("imgKAITEN_0"));
            EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
            const auto held = engine.cube.faces;
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier);  // Y+ in the letter map
            QApplication::sendEvent(window.get(), &key);
            EXPECT_NE(engine.cube.faces, held);
            EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        }
        EXPECT_EQ(label->text(), before);
    }
    // In manual use a hold still puts the label back to manual.
    window->setModeCaption(QStringLiteral("自動モード"));
    clickControl(control("imgKAITEN_2"));
    EXPECT_EQ(label->text(), QStringLiteral("手動モード"));
}

}  // namespace
