/*
 * Builds a temporary times database holding one session of random solves, opens the practice
 * timer's window on it, and then either saves pictures of its windows or times its work. The
 * window gets a hand-moved clock and the same scramble every time. Keys go straight to the window,
 * and the clock is advanced between them, so each solve lasts what the bench sets rather than what
 * the wall clock shows. Each timed step ends with repaint and processEvents, so painting falls
 * inside the measured span. Fixed seeds give the same session on every run.
 */
#include "TimerWindowBench.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <time.h>
#include <vector>

#include "timer/store/TimesDatabase.h"
#include "ui/main/Stopwatch.h"
#include "ui/timer/TimerGraphs.h"
#include "ui/timer/TimerWindow.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The timer's clock moved by hand, so that each solve lasts what the bench says.
struct HandClock : tavio::ui::Clock {
    double now = 0;
    // The timer reads only this value, so time passes for it only when the bench adds to `now`.
    double seconds() const override { return now; }
};

// Counts processor time of the calling thread only, in milliseconds, so waiting for a processor or
// work on other threads adds nothing. For example, tv_sec 2 and tv_nsec 500000000 give 2500.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// sendEvent delivers the key to the window at once, not through the event queue, so the window's
// handler has run when this returns.
void key(QWidget* window, QEvent::Type type, int code) {
    QKeyEvent event(type, code, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// A database in `dir` holding one session of `solves` random solves, 3 % DNF and 5 % +2.
std::unique_ptr<tavio::timer::TimesDatabase> benchDatabase(const QTemporaryDir& dir, int solves, std::mt19937_64& rng) {
    auto opened = tavio::timer::TimesDatabase::open(
        QDir(dir.path()).filePath(QString::fromLatin1(tavio::timer::kTimesDatabaseFileName)).toStdString(),
        tavio::timer::TimesDatabase::Opening::CreateWhenMissing);
    // A database that cannot be created gives null. saveTimerPictures then returns false, and
    // measureTimerWindow returns figures with only solvesBefore set.
    if (!opened.database) return nullptr;
    tavio::timer::SessionRecord session{0, "練習", "", {}};
    for (int i = 0; i < solves; ++i) {
        tavio::timer::Solve s;
        // Gives times from 8000 to 19999 ms: 8000 plus a remainder below 12000.
        s.timeMs = 8000 + static_cast<std::int64_t>(rng() % 12000);
        // roll runs from 0 to 99: 0 to 2 is DNF (3 %), 3 to 7 is +2 (5 %), and the rest have no
        // penalty.
        const auto roll = rng() % 100;
        s.penalty = roll < 3 ? tavio::timer::Penalty::Dnf : roll < 8 ? tavio::timer::Penalty::PlusTwo
                                                                    : tavio::timer::Penalty::None;
        s.scramble = "R U2 F' D L2 B";
        // Solves are 30 seconds apart, so their order by time is the order they are added in.
        s.unixSeconds = 1700000000 + i * 30L;
        session.solves.push_back(std::move(s));
    }
    // The session is imported in one call, as a one-element span. If the import fails, there is no
    // database to bench.
    if (!opened.database->importSessions(std::span<const tavio::timer::SessionRecord>(&session, 1))) return nullptr;
    return std::move(opened.database);
}

tavio::ui::TimerWindow::ScrambleSource fixedScramble() {
    return [] { return std::optional<tavio::timer::TimerScramble>({"R+U2F-", "R U2 F' D2 L B' U R2 F D' L2 B2 U2 R' F2 D L U' B R2", 3}); };
}

}  // namespace

bool saveTimerPictures(const QString& folder, int solves) {
    QTemporaryDir dir;
    // Seed 7 fixes the session, so the saved pictures are the same on every run.
    std::mt19937_64 rng(7);
    const auto db = benchDatabase(dir, solves, rng);
    if (!db) return false;
    HandClock clock;
    tavio::ui::TimerWindow window(*db, clock, fixedScramble(), {});
    window.show();
    QApplication::processEvents();
    // `saved` gathers every save: each later save is joined with `&& saved`, so one failure keeps
    // the result false.
    bool saved = window.grab().save(QDir(folder).filePath(QStringLiteral("timer_window.png")));
    window.showRun(1, tavio::timer::RunChoice::Best);  // ao5
    QApplication::processEvents();
    // The dialog is found by its object name. When none is open, its picture is skipped without
    // counting as a failure.
    if (auto* dialog = window.findChild<QWidget*>(QStringLiteral("dlgFigureSolves")))
        saved = dialog->grab().save(QDir(folder).filePath(QStringLiteral("timer_best_ao5.png"))) && saved;
    tavio::ui::TimerGraphs* graphs = window.showGraphs();
    QApplication::processEvents();
    auto* tabs = graphs->findChild<QTabWidget*>(QStringLiteral("tabGraphs"));
    saved = graphs->grab().save(QDir(folder).filePath(QStringLiteral("timer_times.png"))) && saved;
    // Tab index 1 of this widget is the one saved as the histogram picture.
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    saved = graphs->grab().save(QDir(folder).filePath(QStringLiteral("timer_histogram.png"))) && saved;
    window.close();
    return saved;
}

TimerWindowFigures measureTimerWindow(int solves) {
    TimerWindowFigures figures;
    figures.solvesBefore = solves;
    QTemporaryDir dir;
    // Seed 5 builds the session, and the same generator then sets the solve lengths in the loop
    // below.
    std::mt19937_64 rng(5);
    const auto database = benchDatabase(dir, solves, rng);
    // When there is no database, every timing stays at zero.
    if (!database) return figures;
    auto& db = *database;

    HandClock clock;
    auto start = SteadyClock::now();
    tavio::ui::TimerWindow window(db, clock, fixedScramble(), {});
    window.show();
    QApplication::processEvents();
    // The open time covers building the window, showing it and handling its first events.
    figures.openMs = msSince(start);
    // Inspection is turned off before any solve is keyed in, so the inspection setting plays no
    // part in the timings below.
    window.findChild<QCheckBox*>(QStringLiteral("chkInspection"))->setChecked(false);

    constexpr int kAdds = 100;
    double sum = 0;
    for (int i = 0; i < kAdds; ++i) {
        // Five hand seconds pass before space is pressed and half a second before it is released.
        // The solve then lasts 8 to 17.99 seconds, because rng() % 1000 / 100 runs from 0 to 9.99.
        clock.now += 5;
        key(&window, QEvent::KeyPress, Qt::Key_Space);
        clock.now += 0.5;
        key(&window, QEvent::KeyRelease, Qt::Key_Space);
        clock.now += 8 + static_cast<double>(rng() % 1000) / 100;
        // Events left over from starting the solve are handled before the clock starts, so only
        // the J press's work is timed.
        QApplication::processEvents();
        start = SteadyClock::now();
        const double cpuStart = threadCpuMs();
        key(&window, QEvent::KeyPress, Qt::Key_J);
        window.repaint();
        QApplication::processEvents();
        const double ms = msSince(start);
        // Processor time and wall time each keep their own maximum over the 100 solves, so the two
        // maxima may come from different solves.
        figures.addSolveCpuMaxMs = std::max(figures.addSolveCpuMaxMs, threadCpuMs() - cpuStart);
        sum += ms;
        figures.addSolveMaxMs = std::max(figures.addSolveMaxMs, ms);
        // The release is sent outside the timed span, so the next solve starts with no key held.
        key(&window, QEvent::KeyRelease, Qt::Key_J);
    }
    figures.addSolveMeanMs = sum / kAdds;

    auto* penalty = window.findChild<QComboBox*>(QStringLiteral("cboPenalty"));
    for (int i = 0; i < 30; ++i) {
        start = SteadyClock::now();
        // Steps the penalty choice in a circle: with n entries, (index + 1) % n wraps from the
        // last one back to 0. Only the longest of the 30 changes is kept.
        penalty->setCurrentIndex((penalty->currentIndex() + 1) % penalty->count());
        window.repaint();
        QApplication::processEvents();
        figures.penaltyMaxMs = std::max(figures.penaltyMaxMs, msSince(start));
    }

    // With the graphs open, each solve redraws them too: every time, both lines and the histogram.
    tavio::ui::TimerGraphs* graphs = window.showGraphs();
    QApplication::processEvents();
    std::vector<double> withGraphs;
    // Eleven solves, an odd count, so after sorting the middle one, index 11 / 2 = 5, is the
    // median.
    for (int i = 0; i < 11; ++i) {
        clock.now += 5;
        key(&window, QEvent::KeyPress, Qt::Key_Space);
        clock.now += 0.5;
        key(&window, QEvent::KeyRelease, Qt::Key_Space);
        clock.now += 10;
        QApplication::processEvents();
        start = SteadyClock::now();
        key(&window, QEvent::KeyPress, Qt::Key_J);
        window.repaint();
        // The graphs are repainted inside the timed span as well as the window.
        graphs->repaint();
        QApplication::processEvents();
        withGraphs.push_back(msSince(start));
        key(&window, QEvent::KeyRelease, Qt::Key_J);
    }
    std::sort(withGraphs.begin(), withGraphs.end());
    figures.addSolveGraphsOpenMs = withGraphs[withGraphs.size() / 2];
    window.close();
    return figures;
}
