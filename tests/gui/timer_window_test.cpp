// The practice timer's window driven by the keyboard with a clock set by
// hand: the space bar held long enough starts it, any key stops it, the solve
// is kept in the database and listed; inspection's +2 and DNF; the list told
// row by row; a click on an average shows its solves; the graphs; the session
// dialogs answered as a user would; comments written in the list; csTimer's
// file and the CSV table read and written through the window; the mode's menu
// item, its locks and their release, and a database that is not ours.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <stop_token>

#include "dialog_answers.h"
#include "engine/CommonNotation.h"
#include "engine/Engine.h"
#include "engine/Formula.h"
#include "gui_test_support.h"
#include "timer/TimesFiles.h"
#include "main_test_clicks.h"
#include "timer/store/TimesDatabase.h"
#include "ui/common/Language.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ModeRegistry.h"
#include "ui/timer/TimerGraphs.h"
#include "ui/timer/TimerMode.h"
#include "ui/timer/TimerWindow.h"
#include "timer_test_support.h"

namespace {

using namespace tavio::ui;
using tavio::timer::Penalty;
using Phase = TimerWindow::Phase;

// sessionOf turns this marker into a 20000 ms time carrying Penalty::Dnf, so every solve in a
// table has a positive time whatever its penalty.
constexpr std::int64_t D = -1;  // a DNF in the tables below

// A session of solves from milliseconds (D a DNF), as an import brings it.
tavio::timer::SessionRecord sessionOf(const char* name, std::initializer_list<std::int64_t> times) {
    // The record starts with id 0 and no solves, and the solves are appended in the order given,
    // so list row n holds the nth entry of the table.
    tavio::timer::SessionRecord record{0, name, "", {}};
    for (const std::int64_t ms : times) {
        tavio::timer::Solve s;
        s.timeMs = ms == D ? 20000 : ms;
        s.penalty = ms == D ? Penalty::Dnf : Penalty::None;
        // Each solve comes one second after the one before it, starting at 1700000000, so the
        // solves keep the table's order by time. For example, the third solve gets 1700000002.
        s.unixSeconds = 1700000000 + static_cast<std::int64_t>(record.solves.size());
        record.solves.push_back(s);
    }
    return record;
}

// Deletes the dialogs that closed themselves, so that findChild sees the next one.
void settle() {
    // Dialogs that close themselves are deleted later, so the posted deferred deletions are
    // delivered explicitly; processEvents alone can leave them queued, and findChild would then
    // still see the old box.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets a scoped working directory, a clock set by hand, a database in that directory and
// a shown window over both. The helpers stand in for the keyboard, the mouse and the file dialogs,
// so no test waits on a real user.
class TimerWindowTest : public ::testing::Test {
protected:
    // The database is opened first because the window is constructed over *db and keeps using it.
    void SetUp() override {
        openDatabase();
        makeWindow();
    }
    void openDatabase() {
        // The previous connection is closed before the file is opened again. A window built over
        // the old connection has to be destroyed before this call, as the safety test does.
        db.reset();
        // CreateWhenMissing makes the file on first use. If the open fails, the test stops with
        // the reader's error text.
        auto opened = tavio::timer::TimesDatabase::open(dbPath(), tavio::timer::TimesDatabase::Opening::CreateWhenMissing);
        ASSERT_TRUE(opened.database) << opened.error;
        db = std::move(opened.database);
    }

    // The window opened again after these sessions were imported; it shows the last.
    void reopenWith(std::vector<tavio::timer::SessionRecord> sessions) {
        // The old window goes first. The window built after the import is the one that shows the
        // imported sessions, with the last of them chosen.
        window.reset();
        // A failed import stops the test with the database's own error text.
        ASSERT_TRUE(db->importSessions(sessions)) << db->error();
        makeWindow();
    }

    void makeWindow() {
        // The window is given the database, the fake clock, a scramble provider and a callback
        // that records every formula the window asks to turn.
        window = std::make_unique<TimerWindow>(
            *db, clock,
            [] {
                // Every scramble is the same pair. The first string is what the apply button hands
                // to the callback, and the second is what the scramble label shows, as the
                // scramble test checks.
                return std::optional<tavio::timer::TimerScramble>({"R+U2F-", "R U2 F'", 3});
            },
            [this](const std::string& formula) { applied.push_back(formula); });
        // As the mode does: the import's own connection to the same file.
        window->setImportDatabase([path = dbPath()](std::stop_token) {
            // The opener ignores its stop token. ExistingOnly opens only the file the fixture
            // already created and never makes a second, empty database.
            return tavio::timer::TimesDatabase::open(path, tavio::timer::TimesDatabase::Opening::ExistingOnly);
        });
        // The window is shown so that the isVisible checks on its boxes and the focus checks can
        // hold.
        window->show();
    }
    std::string dbPath() const {
        // The database file lives in the test's own scoped directory, under the timer's fixed file
        // name.
        return QDir(dir.path()).filePath(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName)).toStdString();
    }
    // Spins the event loop while a file is read in on its thread.
    void waitForImport() {
        // The deadline is generous (60 s) so that a slow machine does not fail a large import.
        const QDeadlineTimer deadline(60000);
        // WaitForMoreEvents sleeps up to 5 ms at a time waiting for the import thread's result
        // instead of spinning. The loop also ends if the window has been destroyed.
        while (window && window->importing() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Fails when the deadline passed with the import still running.
        ASSERT_FALSE(window && window->importing());
    }

    void key(QEvent::Type type, int code, double at) {
        // The clock is set before the event is sent because the window reads the time while
        // handling the key. sendEvent delivers synchronously, so the phase can be checked right
        // after.
        clock.now = at;
        QKeyEvent event(type, code, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    }
    // The space bar pressed at `down` and released at `up`.
    void space(double down, double up) {
        // A hold of 0.3 s or more makes the press ready, as the first test pins down: a hold of
        // 0.29 s starts nothing.
        key(QEvent::KeyPress, Qt::Key_Space, down);
        key(QEvent::KeyRelease, Qt::Key_Space, up);
    }
    // Inspection is switched through its check box, just as a user would switch it.
    void inspection(bool on) { window->findChild<QCheckBox*>(QStringLiteral("chkInspection"))->setChecked(on); }
    QTableView* table() { return window->findChild<QTableView*>(QStringLiteral("grdSolves")); }
    int listedRows() { return table()->model()->rowCount(); }
    // The list's text at `row` and `column` (0 the number, 1 the time).
    QString listed(int row, int column = 1) { return table()->model()->index(row, column).data().toString(); }
    // Finds any descendant of the window by object name. This includes the dialogs and boxes the
    // window opens, since the tests find them here.
    template <typename W>
    W* child(const char* name) {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    // A solve of `seconds` timed from the keyboard, inspection off.
    void solve(double seconds) {
        inspection(false);
        // Starting 10 s after the current clock keeps every helper's times increasing across
        // calls. With now at 0 and seconds at 9.876, the space bar goes down at 10, is released at
        // 10.5 (which starts the solve), and J at 20.376 stops it: 9.876 s.
        const double t = clock.now + 10;
        space(t, t + 0.5);
        // Any key stops the timer. Its release 0.1 s later must not start a new solve, which the
        // first test checks.
        key(QEvent::KeyPress, Qt::Key_J, t + 0.5 + seconds);
        key(QEvent::KeyRelease, Qt::Key_J, t + 0.6 + seconds);
    }
    void choosePenalty(Penalty p) {
        // The combo's order is none, +2, DNF. In these tests each change lands on the last solve,
        // row 3 in the list test.
        child<QComboBox>("cboPenalty")->setCurrentIndex(p == Penalty::None ? 0 : p == Penalty::PlusTwo ? 1 : 2);
    }
    // A click on a cell of the figures, as the mouse makes it.
    void clickFigure(const char* kind, int column) {
        auto* figures = child<QTableWidget>("grdFigures");
        int row = -1;
        // Rows are found by their header text. If two rows matched, the later one would be used.
        for (int r = 0; r < figures->rowCount(); ++r)
            if (figures->verticalHeaderItem(r)->text() == QString::fromLatin1(kind)) row = r;
        // A kind with no row fails the test with its name.
        ASSERT_GE(row, 0) << kind;
        QTableWidgetItem* item = figures->item(row, column);
        // Scrolling first puts the item inside the viewport, so the centre of its rectangle is a
        // point the viewport can be clicked at.
        figures->scrollToItem(item);
        const QPointF local(figures->visualItemRect(item).center());
        const QPointF global(figures->viewport()->mapToGlobal(local));
        // A press followed by a release makes the click. The release reports NoButton because no
        // button is still held after it.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(figures->viewport(), &press);
        QApplication::sendEvent(figures->viewport(), &release);
    }
    // The comment editor open in the list, if any.
    QLineEdit* commentEditor() { return table()->findChild<QLineEdit*>(QStringLiteral("txtComment")); }
    // A key pressed in `w`.
    static void press(QWidget* w, int code) {
        // The key goes straight to the given widget, such as the comment editor, and not to the
        // window.
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    // Files chosen at once: `path` for each (none: the dialog cancelled),
    // each use remembered.
    void chooseFiles(std::optional<QString> path) {
        // This replaces the window's file dialog. The chooser answers at once with the same path
        // every time, and records the use it was asked for and the name the window suggested. The
        // export test uses these records to check that a CSV export suggests a name ending in
        // .csv.
        window->setFileChooser([this, path](TimerWindow::FileUse use, const QString& suggested) {
            fileUses.push_back(use);
            suggestedNames.push_back(suggested);
            return path;
        });
    }
    QString inDir(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        // Truncate ensures a file written again by a later case, such as fault.txt, holds only the
        // new bytes.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The message a file left, closed as its OK button does; empty when none.
    QString fileMessage(QMessageBox::Icon* icon = nullptr) {
        // The message appears only after a file has been read on its thread, so any running import
        // is waited for first.
        waitForImport();
        auto* box = child<QMessageBox>("dlgTimesFileMessage");
        // No box means the window had nothing to say, for example after a cancelled dialog or a
        // user's own cancel.
        if (!box) return {};
        EXPECT_TRUE(box->isVisible());
        if (icon) *icon = box->icon();
        const QString text = box->text();
        // Clicking OK and then settling deletes the box, so the next call cannot find this one
        // again.
        box->button(QMessageBox::Ok)->click();
        settle();
        return text;
    }
    std::vector<std::string> sessionNames() {
        // The names come in the database's order, which the session combo box follows; the name
        // test checks this by index.
        std::vector<std::string> names;
        for (const auto& s : db->sessions()) names.push_back(s.name);
        return names;
    }

    // Members are destroyed in reverse order. The window goes before the database and the clock it
    // was built over, and all of them go before the scoped directory is removed.
    ScopedWorkingDir dir;
    FakeClock clock;
    std::unique_ptr<tavio::timer::TimesDatabase> db;
    std::unique_ptr<TimerWindow> window;
    // Formulas the window asked to turn, in the order it asked.
    std::vector<std::string> applied;
    // One entry per time the file chooser was asked, with the use the window gave.
    std::vector<TimerWindow::FileUse> fileUses;
    std::vector<QString> suggestedNames;
};

TEST_F(TimerWindowTest, TheSpaceBarHeldLongEnoughStartsAndAnyKeyStops) {
    // With inspection off, the first hold that is long enough starts the solve directly.
    inspection(false);
    // Released after 0.29 s, before the press was ready, so the timer stays idle.
    space(0.0, 0.29);
    EXPECT_EQ(window->phase(), Phase::Idle) << "held less than 0.3 s";

    key(QEvent::KeyPress, Qt::Key_Space, 1.0);
    // ready() is checked while the key is still down. A hold of 0.2 s is not enough and 0.3 s is,
    // so the boundary sits exactly at 0.3 s.
    clock.now = 1.2;
    EXPECT_FALSE(window->ready());
    clock.now = 1.3;
    EXPECT_TRUE(window->ready());
    // The solve starts on the release at 1.3, not on the press at 1.0.
    key(QEvent::KeyRelease, Qt::Key_Space, 1.3);
    ASSERT_EQ(window->phase(), Phase::Running);

    // J at 13.456 stops it after 13.456 - 1.3 = 12.156 s, kept as 12156 ms.
    key(QEvent::KeyPress, Qt::Key_J, 13.456);
    EXPECT_EQ(window->phase(), Phase::Idle);
    key(QEvent::KeyRelease, Qt::Key_J, 13.5);
    EXPECT_EQ(window->phase(), Phase::Idle) << "the stopping key's release starts nothing";

    // Kept in the database as it ended, and listed in hundredths.
    ASSERT_NE(window->session(), nullptr);
    // The solve is read back from the database, not from the window, so it was written when the
    // timer stopped.
    const auto kept = db->solvesOf(window->session()->id());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].timeMs, 12156);
    EXPECT_EQ(kept[0].penalty, Penalty::None);
    EXPECT_EQ(kept[0].scramble, "R U2 F'");
    ASSERT_EQ(listedRows(), 1);
    // 12.156 s is listed as 12.15: the list drops the thousandths rather than rounding them.
    EXPECT_EQ(listed(0), QStringLiteral("12.15"));
}

TEST_F(TimerWindowTest, InspectionGivesItsPenaltyByWhenTheSolveStarts) {
    struct Case {
        double startAt;  // seconds into inspection
        Penalty penalty;
        const char* listed;
    };
    // Each solve lasts 10 s, so the listed time shows the penalty: 10.00 as it is, 10.00 + 2 =
    // 12.00+, or DNF. The change from none to +2 lies between 14.99 s and 15.01 s, and a start at
    // 17 s is already DNF.
    const Case cases[]{
        {14.99, Penalty::None, "10.00"},
        {15.01, Penalty::PlusTwo, "12.00+"},
        {17.0, Penalty::Dnf, "DNF"},
    };
    // Each case starts 100 s after the last one, so no hold or inspection overlaps the case before
    // it.
    double t = 100;
    int row = 0;
    for (const Case& c : cases) {
        // Inspection is on here, and a tap of 0.05 s starts it. Only the start of the solve itself
        // needs a ready hold.
        space(t - 0.05, t);  // inspection begins on the release
        ASSERT_EQ(window->phase(), Phase::Inspecting);
        const double begun = t;
        // Held for 0.5 s and released exactly startAt seconds after inspection began; that release
        // is when the solve starts.
        space(begun + c.startAt - 0.5, begun + c.startAt);
        ASSERT_EQ(window->phase(), Phase::Running) << c.startAt;
        // This time the solve is stopped with the space bar. Its release 0.1 s later must leave
        // the timer idle, not start inspection again.
        key(QEvent::KeyPress, Qt::Key_Space, begun + c.startAt + 10.0);
        key(QEvent::KeyRelease, Qt::Key_Space, begun + c.startAt + 10.1);
        ASSERT_EQ(window->phase(), Phase::Idle);
        const auto kept = db->solvesOf(window->session()->id());
        // Each case adds one more solve, and all of them go into the same session.
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(row + 1));
        EXPECT_EQ(kept.back().penalty, c.penalty) << c.startAt;
        EXPECT_EQ(listed(row), QString::fromUtf8(c.listed)) << c.startAt;
        t += 100;
        ++row;
    }
}

TEST_F(TimerWindowTest, TheScrambleButtonTurnsTheCubeToTheShownScramble) {
    // The callback gets the first form of the scramble, while the label keeps showing the second.
    window->findChild<QAbstractButton*>(QStringLiteral("cmdApplyScramble"))->click();
    EXPECT_EQ(applied, (std::vector<std::string>{"R+U2F-"}));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblScramble"))->text(), QStringLiteral("R U2 F'"));
}

TEST_F(TimerWindowTest, TheListIsToldRowByRowNotFilledAgain) {
    // Three imported solves are listed, each numbered from 1 in column 0.
    reopenWith({sessionOf("OH", {10000, 11000, 12000})});
    ASSERT_EQ(listedRows(), 3);
    EXPECT_EQ(listed(2, 0), QStringLiteral("3"));
    EXPECT_EQ(listed(2), QStringLiteral("12.00"));

    // The model's signals are counted. A new solve or a changed penalty must arrive as an insert
    // or a change of its own row, and never as a reset that would rebuild the view.
    QAbstractItemModel* model = table()->model();
    int resets = 0;
    std::vector<std::pair<int, int>> inserted, changed;  // first and last row of each signal
    QObject::connect(model, &QAbstractItemModel::modelReset, model, [&] { ++resets; });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&](const QModelIndex& from, const QModelIndex& to) { changed.emplace_back(from.row(), to.row()); });
    solve(9.876);
    // The fourth solve is inserted as row 3 alone, and 9.876 s is listed as 9.87.
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{3, 3}}));
    EXPECT_EQ(listed(3), QStringLiteral("9.87"));

    struct Step {
        Penalty penalty;
        const char* listed;
    };
    // The same solve is set to DNF, then +2 (9.87 + 2 = 11.87+), then back to none.
    const Step steps[]{{Penalty::Dnf, "DNF"}, {Penalty::PlusTwo, "11.87+"}, {Penalty::None, "9.87"}};
    for (const Step& step : steps) {
        changed.clear();
        choosePenalty(step.penalty);
        // Each penalty change touches only row 3.
        EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{3, 3}})) << step.listed;
        EXPECT_EQ(listed(3), QString::fromUtf8(step.listed));
    }
    // Over the whole sequence, no reset was sent.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(listedRows(), 4);
}

