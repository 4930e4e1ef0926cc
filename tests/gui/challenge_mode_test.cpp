// The challenge mode in the main window, played as a user plays it: the menu
// item, the problem window, moves from the main window and the history entry,
// the judgement at the limit, the level kept in "RCUBE.INI". The mode waits in
// its own loop, so each test is a script of steps that run one at a time while
// the mode waits for the user; the dialogs are answered as they open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "challenge/ChallengeRun.h"
#include "challenge/ProblemCatalogue.h"
#include "engine/Engine.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/challenge/Puzzlefm.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/common/SettingsFile.h"
#include "main_test_clicks.h"
#include "gui_test_support.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using tavio::CubeState;
using tavio::Engine;
using tavio::ui::ChallengeMode;
using tavio::ui::MainWindow;
using tavio::ui::MessageDialog;
using tavio::ui::Puzzlefm;

struct Shown {
    QString title;
    QString text;
    bool withCancel;
};

constexpr const char* kMainButtons[] = {"cmdJidou", "cmdHYOUJI", "cmdRND", "cmdSTART"};
constexpr const char* kModeMenus[] = {"mnuSHIEN", "mnuPuzzle", "mnuMENSHITEI", "mnuCOLOR", "mnuLOAD", "mnuSAVE"};

const QString kPassed = QStringLiteral("正解です。次へ進みます。 ");
const QString kFailed = QStringLiteral("残念です。もう一度挑戦してください。 ");
const QString kTooHigh = QStringLiteral("まだ選べないレベルです。");
const QString kMaster = QStringLiteral("これ以上問題がありません。 \nキューブマスターです。");

// The inverse of a formula of signed tokens ("R-D+R2" -> "R-2D-R+"), slices and rotations alike.
std::string inverseOf(std::string_view formula) {
    std::string out;
    for (std::size_t i = formula.size(); i >= 2; i -= 2) {
        out += formula[i - 2];
        const char s = formula[i - 1];
        out += s == '+' ? '-' : s == '-' ? '+' : '2';
    }
    return out;
}

// Where undoing the set-up takes more moves than the limit allows, a shorter
// way to the goal.
struct ShortSolution {
    int problem;
    const char* formula;
};
constexpr ShortSolution kShortSolutions[] = {
    {1, "D+R-D2R+"},    // 4 of 6: the corner brought up from D
    {2, "F+R+F2R-F-"},  // 5 of 9
};

// A formula that meets problem `number`'s goal from its set-up, within the
// limit: a short way where the table has one; else the set-up undone
// (keeping the upside-down holding of 13 to 30), then D turned for the
// top-layer goals, which a whole cube does not meet.
std::string solutionOf(int number) {
    for (const ShortSolution& s : kShortSolutions)
        if (s.problem == number) return s.formula;
    std::string_view setup = tavio::challenge::findProblem(number)->setup;
    if (setup.starts_with("Y2X-")) setup.remove_prefix(4);
    std::string solution = inverseOf(setup);
    if (tavio::challenge::findProblem(number)->goal == tavio::challenge::Goal::TopLayer) solution += "D+";
    return solution;
}

CubeState setUpCube(int number) {
    Engine plain;
    plain.Shokika();
    runNow(tavio::challenge::executeQuietly(plain, tavio::challenge::findProblem(number)->setup));
    return plain.cube;
}

// What the challenge window shows in place of a problem at the master level.
void expectNoProblemShown(Puzzlefm* puzzle) {
    ASSERT_TRUE(puzzle->isVisible());
    EXPECT_EQ(puzzle->levelNameLabel()->text(), QStringLiteral("マスター級"));
    EXPECT_EQ(puzzle->problemNumberLabel()->text(), QString());
    EXPECT_EQ(puzzle->levelReachedLabel()->text(), QStringLiteral("マスター"));
    EXPECT_EQ(puzzle->taskLabel()->text(), QString());
    EXPECT_EQ(puzzle->limitLabel()->text(), QString());
    EXPECT_EQ(puzzle->countedMovesLabel()->text(), QString());
}

