// Dialogs awaited by the run that opens them: the run goes on from the event
// loop once the dialog is answered, the program keeps turning and ticking
// while it is open, and a program that closes meanwhile ends every such run
// without an answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDeadlineTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Task.h"
#include "ui/common/DialogAnswer.h"
#include "ui/main/MessageDialog.h"
#include "ui/main/ModeHost.h"
#include "view/Wait.h"
#include "main_window_fixture.h"

namespace {

using tavio::Task;
using tavio::ui::answerOf;
using tavio::view::Wait;

bool runEventsUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(60000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return condition();
}

Task<> noteAnswer(QDialog& dialog, Wait& wait, std::optional<std::optional<int>>& heard) {
    const std::optional<int> answer = co_await answerOf(dialog, wait);
    heard = answer;
}

struct AnswerCase {
    const char* name;
    std::function<void(QDialog*&, Wait&)> act;  // what happens while the dialog is open
    std::optional<int> expected;
    bool resumedAtOnce;  // inside the act rather than from the event loop afterwards
};

TEST(DialogAnswer, TheRunGoesOnWithTheAnswerOrWithNoneWhenTheProgramCloses) {
    const AnswerCase cases[] = {
        {"accepted", [](QDialog*& d, Wait&) { d->accept(); }, QDialog::Accepted, false},
        {"rejected", [](QDialog*& d, Wait&) { d->reject(); }, QDialog::Rejected, false},
        {"a result of its own", [](QDialog*& d, Wait&) { d->done(7); }, 7, false},
        {"the program closes", [](QDialog*&, Wait& w) { w.close(); }, std::nullopt, true},
        {"the dialog destroyed", [](QDialog*& d, Wait&) { delete std::exchange(d, nullptr); }, std::nullopt, false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Wait wait;
        QWidget owner;
        owner.show();
        auto* dialog = new QDialog(&owner);
        const QPointer<QDialog> watched(dialog);
        std::optional<std::optional<int>> heard;
        Task<> run = noteAnswer(*dialog, wait, heard);
        run.start();
        EXPECT_FALSE(run.done());
        // Shown as exec() showed it: nothing behind it answers meanwhile.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        c.act(dialog, wait);
        EXPECT_EQ(run.done(), c.resumedAtOnce);
        ASSERT_TRUE(runEventsUntil([&] { return run.done(); }));
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(*heard, c.expected);
        if (watched) {
            EXPECT_FALSE(watched->isVisible());
        }
        delete watched.data();
    }
}

struct OrderCase {
    const char* name;
    // Each step in turn: 'a' the dialog accepted, 'd' the dialog destroyed,
    // 'r' the awaiting run destroyed, 'e' the event loop run until it is idle.
    const char* steps;
    std::optional<std::optional<int>> expected;  // what the run heard, if it ran to its end
};

// The answer, the dialog's end and the run's end in every order: nothing is
// read or written after it is gone (the sanitizer build stops on any), and a
// run that ends hears the answer that came first.
TEST(DialogAnswer, AnsweredDestroyedAndAbandonedInEveryOrder) {
    const OrderCase cases[] = {
        {"answered, then the dialog destroyed", "ade", std::optional<int>(QDialog::Accepted)},
        {"answered and heard, then the dialog destroyed", "aed", std::optional<int>(QDialog::Accepted)},
        {"the dialog destroyed, then the run", "der", std::optional<int>()},
        {"the run destroyed, then the dialog answered", "raed", std::nullopt},
        {"the run destroyed, then the dialog destroyed", "rde", std::nullopt},
        {"answered, then the run destroyed before it went on", "aree", std::nullopt},
        {"answered, the dialog destroyed, then the run", "adre", std::nullopt},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Wait wait;
        auto* dialog = new QDialog;
        const QPointer<QDialog> watched(dialog);
        std::optional<std::optional<int>> heard;
        auto run = std::make_unique<Task<>>(noteAnswer(*dialog, wait, heard));
        run->start();
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'a':
                if (watched) watched->accept();
                break;
            case 'd':
                delete watched.data();
                break;
            case 'r':
                run.reset();
                break;
            default:
                runEventsUntil([&] { return !run || run->done(); });
                QCoreApplication::processEvents();
                break;
            }
        }
        EXPECT_EQ(heard, c.expected);
        if (run) {
            EXPECT_TRUE(run->done());
        }
        delete watched.data();
    }
}