TEST_F(TimerWindowTest, ClickingAnAverageShowsItsSolvesWithTheTrimmedInBrackets) {
    // ao5: the first run (10.52, DNF dropped) is the best, the last one the current.
    reopenWith({sessionOf("main", {10520, 11200, 12010, D, 11470, 30000})});
    clickFigure("ao12", 0);  // "-": too few solves, nothing to show
    EXPECT_EQ(child<QDialog>("dlgFigureSolves"), nullptr);

    struct Case {
        const char* kind;
        int column;  // 0 current, 1 best
        const char* heading;
        const char* solves;
    };
    // Best ao5 over No. 1–5 drops 10.52 and the DNF: (11.20 + 12.01 + 11.47) / 3 = 11.56. The
    // current ao5 over No. 2–6 drops 11.20 and the DNF: (12.01 + 11.47 + 30.00) / 3 = 17.83. A mo3
    // drops nothing, so the DNF in No. 4–6 makes it DNF, and No. 1–3 gives 33.73 / 3 = 11.24.
    const Case cases[]{
        {"ao5", 1, "ベスト ao5 = 11.56（No. 1〜5）", "(10.52) 11.20 12.01 (DNF) 11.47"},
        {"ao5", 0, "現在の ao5 = 17.83（No. 2〜6）", "(11.20) 12.01 (DNF) 11.47 30.00"},
        {"mo3", 0, "現在の mo3 = DNF（No. 4〜6）", "DNF 11.47 30.00"},
        {"mo3", 1, "ベスト mo3 = 11.24（No. 1〜3）", "10.52 11.20 12.01"},
    };
    for (const Case& c : cases) {
        clickFigure(c.kind, c.column);
        auto* dialog = child<QDialog>("dlgFigureSolves");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(child<QLabel>("lblFigureHeading")->text(), QString::fromUtf8(c.heading));
        EXPECT_EQ(child<QPlainTextEdit>("txtFigureSolves")->toPlainText(), QString::fromUtf8(c.solves));
    }
    // Open on the current ao5, it follows the session.
    clickFigure("ao5", 0);
    // A +2 on the last solve turns 30.00 into 32.00+ in the open dialog at once, without a second
    // click.
    choosePenalty(Penalty::PlusTwo);
    EXPECT_EQ(child<QPlainTextEdit>("txtFigureSolves")->toPlainText(), QStringLiteral("(11.20) 12.01 (DNF) 11.47 32.00+"));
    // The new solve moves the current run to No. 3–7. Now 11.00 is the fastest and is bracketed,
    // and 11.20 has left the run.
    solve(11.0);
    EXPECT_EQ(child<QPlainTextEdit>("txtFigureSolves")->toPlainText(), QStringLiteral("12.01 (DNF) 11.47 32.00+ (11.00)"));
}