class ChallengeModeTest : public ::testing::Test {
protected:
    void TearDown() override { window.reset(); }

    // Starts the program, with a settings file holding `level` in line 16 when given.
    void startProgram(const char* level = nullptr, const char* left = "", const char* top = "") {
        if (level) {
            QFile file(QStringLiteral("RCUBE.INI"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            QByteArray lines;
            for (int line = 1; line <= 18; ++line)
                lines += (line == 16   ? QByteArray(level)
                          : line == 17 ? QByteArray(left)
                          : line == 18 ? QByteArray(top)
                          : line == 11 ? QByteArray(" 0")
                                       : QByteArray()) +
                         "\r\n";
            // Default colours, so the cube is the usual one.
            const char* colours[] = {" 33023", " 65535", " 224", " 16711680", " 49152", " 16777215"};
            QList<QByteArray> split = lines.split('\n');
            for (int k = 0; k < 6; ++k) split[4 + k] = QByteArray(colours[k]) + "\r";
            file.write(split.join('\n'));
        }
        window = std::make_unique<MainWindow>(engine, clock);
        engine.turnDelayMs = 0;
        window->show();
    }

    template <typename W = QWidget>
    W* control(const char* name) {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* menuItem(const char* name) { return control<QAction>(name); }
    ChallengeMode* mode() { return window->findChild<ChallengeMode*>(); }
    Puzzlefm* puzzle() { return mode() ? mode()->window() : nullptr; }
    // A problem chosen in the window's list, as the user chooses it.
    void chooseInList(int index) {
        puzzle()->problemList()->setCurrentIndex(index);
        emit puzzle()->problemList()->activated(index);
    }
    QString puzzleCaption(QLabel* (Puzzlefm::*label)() const) { return (puzzle()->*label)()->text(); }

    // The history window's formula entry, as the user types and enters.
    void enterFormula(const std::string& formula) {
        auto& history = window->historyWindow();
        history.formulaField()->setText(QString::fromStdString(formula));
        history.enterButton()->click();
    }

    // Runs the challenge mode from its menu item; each step runs while the mode
    // waits for the user, one per turn of the event loop. Dialogs are answered
    // OK unless `cancelFor` says Cancel for their text. A script that leaves
    // the mode running ends it with "やめる".
    void play(std::vector<std::function<void()>> steps, std::function<void()> starter = {}) {
        // Two timers: a step may open a modal dialog that a run awaits, and the
        // dialog is answered meanwhile by the other timer.
        QTimer answerer;
        answerer.setInterval(1);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* message = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            if (!message || !message->isVisible()) return;
            const Shown s{message->windowTitle(), message->messageLabel()->text(), message->cancelButton()->isVisible()};
            shown.push_back(s);
            if (whileShown) whileShown(s.text);
            if (cancelFor && cancelFor(s.text))
                message->cancelButton()->click();
            else
                message->okButton()->click();
        });
        std::size_t next = 0;
        QTimer user;
        user.setInterval(1);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget()) return;
            // A dialog's answer goes on from the event loop: the run that
            // awaited it (beside the mode's own) ends before the user acts again.
            if (window->runsUnderWay() > 1) return;
            if (!mode() || !mode()->waitingForUser() || mode()->counter().request != tavio::challenge::ChallengeRequest::None) return;
            if (!window->settled()) return;  // the user acts once the cube stands still
            if (next < steps.size()) {
                steps[next++]();
            } else {
                ADD_FAILURE() << "the script left the challenge mode running";
                clickControl(puzzle()->quitButton());
            }
        });
        answerer.start();
        user.start();
        if (starter)
            starter();
        else
            menuItem("mnuPuzzle")->trigger();
        waitForRunsToEnd(*window);
        user.stop();
        answerer.stop();
        EXPECT_EQ(next, steps.size()) << "steps left when the mode ended";
    }

    std::vector<QString> messages() const {
        std::vector<QString> texts;
        for (const Shown& s : shown) texts.push_back(s.text);
        return texts;
    }

    void expectMainWindowGivenBack() {
        for (const char* name : kMainButtons) EXPECT_TRUE(control(name)->isEnabled()) << name;
        EXPECT_EQ(control<QLabel>("lblJidou")->text(), QStringLiteral("手動モード"));
        EXPECT_FALSE(mode()->counter().active);
        EXPECT_FALSE(engine.flags.timerRunning);
    }

    ScopedWorkingDir dir;
    FakeClock clock;
    Engine engine;
    std::unique_ptr<MainWindow> window;
    std::vector<Shown> shown;
    std::function<bool(const QString&)> cancelFor;
    // Looks at the windows while a message is open, before it is answered.
    std::function<void(const QString&)> whileShown;
    bool cancelNextClear = false;
};

