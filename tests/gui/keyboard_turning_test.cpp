// Turning from the keyboard in the main window, and the common notation in
// the history window: a key does what a click on its control does, keys are
// left to a text box that has the focus, and the formula box reads either
// notation.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <random>

#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/KeyMapDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"

namespace {

using tavio::Engine;
using namespace tavio::ui;

void press(QWidget* target, KeyCode code, bool autoRepeat = false) {
    const QKeyCombination k = QKeyCombination::fromCombined(code);
    actAsUser([&] {
        QKeyEvent event(QEvent::KeyPress, k.key(), k.keyboardModifiers(), QString(), autoRepeat);
        QApplication::sendEvent(target, &event);
    });
}

// The control a click on which does the same as the key of this move.
QString controlOf(std::string_view formula) {
    static constexpr std::string_view kLetters = "URFBLDfru";  // the order of the turn controls
    if (formula[0] == 'X' || formula[0] == 'Y' || formula[0] == 'Z') {
        static const std::map<std::string_view, int> holds{{"X+", 0}, {"X-", 1}, {"Y+", 2},
                                                            {"Y-", 3}, {"Z+", 5}, {"Z-", 4}};
        return QStringLiteral("imgKAITEN_%1").arg(holds.at(formula));
    }
    const auto index = static_cast<int>(kLetters.find(formula[0]));
    return (formula[1] == '+' ? QStringLiteral("imgPHOKO_%1") : QStringLiteral("imgMHOKO_%1")).arg(index);
}

// One window turned by keys, one by clicks, side by side.
struct Side {
    explicit Side(const FakeClock& clock) : window(engine, clock) {
        engine.turnDelayMs = 0;
        window.show();
        clickControl(window.findChild<QWidget*>(QStringLiteral("cmdSTART")));  // count the moves
    }
    QStringList history() {
        QStringList lines;
        const auto& history = window.historyWindow();
        for (int i = 0; i < history.lineCount(); ++i) lines << history.shownLine(i);
        return lines;
    }
    QString caption(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    Engine engine;
    MainWindow window;
};

class KeyboardTurningTest : public ::testing::Test {
protected:
    void expectSame(Side& keys, Side& clicks, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(keys.engine.cube, clicks.engine.cube);
        EXPECT_EQ(keys.engine.flags.undo, clicks.engine.flags.undo);
        EXPECT_EQ(keys.engine.flags.moveCount, clicks.engine.flags.moveCount);
        EXPECT_EQ(keys.history(), clicks.history());
        EXPECT_EQ(keys.caption("lblTESUU"), clicks.caption("lblTESUU"));
        EXPECT_EQ(keys.caption("lblJidou"), clicks.caption("lblJidou"));
    }

    ScopedWorkingDir dir;
    FakeClock clock;
};

TEST_F(KeyboardTurningTest, EveryKeyOfBothMapsDoesWhatItsControlDoes) {
    for (ReadyMap ready : kReadyMaps) {
        Side keys(clock), clicks(clock);
        InputSettings settings;
        settings.keys = readyKeyMap(ready);
        keys.window.setInputSettings(settings);
        for (int m = 0; m < kKeyMoveCount; ++m) {
            const std::string_view formula = kKeyMoves[static_cast<std::size_t>(m)];
            // The mode label shows something else first, so the holds' reset shows.
            keys.window.setModeCaption(QStringLiteral("x"));
            clicks.window.setModeCaption(QStringLiteral("x"));
            press(&keys.window, settings.keys.keys[static_cast<std::size_t>(m)]);
            clickControl(clicks.window.findChild<QWidget*>(controlOf(formula)));
            expectSame(keys, clicks, std::string(formula));
            EXPECT_EQ(keys.engine.flags.undo.newest(), (tavio::MoveToken{char32_t(formula[0]), char32_t(formula[1])}));
        }
        // Ctrl+Z walks back as "１手戻す" does.
        for (int i = 0; i < 5; ++i) {
            press(&keys.window, kUndoKey);
            clickControl(clicks.window.findChild<QWidget*>(QStringLiteral("cmdModosi")));
            expectSame(keys, clicks, "undo " + std::to_string(i));
        }
        EXPECT_EQ(keys.engine.flags.undo.size(), static_cast<std::size_t>(kKeyMoveCount - 5));
    }
}

TEST_F(KeyboardTurningTest, KeysReachTheCubeFromTheHistoryWindowButNotFromItsFormulaBox) {
    Side side(clock);
    HistoryWindow& history = side.window.historyWindow();
    // The list has the focus: a letter turns the cube instead of searching the list.
    history.list()->setFocus();
    press(history.list(), keyCode(Qt::Key_R));
    EXPECT_EQ(side.engine.flags.undo.text(), "R+");

    // Typing in the formula box types; Ctrl+R, which the box leaves alone, does nothing either.
    QLineEdit* box = history.formulaField();
    box->setFocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_U, Qt::NoModifier, QStringLiteral("u"));
    QApplication::sendEvent(box, &typed);
    press(box, keyCode(Qt::Key_R, Qt::ControlModifier));
    press(&history, keyCode(Qt::Key_R, Qt::ShiftModifier));
    EXPECT_EQ(box->text(), QStringLiteral("u"));
    press(box, kUndoKey);  // the box's own undo of the typing, not "１手戻す"
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(side.engine.flags.undo.text(), "R+");