TEST_F(TimerWindowTest, TheGraphsLeaveTheDnfsOutAndSaySo) {
    // Thirteen solves, two of them DNFs: 11 times; 9 runs of five, the 2 that
    // hold both DNFs DNF; 2 runs of twelve, both DNF.
    reopenWith({sessionOf("main", {10000, 11000, 12000, D, 13000, 14000, D, 10500, 11500, 12500, 9000, 9500, 10000})});
    window->findChild<QAbstractButton*>(QStringLiteral("cmdGraphs"))->click();
    auto* graphs = window->findChild<TimerGraphs*>();
    ASSERT_NE(graphs, nullptr);
    EXPECT_TRUE(graphs->isVisible());
    // The graphs window is titled in the program's language, which here is Japanese.
    EXPECT_EQ(graphs->windowTitle(), QStringLiteral("グラフ"));
    // Series are looked up by object name within the times chart. This returns null when no series
    // has the name.
    const auto seriesNamed = [graphs](const char* name) -> QLineSeries* {
        for (QAbstractSeries* s : graphs->findChild<QChartView*>(QStringLiteral("chartTimes"))->chart()->series())
            if (s->objectName() == QString::fromLatin1(name)) return qobject_cast<QLineSeries*>(s);
        return nullptr;
    };
    // Sums the histogram's first bar set. Since the totals below equal the count of non-DNF times,
    // each such time falls in exactly one bar.
    const auto histogramTotal = [graphs] {
        auto* chart = graphs->findChild<QChartView*>(QStringLiteral("chartHistogram"))->chart();
        auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().at(0));
        double total = 0;
        for (int i = 0; i < bars->barSets().at(0)->count(); ++i) total += bars->barSets().at(0)->at(i);
        return total;
    };
    ASSERT_NE(seriesNamed("seriesTimes"), nullptr);
    // There are 11 times. The ao5 line has 7 of its 9 runs, because runs No. 3–7 and No. 4–8 hold
    // both DNFs (No. 4 and No. 7). There is no ao12 point, because both runs of twelve are DNF.
    EXPECT_EQ(seriesNamed("seriesTimes")->count(), 11);
    EXPECT_EQ(seriesNamed("seriesAo5")->count(), 7);
    EXPECT_EQ(seriesNamed("seriesAo12")->count(), 0);
    EXPECT_DOUBLE_EQ(histogramTotal(), 11);
    const QString caption = graphs->findChild<QLabel*>(QStringLiteral("lblGraphCaption"))->text();
    EXPECT_TRUE(caption.contains(QStringLiteral("DNF 2 回"))) << caption.toStdString();

    // Open, they follow each solve; a DNF is left out of the lines.
    solve(10.0);
    // The 14th solve adds the point (14, 10.0). Its x is the solve's number, not its place among
    // the plotted times, which would be 12.
    EXPECT_EQ(seriesNamed("seriesTimes")->count(), 12);
    EXPECT_EQ(seriesNamed("seriesTimes")->at(11), QPointF(14, 10.0));
    // All three runs of twelve, No. 1–12 to No. 3–14, still hold both No. 4 and No. 7, so there is
    // still no ao12 point.
    EXPECT_EQ(seriesNamed("seriesAo12")->count(), 0);
    EXPECT_DOUBLE_EQ(histogramTotal(), 12);
    // Making the new solve DNF takes its point and its bar away again, and the caption now counts
    // 3.
    choosePenalty(Penalty::Dnf);
    EXPECT_EQ(seriesNamed("seriesTimes")->count(), 11);
    EXPECT_DOUBLE_EQ(histogramTotal(), 11);
    EXPECT_TRUE(graphs->findChild<QLabel*>(QStringLiteral("lblGraphCaption"))->text().contains(QStringLiteral("DNF 3 回")));
}

TEST_F(TimerWindowTest, ALongSessionIsDrawnThroughTheFastestAndSlowestOfEachStretch) {
    // 6,000 times from 8.00 to 19.99 s, the fastest at No. 4,321 and the slowest at No. 17.
    tavio::timer::SessionRecord session{0, "long", "", {}};
    for (int i = 0; i < 6000; ++i) {
        tavio::timer::Solve s;
        // The rest, 8000 + (i × 7919) mod 12000, spread over 8.000–19.999 s. Index 4320 and index
        // 16 are set apart as the extremes, so they have to survive the thinning of the line.
        s.timeMs = i == 4320 ? 5000 : i == 16 ? 40000 : 8000 + (i * 7919) % 12000;
        s.unixSeconds = 1700000000 + i;
        session.solves.push_back(s);
    }
    reopenWith({session});
    // showGraphs opens the graphs window and returns it directly, without a button click.
    TimerGraphs* graphs = window->showGraphs();
    QLineSeries* times = nullptr;
    for (QAbstractSeries* s : graphs->findChild<QChartView*>(QStringLiteral("chartTimes"))->chart()->series())
        if (s->objectName() == QStringLiteral("seriesTimes")) times = qobject_cast<QLineSeries*>(s);
    ASSERT_NE(times, nullptr);
    // The 6,000 points are thinned to between 1,000 and 2,400, yet both extremes stay at their
    // solve numbers: index 4320 is No. 4,321 and index 16 is No. 17.
    EXPECT_LE(times->count(), 2400);
    EXPECT_GE(times->count(), 1000);
    const QList<QPointF> points = times->points();
    EXPECT_TRUE(points.contains(QPointF(4321, 5.0)));
    EXPECT_TRUE(points.contains(QPointF(17, 40.0)));
    // The x values are strictly increasing, so the kept points stay in solve order with no point
    // repeated.
    for (qsizetype i = 1; i < points.size(); ++i) ASSERT_LT(points[i - 1].x(), points[i].x()) << "in the solves' order";
    EXPECT_TRUE(graphs->findChild<QLabel*>(QStringLiteral("lblGraphCaption"))->text().contains(QStringLiteral("最速と最遅")));
}