TEST_F(ChallengeModeTest, FirstRunPosesTheFirstProblemQuietlyAndQuitGivesEverythingBack) {
    startProgram();
    std::map<std::string, bool> menusBefore;
    for (const char* name : kModeMenus) menusBefore[name] = menuItem(name)->isEnabled();
    play({
        [&] {
            EXPECT_TRUE(puzzle()->isVisible());
            EXPECT_EQ(puzzle()->windowTitle(), QStringLiteral("チャレンジモード"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelNameLabel), QStringLiteral("初級"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 1問目"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("初級 0％"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::limitLabel), QStringLiteral(" 6"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::taskLabel),
                      QStringLiteral("「白橙緑」のキューブを入れて、上段を完成させてください。"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), QString());
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelWordLabel), QStringLiteral("kyu= 0"));
            EXPECT_EQ(puzzle()->problemList()->count(), 30);
            EXPECT_EQ(puzzle()->problemList()->currentIndex(), 0);
            EXPECT_EQ(puzzle()->problemList()->itemText(29), QStringLiteral("上級 10"));
            // The set-up shows at once and leaves no trace in the history or the count.
            EXPECT_EQ(engine.cube, setUpCube(1));
            EXPECT_EQ(window->historyWindow().lineCount(), 0);
            EXPECT_EQ(engine.flags.moveCount, 0);
            EXPECT_EQ(control<QLabel>("lblTESUU")->text(), QString()) << "emptied when the mode starts";
            EXPECT_EQ(control<QLabel>("lblJidou")->text(), QStringLiteral("チャレンジモード"));
            for (const char* name : kMainButtons) EXPECT_FALSE(control(name)->isEnabled()) << name;
            for (const char* name : kModeMenus) EXPECT_FALSE(menuItem(name)->isEnabled()) << name;
            EXPECT_TRUE(control("cmdModosi")->isEnabled());
            enterFormula("R+U+");
        },
        [&] { clickControl(puzzle()->quitButton()); },
    });
    // The solved cube starts afresh: the problem's moves are not there to undo.
    EXPECT_TRUE(engine.flags.undo.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(shown[0].text, QStringLiteral("チャレンジモードを開始します。よろしいですか？"));
    EXPECT_TRUE(shown[0].withCancel);
    EXPECT_FALSE(puzzle()->isVisible());
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    expectMainWindowGivenBack();
    for (const char* name : kModeMenus) EXPECT_EQ(menuItem(name)->isEnabled(), menusBefore[name]) << name;
    // The window's place is kept in lines 17 and 18.
    EXPECT_FALSE(window->settingsLines().line(tavio::ui::kChallengeLeft).empty());
    EXPECT_FALSE(window->settingsLines().line(tavio::ui::kChallengeTop).empty());
}

TEST_F(ChallengeModeTest, TheWindowOpensWhereItWasLeftAndStoresItsPlaceWhenItCloses) {
    startProgram(" 0", " 1500", " 900");
    play({[&] {
        EXPECT_EQ(puzzle()->pos(), QPoint(100, 60));
        puzzle()->move(120, 75);
        clickControl(puzzle()->quitButton());
    }});
    EXPECT_EQ(window->settingsLines().line(tavio::ui::kChallengeLeft), " 1800");
    EXPECT_EQ(window->settingsLines().line(tavio::ui::kChallengeTop), " 1125");
}

