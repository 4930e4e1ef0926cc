// The practice timer's window driven by the keyboard with a clock set by
// hand: the space bar held long enough starts it, any key stops it, the solve
// is kept in the database and listed; inspection's +2 and DNF; the mode's
// menu item, its locks and their release, and a database that is not ours.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "dialog_answers.h"
#include "engine/Engine.h"
#include "gui_test_support.h"
#include "timer/store/TimesDatabase.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ModeRegistry.h"
#include "ui/timer/TimerMode.h"
#include "ui/timer/TimerWindow.h"

namespace {

using namespace tavio::ui;
using tavio::timer::Penalty;
using Phase = TimerWindow::Phase;

class TimerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = tavio::timer::TimesDatabase::open(
            QDir(dir.path()).filePath(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName)).toStdString(),
            tavio::timer::TimesDatabase::Opening::CreateWhenMissing);
        ASSERT_TRUE(opened.database) << opened.error;
        db = std::move(opened.database);
        window = std::make_unique<TimerWindow>(
            *db, clock,
            [] {
                return std::optional<tavio::timer::TimerScramble>({"R+U2F-", "R U2 F'", 3});
            },
            [this](const std::string& formula) { applied.push_back(formula); });
        window->show();
    }

    void key(QEvent::Type type, int code, double at) {
        clock.now = at;
        QKeyEvent event(type, code, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    }
    // The space bar pressed at `down` and released at `up`.
    void space(double down, double up) {
        key(QEvent::KeyPress, Qt::Key_Space, down);
        key(QEvent::KeyRelease, Qt::Key_Space, up);
    }
    void inspection(bool on) { window->findChild<QCheckBox*>(QStringLiteral("chkInspection"))->setChecked(on); }
    QTableWidget* table() { return window->findChild<QTableWidget*>(QStringLiteral("grdSolves")); }

    ScopedWorkingDir dir;
    FakeClock clock;
    std::unique_ptr<tavio::timer::TimesDatabase> db;
    std::unique_ptr<TimerWindow> window;
    std::vector<std::string> applied;
};

TEST_F(TimerWindowTest, TheSpaceBarHeldLongEnoughStartsAndAnyKeyStops) {
    inspection(false);
    space(0.0, 0.29);
    EXPECT_EQ(window->phase(), Phase::Idle) << "held less than 0.3 s";

    key(QEvent::KeyPress, Qt::Key_Space, 1.0);
    clock.now = 1.2;
    EXPECT_FALSE(window->ready());
    clock.now = 1.3;
    EXPECT_TRUE(window->ready());
    key(QEvent::KeyRelease, Qt::Key_Space, 1.3);
    ASSERT_EQ(window->phase(), Phase::Running);

    key(QEvent::KeyPress, Qt::Key_J, 13.456);
    EXPECT_EQ(window->phase(), Phase::Idle);
    key(QEvent::KeyRelease, Qt::Key_J, 13.5);
    EXPECT_EQ(window->phase(), Phase::Idle) << "the stopping key's release starts nothing";

    // Kept in the database as it ended, and listed in hundredths.
    ASSERT_NE(window->session(), nullptr);
    const auto kept = db->solvesOf(window->session()->id());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].timeMs, 12156);
    EXPECT_EQ(kept[0].penalty, Penalty::None);
    EXPECT_EQ(kept[0].scramble, "R U2 F'");
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("12.15"));
}

TEST_F(TimerWindowTest, InspectionGivesItsPenaltyByWhenTheSolveStarts) {
    struct Case {
        double startAt;  // seconds into inspection
        Penalty penalty;
        const char* listed;
    };
    const Case cases[]{
        {14.99, Penalty::None, "10.00"},
        {15.01, Penalty::PlusTwo, "12.00+"},
        {17.0, Penalty::Dnf, "DNF"},
    };
    double t = 100;
    int row = 0;
    for (const Case& c : cases) {
        space(t - 0.05, t);  // inspection begins on the release
        ASSERT_EQ(window->phase(), Phase::Inspecting);
        const double begun = t;
        space(begun + c.startAt - 0.5, begun + c.startAt);
        ASSERT_EQ(window->phase(), Phase::Running) << c.startAt;
        key(QEvent::KeyPress, Qt::Key_Space, begun + c.startAt + 10.0);
        key(QEvent::KeyRelease, Qt::Key_Space, begun + c.startAt + 10.1);
        ASSERT_EQ(window->phase(), Phase::Idle);
        const auto kept = db->solvesOf(window->session()->id());
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(row + 1));
        EXPECT_EQ(kept.back().penalty, c.penalty) << c.startAt;
        EXPECT_EQ(table()->item(row, 1)->text(), QString::fromUtf8(c.listed)) << c.startAt;
        t += 100;
        ++row;
    }
}

TEST_F(TimerWindowTest, TheScrambleButtonTurnsTheCubeToTheShownScramble) {
    window->findChild<QAbstractButton*>(QStringLiteral("cmdApplyScramble"))->click();
    EXPECT_EQ(applied, (std::vector<std::string>{"R+U2F-"}));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblScramble"))->text(), QStringLiteral("R U2 F'"));
}

TEST(TimerModeTest, ItsMenuItemOpensTheWindowAndClosingItGivesEverythingBack) {
    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    MainWindow main(engine, clock);
    main.show();
    QAction* item = main.menuBar()->findChild<QAction*>(QStringLiteral("mnuTIMER"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("タイム計測"));
    auto* mode = main.findChild<TimerMode*>(QStringLiteral("timerMode"));
    ASSERT_NE(mode, nullptr);
    auto* label = main.findChild<QLabel*>(QStringLiteral("lblJidou"));
    const QString captionBefore = label->text();

    bool opened = false;
    QObject::connect(mode, &TimerMode::windowOpened, mode, [&](TimerWindow* window) {
        opened = true;
        EXPECT_FALSE(item->isEnabled());
        EXPECT_FALSE(main.findChild<QWidget*>(QStringLiteral("cmdJidou"))->isEnabled());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->scramble()->common.empty());
        QTimer::singleShot(0, window, &QWidget::close);
    });
    item->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(mode->running());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(main.findChild<QWidget*>(QStringLiteral("cmdJidou"))->isEnabled());
    EXPECT_EQ(label->text(), captionBefore);
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName)));
}

TEST(TimerModeTest, ADatabaseNotOursIsReportedAndLeftUntouched) {
    ScopedWorkingDir dir;
    const QByteArray foreign("not a database at all, but somebody's notes\n");
    {
        QFile file(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(foreign);
    }
    FakeClock clock;
    tavio::Engine engine;
    MainWindow main(engine, clock);
    main.show();
    auto* mode = main.findChild<TimerMode*>(QStringLiteral("timerMode"));
    bool opened = false;
    QObject::connect(mode, &TimerMode::windowOpened, mode, [&](TimerWindow*) { opened = true; });
    DialogAnswers answers;
    main.menuBar()->findChild<QAction*>(QStringLiteral("mnuTIMER"))->trigger();
    EXPECT_FALSE(opened);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_FALSE(answers.shown[0].text.isEmpty());
    EXPECT_TRUE(main.findChild<QAction*>(QStringLiteral("mnuTIMER"))->isEnabled());
    QFile file(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), foreign);
}

}  // namespace