    // A held key turns once.
    history.list()->setFocus();
    press(&side.window, keyCode(Qt::Key_U));
    press(&side.window, keyCode(Qt::Key_U), true);
    press(&side.window, keyCode(Qt::Key_U), true);
    EXPECT_EQ(side.engine.flags.undo.text(), "U+R+");
    // A key of no move goes on to the window as before.
    press(&side.window, keyCode(Qt::Key_Q));
    EXPECT_EQ(side.engine.flags.undo.text(), "U+R+");
}

// Solves a scrambled cube with "自動解法", doing `atFirstStage` once when the
// first stage is shown, and answering every message as a user would. Whether
// `atFirstStage` ran is returned.
bool solveScrambled(Side& side, unsigned seed, const std::function<void()>& atFirstStage) {
    std::mt19937_64 rng(seed);
    tavio::applyScramble(side.engine, rng);
    side.window.redraw();
    bool done = false;
    QObject::connect(&side.window.mode<tavio::ui::AutoSolveMode>(), &AutoSolveMode::stageShown, &side.window, [&] {
        if (done) return;
        done = true;
        atFirstStage();
    });
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* m = qobject_cast<MessageDialog*>(QApplication::activeModalWidget())) m->okButton()->click();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
    });
    answer.start(1);
    clickControl(side.window.findChild<QWidget*>(QStringLiteral("cmdJidou")));
    return done;
}

TEST_F(KeyboardTurningTest, KeysAreRefusedWhileTheAutomaticSolveRuns) {
    Side side(clock);
    EXPECT_TRUE(solveScrambled(side, 11, [&] {
        const tavio::CubeState before = side.engine.cube;
        const tavio::UndoRecord record = side.engine.flags.undo;
        for (ReadyMap ready : kReadyMaps)
            for (KeyCode k : readyKeyMap(ready).keys) press(&side.window, k);
        press(&side.window, kUndoKey);
        EXPECT_EQ(side.engine.cube, before);
        EXPECT_EQ(side.engine.flags.undo, record);
    }));
    EXPECT_TRUE(tavio::allFacesUniform(side.engine.cube));
    // Back in manual use the keys turn again.
    press(&side.window, keyCode(Qt::Key_R));
    EXPECT_EQ(side.engine.flags.undo.newest(), (tavio::MoveToken{U'R', U'+'}));
}

// Does `act` once, at the first moment `when` holds while the program runs
// its event loop (the waits of a running formula included).
class OnceWhen {
public:
    OnceWhen(std::function<bool()> when, std::function<void()> act) : when_(std::move(when)), act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (done_ || !when_()) return;
            done_ = true;
            act_();
        });
        timer_.start(1);
    }
    bool done() const { return done_; }

private:
    std::function<bool()> when_;
    std::function<void()> act_;
    QTimer timer_;
    bool done_ = false;
};