TEST_F(TimerWindowTest, SessionNamesAreAskedWithoutBlockingTheWindow) {
    struct Case {
        const char* button;
        const char* offered;  // the name the dialog starts with
        const char* typed;
        bool accepted;
        std::vector<std::string> sessions;
        const char* shown;  // the session the window shows after
    };
    // Rejecting a new name changes nothing. An accepted name is trimmed of its spaces. An accepted
    // blank rename keeps the old name, and a rejected rename changes nothing. The dialog offers
    // the next numbered name for a new session and the current name for a rename.
    const Case cases[]{
        {"cmdNewSession", "セッション 2", "片手", false, {"セッション 1"}, "セッション 1"},
        {"cmdNewSession", "セッション 2", "  片手  ", true, {"セッション 1", "片手"}, "片手"},
        {"cmdRenameSession", "片手", "OH", true, {"セッション 1", "OH"}, "OH"},
        {"cmdRenameSession", "OH", "   ", true, {"セッション 1", "OH"}, "OH"},
        {"cmdRenameSession", "OH", "目隠し", false, {"セッション 1", "OH"}, "OH"},
    };
    for (const Case& c : cases) {
        // The click returns with the dialog already open, so the dialog is answered here and not
        // from inside a loop of its own.
        window->findChild<QAbstractButton*>(QString::fromLatin1(c.button))->click();
        auto* dialog = child<QInputDialog>("dlgSessionName");
        ASSERT_NE(dialog, nullptr) << c.button;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->textValue(), QString::fromUtf8(c.offered)) << c.button;
        dialog->setTextValue(QString::fromUtf8(c.typed));
        c.accepted ? dialog->accept() : dialog->reject();
        // Settling deletes the answered dialog, so the next case finds the new one.
        settle();
        EXPECT_EQ(sessionNames(), c.sessions) << c.button << " " << c.typed;
        EXPECT_EQ(child<QComboBox>("cboSession")->currentText(), QString::fromUtf8(c.shown)) << c.typed;
        ASSERT_NE(window->session(), nullptr);
        // The combo's current index picks, in the database's order, the same session the window
        // times into.
        EXPECT_EQ(db->sessions().at(static_cast<std::size_t>(child<QComboBox>("cboSession")->currentIndex())).id,
                  window->session()->id());
    }
}

TEST_F(TimerWindowTest, DeletingASessionAsksFirstAndAlwaysLeavesOneToTimeInto) {
    // Together with the session made when the window first opened, the database now holds three
    // sessions, and the window shows 目隠し, the last one imported.
    reopenWith({sessionOf("OH", {10000, 11000}), sessionOf("目隠し", {60000})});
    const auto answer = [this](QMessageBox::StandardButton button) {
        window->findChild<QAbstractButton*>(QStringLiteral("cmdDeleteSession"))->click();
        auto* box = child<QMessageBox>("dlgDeleteSession");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        // The question names the session currently shown, which is the one that would be deleted.
        EXPECT_TRUE(box->text().contains(child<QComboBox>("cboSession")->currentText()));
        box->button(button)->click();
        settle();
    };
    struct Case {
        QMessageBox::StandardButton answer;
        std::vector<std::string> sessions;
        const char* shown;
        int listed;
    };
    // No keeps 目隠し. Each Yes deletes the session shown, and the window moves to the one before it
    // and lists that session's solves. Deleting the only session leaves a new empty one with the
    // same name.
    const Case cases[]{
        {QMessageBox::No, {"セッション 1", "OH", "目隠し"}, "目隠し", 1},
        {QMessageBox::Yes, {"セッション 1", "OH"}, "OH", 2},
        {QMessageBox::Yes, {"セッション 1"}, "セッション 1", 0},
        // The last one goes and a new empty one takes its place.
        {QMessageBox::Yes, {"セッション 1"}, "セッション 1", 0},
    };
    // Only a No has to keep the very same session. After a Yes the id may change even when the
    // name stays, as it does in the last case.
    std::int64_t before = window->session()->id();
    for (const Case& c : cases) {
        answer(c.answer);
        EXPECT_EQ(sessionNames(), c.sessions);
        EXPECT_EQ(child<QComboBox>("cboSession")->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(listedRows(), c.listed);
        ASSERT_NE(window->session(), nullptr);
        // Only for a No is the session's id compared with the one before.
        if (c.answer == QMessageBox::No) {
            EXPECT_EQ(window->session()->id(), before);
        }
        before = window->session()->id();
    }
    // The session left at the end holds no solves.
    EXPECT_EQ(db->solvesOf(before).size(), 0u);
}

TEST_F(TimerWindowTest, ASolveMovesToTheSessionChosenInItsDialog) {
    // The window shows main, the last session imported, and OH is the database's second session.
    reopenWith({sessionOf("OH", {}), sessionOf("main", {10000, 11000, 12000, 13000, 14000, 15000})});
    const auto moveTo = [this](const char* session, std::optional<int> selectedRow) {
        // An invalid index leaves nothing selected. The move then takes the last solve, as the
        // second case shows.
        table()->setCurrentIndex(selectedRow ? table()->model()->index(*selectedRow, 0) : QModelIndex());
        window->findChild<QAbstractButton*>(QStringLiteral("cmdMoveSolve"))->click();
        auto* dialog = child<QDialog>("dlgMoveSolve");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        auto* to = child<QComboBox>("cboMoveTo");
        // The session the solve is already in is not offered as a target.
        EXPECT_EQ(to->findText(QStringLiteral("main")), -1) << "not into the session it is in";
        to->setCurrentIndex(to->findText(QString::fromUtf8(session)));
        dialog->accept();
        settle();
    };
    const std::int64_t main = window->session()->id(), oh = db->sessions().at(1).id;
    const auto timesOf = [this](std::int64_t session) {
        std::vector<std::int64_t> out;
        for (const auto& s : db->solvesOf(session)) out.push_back(s.timeMs);
        return out;
    };
    struct Case {
        const char* to;
        std::optional<int> row;  // none: the last solve
        std::vector<std::int64_t> main, oh;
        const char* ao5;  // the current ao5 shown after
    };
    // Moving No. 1 (10.00) leaves 11–15, whose ao5 drops 11 and 15 and gives 13.00. Moving the
    // last solve leaves four, too few for an ao5. Then row 1, 12.00, goes to the first session.
    const Case cases[]{
        {"OH", 0, {11000, 12000, 13000, 14000, 15000}, {10000}, "13.00"},
        {"OH", std::nullopt, {11000, 12000, 13000, 14000}, {10000, 15000}, "-"},
        {"セッション 1", 1, {11000, 13000, 14000}, {10000, 15000}, "-"},
    };
    for (const Case& c : cases) {
        moveTo(c.to, c.row);
        EXPECT_EQ(timesOf(main), c.main) << c.to;
        EXPECT_EQ(timesOf(oh), c.oh) << c.to;
        EXPECT_EQ(listedRows(), static_cast<int>(c.main.size()));
        // After each move, the session the window holds in memory agrees with the list and the
        // database.
        EXPECT_EQ(window->session()->times().solves().size(), c.main.size());
        auto* figures = child<QTableWidget>("grdFigures");
        int row = 0;
        while (figures->verticalHeaderItem(row)->text() != QStringLiteral("ao5")) ++row;
        EXPECT_EQ(figures->item(row, 0)->text(), QString::fromUtf8(c.ao5)) << c.to;
    }
    // The first session now holds exactly the one solve moved into it, 12.00.
    EXPECT_EQ(db->solvesOf(db->sessions().at(0).id).size(), 1u);
}

TEST_F(TimerWindowTest, ACommentWrittenInTheListIsKeptAtOnceAndSurvivesReopening) {
    reopenWith({sessionOf("main", {10000, 11000, 12000})});
    // 3000 characters is more than the editor lets a user type.
    const std::string longText(3000, 'x');
    struct Case {
        const char* how;  // "F2", "button" or "double click"
        std::optional<int> selected;  // the row chosen in the list before; none: nothing chosen
        int row;          // the solve whose comment opens
        std::string typed;
        int endKey;       // Enter keeps, Esc leaves as it was
        std::string kept;
    };
    // F2 with nothing selected opens the last solve. Enter and Return both keep the text, and
    // markup, a percent sign, %1 and a line break are kept exactly. Escape leaves row 1 without a
    // comment. An empty text clears row 0's comment. 3000 typed characters are kept as the first
    // 1000.
    const Case cases[]{
        {"F2", std::nullopt, 2, "速い", Qt::Key_Return, "速い"},
        {"button", 0, 0, "<b>50% %1</b>\n二行目", Qt::Key_Enter, "<b>50% %1</b>\n二行目"},
        {"double click", 1, 1, "消える", Qt::Key_Escape, ""},
        {"F2", 0, 0, "", Qt::Key_Return, ""},  // emptied
        {"button", 1, 1, longText, Qt::Key_Return, std::string(1000, 'x')},  // no longer than typing allows
    };
    for (const Case& c : cases) {
        table()->setCurrentIndex(c.selected ? table()->model()->index(*c.selected, 0) : QModelIndex());
        const std::string how(c.how);
        if (how == "F2")
            key(QEvent::KeyPress, Qt::Key_F2, clock.now + 1);
        else if (how == "button")
            child<QAbstractButton>("cmdComment")->click();
        else
            emit table()->doubleClicked(table()->model()->index(c.row, 0));
        QLineEdit* editor = commentEditor();
        ASSERT_NE(editor, nullptr) << c.how;
        // The editor lies over the row whose comment it edits.
        EXPECT_EQ(table()->indexAt(editor->geometry().center()).row(), c.row) << c.how;
        // The editor carries an accessible name.
        EXPECT_FALSE(editor->accessibleName().isEmpty());
        editor->setText(QString::fromStdString(c.typed));
        press(editor, c.endKey);
        // Settling lets the closed editor be deleted before it is looked for again.
        settle();
        EXPECT_EQ(commentEditor(), nullptr) << "closed by " << c.endKey;
        // Closing the editor hands the keyboard back to the window, so the next space bar times a
        // solve again.
        EXPECT_EQ(window->focusWidget(), window.get()) << "the keyboard is the timer's again";
        const auto kept = db->solvesOf(window->session()->id());
        // The comment is in the database at once, with no reopening or saving step.
        EXPECT_EQ(kept[static_cast<std::size_t>(c.row)].comment, c.kept) << c.how;
        // Shown on one line, line breaks as spaces.
        EXPECT_EQ(listed(c.row, 2), QString::fromStdString(c.kept).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(200) +
                                        (c.kept.size() > 200 ? QStringLiteral("…") : QString()));
    }

    // While timing the keyboard is the timer's: no editor opens.
    inspection(false);
    // While the timer runs, neither the comment button nor F2 may open an editor.
    space(100, 100.5);
    ASSERT_EQ(window->phase(), Phase::Running);
    child<QAbstractButton>("cmdComment")->click();
    EXPECT_EQ(commentEditor(), nullptr);
    // This stop makes a fourth solve, row 3, with no comment yet.
    key(QEvent::KeyPress, Qt::Key_F2, 110);
    EXPECT_EQ(window->phase(), Phase::Idle) << "F2 stops the timer like any key";
    EXPECT_EQ(commentEditor(), nullptr);

    // A comment half written when a session is opened is kept in its own.
    const std::int64_t main = window->session()->id();
    // With nothing selected, F2 opens the last solve, the one just timed at row 3.
    table()->setCurrentIndex(QModelIndex());
    key(QEvent::KeyPress, Qt::Key_F2, 120);
    ASSERT_NE(commentEditor(), nullptr);
    commentEditor()->setText(QStringLiteral("途中"));
    // Index 0 is the first session. The switch writes the open editor's text into its solve in
    // main before the list changes to the other session.
    child<QComboBox>("cboSession")->setCurrentIndex(0);
    settle();
    EXPECT_NE(window->session()->id(), main);
    EXPECT_EQ(db->solvesOf(main).back().comment, "途中");

    // A new window has to read the comments back from the database.
    window.reset();
    makeWindow();
    // Index 1 is main, because the session made first sits at index 0.
    child<QComboBox>("cboSession")->setCurrentIndex(1);
    ASSERT_EQ(window->session()->id(), main);
    EXPECT_EQ(listed(0, 2), QStringLiteral(""));
    // Row 0 was emptied. Row 1 holds 1000 characters but lists only the first 200 and an ellipsis.
    // Row 2 is kept from the first case, and row 3 from the half-written editor.
    EXPECT_EQ(listed(1, 2), QString(200, QLatin1Char('x')) + QStringLiteral("…"));
    EXPECT_EQ(listed(2, 2), QStringLiteral("速い"));
    EXPECT_EQ(listed(3, 2), QStringLiteral("途中"));
}

// A csTimer file of two sessions: "OH" with a time, a +2 and a DNF (the last
// two with split times csTimer keeps), and a session named by a number.
const char kCsTimerFile[] =
    R"({"session1":[[[0,12345],"R U F","fast",1700000000],[[2000,9000,4000],"U2","",1700000100],)"
    R"([[-1,20000],"F'","oops \"quoted\"",1700000200]],"session2":[[[0,8000],"L","",1700000300]],)"
    R"("properties":{"sessionData":"{\"1\":{\"name\":\"OH\",\"opt\":{},\"rank\":1},\"2\":{\"name\":7,\"opt\":{},\"rank\":2}}"}})";

