// "支援モード" in the main window, driven as a user drives it: the menu item,
// the confirmation, the formulas entered with the window's own controls and
// the history window's formula entry, and the support window's buttons and
// close box. Dialogs are answered by a timer, as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <ctime>
#include <deque>
#include <functional>
#include <random>

#include "colours/NetInput.h"
#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "text/Text.h"
#include "main_test_clicks.h"
#include "main_window_fixture.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/support/SupportMode.h"
#include "ui/support/SupportWindow.h"

namespace tavio::ui {
namespace {

constexpr const char* kLockedButtons[] = {"cmdJidou", "cmdHYOUJI", "cmdRND", "cmdSTART"};

struct Shown {
    QString title, text;
};

// One act of the user while the support window waits for an entry.
using Act = std::function<void()>;

class SupportModeTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        timer.start(1);
    }
    void TearDown() override {
        timer.stop();
        MainWindowFixture::TearDown();
    }

    void setUp(std::string_view formula) {
        engine.flags.quietMode = true;
        runNow(engine.Shikiset(formula));
        engine.flags.quietMode = false;
    }

    SupportMode& mode() { return *window->findChild<SupportMode*>(); }
    SupportWindow* support() { return mode().window(); }
    QAction* menuItem() { return window->findChild<QAction*>(QStringLiteral("mnuSHIEN")); }
    QPushButton* mainButton(const char* name) { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString modeCaption() { return window->findChild<QLabel*>(QStringLiteral("lblJidou"))->text(); }

    // Types a formula into the history window and presses "式入力".
    void enter(const QString& formula) {
        HistoryWindow& history = window->historyWindow();
        history.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(formula);
        history.findChild<QPushButton*>(QStringLiteral("cmdNYURYOK"))->click();
    }
    Act type(QString formula) {
        return [this, formula] { enter(formula); };
    }
    Act press(const char* control) {
        return [this, control] { clickControl(window->findChild<QWidget*>(QString::fromLatin1(control))); };
    }
    Act next() { return [this] { support()->nextButton()->click(); }; }
    Act leaveIt() { return [this] { support()->leaveItButton()->click(); }; }
    Act quit() { return [this] { support()->quitButton()->click(); }; }
    Act closeBox() { return [this] { support()->close(); }; }
    // Performs the formula the window shows, exactly.
    Act performShown() { return [this] { enter(support()->formulaLabel()->text()); }; }

    // Starts the mode from the menu; returns when the run has ended.
    void run() {
        menuItem()->trigger();
        waitForRunsToEnd(*window);
    }

    void tick() {
        if (busy) return;
        busy = true;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            if (auto* message = qobject_cast<MessageDialog*>(modal)) {
                shown.push_back({message->windowTitle(), message->messageLabel()->text()});
                const bool cancel = cancelConfirmation && shown.size() == 1;
                (cancel ? message->cancelButton() : message->okButton())->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown.push_back({box->windowTitle(), box->text()});
                box->button(QMessageBox::Ok)->click();
            }
        } else if (mode().running() && mode().recorder().state == tavio::support::EntryState::Recording && support()) {
            // The formula shown when the user acts.
            formulas.push_back(support()->formulaLabel()->text());
            if (!acts.empty()) {
                Act act = acts.front();
                acts.pop_front();
                act();
            } else if (performRest) {
                performShown()();
            } else {
                quit()();
            }
        }
        busy = false;
    }

    // The run has ended with `instruction` in Label1: no formula, no
    // pictures, only やめる usable.
    void expectEnded(const QString& instruction) {
        EXPECT_EQ(support()->instructionLabel()->text(), instruction);
        EXPECT_TRUE(support()->formulaLabel()->text().isEmpty());
        for (int slot = 0; slot < kMovePictureSlots; ++slot)
            EXPECT_EQ(support()->slotPictureName(slot), QStringLiteral("ImgDamy.bmp")) << slot;
        EXPECT_FALSE(support()->nextButton()->isEnabled());
        EXPECT_FALSE(support()->leaveItButton()->isEnabled());
        EXPECT_TRUE(support()->quitButton()->isEnabled());
    }
    // After the run: the clock stands and a move is not counted.
    void expectNothingCounted() {
        EXPECT_FALSE(window->secondsTimer()->isActive());
        const long long moves = engine.flags.moveCount;
        const QString shownCount = control<QLabel>("lblTESUU")->text();
        enter(QStringLiteral("U+"));
        EXPECT_EQ(engine.flags.moveCount, moves);
        EXPECT_EQ(control<QLabel>("lblTESUU")->text(), shownCount);
    }

    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const auto& s : shown) out.push_back(s.text);
        return out;
    }

    QTimer timer;
    std::deque<Act> acts;
    std::vector<Shown> shown;
    std::vector<QString> formulas;
    bool performRest = false;  // after the scripted acts: perform every formula shown
    bool cancelConfirmation = false;
    bool busy = false;
};

