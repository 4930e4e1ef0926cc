// "最短手順で解く" and "ランダム状態に崩す" in the main window: the solution
// played, counted and stoppable as a mode on the seam, an impossible cube
// answered by the check's report, and a scramble to a uniformly drawn cube.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "dialog_answers.h"
#include "engine/Engine.h"
#include "main_window_fixture.h"
#include "solver/shortest/Shortest.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/shortest/ShortestSolveMode.h"

namespace {

using tavio::Engine;
using tavio::ui::MainWindow;

// A message as the message window shows it: a CR LF is one line break.
QString shownAs(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

class ShortestModeTest : public MainWindowFixture {
protected:
    void setUp(std::string_view formula) {
        engine.flags.quietMode = true;
        runNow(engine.Shikiset(formula));
        engine.flags.quietMode = false;
        window->redraw();
    }
    void trigger(const char* name) {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
        action->trigger();
        waitForRunsToEnd(*window);
    }
    QString caption(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool enabled(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); }
};

TEST_F(ShortestModeTest, SolvesTheCubeAsHeldCountingEveryMoveAndGivesTheControlsBack) {
    setUp("R+U-F2D+L-B2r+Z+U2X-");
    DialogAnswers answers;  // OK to every message
    bool lockedWhileRunning = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (window->mode<tavio::ui::ShortestSolveMode>().running() && !enabled("cmdRND") && !enabled("cmdJidou")) lockedWhileRunning = true;
    });
    probe.start(0);
    engine.turnDelayMs = 1;  // the events (and the probe) run between the moves
    trigger("mnuSAITAN");
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    const std::string formula = window->mode<tavio::ui::ShortestSolveMode>().lastFormula();
    EXPECT_GT(formula.size(), 0u);
    EXPECT_LE(formula.size(), 2u * 21);
    EXPECT_EQ(engine.flags.moveCount, static_cast<long long>(formula.size() / 2));
    EXPECT_TRUE(lockedWhileRunning);
    // The end says how long the solution is, and whether it is proven shortest.
    const int moves = static_cast<int>(formula.size() / 2);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].text == shownAs(tavio::ui::shortestResultText(moves, true)) ||
                answers.shown[0].text == shownAs(tavio::ui::shortestResultText(moves, false)))
        << answers.shown[0].text.toStdString();
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
    EXPECT_EQ(caption("lblJIKAN"), QStringLiteral(" 0"));  // the fake clock stood still
    EXPECT_TRUE(enabled("cmdRND"));
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("cmdTYUSI"))->isVisible());
}

// The shortest is played, not the first solution met: two turns undo R+U+,
// and the window says they are proven shortest.
TEST_F(ShortestModeTest, PlaysTheProvenShortestAndSaysSo) {
    setUp("R+U+");
    DialogAnswers answers;  // OK to every message
    trigger("mnuSAITAN");
    EXPECT_EQ(window->mode<tavio::ui::ShortestSolveMode>().lastFormula(), "U-R-");
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].text, QStringLiteral("最短 2 手で解きました。"));
}

TEST_F(ShortestModeTest, AnImpossibleCubeGetsTheCheckReportAndStaysAsItIs) {
    auto& faces = engine.cube.faces;
    std::swap(faces[tavio::stickerCode(tavio::Face::U, 6)], faces[tavio::stickerCode(tavio::Face::F, 4)]);
    engine.cube.refreshSideStrips();
    engine.cube.takeSnapshot();
    const auto before = engine.cube;
    DialogAnswers answers;  // OK to every message
    trigger("mnuSAITAN");
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].text, QStringLiteral("一つの辺が裏返っています"));
    EXPECT_EQ(engine.cube, before);
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
}

TEST_F(ShortestModeTest, StopEndsTheSolutionBetweenTwoMoves) {
    setUp("R+U-F2D+L-B2R-U+F2");
    engine.turnDelayMs = 1;
    // Tied to this test's window: a click not made before the test ends must
    // never reach the next test's window.
    QTimer::singleShot(0, window.get(), [this] {
        if (auto* stop = window->findChild<QPushButton*>(QStringLiteral("cmdTYUSI"))) stop->click();
    });
    trigger("mnuSAITAN");
    EXPECT_FALSE(tavio::allFacesUniform(engine.cube));
    EXPECT_FALSE(window->mode<tavio::ui::ShortestSolveMode>().running());
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
    EXPECT_TRUE(enabled("cmdRND"));
}