TEST_F(TimerWindowTest, ACsTimerFileReadThroughTheWindowAddsItsSessionsAndShowsTheFirst) {
    // The file is named the way csTimer names its exports, though only its content is read.
    const QString file = inDir("cstimer_20240101_120000.txt");
    writeFile(file, kCsTimerFile);
    chooseFiles(file);
    child<QAbstractButton>("cmdImportTimes")->click();
    // The chooser is asked exactly once, and for an import.
    EXPECT_EQ(fileUses, (std::vector<TimerWindow::FileUse>{TimerWindow::FileUse::Import}));
    QMessageBox::Icon icon{};
    const QString message = fileMessage(&icon);
    EXPECT_EQ(icon, QMessageBox::Information);
    // The message reports two sessions with four solves in all.
    EXPECT_TRUE(message.contains(QStringLiteral("2 セッション（ソルブ 4 回）"))) << message.toStdString();

    // The read sessions come after the existing one, and the session whose name is a number is
    // named by that number as text.
    EXPECT_EQ(sessionNames(), (std::vector<std::string>{"セッション 1", "OH", "7"}));
    EXPECT_EQ(child<QComboBox>("cboSession")->currentText(), QStringLiteral("OH"));
    ASSERT_EQ(listedRows(), 3);
    // 12345 ms is listed as 12.34. The entry starting with 2000 is a +2 on a 9000 ms time, listed
    // as 11.00+. The entry starting with -1 is a DNF.
    EXPECT_EQ(listed(0), QStringLiteral("12.34"));
    EXPECT_EQ(listed(1), QStringLiteral("11.00+"));
    EXPECT_EQ(listed(2), QStringLiteral("DNF"));
    EXPECT_EQ(listed(0, 2), QStringLiteral("fast"));
    EXPECT_EQ(listed(2, 2), QStringLiteral("oops \"quoted\""));
    // (12.345 + 11.000) / 2 = 11.6725, shown as 11.67; the DNF is not part of it.
    EXPECT_EQ(child<QTableWidget>("grdFigures")->item(1, 0)->text(), QStringLiteral("11.67")) << "the mean of the two times";
}