TEST_F(ChallengeModeTest, CancelOnTheConfirmationStartsNothing) {
    startProgram();
    cancelFor = [](const QString&) { return true; };
    play({});
    EXPECT_EQ(mode() ? mode()->window() : nullptr, nullptr);
    expectMainWindowGivenBack();
}

TEST_F(ChallengeModeTest, PassingMovesOnAndRaisesTheLevel) {
    startProgram();
    play({
        // A solve of exactly the limit's six moves: judged at once, and passed.
        [&] { enterFormula(solutionOf(1) + "D+D-"); },
        [&] {
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 1);
            EXPECT_EQ(mode()->currentProblem(), 1);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 2問目"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("初級 10％"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelWordLabel), QStringLiteral("kyu= 1"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), QString());
            EXPECT_EQ(puzzle()->problemList()->currentIndex(), 1);
            EXPECT_EQ(engine.cube, setUpCube(2));
            EXPECT_EQ(mode()->counter().moveCount, 0);
            enterFormula(solutionOf(2));  // five of nine moves: waits for 判定する
            EXPECT_EQ(mode()->currentProblem(), 1);
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 2);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 3問目"));
            clickControl(puzzle()->quitButton());
        },
    });
    EXPECT_EQ(messages(), (std::vector<QString>{shown[0].text, kPassed, kPassed}));
    EXPECT_EQ(shown[1].withCancel, false);
}

TEST_F(ChallengeModeTest, ASolvedPositionWaitsForJudgeAndTheTenthProblemOpensTheNextLevel) {
    startProgram(" 9");
    play({
        [&] {
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 10問目"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("初級 90％"));
            enterFormula(solutionOf(10));  // 13 moves of a limit of 20
        },
        [&] {
            EXPECT_EQ(mode()->currentProblem(), 9) << "judged before 判定する";
            EXPECT_EQ(shown.size(), 1u);
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(shown.back().text, kPassed);
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 10);
            EXPECT_EQ(mode()->currentProblem(), 10);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("初級 100％"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelNameLabel), QStringLiteral("中級"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 1問目"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::taskLabel),
                      QStringLiteral("白のエッジキューブを４つ入れ､上段に白の十字を完成させてください｡ \n"
                                     "ただし、センターキューブに色を揃えること。"));
            clickControl(puzzle()->quitButton());
        },
    });
}

TEST_F(ChallengeModeTest, TheSixthMoveJudgesAtOnceAndAFailureOffersAnotherTry) {
    startProgram();
    play({
        [&] { for (int i = 0; i < 5; ++i) clickControl(control("imgPHOKO_0")); },  // U+ five times
        [&] {
            EXPECT_EQ(mode()->counter().moveCount, 5);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), QStringLiteral("U+U+U+U+U+"));
            clickControl(control("imgKAITEN_4"));  // a whole-cube hold is free
            EXPECT_EQ(mode()->counter().moveCount, 5);
            EXPECT_EQ(mode()->counter().request, tavio::challenge::ChallengeRequest::None);
            EXPECT_TRUE(shown.size() == 1);
            clickControl(control("imgPHOKO_1"));  // R+: the sixth move
        },
        [&] {
            // Failed, OK: the same problem from its set-up.
            EXPECT_EQ(shown.back().text, kFailed);
            EXPECT_TRUE(shown.back().withCancel);
            EXPECT_EQ(mode()->currentProblem(), 0);
            EXPECT_EQ(engine.cube, setUpCube(1));
            EXPECT_EQ(mode()->counter().moveCount, 0);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), QString());
            EXPECT_EQ(engine.flags.moveCount, 6) << "the main count runs on for the whole mode";
            clickControl(puzzle()->quitButton());
        },
    });
    EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 0);
}

