// The practice timer's mode ended by the program's end (the main window
// closed, a logout's signal, the main window destroyed) as well as by its own
// close box: a solve under way is kept the same way, and so is a comment being
// written; an import under way stops with nothing added; a failure to keep a
// solve as the window goes is told over the main window, and the box does
// nothing more once answered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "timer/store/TimesDatabase.h"
#include "timer_test_support.h"
#include "ui/main/MainWindow.h"
#include "ui/timer/TimerMode.h"
#include "ui/timer/TimerWindow.h"

namespace {

using namespace tavio::ui;
using Phase = TimerWindow::Phase;

// The program with the timer's window open, in a working folder of its own.
struct Program {
    Program() {
        main = std::make_unique<MainWindow>(engine, clock);
        main->show();
        auto* mode = main->findChild<TimerMode*>(QStringLiteral("timerMode"));
        QObject::connect(mode, &TimerMode::windowOpened, mode, [this](TimerWindow* w) { window = w; });
        main->menuBar()->findChild<QAction*>(QStringLiteral("mnuTIMER"))->trigger();
        const QDeadlineTimer deadline(120000);
        while (!window && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (window) window->findChild<QCheckBox*>(QStringLiteral("chkInspection"))->setChecked(false);
    }

    void key(QEvent::Type type, int code, double at) {
        clock.now = at;
        QKeyEvent event(type, code, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    // The timer started by the space bar, released at `at`.
    void startSolve(double at) {
        key(QEvent::KeyPress, Qt::Key_Space, at - 0.5);
        key(QEvent::KeyRelease, Qt::Key_Space, at);
    }
    std::string databasePath() const {
        return QDir(dir.path()).filePath(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName)).toStdString();
    }
    // Every solve in the file, read through a connection of the test's own.
    std::vector<tavio::timer::Solve> keptSolves() const {
        auto reader = tavio::timer::TimesDatabase::open(databasePath(), tavio::timer::TimesDatabase::Opening::ExistingOnly);
        EXPECT_TRUE(reader.database) << reader.error;
        std::vector<tavio::timer::Solve> solves;
        if (!reader.database) return solves;
        for (const auto& session : reader.database->sessions())
            for (tavio::timer::Solve& s : reader.database->solvesOf(session.id)) solves.push_back(std::move(s));
        return solves;
    }
    std::size_t keptSessions() const {
        auto reader = tavio::timer::TimesDatabase::open(databasePath(), tavio::timer::TimesDatabase::Opening::ExistingOnly);
        return reader.database ? reader.database->sessions().size() : 0;
    }

    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    std::unique_ptr<MainWindow> main;
    QPointer<TimerWindow> window;
};

struct Ending {
    const char* name;
    void (*end)(Program& program);
};
constexpr Ending kEndings[]{
    {"the timer's close box", [](Program& p) { p.window->close(); }},
    {"the main window closed", [](Program& p) { p.main->close(); }},
    {"a logout's signal", [](Program& p) { p.main->endProgramBySignal(); }},
    {"the main window destroyed", [](Program& p) { p.main.reset(); }},
};

// The ending, then the event loop until the mode's run has ended.
void end(Program& p, const Ending& ending) {
    ending.end(p);
    if (p.main) waitForRunsToEnd(*p.main);
    EXPECT_TRUE(p.window.isNull()) << ending.name;
}

TEST(TimerProgramEndTest, ASolveUnderWayIsKeptHoweverTheProgramEnds) {
    for (const Ending& ending : kEndings) {
        Program p;
        ASSERT_NE(p.window, nullptr);
        p.startSolve(10.5);
        ASSERT_EQ(p.window->phase(), Phase::Running);
        p.clock.now = 22.84;
        end(p, ending);
        // The database closed as the mode ended: its log folded back into the file.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(p.databasePath() + "-wal"))) << ending.name;
        const auto kept = p.keptSolves();
        ASSERT_EQ(kept.size(), 1u) << ending.name;
        EXPECT_EQ(kept[0].timeMs, 12340) << ending.name;
    }
}

TEST(TimerProgramEndTest, ACommentBeingWrittenIsKeptHoweverTheProgramEnds) {
    for (const Ending& ending : kEndings) {
        Program p;
        ASSERT_NE(p.window, nullptr);
        p.startSolve(10.5);
        p.key(QEvent::KeyPress, Qt::Key_J, 20.0);
        p.key(QEvent::KeyRelease, Qt::Key_J, 20.1);
        p.key(QEvent::KeyPress, Qt::Key_F2, 21.0);
        auto* editor = p.window->findChild<QLineEdit*>(QStringLiteral("txtComment"));
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("途中まで"));  // typed, neither Enter nor Esc
        end(p, ending);
        const auto kept = p.keptSolves();
        ASSERT_EQ(kept.size(), 1u) << ending.name;
        EXPECT_EQ(kept[0].comment, "途中まで") << ending.name;
    }
}

TEST(TimerProgramEndTest, AnImportUnderWayStopsWithNothingAddedHoweverTheProgramEnds) {
    struct Case {
        const char* name;
        int solves;         // in the file
        bool atTheOpening;  // else at once, the file most likely still being read
    };
    const Case cases[]{{"at once", 100000, false}, {"at the opening", 10, true}};
    for (const Case& c : cases) {
        for (const Ending& ending : kEndings) {
            Program p;
            ASSERT_NE(p.window, nullptr);
            HeldOpening held(p.databasePath());
            p.window->setImportDatabase(held.opener());
            const QString file = QDir(p.dir.path()).filePath(QStringLiteral("cstimer.txt"));
            {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(csTimerFileOf(c.solves));
            }
            p.window->setFileChooser([file](TimerWindow::FileUse, const QString&) { return std::optional(file); });
            p.window->findChild<QAbstractButton*>(QStringLiteral("cmdImportTimes"))->click();
            ASSERT_TRUE(p.window->importing());
            if (c.atTheOpening) {
                ASSERT_TRUE(held.waitUntilReached());
            }
            end(p, ending);
            EXPECT_EQ(p.keptSessions(), 1u) << c.name << ", " << ending.name;
        }
    }
}

TEST(TimerProgramEndTest, ASolveThatCannotBeKeptAsTheTimerClosesIsToldOverTheMainWindow) {
    Program p;
    ASSERT_NE(p.window, nullptr);
    OtherConnection other(p.databasePath());
    ASSERT_TRUE(other.run(kRefuseSolves));
    p.startSolve(10.5);
    p.clock.now = 20.0;
    end(p, kEndings[0]);
    // A file with a trigger is not the program's: the trigger goes before it is read.
    ASSERT_TRUE(other.run(kRefuseNoMore));
    EXPECT_TRUE(p.keptSolves().empty());
    auto* box = p.main->findChild<QMessageBox*>(QStringLiteral("dlgTimerFailure"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->text().isEmpty());
    // Answered with the timer's window gone: closed, nothing more.
    QPointer<QMessageBox> answered(box);
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(answered.isNull());
}

}  // namespace