TEST_F(TimerWindowTest, AMalformedFileImportsNothingAndSaysWhereItIsWrong) {
    reopenWith({sessionOf("main", {10000})});
    const QString folder = inDir("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        const char* name;
        const char* content;  // null: not written
        const char* where;    // in the message
    };
    const Case cases[]{
        {"penalty.txt", "{\"session1\":[[[0,1000],\"R\",\"\",1],\n  [[7,1000],\"R\",\"\",2]]}", "2 行 5 文字目"},
        {"cut.txt", "{\"session1\":[[[0,1000],\"R\",\"\",1]", "1 行 33 文字目"},
        {"notes.txt", "shopping: eggs, milk\n", "1 行 1 文字目"},
        {"empty.txt", "", "1 行 1 文字目"},
        {"missing.txt", nullptr, "ありません"},
        {"folder", nullptr, "普通のファイルではありません"},
    };
    for (const Case& c : cases) {
        const QString path = c.name == std::string("folder") ? folder : inDir(c.name);
        if (c.content) {
            writeFile(path, c.content);
            // Where the reader puts the fault is the reader's; the window says it.
            const auto reading = tavio::timer::readCsTimerFile(c.content);
            ASSERT_FALSE(reading.ok()) << c.name;
            EXPECT_EQ(QStringLiteral("%1 行 %2 文字目").arg(reading.line).arg(reading.column), QString::fromUtf8(c.where))
                << c.name;
        }
        // The same chooser path is given to the window for each case.
        chooseFiles(path);
        child<QAbstractButton>("cmdImportTimes")->click();
        QMessageBox::Icon icon{};
        const QString message = fileMessage(&icon);
        EXPECT_EQ(icon, QMessageBox::Warning) << c.name;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.where))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("何も読み込んでいません"))) << message.toStdString();
        // Every failure is a warning saying nothing was read, and the sessions, the one shown and
        // its single solve are as they were before.
        EXPECT_EQ(sessionNames(), (std::vector<std::string>{"セッション 1", "main"})) << c.name;
        EXPECT_EQ(child<QComboBox>("cboSession")->currentText(), QStringLiteral("main"));
        EXPECT_EQ(listedRows(), 1);
    }

    // Given up in the dialog: nothing read, nothing said.
    chooseFiles(std::nullopt);
    child<QAbstractButton>("cmdImportTimes")->click();
    EXPECT_EQ(fileMessage(), QString());
    EXPECT_EQ(sessionNames().size(), 2u);
}

TEST_F(TimerWindowTest, InEnglishAFileFaultIsToldInEnglish) {
    // English is installed for the rest of this test.
    const tavio::ui::InstalledLanguage english(tavio::ui::Language::English);
    reopenWith({sessionOf("main", {10000})});
    const char* const files[]{
        "{\"session1\":[[[7,1000],\"R\",\"\",1]]}",  // the file's own fault, filled in by the reader
        "shopping: eggs, milk\n",
    };
    for (const char* content : files) {
        const QString path = inDir("fault.txt");
        // The same path is written again for each content, and truncation leaves only the new
        // bytes.
        writeFile(path, content);
        chooseFiles(path);
        child<QAbstractButton>("cmdImportTimes")->click();
        const QString message = fileMessage();
        EXPECT_FALSE(message.isEmpty()) << content;
        // Neither the reader's own fault text nor the window's wording may contain Japanese.
        EXPECT_FALSE(hasJapanese(message)) << message.toStdString();
    }
    chooseFiles(inDir("missing.txt"));
    child<QAbstractButton>("cmdImportTimes")->click();
    const QString missing = fileMessage();
    EXPECT_FALSE(hasJapanese(missing)) << missing.toStdString();
}

TEST_F(TimerWindowTest, WhatTheWindowWritesItReadsBackTheSame) {
    // Two sessions with every kind of solve: penalties, comments with commas,
    // quotes and line breaks, a solve on the screen with its moves.
    tavio::timer::SessionRecord oh = sessionOf("OH", {10000, D, 12340});
    // The other two solves of OH keep their plain import fields, one of them a DNF.
    oh.solves[0].penalty = Penalty::PlusTwo;
    oh.solves[0].comment = "lucky, \"very\"\nlucky";
    oh.solves[0].scramble = "R U2 F'";
    oh.solves[2].moves = "R@0 U'@412";
    // Together with the session the window made, the database holds three sessions, and 目隠し is
    // shown.
    reopenWith({oh, sessionOf("目隠し", {60000, 61000})});
    // Ids differ between exported and read-back copies, so they are zeroed on both sides before
    // the records are compared.
    const auto withoutIds = [](std::vector<tavio::timer::SessionRecord> records) {
        for (auto& r : records) {
            r.id = 0;
            for (auto& s : r.solves) s.id = 0;
        }
        return records;
    };
    ASSERT_EQ(db->sessions().size(), 3u);

    struct Case {
        const char* item;
        TimerWindow::FileUse use;
        std::size_t sessions;  // in the file
        const char* suffix;
    };
    // 目隠し stays shown until the csTimer shown case reads its copy back and shows that copy. The
    // last case then writes all four sessions, the copy included, and reads four more back.
    const Case cases[]{
        {"mnuExportCsvAll", TimerWindow::FileUse::ExportCsv, 3, ".csv"},
        {"mnuExportCsvShown", TimerWindow::FileUse::ExportCsv, 1, ".csv"},
        {"mnuExportCsTimerShown", TimerWindow::FileUse::ExportCsTimer, 1, ".txt"},  // 目隠し, read back and shown
        {"mnuExportCsTimerAll", TimerWindow::FileUse::ExportCsTimer, 4, ".txt"},
    };
    for (const Case& c : cases) {
        const QString path = inDir(c.item);
        // Taken before the export, so the expected content comes from the database as it stands at
        // that moment.
        const auto expected = withoutIds(c.sessions == 1 ? db->sessionRecords(window->session()->id()) : db->sessionRecords());
        ASSERT_EQ(expected.size(), c.sessions);
        chooseFiles(path);
        // Records from earlier cases are dropped, so only this trigger's use and suggested name
        // are counted.
        fileUses.clear();
        suggestedNames.clear();
        window->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(fileUses, (std::vector<TimerWindow::FileUse>{c.use})) << c.item;
        ASSERT_EQ(suggestedNames.size(), 1u);
        EXPECT_TRUE(suggestedNames[0].endsWith(QString::fromLatin1(c.suffix))) << suggestedNames[0].toStdString();
        QMessageBox::Icon icon{};
        const QString message = fileMessage(&icon);
        EXPECT_EQ(icon, QMessageBox::Information) << message.toStdString();
        const QByteArray bytes = fileBytes(path);
        if (c.use == TimerWindow::FileUse::ExportCsv) {
            // The table of the sessions asked for, every solve with its texts.
            EXPECT_EQ(bytes.toStdString(), tavio::timer::writeTimesCsv(expected)) << c.item;
            continue;
        }
        // Read back through the window: the same sessions again, solve for solve.
        chooseFiles(path);
        child<QAbstractButton>("cmdImportTimes")->click();
        EXPECT_EQ(fileMessage(&icon).isEmpty(), false);
        EXPECT_EQ(icon, QMessageBox::Information);
        // Sessions read back are appended at the end, so the last c.sessions records are the
        // copies, and before counts the sessions that were there already.
        const std::size_t before = db->sessions().size() - c.sessions;
        auto all = withoutIds(db->sessionRecords());
        ASSERT_EQ(all.size(), before + c.sessions) << c.item;
        const std::vector<tavio::timer::SessionRecord> readBack(all.end() - static_cast<std::ptrdiff_t>(c.sessions), all.end());
        ASSERT_EQ(readBack.size(), expected.size());
        for (std::size_t i = 0; i < readBack.size(); ++i) {
            EXPECT_EQ(readBack[i].name, expected[i].name) << c.item;
            EXPECT_EQ(readBack[i].solves, expected[i].solves) << c.item << " " << expected[i].name;
        }
        // After a read, the window shows the first session read back.
        EXPECT_EQ(child<QComboBox>("cboSession")->currentText(), QString::fromStdString(expected[0].name));
        if (c.sessions == 1) {
            // The session read back and written again comes out byte for byte.
            chooseFiles(path + QStringLiteral(".again"));
            // Exported from the shown session, which is now the read-back copy.
            window->findChild<QAction*>(QStringLiteral("mnuExportCsTimerShown"))->trigger();
            fileMessage();
            EXPECT_EQ(fileBytes(path + QStringLiteral(".again")), bytes);
        }
    }
}

TEST_F(TimerWindowTest, TheFileDialogsDoNotBlockTheWindow) {
    const QString file = inDir("cstimer.txt");
    writeFile(file, kCsTimerFile);
    child<QAbstractButton>("cmdImportTimes")->click();
    // Open, and the click has returned: no event loop of its own.
    auto* dialog = child<QFileDialog>("dlgTimesFile");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The import dialog opens files. The export dialog further down is set to save.
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept();  // as its Open button does
    settle();
    // Reading the file then reports, and the file's two sessions join the one the window made.
    EXPECT_FALSE(fileMessage().isEmpty());
    EXPECT_EQ(sessionNames().size(), 3u);

    window->findChild<QAction*>(QStringLiteral("mnuExportCsvAll"))->trigger();
    dialog = child<QFileDialog>("dlgTimesFile");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Cancelling the save dialog writes nothing.
    dialog->reject();
    settle();
    EXPECT_EQ(child<QFileDialog>("dlgTimesFile"), nullptr);
    EXPECT_EQ(fileMessage(), QString()) << "nothing written, nothing said";
}