// As the message window shows it: the CR LF is a line break.
const QString kStart = QStringLiteral("支援モードを開始します。\nこの状態から始めてよいですか？");
const QString kWrong = QStringLiteral("入力が違います｡もう一度回してください｡ ");

TEST_F(SupportModeTest, CancelledConfirmationStartsNothing) {
    setUp("R+");
    cancelConfirmation = true;
    run();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(shown[0].text, kStart);
    EXPECT_EQ(support(), nullptr);  // never opened
    EXPECT_EQ(mode().recorder().state, tavio::support::EntryState::Idle);
    for (const char* name : kLockedButtons) EXPECT_TRUE(mainButton(name)->isEnabled()) << name;
}

// R+ on the solved cube: the first formula is "R-X+". The arrow of R and the
// whole-cube hold are clicked; the entry is accepted without any button.
TEST_F(SupportModeTest, CorrectEntryAcceptedWithoutAButton) {
    setUp("R+");
    acts = {press("imgMHOKO_1"), press("imgKAITEN_0")};
    performRest = true;
    bool lockedWhileRunning = true;
    QString captionWhileRunning;
    acts.push_front([&] {
        captionWhileRunning = modeCaption();
        for (const char* name : kLockedButtons) lockedWhileRunning = lockedWhileRunning && !mainButton(name)->isEnabled();
        lockedWhileRunning = lockedWhileRunning && !menuItem()->isEnabled();
        press("imgMHOKO_1")();
    });
    acts.erase(acts.begin() + 1);
    run();
    EXPECT_EQ(texts(), std::vector<QString>{kStart});  // no wrong-entry message
    ASSERT_GE(formulas.size(), 3u);
    EXPECT_EQ(formulas[0], QStringLiteral("R-X+"));
    EXPECT_EQ(formulas[1], QStringLiteral("R-X+"));
    EXPECT_EQ(formulas[2], QStringLiteral("X+"));
    EXPECT_TRUE(allFacesUniform(engine.cube));
    EXPECT_EQ(captionWhileRunning, QStringLiteral("支援モード"));
    EXPECT_TRUE(lockedWhileRunning);
    // The end of the run: every button back, the manual mode, the window open
    // with its last texts.
    for (const char* name : kLockedButtons) EXPECT_TRUE(mainButton(name)->isEnabled()) << name;
    EXPECT_TRUE(menuItem()->isEnabled());
    EXPECT_EQ(modeCaption(), QStringLiteral("手動モード"));
    ASSERT_NE(support(), nullptr);
    EXPECT_TRUE(support()->isVisible());
    EXPECT_EQ(support()->instructionLabel()->text(), QStringLiteral("CONGRATULATIONS!"));
    EXPECT_EQ(support()->stageLabel()->text(), QStringLiteral("六面が完成しました。"));
    EXPECT_TRUE(support()->formulaLabel()->text().isEmpty());
    EXPECT_EQ(engine.flags.moveCount, 1);
    EXPECT_EQ(engine.cube.centerLabel(cU), "W");
}

// A wrong entry is undone newest move first, the message shown and the same
// formula asked again.
TEST_F(SupportModeTest, WrongEntryUndoneNewestFirst) {
    setUp("R+");
    QString entryWhenAskedAgain = QStringLiteral("not asked");
    acts = {type("R+"), type("U-"),  // the formula is "R-X+": judged after two moves
            [&] {
                entryWhenAskedAgain = support()->enteredLabel()->text();
                performShown()();
            }};
    performRest = true;
    run();
    // "入力した式" starts afresh: the undone moves are no longer shown.
    EXPECT_EQ(entryWhenAskedAgain, QString());
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, kWrong);
    EXPECT_EQ(shown[1].title, QStringLiteral("確認"));
    ASSERT_GE(formulas.size(), 3u);
    EXPECT_EQ(formulas[2], QStringLiteral("R-X+"));  // asked again
    EXPECT_TRUE(allFacesUniform(engine.cube));
    // In the history: the two moves, then their undo as one formula, newest first.
    QStringList lines;
    const auto& history = window->historyWindow();
    for (int i = 0; i < history.lineCount(); ++i) lines << history.shownLine(i);
    // (The history list joins short formulas on one line.)
    const int entered = lines.indexOf(QStringLiteral("R+ U- "));
    ASSERT_GE(entered, 0) << lines.join(u'|').toStdString();
    ASSERT_LT(entered + 2, lines.size());
    EXPECT_EQ(lines[entered + 1], QStringLiteral("U+ R- "));
    EXPECT_TRUE(lines[entered + 2].startsWith(QStringLiteral("R- X+ ")));
}