TEST_F(ChallengeModeTest, CancelAfterAFailureEndsTheModeAndLeavesTheProblemInView) {
    startProgram();
    cancelFor = [](const QString& text) { return text == kFailed; };
    play({[&] { clickControl(puzzle()->judgeButton()); }});  // judged on the set-up alone
    EXPECT_EQ(messages().back(), kFailed);
    expectMainWindowGivenBack();
    EXPECT_TRUE(puzzle()->isVisible());
    EXPECT_FALSE(puzzle()->judgeButton()->isEnabled());
    EXPECT_EQ(engine.cube, setUpCube(1));
    // Closing it later puts the cube back to the solved state.
    puzzle()->close();
    EXPECT_FALSE(puzzle()->isVisible());
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
}

TEST_F(ChallengeModeTest, ChoosingAProblemBeyondTheLevelIsRefusedAndAnEarlierOneIsPosed) {
    startProgram(" 2");
    play({
        [&] {
            EXPECT_EQ(mode()->currentProblem(), 2);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 3問目"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("初級 20％"));
            puzzle()->problemList()->setCurrentIndex(5);
            emit puzzle()->problemList()->activated(5);
        },
        [&] {
            EXPECT_EQ(shown.back().text, kTooHigh);
            EXPECT_FALSE(shown.back().withCancel);
            EXPECT_EQ(mode()->currentProblem(), 2);
            EXPECT_EQ(puzzle()->problemList()->currentIndex(), 2);
            EXPECT_EQ(engine.cube, setUpCube(3));
            puzzle()->problemList()->setCurrentIndex(0);
            emit puzzle()->problemList()->activated(0);
        },
        [&] {
            EXPECT_EQ(mode()->currentProblem(), 0);
            EXPECT_EQ(engine.cube, setUpCube(1));
            enterFormula(solutionOf(1));
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            // Passing an earlier problem moves on without lowering the level.
            EXPECT_EQ(mode()->currentProblem(), 1);
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 2);
            clickControl(puzzle()->quitButton());
        },
    });
}

TEST_F(ChallengeModeTest, ClearingTheLevelStartsAgainAndIsSavedAtShutDown) {
    startProgram(" 12");
    cancelFor = [this](const QString&) { return cancelNextClear; };
    play({
        [&] {
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelNameLabel), QStringLiteral("中級"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::problemNumberLabel), QStringLiteral(" 3問目"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("中級 20％"));
            cancelNextClear = true;
            puzzle()->clearLevelItem()->trigger();
        },
        [&] {
            EXPECT_EQ(shown.back().text, QStringLiteral("問題レベルを１問目に戻します。"));
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 12);
            cancelNextClear = false;
            puzzle()->clearLevelItem()->trigger();
        },
        [&] {
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 0);
            EXPECT_EQ(mode()->currentProblem(), 0);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("初級 0％"));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelNameLabel), QStringLiteral("初級"));
            EXPECT_EQ(engine.cube, setUpCube(1));
            clickControl(puzzle()->quitButton());
        },
    });
    window->close();
    QFile file(QStringLiteral("RCUBE.INI"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().split('\n').value(15), QByteArray(" 0\r"));
}

struct LenientCase {
    const char* line16;
    int level;
};