TEST(TimerModeTest, ItsMenuItemOpensTheWindowAndClosingItGivesEverythingBack) {
    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    // The main window is built over an engine and the same kind of fake clock.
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
    // The checks run inside windowOpened, while the mode holds its locks: the menu item and
    // cmdJidou are disabled and a scramble is ready.
    QObject::connect(mode, &TimerMode::windowOpened, mode, [&](TimerWindow* window) {
        opened = true;
        EXPECT_FALSE(item->isEnabled());
        EXPECT_FALSE(main.findChild<QWidget*>(QStringLiteral("cmdJidou"))->isEnabled());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->scramble()->common.empty());
        // The window is closed from the event loop once the slot has returned, not from within the
        // slot.
        QTimer::singleShot(0, window, &QWidget::close);
    });
    item->trigger();
    waitForRunsToEnd(main);
    EXPECT_TRUE(opened);
    // Once the window has closed, the mode is no longer running, both controls are enabled again,
    // the caption is as it was, and the database file exists in the working directory.
    EXPECT_FALSE(mode->running());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(main.findChild<QWidget*>(QStringLiteral("cmdJidou"))->isEnabled());
    EXPECT_EQ(label->text(), captionBefore);
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName)));
}

TEST(TimerModeTest, OnTheScreenCubeTheFirstTurnAfterInspectionStartsAndTheSolvedCubeStops) {
    struct Case {
        bool inspection;
        const char* prelude;  // turned before the solve: starts nothing, changes nothing
    };
    const Case cases[]{
        {false, "Y+Y-"},       // looking round the cube is no solving
        {true, "Y+R+R-Y-"},    // while waiting for the space bar, even a layer turn starts nothing
    };
    // One main window for both, its solver's tables read once: each opening of
    // the mode adds one solve to the same session.
    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    MainWindow main(engine, clock);
    main.show();
    auto* mode = main.findChild<TimerMode*>(QStringLiteral("timerMode"));
    // One counter across both cases, because both openings add to the same session.
    std::size_t solves = 0;
    for (const Case& c : cases) {
        bool ran = false;
        const QMetaObject::Connection opened = QObject::connect(mode, &TimerMode::windowOpened, mode, [&](TimerWindow* window) {
            ran = true;
            // Zero delay, so each turn takes effect as soon as it is run.
            engine.turnDelayMs = 0;
            window->findChild<QCheckBox*>(QStringLiteral("chkInspection"))->setChecked(c.inspection);
            window->findChild<QCheckBox*>(QStringLiteral("chkScreenCube"))->setChecked(true);
            EXPECT_FALSE(tavio::allFacesUniform(engine.cube)) << "the scramble is turned on the screen cube";
            EXPECT_EQ(window->phase(), Phase::Idle) << "the scramble's own turns start nothing";
            // The solution is the scramble's formula inverted, so turning it returns the cube to
            // solved.
            const std::string solution = tavio::invertFormula(window->scramble()->formula);

            clock.now = 10;
            // The prelude is read two characters per turn; for example, Y+R+R-Y- runs Y+, R+, R-
            // and Y- in turn.
            for (std::size_t i = 0; c.prelude[i]; i += 2) runNow(engine.Shikiset(std::string(c.prelude + i, 2)));
            EXPECT_EQ(window->phase(), Phase::Idle) << c.prelude;
            if (c.inspection) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
                QApplication::sendEvent(window, &down);
                QApplication::sendEvent(window, &up);
                EXPECT_EQ(window->phase(), Phase::Inspecting);
            }
            // The solution a turn every half second from 12 s on.
            std::vector<std::string> words;
            for (std::size_t i = 0; i + 1 < solution.size(); i += 2) {
                // The k-th turn is made at 12 + 0.5k s. It is recorded in its common form with its
                // offset from the first turn, 500k ms; the third turn, for example, is made at
                // 13.0 s and recorded as ...@1000.
                clock.now = 12 + 0.5 * static_cast<double>(words.size());
                const std::string token = solution.substr(i, 2);
                runNow(engine.Shikiset(token));
                words.push_back(tavio::formulaToCommon(token) + "@" + std::to_string(500 * words.size()));
                // Every turn but the last must leave the timer running. The last turn solves the
                // cube.
                if (i + 2 < solution.size()) {
                    EXPECT_EQ(window->phase(), Phase::Running) << i;
                }
            }
            ASSERT_GE(words.size(), 2u);
            EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
            // The stop is checked only after the event loop has run once.
            QApplication::processEvents();
            EXPECT_EQ(window->phase(), Phase::Idle) << "the solved cube stops the timer";
            EXPECT_FALSE(tavio::allFacesUniform(engine.cube)) << "the next scramble is on the cube";

            ASSERT_NE(window->session(), nullptr);
            // A second connection reads what was kept, proving the solve is in the file and not
            // only in the window. The relative name resolves in the scoped working directory.
            auto reader = tavio::timer::TimesDatabase::open(tavio::timer::kTimesDatabaseFileName,
                                                            tavio::timer::TimesDatabase::Opening::ExistingOnly);
            ASSERT_TRUE(reader.database) << reader.error;
            const auto kept = reader.database->solvesOf(window->session()->id());
            ASSERT_EQ(kept.size(), ++solves);
            // The first turn starts the timer and the last one stops it, so n turns take 500 × (n
            // − 1) ms; 5 turns, for example, take 2000 ms.
            const std::int64_t ms = 500 * static_cast<std::int64_t>(words.size() - 1);
            EXPECT_EQ(kept.back().timeMs, ms);
            EXPECT_EQ(kept.back().penalty, Penalty::None);
            std::string moves;
            for (const std::string& w : words) moves += (moves.empty() ? "" : " ") + w;
            EXPECT_EQ(kept.back().moves, moves);
            // The figures line shows the turns and the turns per second: 5 turns in 2000 ms read 5
            // × 1000 / 2000 = 2.50.
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblScreenFigures"))->text(),
                      QStringLiteral("%1 手・%2 TPS")
                          .arg(words.size())
                          .arg(static_cast<double>(words.size()) * 1000.0 / static_cast<double>(ms), 0, 'f', 2));
            QTimer::singleShot(0, window, &QWidget::close);
        });
        main.menuBar()->findChild<QAction*>(QStringLiteral("mnuTIMER"))->trigger();
        waitForRunsToEnd(main);
        // Disconnected, so the next case's slot is not called alongside this one.
        QObject::disconnect(opened);
        EXPECT_TRUE(ran) << c.prelude;
        // The mode has ended before the stray turn below is made.
        EXPECT_FALSE(mode->running());
        // Given back: the cube's turns are heard by nobody once the mode has ended.
        runNow(engine.Shikiset(std::string("R+")));
    }
    EXPECT_EQ(solves, 2u);
}

TEST(TimerModeTest, ADatabaseNotOursIsReportedAndLeftUntouched) {
    ScopedWorkingDir dir;
    // Bytes that are not a database are placed under the timer's file name before the main window
    // exists.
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
    // Each box that waits for an answer is recorded here; the checks below read them.
    DialogAnswers answers;
    main.menuBar()->findChild<QAction*>(QStringLiteral("mnuTIMER"))->trigger();
    waitForRunsToEnd(main);
    // The window never opens, exactly one message with text is shown, the menu item is enabled
    // again, and the file keeps exactly the notes written into it.
    EXPECT_FALSE(opened);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_FALSE(answers.shown[0].text.isEmpty());
    EXPECT_TRUE(main.findChild<QAction*>(QStringLiteral("mnuTIMER"))->isEnabled());
    QFile file(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), foreign);
}

}  // namespace