// The search runs on a thread of its own while the window goes on: "中止"
// pressed meanwhile plays nothing and leaves the cube, the history, the count
// and the controls as they were.
TEST_F(ShortestModeTest, StopDuringTheSearchPlaysNothingAndResetsNothing) {
    setUp("R+U-F2D+L-B2R-U+F2");
    engine.flags.timerRunning = true;
    runNow(engine.Shikiset("U+"));  // listed and counted: the search must leave both alone
    const tavio::CubeState before = engine.cube;
    const int lines = window->historyWindow().lineCount();
    const long long moves = engine.flags.moveCount;
    int searches = 0;
    QObject::connect(&window->mode<tavio::ui::ShortestSolveMode>(), &tavio::ui::ShortestSolveMode::searchStarted, window.get(), [&] {
        ++searches;
        window->findChild<QPushButton*>(QStringLiteral("cmdTYUSI"))->click();
    });
    trigger("mnuSAITAN");
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(engine.cube, before);
    EXPECT_EQ(window->historyWindow().lineCount(), lines);
    EXPECT_EQ(engine.flags.moveCount, moves);
    EXPECT_FALSE(window->mode<tavio::ui::ShortestSolveMode>().running());
    EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
    EXPECT_TRUE(enabled("cmdRND"));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("cmdTYUSI"))->isHidden());
}

// "中止" once a solution has been found (the superflip's search goes on for
// its whole time, looking for a proof it cannot have): the user chooses
// between that solution and nothing.
TEST_F(ShortestModeTest, StopAfterASolutionWasFoundAsksWhetherToPlayIt) {
    const struct {
        DialogAnswers::Answer answer;
        bool played;
    } cases[] = {{DialogAnswers::Ok, true}, {DialogAnswers::Cancel, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played ? "played" : "not played");
        setUp("U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2");
        const tavio::CubeState before = engine.cube;
        int heard = 0;
        const auto connection = QObject::connect(&window->mode<tavio::ui::ShortestSolveMode>(), &tavio::ui::ShortestSolveMode::searchImproved,
                                                 window.get(), [&](int moves) {
                                                     EXPECT_GE(moves, 20);
                                                     if (heard++ == 0)
                                                         window->findChild<QPushButton*>(QStringLiteral("cmdTYUSI"))->click();
                                                 });
        DialogAnswers answers;
        answers.queue({c.answer});
        trigger("mnuSAITAN");
        QObject::disconnect(connection);
        ASSERT_GE(heard, 1);
        ASSERT_EQ(answers.shown.size(), c.played ? 2u : 1u);
        EXPECT_TRUE(answers.shown[0].text.startsWith(QStringLiteral("探すのを中止しました。")));
        EXPECT_EQ(answers.shown[0].buttons, 2);  // OK and Cancel
        EXPECT_EQ(tavio::allFacesUniform(engine.cube), c.played);
        if (c.played) {
            const int moves = static_cast<int>(window->mode<tavio::ui::ShortestSolveMode>().lastFormula().size() / 2);
            EXPECT_EQ(answers.shown[0].text, shownAs(tavio::ui::shortestStoppedText(moves)));
            EXPECT_EQ(answers.shown[1].text, shownAs(tavio::ui::shortestResultText(moves, false)));
        } else {
            EXPECT_EQ(engine.cube, before);
        }
        EXPECT_FALSE(window->mode<tavio::ui::ShortestSolveMode>().running());
        EXPECT_EQ(caption("lblJidou"), QStringLiteral("手動モード"));
        engine.Shokika();
    }
}

// Closing the program while the search runs: the search is told to stop, the
// solve ends without playing or asking, and the program ends as it should.
TEST_F(ShortestModeTest, ClosingDuringTheSearchEndsItCleanly) {
    setUp("U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2");
    const tavio::CubeState before = engine.cube;
    DialogAnswers answers;
    bool closed = false;
    QObject::connect(&window->mode<tavio::ui::ShortestSolveMode>(), &tavio::ui::ShortestSolveMode::searchImproved, window.get(), [&] {
        if (closed) return;
        closed = true;
        window->close();
    });
    trigger("mnuSAITAN");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(window->mode<tavio::ui::ShortestSolveMode>().running());
    EXPECT_EQ(engine.cube, before);
    for (const ShownBox& box : answers.shown)  // at most the settings' own word at shut-down
        EXPECT_FALSE(box.text.startsWith(QStringLiteral("探すのを中止しました。"))) << box.text.toStdString();
}

TEST_F(ShortestModeTest, RandomStateScrambleIsOneListedFormulaWithNothingCountedOrToUndo) {
    trigger("mnuRANDOM");
    const std::string formula = window->mode<tavio::ui::ShortestSolveMode>().lastFormula();
    ASSERT_FALSE(formula.empty());
    EXPECT_LE(formula.size(), 2u * 21);
    EXPECT_FALSE(tavio::allFacesUniform(engine.cube));
    EXPECT_EQ(engine.flags.moveCount, 0);
    EXPECT_TRUE(engine.flags.undo.text().empty());
    Engine replay;
    replay.Shokika();
    replay.flags.quietMode = true;
    runNow(replay.Shikiset(formula));
    EXPECT_EQ(replay.cube.faces, engine.cube.faces);
    ASSERT_TRUE(window->historyWindowCreated());
    EXPECT_EQ(window->historyWindow().lineCount(), 1);
}

}  // namespace
