// The one way in for the user's input: every kind (an arrow, a zone, a hold,
// a key, a typed formula, "１手戻す", Ctrl+Z, a mode's button) runs at once when
// nothing turns, waits behind the move under way and runs after it, in order,
// or is refused while a mode locks its kind. Ctrl+Z mid-turn undoes the move
// that was turning. First the gate by itself, then in the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <coroutine>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog_answers.h"
#include "engine/Engine.h"
#include "main_window_fixture.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/main/InputGate.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/ModeHost.h"
#include "ui/shortest/ShortestSolveMode.h"
#include "ui/support/SupportMode.h"
#include "view/Wait.h"

namespace {

using tavio::Task;
using tavio::ui::Control;
using tavio::ui::InputGate;

// ---- the gate by itself ----

TEST(InputGate, RunsAMoveAtOnceWhenNothingTurns) {
    InputGate gate;
    std::string done;
    EXPECT_EQ(gate.submit([&]() -> Task<> { done += "a"; return {}; }), InputGate::Answer::RunNow);
    EXPECT_EQ(done, "a");
    EXPECT_EQ(gate.waitingCount(), 0u);
}

TEST(InputGate, HoldsMovesDuringATurnAndRunsThemInOrderAfterIt) {
    InputGate gate;
    std::string done;
    gate.turnStarted();
    EXPECT_EQ(gate.submit([&]() -> Task<> { done += "a"; return {}; }), InputGate::Answer::Held);
    gate.submit([&]() -> Task<> { done += "b"; return {}; });
    runNow(gate.runWaiting());  // still on screen: nothing runs
    EXPECT_EQ(done, "");
    gate.turnEnded();
    // Asked for after the turn but before the held ones ran: it joins the line.
    EXPECT_EQ(gate.submit([&]() -> Task<> { done += "c"; return {}; }), InputGate::Answer::Held);
    EXPECT_EQ(done, "");
    runNow(gate.runWaiting());
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(gate.waitingCount(), 0u);
}

TEST(InputGate, MovesAskedForWhileAHeldMoveAnimatesRunAfterIt) {
    InputGate gate;
    std::string done;
    gate.turnStarted();
    gate.submit([&]() -> Task<> {
        // This held move animates a turn of its own; a click lands during it.
        gate.turnStarted();
        gate.submit([&]() -> Task<> { done += "c"; return {}; });
        runNow(gate.runWaiting());  // the formula's next turn starts: not inside a running line
        gate.turnEnded();
        done += "a";
        return {};
    });
    gate.submit([&]() -> Task<> { done += "b"; return {}; });
    gate.turnEnded();
    runNow(gate.runWaiting());
    EXPECT_EQ(done, "abc");
}

// A move is under way from its first frame until it is recorded, its waits
// after the frames included: what is asked for meanwhile waits for its end.
TEST(InputGate, HoldsMovesForTheWholeMoveNotOnlyItsFrames) {
    InputGate gate;
    std::string done;
    gate.moveStarted();
    gate.turnStarted();
    gate.turnEnded();  // the turn is drawn; the move is not recorded yet
    EXPECT_FALSE(gate.turning());
    EXPECT_TRUE(gate.busy());
    gate.submit([&]() -> Task<> { done += "a"; return {}; });
    runNow(gate.runWaiting());
    EXPECT_EQ(done, "");
    gate.moveEnded();
    runNow(gate.runWaiting());
    EXPECT_EQ(done, "a");
}

TEST(InputGate, ClearForgetsTheHeldMoves) {
    InputGate gate;
    int runs = 0;
    gate.turnStarted();
    gate.submit([&]() -> Task<> { ++runs; return {}; });
    EXPECT_TRUE(gate.clear());
    EXPECT_FALSE(gate.clear());  // nothing left to drop
    gate.turnEnded();
    runNow(gate.runWaiting());
    EXPECT_EQ(runs, 0);
    gate.submit([&]() -> Task<> { ++runs; return {}; });
    EXPECT_EQ(runs, 1);
}

using tavio::ui::ControlSet;

// What the gate reads of the window, set by hand.
struct FakeWindow {
    bool closing = false;
    bool modeRunning = false;
    ControlSet locked;
    InputGate::Refusals refusals() {
        return {.closing = [this] { return closing; },
                .locked = [this](Control kind) { return locked.contains(kind); },
                .modeRunning = [this] { return modeRunning; }};
    }
};

// One answer for a move from the keys and one for a mode's start, in each
// state of the window and the gate.
TEST(InputGate, AnswersEveryInputFromOnePlace) {
    using A = InputGate::Answer;
    struct Case {
        const char* name;
        bool closing, modeRunning, keysLocked, moveUnderWay, heldBehindEndedMove;
        A move, mode;
    };
    const Case cases[] = {
        {"idle", false, false, false, false, false, A::RunNow, A::RunNow},
        {"a move under way", false, false, false, true, false, A::Held, A::Refused},
        {"moves held behind a move that has ended", false, false, false, false, true, A::Held, A::Refused},
        {"a mode that lets the keys turn", false, true, false, false, false, A::RunNow, A::Refused},
        {"a mode that locks the keys", false, true, true, false, false, A::Refused, A::Refused},
        {"a locked source mid-move", false, true, true, true, false, A::Refused, A::Refused},
        {"closing", true, false, false, false, false, A::Refused, A::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow window;
        InputGate gate([](Task<> run) { runNow(std::move(run)); }, window.refusals());
        std::string done;
        if (c.heldBehindEndedMove) {
            gate.moveStarted();
            gate.submit(Control::Keys, [&]() -> Task<> { done += "a"; return {}; });
            gate.moveEnded();
        }
        if (c.moveUnderWay) gate.moveStarted();
        window.closing = c.closing;
        window.modeRunning = c.modeRunning;
        if (c.keysLocked) window.locked = ControlSet{Control::Keys};
        EXPECT_EQ(gate.modeStart(), c.mode);
        EXPECT_EQ(gate.submit(Control::Keys, [&]() -> Task<> { done += "b"; return {}; }), c.move);
        EXPECT_EQ(done, c.move == A::RunNow ? "b" : "");
        // Held: run once the move has ended, after what was held before.
        if (c.moveUnderWay) gate.moveEnded();
        runNow(gate.runWaiting());
        const std::string before = c.heldBehindEndedMove && !c.closing ? "a" : "";
        EXPECT_EQ(done, before + (c.move == A::Refused ? "" : "b"));
        EXPECT_EQ(gate.waitingCount(), 0u);
    }
}

// A held move is looked at again when its turn comes: a mode may have locked
// its source, or the program begun to close, meanwhile.
TEST(InputGate, AHeldMoveIsRefusedWhenItsSourceIsLockedByItsTurn) {
    struct Case {
        const char* name;
        bool closeMeanwhile;
        ControlSet lockMeanwhile;
        const char* done;
    };
    const Case cases[] = {
        {"nothing changed", false, {}, "kh"},
        {"the keys locked", false, ControlSet{Control::Keys}, "h"},
        {"the holds locked", false, ControlSet{Control::Holds}, "k"},
        {"closing", true, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow window;
        InputGate gate([](Task<> run) { runNow(std::move(run)); }, window.refusals());
        std::string done;
        gate.moveStarted();
        gate.submit(Control::Keys, [&]() -> Task<> { done += "k"; return {}; });
        gate.submit(Control::Holds, [&]() -> Task<> { done += "h"; return {}; });
        window.locked = c.lockMeanwhile;
        window.closing = c.closeMeanwhile;
        gate.moveEnded();
        runNow(gate.runWaiting());
        EXPECT_EQ(done, c.done);
    }
}

// A wait the test ends by hand.
struct Latch {
    std::coroutine_handle<> waiting;
    bool open = false;
    struct Awaiter {
        Latch& latch;
        bool await_ready() const { return latch.open; }
        void await_suspend(std::coroutine_handle<> handle) { latch.waiting = handle; }
        void await_resume() const {}
    };
    Awaiter operator co_await() { return Awaiter{*this}; }
    void release() {
        open = true;
        if (auto handle = std::exchange(waiting, {})) handle.resume();
    }
};

// "１手戻す" asked for while an undo still shows its turn is counted, and the
// running undo undoes one more move for each once it has ended, as long as it may.
TEST(InputGate, UndosAskedForWhileAnUndoRunsFollowIt) {
    struct Case {
        const char* name;
        int askedMeanwhile;
        bool stopAfterFirst;  // mayGoOn says no (a mode locked undo, the record is empty)
        bool clearMeanwhile;  // Escape
        int undone;
    };
    const Case cases[] = {
        {"one undo", 0, false, false, 1},
        {"three more asked", 3, false, false, 4},
        {"may not go on", 3, true, false, 1},
        {"dropped by a stop", 3, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGate gate;
        Latch firstTurn;
        int undone = 0;
        auto undoNewest = [&]() -> Task<> {
            co_await firstTurn;
            ++undone;
        };
        Task<> first = gate.undo(undoNewest, [&] { return !c.stopAfterFirst; });
        first.start();
        for (int i = 0; i < c.askedMeanwhile; ++i) runNow(gate.undo(undoNewest, [] { return true; }));
        EXPECT_EQ(gate.undosPending(), c.askedMeanwhile);
        EXPECT_FALSE(gate.idle());
        EXPECT_EQ(gate.modeStart(), InputGate::Answer::Refused);
        if (c.clearMeanwhile) {
            EXPECT_EQ(gate.clear(), c.askedMeanwhile > 0);
        }
        EXPECT_EQ(undone, 0);
        firstTurn.release();
        ASSERT_TRUE(first.done());
        EXPECT_EQ(undone, c.undone);
        EXPECT_EQ(gate.undosPending(), 0);
        EXPECT_TRUE(gate.idle());
    }
}

// Escape ends the user's formulas under way at their next check (not those
// started after it) and drops what is held behind them.
TEST(InputGate, AStopEndsTheFormulasUnderWayAndDropsTheHeldOnes) {
    InputGate gate;
    EXPECT_FALSE(gate.stop());  // nothing to stop
    Latch nextTurn;
    std::vector<bool> checks;  // what the running formula's check says at each of its turns
    Task<> formula = gate.runStoppable([&](std::function<bool()> stopped) -> Task<> {
        checks.push_back(stopped());
        co_await nextTurn;
        checks.push_back(stopped());
    });
    formula.start();
    gate.moveStarted();
    int heldRuns = 0;
    gate.submit([&]() -> Task<> { ++heldRuns; return {}; });
    EXPECT_TRUE(gate.stop());
    gate.moveEnded();
    nextTurn.release();
    ASSERT_TRUE(formula.done());
    EXPECT_EQ(checks, (std::vector<bool>{false, true}));
    runNow(gate.runWaiting());
    EXPECT_EQ(heldRuns, 0);
    EXPECT_FALSE(gate.stop());  // the stopped formula has ended
    bool stoppedLater = true;
    runNow(gate.runStoppable([&](std::function<bool()> stopped) -> Task<> {
        stoppedLater = stopped();
        return {};
    }));
    EXPECT_FALSE(stoppedLater);
}

// A formula asleep in one of its waits keeps every mode out until it wakes.
TEST(InputGate, AFormulaAsleepInAWaitKeepsTheModesOut) {
    InputGate gate;
    tavio::view::Wait wait;
    Task<> sleep = gate.formulaSleep(wait, 60000);
    sleep.start();
    EXPECT_TRUE(gate.formulaAsleep());
    EXPECT_FALSE(gate.idle());
    EXPECT_EQ(gate.modeStart(), InputGate::Answer::Refused);
    wait.close();  // the program closing ends every wait at once
    EXPECT_TRUE(sleep.done());
    EXPECT_FALSE(gate.formulaAsleep());
    EXPECT_TRUE(gate.idle());
    EXPECT_EQ(gate.modeStart(), InputGate::Answer::RunNow);
}

// ---- the gate in the window ----

using tavio::ui::AutoSolveMode;
using tavio::ui::ModeHost;
using tavio::ui::ModeLocks;
using tavio::ui::ModeSession;

enum class Outcome { Run, Queued, Refused };

// What the input makes: a move (its token), an undo of the newest move, or a solve.
enum class Effect { Move, Undo, Solve };

struct Input {
    const char* name;
    Effect effect;
    const char* move;  // the token of a move
    std::function<void(tavio::ui::MainWindow&)> give;
};

// Delivered as the window system delivers it, to a control that may be hidden
// or greyed: a button is clicked (a greyed one ignores it), anything else gets
// a press and release.
void deliverClick(QWidget* w) {
    ASSERT_NE(w, nullptr);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return;
    }
    const QPointF centre(w->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

std::function<void(tavio::ui::MainWindow&)> clicking(const char* name) {
    return [name](tavio::ui::MainWindow& w) { deliverClick(w.findChild<QWidget*>(QString::fromLatin1(name))); };
}

std::function<void(tavio::ui::MainWindow&)> pressing(tavio::ui::KeyCode code) {
    return [code](tavio::ui::MainWindow& w) {
        const QKeyCombination k = QKeyCombination::fromCombined(code);
        QKeyEvent event(QEvent::KeyPress, k.key(), k.keyboardModifiers());
        QApplication::sendEvent(&w, &event);
    };
}

void typing(tavio::ui::MainWindow& w) {
    auto& history = w.historyWindow();
    history.formulaField()->setText(QStringLiteral("F-"));
    history.enterButton()->click();
}

const Input kInputs[] = {
    {"arrow", Effect::Move, "U+", clicking("imgPHOKO_0")},
    {"zone", Effect::Move, "R+", clicking("lblPU_4")},
    {"hold", Effect::Move, "X+", clicking("imgKAITEN_0")},
    {"key", Effect::Move, "U+", pressing(tavio::ui::keyCode(Qt::Key_U))},
    {"typed formula", Effect::Move, "F-", typing},
    {"undo button", Effect::Undo, "", clicking("cmdModosi")},
    {"Ctrl+Z", Effect::Undo, "", pressing(tavio::ui::kUndoKey)},
    {"mode button", Effect::Solve, "", clicking("cmdJidou")},
};

// Where the input comes: nothing turning, a frame of a move on screen, or a
// mode's row of locks in force (nothing turning).
struct State {
    const char* name;
    const ModeLocks* locks;  // null: no mode
    bool midTurn;
    Outcome moves, undo, modeButton;
};

const State kStates[] = {
    {"idle", nullptr, false, Outcome::Run, Outcome::Run, Outcome::Run},
    {"mid-turn", nullptr, true, Outcome::Queued, Outcome::Queued, Outcome::Refused},
    {"automatic solve", &tavio::ui::kAutoSolveLocks, false, Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"shortest solve", &tavio::ui::kShortestLocks, false, Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"support", &tavio::ui::kSupportLocks, false, Outcome::Run, Outcome::Run, Outcome::Refused},
    {"challenge", &tavio::ui::kChallengeLocks, false, Outcome::Run, Outcome::Run, Outcome::Refused},
};

class InputGateTest : public MainWindowFixture {};

TEST_F(InputGateTest, EachInputKindInEachStateRunsWaitsOrIsRefused) {
    for (const State& state : kStates) {
        for (const Input& input : kInputs) {
            SCOPED_TRACE(std::string(state.name) + ", " + input.name);
            window.reset();
            engine.flags.undo.clear();
            window = std::make_unique<tavio::ui::MainWindow>(engine, clock);
            engine.turnDelayMs = 0;
            window->show();
            click("imgPHOKO_1");  // R+: something to undo
            ASSERT_EQ(engine.flags.undo.text(), "R+");
            DialogAnswers answers;  // OK to the solve's last message
            int solves = 0;
            QObject::connect(&window->mode<AutoSolveMode>(), &AutoSolveMode::solveStarted, window.get(), [&] { ++solves; });
            const Outcome expected = input.effect == Effect::Move   ? state.moves
                                     : input.effect == Effect::Undo ? state.undo
                                                                    : state.modeButton;

            // The record before the input, newest first, and what is waiting.
            std::string before;
            // The record once the formula that was turning is done: the
            // input held behind it has run by then.
            std::string whenTheFormulaEnded;
            std::size_t waitingBefore = 0, waitingAfter = 0;
            if (state.midTurn) {
                engine.turnDelayMs = 20;
                bool given = false;
                QTimer onAFrame;
                QObject::connect(&onAFrame, &QTimer::timeout, [&] {
                    if (given || !window->inputGate().turning()) return;
                    given = true;
                    before = engine.flags.undo.text();
                    waitingBefore = window->inputGate().waitingCount();
                    input.give(*window);
                    waitingAfter = window->inputGate().waitingCount();
                    EXPECT_EQ(engine.flags.undo.text(), before);  // nothing ran inside the turn
                });
                onAFrame.start(1);
                runToEnd(engine.Shikiset("D+"));
                whenTheFormulaEnded = engine.flags.undo.text();
                waitForIdle();
                engine.turnDelayMs = 0;
                ASSERT_TRUE(given);
                EXPECT_EQ(before, "R+");
            } else {
                std::optional<ModeSession> session;
                if (state.locks) session.emplace(static_cast<ModeHost&>(*window), *state.locks);
                before = engine.flags.undo.text();
                input.give(*window);
                waitForIdle();
            }

            EXPECT_EQ(waitingAfter - waitingBefore, expected == Outcome::Queued ? 1u : 0u);
            EXPECT_EQ(window->inputGate().waitingCount(), 0u);
            EXPECT_EQ(solves, input.effect == Effect::Solve && expected == Outcome::Run ? 1 : 0);
            if (input.effect == Effect::Solve) {
                if (expected != Outcome::Run) {
                    EXPECT_EQ(engine.flags.undo.text(), state.midTurn ? "D+R+" : "R+");
                }
                continue;
            }
            // The record once all is done: the input's move after the turn it
            // waited for, or the newest move undone (the one that was turning).
            const std::string turned = state.midTurn ? "D+R+" : "R+";
            std::string wanted = turned;
            if (expected != Outcome::Refused)
                wanted = input.effect == Effect::Move ? input.move + turned : turned.substr(2);
            EXPECT_EQ(engine.flags.undo.text(), wanted);
            if (state.midTurn) {
                EXPECT_EQ(whenTheFormulaEnded, wanted);
            }
        }
    }
}

}  // namespace