namespace {

TEST_F(TimerWindowTest, AFailedWriteIsToldWithoutWaitingAndTheTimerWorksAgainOnceItsCauseHasGone) {
    DialogAnswers answers;  // would answer a box that waits (there must be none)
    // A second connection to the same database file, driven from the test.
    OtherConnection other(dbPath());
    // Once the other connection has run kRefuseSolves, the next solve is not kept.
    ASSERT_TRUE(other.run(kRefuseSolves));
    solve(10.0);
    auto* box = child<QMessageBox>("dlgTimerFailure");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The box is non-modal, so it neither blocks the keyboard nor waits for an answer.
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_EQ(window->phase(), Phase::Idle);
    EXPECT_EQ(listedRows(), 0);

    // The box open, the keyboard is still the timer's: the next failure is told in the same box.
    solve(11.0);
    // There is still only one box of that name, because the second failure is told in the same
    // box.
    EXPECT_EQ(window->findChildren<QMessageBox*>(QStringLiteral("dlgTimerFailure")).size(), 1);
    EXPECT_EQ(listedRows(), 0);

    // The cause gone, the next solve is kept, the window as it was.
    ASSERT_TRUE(other.run(kRefuseNoMore));
    solve(12.0);
    ASSERT_EQ(listedRows(), 1);
    EXPECT_EQ(listed(0), QStringLiteral("12.00"));
    EXPECT_EQ(db->solvesOf(window->session()->id()).size(), 1u);
    // DialogAnswers saw no box waiting for an answer during the whole test.
    EXPECT_TRUE(answers.shown.empty()) << "no box waited for an answer";
}

TEST_F(TimerWindowTest, ASessionThatCouldNotBeMadeIsMadeAtTheNextSolve) {
    // The window tries again; the database has to let a session be read after a failure.
    ASSERT_FALSE(db->renameSession(-1, "nobody"));
    ASSERT_TRUE(tavio::timer::OpenSession::open(*db, db->sessions().at(0).id));
    DialogAnswers answers;
    window.reset();
    // With the window gone, every session is deleted, so the next window has to make one.
    for (const auto& s : db->sessions()) ASSERT_TRUE(db->deleteSession(s.id));
    OtherConnection other(dbPath());
    ASSERT_TRUE(other.run(kRefuseSessions));
    // The window is made while sessions are refused, so it has no session and shows a failure box.
    makeWindow();
    EXPECT_EQ(window->session(), nullptr);
    ASSERT_NE(child<QMessageBox>("dlgTimerFailure"), nullptr);
    // A solve with no session to go into is not listed.
    solve(10.0);
    EXPECT_EQ(listedRows(), 0);

    ASSERT_TRUE(other.run(kRefuseNoMore));
    // Once sessions are allowed, the solve makes the session under its default name and is kept in
    // it.
    solve(11.0);
    ASSERT_NE(window->session(), nullptr);
    EXPECT_EQ(sessionNames(), (std::vector<std::string>{"セッション 1"}));
    ASSERT_EQ(listedRows(), 1);
    EXPECT_EQ(listed(0), QStringLiteral("11.00"));
    EXPECT_TRUE(answers.shown.empty());
}

TEST_F(TimerWindowTest, TheWindowGoesSafelyWhicheverOfItsBoxesIsOpen) {
    struct Case {
        const char* dialog;
        std::function<void()> open;
    };
    // Builds an opener that clicks the named button of whichever window the fixture holds when the
    // opener runs.
    const auto clickOn = [this](const char* button) {
        return [this, button] { child<QAbstractButton>(button)->click(); };
    };
    const Case cases[]{
        {"dlgTimerFailure", [this] {
             OtherConnection other(dbPath());
             ASSERT_TRUE(other.run(kRefuseSolves));
             solve(10.0);
             other.run(kRefuseNoMore);
         }},
        {"dlgDeleteSession", clickOn("cmdDeleteSession")},
        {"dlgSessionName", clickOn("cmdNewSession")},
        {"dlgNoOtherSession", [this] {
             // With only one session there is nowhere to move the solve to, and that has a box of
             // its own.
             solve(10.0);
             child<QAbstractButton>("cmdMoveSolve")->click();
         }},
        {"dlgMoveSolve", [this] {
             solve(10.0);
             // A second session created straight in the database gives the move dialog a target.
             ASSERT_TRUE(db->createSession("OH"));
             child<QAbstractButton>("cmdMoveSolve")->click();
         }},
        {"dlgTimesFile", clickOn("cmdImportTimes")},
        {"dlgTimesFile", [this] { window->findChild<QAction*>(QStringLiteral("mnuExportCsvAll"))->trigger(); }},
        {"dlgTimesFileMessage", [this] {
             chooseFiles(inDir("missing.txt"));
             child<QAbstractButton>("cmdImportTimes")->click();
         }},
        {"dlgFigureSolves", [this] { window->showRun(0, tavio::timer::RunChoice::Current); }},
        {"frmTimerGraphs", [this] { window->showGraphs(); }},
    };
    for (const Case& c : cases) {
        // The window goes first, because it holds a reference to the database that openDatabase
        // replaces.
        window.reset();
        openDatabase();  // what one case did to it is not the next one's
        makeWindow();
        // Destroyed from the event loop as soon as the box is open, as the
        // program's end destroys it: from inside the box's own loop, had it one.
        QPointer<QWidget> open;
        QString openName;
        QTimer destroyer;
        destroyer.setInterval(0);
        // On each pass of the event loop, the first visible top-level child is taken as the open
        // box. Its name and a guarding pointer are kept, and the window is destroyed with the box
        // still open.
        QObject::connect(&destroyer, &QTimer::timeout, [&] {
            if (!window) return;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // Hidden widgets and widgets embedded in the window are passed over.
                if (!w->isWindow() || !w->isVisible()) continue;
                open = w;
                openName = w->objectName();
                window.reset();
                return;
            }
        });
        destroyer.start();
        // The timer is already running, so a box with a loop of its own would be destroyed from
        // inside that loop.
        c.open();
        const QDeadlineTimer deadline(60000);
        while (window && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        destroyer.stop();
        settle();
        EXPECT_EQ(window, nullptr) << c.dialog << " never opened";
        EXPECT_EQ(openName, QString::fromLatin1(c.dialog));
        // The QPointer goes null only when the box was deleted, so a box that outlived its window
        // fails here.
        EXPECT_TRUE(open.isNull()) << c.dialog << " outlived its window";
    }
    makeWindow();
}

TEST_F(TimerWindowTest, ACancelledImportAddsNothingAndTheWindowGoesOnMeanwhile) {
    // The held opener takes the place of the import's own connection, so the test can tell when
    // the import has reached it.
    HeldOpening held(dbPath());
    window->setImportDatabase(held.opener());
    const QString large = inDir("large.txt");
    writeFile(large, csTimerFileOf(100000));
    const QString small = inDir("small.txt");
    writeFile(small, kCsTimerFile);
    struct Case {
        const char* name;
        const QString& file;
        bool atTheOpening;  // else as soon as it has begun, the file most likely still being read
    };
    const Case cases[]{
        {"large, at once", large, false},
        {"small, at the opening", small, true},
        {"large, at the opening", large, true},
    };
    int solves = 0;
    for (const Case& c : cases) {
        // Cleared for each case, so waitUntilReached waits for this import.
        held.reached = false;
        chooseFiles(c.file);
        child<QAbstractButton>("cmdImportTimes")->click();
        // The click has returned with the file still being read in.
        ASSERT_TRUE(window->importing()) << c.name;
        if (c.atTheOpening) {
            // Waits until the import has reached the opening of its connection and is held there,
            // so the cancel comes at that point.
            ASSERT_TRUE(held.waitUntilReached()) << c.name;
        }
        EXPECT_EQ(window->phase(), Phase::Importing);
        EXPECT_TRUE(child<QProgressBar>("prgImport")->isVisible());
        auto* cancel = child<QAbstractButton>("cmdCancelImport");
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_TRUE(cancel->isEnabled());
        // The timer waits for the file meanwhile.
        space(clock.now + 10, clock.now + 10.5);
        EXPECT_EQ(window->phase(), Phase::Importing);

        // The cancel is followed by a wait until the import thread has finished.
        cancel->click();
        waitForImport();
        EXPECT_EQ(sessionNames(), (std::vector<std::string>{"セッション 1"})) << c.name;
        EXPECT_EQ(fileMessage(), QString()) << "the user's own cancel: nothing to say";
        EXPECT_FALSE(child<QProgressBar>("prgImport")->isVisible());
        EXPECT_EQ(window->phase(), Phase::Idle);
        // After each cancel a solve is listed, so the count grows by one per case.
        solve(10.0);
        EXPECT_EQ(listedRows(), ++solves) << "the timer times again";
    }
    // Three cancelled imports added no session.
    EXPECT_EQ(db->sessions().size(), 1u);
}

TEST_F(TimerWindowTest, WithoutAConnectionOfItsOwnTheImportIsAddedByTheWindow) {
    // An empty opener makes the window add the read sessions through its own database, with the
    // same result as in the import test.
    window->setImportDatabase({});
    writeFile(inDir("cstimer.txt"), kCsTimerFile);
    chooseFiles(inDir("cstimer.txt"));
    child<QAbstractButton>("cmdImportTimes")->click();
    QMessageBox::Icon icon{};
    const QString message = fileMessage(&icon);
    EXPECT_EQ(icon, QMessageBox::Information) << message.toStdString();
    EXPECT_EQ(sessionNames(), (std::vector<std::string>{"セッション 1", "OH", "7"}));
    EXPECT_EQ(child<QComboBox>("cboSession")->currentText(), QStringLiteral("OH"));
}

}  // namespace