// U+U+ for a shown U2 is wrong: the first U+ already reaches its length.
TEST_F(SupportModeTest, QuarterTurnsForAHalfTurnJudgedWrong) {
    // R2 on the solved cube: the first formula is "R2X+"; R+ R+ fill its length.
    setUp("R2");
    acts = {type("R+"), type("R+")};
    performRest = true;
    run();
    ASSERT_GE(formulas.size(), 2u);
    EXPECT_EQ(formulas[0], QStringLiteral("R2X+"));
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, kWrong);
    EXPECT_EQ(formulas[2], QStringLiteral("R2X+"));
    EXPECT_TRUE(allFacesUniform(engine.cube));
}

TEST_F(SupportModeTest, NextWithPartialOrEmptyEntryIsJudgedWrong) {
    setUp("R+");
    acts = {type("R-"), next(), next()};
    performRest = true;
    run();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, kWrong);  // partial: R- undone by R+
    EXPECT_EQ(shown[2].text, kWrong);  // empty: nothing undone
    EXPECT_EQ(formulas[0], QStringLiteral("R-X+"));
    EXPECT_EQ(formulas[3], QStringLiteral("R-X+"));  // still the same formula
    EXPECT_TRUE(allFacesUniform(engine.cube));
}

TEST_F(SupportModeTest, LeaveItBeforeAnyMovePerformsTheFormula) {
    setUp("R+");
    acts = {leaveIt()};
    performRest = true;
    run();
    EXPECT_EQ(texts(), std::vector<QString>{kStart});
    ASSERT_GE(formulas.size(), 2u);
    EXPECT_EQ(formulas[1], QStringLiteral("X+"));  // "R-X+" was done by the program
    EXPECT_TRUE(allFacesUniform(engine.cube));
}

// After part of the entry "任せる" is not acted on; the entry goes on.
TEST_F(SupportModeTest, LeaveItAfterPartialEntryIsIgnored) {
    setUp("R+");
    acts = {type("R-"), leaveIt(), type("X+")};
    performRest = true;
    run();
    EXPECT_EQ(texts(), std::vector<QString>{kStart});
    EXPECT_TRUE(allFacesUniform(engine.cube));
}

TEST_F(SupportModeTest, QuitRestoresTheMainWindow) {
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "やめる");
        shown.clear();
        engine.Shokika();
        setUp("R+U-F2");
        acts = {type("R+"), byCloseBox ? closeBox() : quit()};
        run();
        EXPECT_EQ(texts(), std::vector<QString>{kStart});
        EXPECT_TRUE(support() == nullptr || !support()->isVisible());
        for (const char* name : kLockedButtons) EXPECT_TRUE(mainButton(name)->isEnabled()) << name;
        EXPECT_EQ(modeCaption(), QStringLiteral("手動モード"));
        EXPECT_EQ(mode().recorder().state, tavio::support::EntryState::Idle);
        EXPECT_TRUE(mode().recorder().entered.empty());
        EXPECT_TRUE(mode().recorder().formula.empty());
        EXPECT_TRUE(window->secondsTimer()->isActive());  // the clock goes on
        // Later moves are no longer recorded.
        enter(QStringLiteral("U+"));
        EXPECT_TRUE(mode().recorder().entered.empty());
    }
}

// Closing the main window while a formula is shown ends the run at once.
TEST_F(SupportModeTest, ClosingTheMainWindowEndsTheRun) {
    setUp("R+U-F2");
    acts = {type("R+"), [this] { window->close(); }};
    run();
    EXPECT_FALSE(mode().running());
    EXPECT_EQ(mode().recorder().state, tavio::support::EntryState::Idle);
    EXPECT_EQ(texts(), std::vector<QString>{kStart});
    for (const char* name : kLockedButtons) EXPECT_TRUE(mainButton(name)->isEnabled()) << name;
}