// The history as one formula, its spaces and line breaks left out.
std::string listedFormula(Side& side) {
    std::string formula = side.history().join(QString()).toStdString();
    std::erase_if(formula, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return formula;
}

// The cube a formula makes from the solved cube.
tavio::CubeState madeBy(std::string_view formula) {
    Engine plain;
    plain.Shokika();
    runNow(plain.Shikiset(formula));
    return plain.cube;
}

// The undo record, oldest move first.
std::string recordedFormula(const tavio::UndoRecord& record) {
    const std::string newestFirst = record.text();
    std::string formula;
    for (std::size_t i = newestFirst.size(); i >= 2; i -= 2) formula += newestFirst.substr(i - 2, 2);
    return formula;
}

// "１手戻す" asked for while a move is still under way waits for it and then
// undoes it, by key or by button, whatever the moment within the move.
TEST_F(KeyboardTurningTest, UndoDuringAMoveUndoesThatMove) {
    enum class Moment { FrameOnScreen, TurnedButNotYetRecorded };
    struct Case {
        const char* name;
        std::function<void(Side&)> turn;  // R+ is made before
        Moment moment;
        bool byKey;
        const char* listed;
    };
    const Case cases[] = {
        {"key u, Ctrl+Z on a frame", [](Side& s) { press(&s.window, keyCode(Qt::Key_U)); }, Moment::FrameOnScreen, true,
         "R+U+U-"},
        {"key u, button on a frame", [](Side& s) { press(&s.window, keyCode(Qt::Key_U)); }, Moment::FrameOnScreen,
         false, "R+U+U-"},
        {"key u, Ctrl+Z after the turn is drawn", [](Side& s) { press(&s.window, keyCode(Qt::Key_U)); },
         Moment::TurnedButNotYetRecorded, true, "R+U+U-"},
        {"key u, button after the turn is drawn", [](Side& s) { press(&s.window, keyCode(Qt::Key_U)); },
         Moment::TurnedButNotYetRecorded, false, "R+U+U-"},
        {"half turn, Ctrl+Z half way",
         [](Side& s) { clickControl(s.window.findChild<QWidget*>(QStringLiteral("lblMENN_0"))); },
         Moment::TurnedButNotYetRecorded, true, "R+U2U2"},
        {"half turn, button on a frame",
         [](Side& s) { clickControl(s.window.findChild<QWidget*>(QStringLiteral("lblMENN_0"))); },
         Moment::FrameOnScreen, false, "R+U2U2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side side(clock);
        press(&side.window, keyCode(Qt::Key_R));
        side.engine.turnDelayMs = 20;  // slow enough to act while the move is under way
        const tavio::CubeState afterR = side.engine.cube;
        OnceWhen undo(
            [&] {
                const bool turning = side.window.inputGate().turning();
                return c.moment == Moment::FrameOnScreen
                           ? turning
                           : !turning && side.engine.cube != afterR && side.engine.flags.undo.size() == 1;
            },
            [&] {
                if (c.byKey)
                    press(&side.window, kUndoKey);
                else
                    clickControl(side.window.findChild<QWidget*>(QStringLiteral("cmdModosi")));
            });
        c.turn(side);
        ASSERT_TRUE(undo.done());
        EXPECT_EQ(side.engine.cube, afterR);
        EXPECT_EQ(side.engine.flags.undo.text(), "R+");
        EXPECT_EQ(listedFormula(side), c.listed);
    }
}

// Escape stops a typed formula after the quarter turn on screen, from the
// formula box, the list or the main window; the cube keeps the turns made, and
// the undo record, the history and the count hold exactly those.
TEST_F(KeyboardTurningTest, EscapeStopsATypedFormulaAfterTheQuarterTurnOnScreen) {
    enum class Where { FormulaBox, List, MainWindow };
    struct Case {
        const char* name;
        Where where;
        std::size_t movesBefore;  // Escape on a frame of the move after these
        const char* made;
    };
    const Case cases[] = {
        {"in the formula box, half way through a half turn", Where::FormulaBox, 2, "R+U+F+"},
        {"in the list, on a quarter turn", Where::List, 3, "R+U+F2L-"},
        {"in the main window, on the first move", Where::MainWindow, 0, "R+"},
    };
    constexpr const char* kTyped = "R+U+F2L-D+B2r-u+f2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side side(clock);
        HistoryWindow& history = side.window.historyWindow();
        history.show();
        side.engine.turnDelayMs = 20;
        OnceWhen escape([&] { return side.window.inputGate().turning() && side.engine.flags.undo.size() == c.movesBefore; },
                        [&] {
                            QWidget* target = c.where == Where::FormulaBox ? static_cast<QWidget*>(history.formulaField())
                                              : c.where == Where::List     ? static_cast<QWidget*>(history.list())
                                                                           : static_cast<QWidget*>(&side.window);
                            press(target, kStopKey);
                        });
        history.formulaField()->setFocus();
        history.formulaField()->setText(QString::fromLatin1(kTyped));
        clickControl(history.enterButton());
        ASSERT_TRUE(escape.done());
        EXPECT_EQ(recordedFormula(side.engine.flags.undo), c.made);
        EXPECT_EQ(side.engine.cube, madeBy(c.made));
        EXPECT_EQ(listedFormula(side), c.made);
        EXPECT_EQ(side.engine.flags.moveCount, static_cast<long long>(side.engine.flags.undo.size()));
        // The stop was for that formula only: the next one runs to its end.
        side.engine.turnDelayMs = 0;
        history.formulaField()->setText(QStringLiteral("D2B-"));
        clickControl(history.enterButton());
        EXPECT_EQ(recordedFormula(side.engine.flags.undo), std::string(c.made) + "D2B-");
    }
}

// Keys pressed while a turn is on screen wait behind it; Escape drops them
// and stops the turn's formula.
TEST_F(KeyboardTurningTest, EscapeDropsTheKeysHeldBehindTheTurn) {
    Side side(clock);
    side.engine.turnDelayMs = 20;
    OnceWhen keys([&] { return side.window.inputGate().turning(); },
                  [&] {
                      for (Qt::Key k : {Qt::Key_U, Qt::Key_F, Qt::Key_L, Qt::Key_D}) press(&side.window, keyCode(k));
                      EXPECT_EQ(side.window.inputGate().waitingCount(), 4u);
                      press(&side.window, kStopKey);
                  });
    press(&side.window, keyCode(Qt::Key_R));
    ASSERT_TRUE(keys.done());
    EXPECT_EQ(side.window.inputGate().waitingCount(), 0u);
    EXPECT_EQ(recordedFormula(side.engine.flags.undo), "R+");
    EXPECT_EQ(side.engine.cube, madeBy("R+"));
    EXPECT_EQ(listedFormula(side), "R+");
}

// A solve plays the mode's own moves: Escape stops it as its "中止" does,
// between two moves, and the window is back in manual use.
TEST_F(KeyboardTurningTest, EscapeStopsTheAutomaticSolveAsItsStopButtonDoes) {
    Side side(clock);
    EXPECT_TRUE(solveScrambled(side, 12, [&] { press(&side.window, kStopKey); }));
    EXPECT_EQ(side.window.mode<tavio::ui::AutoSolveMode>().lastEnding(), tavio::solver::Ending::Stopped);
    EXPECT_FALSE(tavio::allFacesUniform(side.engine.cube));
    EXPECT_EQ(side.caption("lblJidou"), QStringLiteral("手動モード"));
    EXPECT_TRUE(side.window.findChild<QWidget*>(QStringLiteral("cmdTYUSI"))->isHidden());
}

TEST_F(KeyboardTurningTest, KeyMapDialogChangesTheKeysAndKeepsThemInTheirOwnFile) {
    {
        Side side(clock);
        QAction* item = side.window.findChild<QAction*>(QStringLiteral("mnuKEY"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("キー操作"));
        EXPECT_TRUE(item->isEnabled());
        bool seen = false;
        QTimer::singleShot(0, &side.window, [&] {
            auto* dialog = qobject_cast<KeyMapDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            dialog->readyMapChoice()->setCurrentIndex(1);  // the speed map
            dialog->accept();
        });
        item->trigger();  // a run awaiting the dialog
        waitForRunsToEnd(side.window);
        EXPECT_TRUE(seen);
        press(&side.window, keyCode(Qt::Key_I));
        EXPECT_EQ(side.engine.flags.undo.text(), "R+");
    }
    // The keys have a file of their own; "RCUBE.INI" is left to the shut-down.
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/TAVIO_keys.ini")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/RCUBE.INI")));

    Side again(clock);
    EXPECT_EQ(again.window.inputSettings().keys, readyKeyMap(ReadyMap::Speed));
    press(&again.window, keyCode(Qt::Key_K));
    EXPECT_EQ(again.engine.flags.undo.text(), "R-");
}