TEST_F(ChallengeModeTest, ALevelOutsideTheRangeIsReadLenientlyAndNeverPosesAMissingProblem) {
    for (const LenientCase c : {LenientCase{"-7", 0}, LenientCase{" 31", 30}, LenientCase{"99999", 30},
                                LenientCase{"2.5", 2}, LenientCase{"abc", 0}}) {
        SCOPED_TRACE(c.line16);
        shown.clear();
        window.reset();
        QFile::remove(QStringLiteral("RCUBE.INI"));
        startProgram(c.line16);
        EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), c.level);
        play({[&] {
            if (c.level == 30) {
                // Nothing left: the message, no problem posed, every problem open to choose.
                EXPECT_EQ(shown.back().text, kMaster);
                EXPECT_EQ(mode()->currentProblem(), 30);
                EXPECT_EQ(puzzleCaption(&Puzzlefm::levelReachedLabel), QStringLiteral("マスター"));
                EXPECT_EQ(puzzle()->problemList()->count(), 31);
                EXPECT_EQ(puzzle()->problemList()->itemText(30), QStringLiteral("マスター級"));
                EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
                EXPECT_FALSE(mode()->counter().active);
                EXPECT_FALSE(puzzle()->judgeButton()->isEnabled());
            } else {
                EXPECT_EQ(engine.cube, setUpCube(c.level + 1));
            }
            clickControl(puzzle()->quitButton());
        }});
        window->close();
        QFile file(QStringLiteral("RCUBE.INI"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().split('\n').value(15), QByteArray(c.level == 30 ? " 30\r" : c.level == 2 ? " 2\r" : " 0\r"));
    }
}

TEST_F(ChallengeModeTest, AtTheMasterLevelAnyProblemCanStillBePlayed) {
    startProgram(" 29");
    whileShown = [&](const QString& text) {
        if (text == kMaster) expectNoProblemShown(puzzle());
    };
    play({
        [&] {
            enterFormula(solutionOf(30));
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 30);
            EXPECT_EQ(shown.back().text, kMaster);
            EXPECT_EQ(puzzleCaption(&Puzzlefm::levelWordLabel), QStringLiteral("kyu= 30"));
            // The solve of problem 30 is out of undo's reach.
            clickControl(control("cmdModosi"));
            EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
            // Moves count for nothing and never judge while no problem is posed.
            for (int i = 0; i < 20; ++i) clickControl(control("imgPHOKO_0"));
        },
        [&] {
            EXPECT_EQ(shown.back().text, kMaster);
            puzzle()->problemList()->setCurrentIndex(17);
            emit puzzle()->problemList()->activated(17);
        },
        [&] {
            EXPECT_EQ(mode()->currentProblem(), 17);
            EXPECT_EQ(engine.cube, setUpCube(18));
            EXPECT_EQ(puzzleCaption(&Puzzlefm::limitLabel), QStringLiteral(" 12"));
            enterFormula(solutionOf(18) + "U+");  // corners in their cycle, turned a quarter
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(mode()->currentProblem(), 18);
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 30);
            clickControl(puzzle()->quitButton());
        },
    });
}

TEST_F(ChallengeModeTest, TheCloseBoxEndsTheModeLikeQuit) {
    startProgram();
    play({[&] {
        clickControl(control("imgPHOKO_0"));
        puzzle()->close();
    }});
    EXPECT_FALSE(puzzle()->isVisible());
    EXPECT_FALSE(mode()->running());
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    expectMainWindowGivenBack();
    // Moves after the mode count for no challenge.
    const long long counted = mode()->counter().moveCount;
    const QString input = puzzleCaption(&Puzzlefm::countedMovesLabel);
    clickControl(control("imgPHOKO_0"));
    EXPECT_EQ(mode()->counter().moveCount, counted);
    EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), input);
}

