// The one way in for the user's input: every kind (an arrow, a zone, a hold,
// a key, a typed formula, "１手戻す", Ctrl+Z, a mode's button) runs at once when
// nothing turns, waits behind the move under way and runs after it, in order,
// or is refused while a mode locks its kind. Ctrl+Z mid-turn undoes the move
// that was turning.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "dialog_answers.h"
#include "engine/Engine.h"
#include "main_window_fixture.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/ModeHost.h"
#include "ui/shortest/ShortestSolveMode.h"
#include "ui/support/SupportMode.h"

namespace {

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
            std::size_t waitingBefore = 0, waitingAfter = 0;
            if (state.midTurn) {
                engine.turnDelayMs = 20;
                bool given = false;
                QTimer onAFrame;
                QObject::connect(&onAFrame, &QTimer::timeout, [&] {
                    if (given || !window->moveQueue().turning()) return;
                    given = true;
                    before = engine.flags.undo.text();
                    waitingBefore = window->moveQueue().waitingCount();
                    input.give(*window);
                    waitingAfter = window->moveQueue().waitingCount();
                    EXPECT_EQ(engine.flags.undo.text(), before);  // nothing ran inside the turn
                });
                onAFrame.start(1);
                runToEnd(engine.Shikiset("D+"));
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
            EXPECT_EQ(window->moveQueue().waitingCount(), 0u);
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
        }
    }
}

}  // namespace