TEST(DialogAnswer, NothingShowsOnceTheProgramIsClosing) {
    Wait wait;
    wait.close();
    QDialog dialog;
    std::optional<std::optional<int>> heard;
    Task<> run = noteAnswer(dialog, wait, heard);
    run.start();
    EXPECT_TRUE(run.done());
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(*heard, std::nullopt);
}

// A solve paused by the user holds the wait; a dialog the user answers meanwhile still goes on.
TEST(DialogAnswer, AnAnswerIsNotHeldByAPausedSolve) {
    Wait wait;
    QDialog dialog;
    std::optional<std::optional<int>> heard;
    Task<> run = noteAnswer(dialog, wait, heard);
    run.start();
    wait.hold();
    dialog.accept();
    ASSERT_TRUE(runEventsUntil([&] { return run.done(); }));
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(*heard, QDialog::Accepted);
    EXPECT_TRUE(wait.held());
    wait.release();
}

class DialogsOfTheWindow : public MainWindowFixture {
protected:
    tavio::ui::ModeHost& host() { return *window; }
    // The modal dialog the run has opened, once it shows.
    QWidget* openDialog() {
        runEventsUntil([] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible(); });
        return QApplication::activeModalWidget();
    }
};

// No loop of the dialog's own: the one loop goes on, a timer of another window
// ticks and a drawn move of the user's turns, while a mode's message waits.
TEST_F(DialogsOfTheWindow, TheProgramGoesOnWhileAMessageIsShown) {
    engine.turnDelayMs = 20;
    window->start(host().showMessage(QStringLiteral("六面が完成しました。"), QStringLiteral("確認"), false));
    auto* message = qobject_cast<tavio::ui::MessageDialog*>(openDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(window->runsUnderWay(), 1u);
    QWidget elsewhere;
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, &elsewhere, [&] { ++ticks; });
    ticking.start(1);
    bool turned = false;
    Task<> turn = [](tavio::Engine& e, bool& done) -> Task<> {
        co_await e.Shikiset("R+");
        done = true;
    }(engine, turned);
    turn.start();
    EXPECT_FALSE(turned);  // the move is drawn frame by frame from the loop
    ASSERT_TRUE(runEventsUntil([&] { return turned && ticks >= 3; }));
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(window->runsUnderWay(), 1u);
    EXPECT_EQ(engine.cube, reference("R+"));
    message->okButton()->click();
    waitForRunsToEnd(*window);
    EXPECT_FALSE(message->isVisible());
}

struct OpenAtCloseCase {
    const char* name;
    const char* menuItem;  // the item that opens it; none for a mode's message
};

// Closing the program with a dialog open: the dialog goes unanswered, every
// run that awaited it ends, and what it would have changed stays as it was.
TEST_F(DialogsOfTheWindow, ClosingWithADialogOpenEndsEveryRunWithoutAnAnswer) {
    const OpenAtCloseCase cases[] = {
        {"a mode's message", nullptr},
        {"回転スピード", "mnuANIME"},
        {"キー操作", "mnuKEY"},
        {"状態保存", "mnuSAVE"},
        {"面の色設定", "mnuCOLOR"},
        {"キューブの色を入れる", "mnuMENSHITEI"},
    };
    for (const OpenAtCloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();  // one window to an engine at a time
        window = std::make_unique<tavio::ui::MainWindow>(engine, clock);
        window->show();
        engine.turnDelayMs = 100;
        const tavio::CubeState before = engine.cube;
        if (c.menuItem) {
            auto* item = window->findChild<QAction*>(QString::fromLatin1(c.menuItem));
            ASSERT_NE(item, nullptr);
            item->trigger();
        } else {
            window->start(host().showMessage(QStringLiteral("問題レベルを１問目に戻します。"), QStringLiteral("確認"), true));
        }
        QWidget* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(window->runsUnderWay(), 1u);
        window->close();  // returns with every run ended
        EXPECT_EQ(window->runsUnderWay(), 0u);
        EXPECT_TRUE(window->ended());
        EXPECT_EQ(engine.turnDelayMs, 100);
        EXPECT_EQ(engine.cube, before);
        runEventsUntil([] { return !QApplication::activeModalWidget(); });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        window.reset();
    }
}

}  // namespace