TEST_F(SupportModeTest, SolvedCubeOnlyTellsSo) {
    run();
    EXPECT_EQ(texts(), (std::vector<QString>{kStart, QStringLiteral("６面がすべて揃っています。 ")}));
    EXPECT_EQ(modeCaption(), QStringLiteral("手動モード"));
    // The window says so too, asks for nothing, and the clock has stopped.
    ASSERT_NE(support(), nullptr);
    expectEnded(QStringLiteral("６面がすべて揃っています。"));
    EXPECT_FALSE(window->secondsTimer()->isActive());

    // The next run takes the window's buttons again.
    shown.clear();
    setUp("R+");
    bool usable = false;
    acts = {[&] {
        usable = support()->nextButton()->isEnabled() && support()->leaveItButton()->isEnabled();
        performShown()();
    }};
    performRest = true;
    run();
    EXPECT_TRUE(usable);
    EXPECT_TRUE(allFacesUniform(engine.cube));
}

// A cube no turns can give: the report, and the window shows it instead of
// the last formula; only やめる is left, and the clock and count stop.
TEST_F(SupportModeTest, FailureShownInTheWindow) {
    const colours::NetReading flipped = colours::readNetLetters(
        "WWWWWOWWWOOOWOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY", engine.faceColors);
    ASSERT_TRUE(flipped.cube.has_value());
    engine.cube = *flipped.cube;
    performRest = true;
    run();
    const QString report = QStringLiteral("面の色が正しくありません");
    EXPECT_EQ(texts(), (std::vector<QString>{kStart, report}));
    ASSERT_NE(support(), nullptr);
    expectEnded(report);
    EXPECT_FALSE(support()->stageLabel()->text().isEmpty());  // the stage where it failed
    expectNothingCounted();
    if (const char* out = std::getenv("TAVIO_SHOT"))
        support()->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("_failure.png"));
}

// Slice turns carry the centres away: the holds that bring them home come
// first, as a formula of their own with their stage text.
TEST_F(SupportModeTest, CentresBroughtHomeFirst) {
    setUp("R+u+");
    QString firstStage;
    acts = {[&] { firstStage = support()->stageLabel()->text(); },
            // A moment later, with the move pictures on show.
            [&] {
                if (const char* out = std::getenv("TAVIO_SHOT"))
                    support()->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("_centres.png"));
                performShown()();
            }};
    performRest = true;
    run();
    ASSERT_FALSE(formulas.empty());
    EXPECT_EQ(formulas[0], QStringLiteral("X-"));
    EXPECT_TRUE(firstStage.endsWith(QStringLiteral("白の中心を上、緑の中心を右にします。"))) << firstStage.toStdString();
    EXPECT_EQ(texts(), std::vector<QString>{kStart});
    EXPECT_TRUE(allFacesUniform(engine.cube));
    EXPECT_EQ(support()->instructionLabel()->text(), QStringLiteral("CONGRATULATIONS!"));
}

// A scrambled cube, every shown formula entered exactly: solved, white up.
TEST_F(SupportModeTest, ScrambledCubeGuidedToTheEnd) {
    std::mt19937_64 rng(5);
    applyScramble(engine, rng);
    performRest = true;
    run();
    EXPECT_EQ(texts(), std::vector<QString>{kStart});
    EXPECT_TRUE(allFacesUniform(engine.cube));
    EXPECT_EQ(engine.cube.centerLabel(cU), "W");
    EXPECT_FALSE(window->secondsTimer()->isActive());
    EXPECT_EQ(support()->instructionLabel()->text(), QStringLiteral("CONGRATULATIONS!"));
    EXPECT_FALSE(support()->nextButton()->isEnabled());
    EXPECT_FALSE(support()->leaveItButton()->isEnabled());
    EXPECT_TRUE(support()->quitButton()->isEnabled());
    expectNothingCounted();
    if (const char* out = std::getenv("TAVIO_SHOT")) {
        window->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("_main.png"));
        support()->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("_support.png"));
    }
}

// While the window waits, the program sleeps: the processor time spent over
// a second of waiting is printed, not judged.
TEST_F(SupportModeTest, WaitingSleeps) {
    setUp("R+");
    std::clock_t startCpu = 0;
    acts = {[&] {
        timer.stop();  // nothing of the test's own runs meanwhile
        startCpu = std::clock();
        QTimer::singleShot(1000, [&] {
            const double cpu = double(std::clock() - startCpu) / CLOCKS_PER_SEC;
            std::printf("support wait: %.3f s of processor time over 1 s (%.2f %% of a core)\n", cpu, cpu * 100);
            quit()();
        });
    }};
    run();
    EXPECT_TRUE(support() == nullptr || !support()->isVisible());
}

}  // namespace
}  // namespace tavio::ui