class CommonNotationEntryTest : public KeyboardTurningTest {
protected:
    void SetUp() override {
        side = std::make_unique<Side>(clock);
        history = &side->window.historyWindow();
    }
    void enter(const QString& text) {
        history->formulaField()->setText(text);
        QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(history->formulaField(), &enterKey);
    }
    std::unique_ptr<Side> side;
    HistoryWindow* history = nullptr;
};

TEST_F(CommonNotationEntryTest, EnterRunsTheFormulaInTheProgramsNotationAsBefore) {
    EXPECT_EQ(history->notation(), FormulaNotation::Tavio);
    EXPECT_TRUE(history->tavioNotationButton()->isChecked());
    enter(QStringLiteral("RU2 x"));  // as "式入力" reads it, blank and x included
    EXPECT_EQ(side->engine.flags.undo.text(), "x+ +U2R+");
    EXPECT_TRUE(history->formulaField()->text().isEmpty());
}

TEST_F(CommonNotationEntryTest, CommonTextsRunAsTheirProgramFormulaAndAreListedSo) {
    clickControl(history->commonNotationButton());
    EXPECT_EQ(history->notation(), FormulaNotation::Common);
    enter(QStringLiteral("(R U R' U')2 // twice"));
    EXPECT_EQ(side->engine.flags.undo.text(), "U-R-U+R+U-R-U+R+");
    EXPECT_EQ(side->history(), QStringList{QStringLiteral("R+ U+ R- U- R+ U+ R- U- ")});
    EXPECT_TRUE(history->formulaField()->text().isEmpty());

    clickControl(history->enterButton());  // "式入力" reads the same way
    history->formulaField()->setText(QStringLiteral("Ｍ２　ｘ’"));
    clickControl(history->enterButton());
    EXPECT_EQ(side->engine.flags.undo.text().substr(0, 4), "Z-r2");
}