TEST_F(ChallengeModeTest, ClosingTheMainWindowWhileTheModeWaitsEndsItAndKeepsTheLevel) {
    startProgram(" 4");
    play({[&] { window->close(); }});
    EXPECT_TRUE(window->ended());
    QFile file(QStringLiteral("RCUBE.INI"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().split('\n').value(15), QByteArray(" 4\r"));
}

TEST_F(ChallengeModeTest, UndoNeverReachesTheSetupOnlyTheUsersOwnMoves) {
    startProgram(" 20");  // problem 21: nine set-up moves after the holding
    play({
        [&] {
            // Pressed more often than the set-up has moves: nothing to undo.
            for (int i = 0; i < 12; ++i) clickControl(control("cmdModosi"));
            EXPECT_EQ(engine.cube, setUpCube(21));
            EXPECT_EQ(mode()->counter().moveCount, 0);
            EXPECT_EQ(window->historyWindow().lineCount(), 0) << "the answer shows in the history";
            EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), QString());
            EXPECT_EQ(control<QLabel>("lblTESUU")->text(), QString());
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(shown.back().text, kFailed) << "judged on the set-up alone";
            // The user's own moves are undone, the set-up still stays.
            clickControl(control("imgPHOKO_0"));  // U+
            clickControl(control("imgPHOKO_1"));  // R+
            for (int i = 0; i < 5; ++i) clickControl(control("cmdModosi"));
            EXPECT_EQ(engine.cube, setUpCube(21));
            EXPECT_EQ(mode()->counter().moveCount, 4) << "two moves and two undos";
            EXPECT_EQ(puzzleCaption(&Puzzlefm::countedMovesLabel), QStringLiteral("U+R+R-U-"));
            ASSERT_EQ(window->historyWindow().lineCount(), 1);
            EXPECT_EQ(window->historyWindow().shownLine(0), QStringLiteral("U+ R+ R- U- "));
            clickControl(puzzle()->retryButton());  // やり直す: the moves before it are out of reach too
        },
        [&] {
            EXPECT_EQ(engine.cube, setUpCube(21));
            clickControl(control("imgPHOKO_5"));  // D+
            for (int i = 0; i < 3; ++i) clickControl(control("cmdModosi"));
            EXPECT_EQ(engine.cube, setUpCube(21));
            EXPECT_EQ(mode()->counter().moveCount, 2);
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(shown.back().text, kFailed);
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 20);
            clickControl(puzzle()->quitButton());
        },
    });
}

TEST_F(ChallengeModeTest, ASolvePassesUpToTheLimitAndFailsWithOneMoveMore) {
    startProgram(" 16");  // problem 17: the first two layers within 6 moves
    play({
        [&] {
            EXPECT_EQ(puzzleCaption(&Puzzlefm::limitLabel), QStringLiteral(" 6"));
            enterFormula("R2u-R2u+U+U-U+");  // solves it, with 7 moves
        },
        [&] {
            EXPECT_EQ(shown.back().text, kFailed);
            EXPECT_EQ(mode()->currentProblem(), 16);
            EXPECT_EQ(engine.cube, setUpCube(17));
            enterFormula("R2u-R2u+U2U-");  // 6 moves: judged at once
        },
        [&] {
            EXPECT_EQ(shown.back().text, kPassed);
            EXPECT_EQ(mode()->currentProblem(), 17);
            EXPECT_EQ(window->mode<tavio::ui::ChallengeMode>().level(), 17);
            chooseInList(16);
        },
        [&] {
            enterFormula("R2u-R2u+U+");  // 5 moves: waits for 判定する
            EXPECT_EQ(mode()->currentProblem(), 16);
            EXPECT_EQ(mode()->counter().request, tavio::challenge::ChallengeRequest::None);
            clickControl(puzzle()->judgeButton());
        },
        [&] {
            EXPECT_EQ(shown.back().text, kPassed);
            EXPECT_EQ(mode()->currentProblem(), 17);
            clickControl(puzzle()->quitButton());
        },
    });
    EXPECT_EQ(messages(), (std::vector<QString>{shown[0].text, kFailed, kPassed, kPassed}));
}

// Drawn turn by turn, a formula is judged once it has ended, never inside it,
// and a move held behind its last move is made and counted first.
TEST_F(ChallengeModeTest, AtADrawnSpeedTheLimitIsJudgedOnceTheFormulaHasEnded) {
    startProgram(" 16");  // problem 17: the first two layers within 6 moves
    std::vector<long long> countedWhenJudged;
    whileShown = [&](const QString& text) {
        if (text == kPassed || text == kFailed) countedWhenJudged.push_back(mode()->counter().moveCount);
    };
    // A key pressed on a frame of the formula's sixth move.
    bool pressed = false;
    QTimer onTheSixthMove;
    QObject::connect(&onTheSixthMove, &QTimer::timeout, [&] {
        if (pressed || !window->inputGate().turning() || mode()->counter().moveCount != 5) return;
        pressed = true;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_U, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &key);
    });
    play({
        [&] {
            engine.turnDelayMs = 5;
            enterFormula("R2u-R2u+U+U-U+");  // solves it, with 7 moves
        },
        [&] {
            EXPECT_EQ(shown.back().text, kFailed);
            onTheSixthMove.start(1);
            enterFormula("R2u-R2u+U2U-");  // 6 moves would pass; the key makes 7
        },
        [&] {
            EXPECT_TRUE(pressed);
            EXPECT_EQ(shown.back().text, kFailed);
            clickControl(puzzle()->quitButton());
        },
    });
    EXPECT_EQ(messages(), (std::vector<QString>{shown[0].text, kFailed, kFailed}));
    EXPECT_EQ(countedWhenJudged, (std::vector<long long>{7, 7}));
}

TEST_F(ChallengeModeTest, AtTheMasterLevelNoPlaceholderShowsBehindTheMessage) {
    startProgram(" 30");
    int looked = 0;
    whileShown = [&](const QString& text) {
        if (text != kMaster) return;
        ++looked;
        expectNoProblemShown(puzzle());
        if (const char* out = std::getenv("TAVIO_GRAB_DIR"))
            puzzle()->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/challenge_master.png"));
    };
    play({
        [&] {
            expectNoProblemShown(puzzle());
            clickControl(puzzle()->quitButton());
        },
    });
    EXPECT_EQ(looked, 1);
}

TEST_F(ChallengeModeTest, AfterCancelTheListPosesAProblemAgainAndQuitStillCloses) {
    startProgram(" 2");
    cancelFor = [](const QString& text) { return text == kFailed; };
    play({[&] { clickControl(puzzle()->judgeButton()); }});  // problem 3 failed, then Cancel
    ASSERT_FALSE(mode()->running());
    expectMainWindowGivenBack();
    if (const char* out = std::getenv("TAVIO_GRAB_DIR"))
        puzzle()->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/challenge_after_cancel.png"));
    EXPECT_FALSE(puzzle()->judgeButton()->isEnabled());
    EXPECT_FALSE(puzzle()->retryButton()->isEnabled());
    EXPECT_FALSE(puzzle()->clearLevelItem()->isEnabled());
    EXPECT_TRUE(puzzle()->quitButton()->isEnabled());
    EXPECT_TRUE(puzzle()->problemList()->isEnabled());

    // A problem chosen in the list starts the mode there, without asking again.
    const std::size_t messagesBefore = shown.size();
    play({
             [&] {
                 EXPECT_EQ(shown.size(), messagesBefore);
                 EXPECT_EQ(mode()->currentProblem(), 1);
                 EXPECT_EQ(engine.cube, setUpCube(2));
                 EXPECT_EQ(control<QLabel>("lblJidou")->text(), QStringLiteral("チャレンジモード"));
                 for (const char* name : kMainButtons) EXPECT_FALSE(control(name)->isEnabled()) << name;
                 EXPECT_TRUE(puzzle()->judgeButton()->isEnabled());
                 EXPECT_TRUE(puzzle()->retryButton()->isEnabled());
                 EXPECT_TRUE(puzzle()->clearLevelItem()->isEnabled());
                 clickControl(puzzle()->judgeButton());
             },
         },
         [&] { chooseInList(1); });
    EXPECT_EQ(shown.back().text, kFailed);
    ASSERT_FALSE(mode()->running());

    // A problem beyond the level is refused as while the mode runs.
    play({}, [&] { chooseInList(5); });
    EXPECT_EQ(shown.back().text, kTooHigh);
    EXPECT_FALSE(mode()->running());
    EXPECT_EQ(puzzle()->problemList()->currentIndex(), 1);
    EXPECT_EQ(engine.cube, setUpCube(2));

    clickControl(puzzle()->quitButton());
    EXPECT_FALSE(puzzle()->isVisible());
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    expectMainWindowGivenBack();
}

}  // namespace