TEST_F(CommonNotationEntryTest, RefusedTextTurnsNothingAndPointsAtTheCharacter) {
    clickControl(history->commonNotationButton());
    enter(QStringLiteral("R U 😀 Q"));
    EXPECT_TRUE(side->engine.flags.undo.empty());
    EXPECT_EQ(history->lineCount(), 0);
    EXPECT_EQ(history->notationMessage()->text(), QStringLiteral("5文字目の「😀」は一般記法では読めません。"));
    EXPECT_EQ(history->formulaField()->text(), QStringLiteral("R U 😀 Q"));
    EXPECT_EQ(history->formulaField()->selectedText(), QStringLiteral("😀"));
    // Editing the text takes the message away.
    history->formulaField()->setFocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(history->formulaField(), &typed);
    EXPECT_TRUE(history->notationMessage()->text().isEmpty());
}

TEST_F(CommonNotationEntryTest, NotationIsKeptBetweenRuns) {
    clickControl(history->commonNotationButton());
    side.reset();
    Side again(clock);
    EXPECT_EQ(again.window.historyWindow().notation(), FormulaNotation::Common);
    EXPECT_TRUE(again.window.historyWindow().commonNotationButton()->isChecked());
    clickControl(again.window.historyWindow().tavioNotationButton());
    EXPECT_EQ(readInputSettings(again.window.inputSettingsPath()).notation, FormulaNotation::Tavio);
}

TEST_F(CommonNotationEntryTest, ListedFormulasAreCopiedInTheCommonNotation) {
    runNow(side->engine.Shikiset("R+U+R-U-"));
    history->addSeparator();
    runNow(side->engine.Shikiset("r+"));
    runNow(side->engine.Shikiset("X+"));
    runNow(side->engine.Shikiset("R+ d2"));
    clickControl(history->copyCommonButton());
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, QStringLiteral("R U R' U'\nM' y\nR"));
    // What was copied runs back to the same cube.
    const tavio::CubeState now = side->engine.cube;
    clickControl(side->window.findChild<QWidget*>(QStringLiteral("cmdHYOUJI")));
    clickControl(history->commonNotationButton());
    enter(copied);
    EXPECT_EQ(side->engine.cube, now);
}

TEST_F(CommonNotationEntryTest, HistoryWindowLooksReadable) {
    clickControl(history->commonNotationButton());
    enter(QStringLiteral("R U Q"));
    history->show();
    const QImage shot = history->grab().toImage();
    EXPECT_GT(shot.height(), 150);
    if (const char* out = std::getenv("TAVIO_SHOTS")) shot.save(QString::fromLocal8Bit(out) + "/history_common.png");
}

}  // namespace
