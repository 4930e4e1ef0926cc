// Figures for the drawing and the waits: one full redraw, a 1,000-move formula
// drawn at speed 0, method 1 solves in the main window at speed 0, and the CPU
// the program uses while it waits.
// Run with QT_QPA_PLATFORM=offscreen. `--png PATH` also saves a scrambled view.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <random>
#include <string>
#include <sys/resource.h>

#include "LongSession.h"
#include "TimerWindowBench.h"
#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "model/Turns.h"
#include "solver/shortest/Shortest.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/shortest/ShortestSolveMode.h"
#include "view/CubeDrawing.h"
#include "view/TurnAnimation.h"
#include "view/Wait.h"

#include <QPainter>

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds on the steady clock since `start`.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// User plus system time of the whole process, all threads, in seconds. For example, 1 s and 250000
// µs of user time plus 0.5 s of system time give 1.75.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The windows resume their runs from the event loop: the bench, which drives
// them from outside, spins it until what it started has ended.
void spinUntil(const std::function<bool()>& done) {
    // Sleeps until the next event each time round, as the program's own loop does.
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The task runs through the event loop until it reports done. result() is read only then, once
// there is an outcome to take.
void runToEnd(tavio::Task<> task) {
    task.start();
    spinUntil([&] { return task.done(); });
    task.result();
}

// Sleeps as a drawn move does: a coroutine asleep on a window's wait.
void sleepOnAWait(tavio::view::Wait& wait, int milliseconds) {
    // A lambda with no captures: the coroutine keeps its parameters in its own frame, so nothing
    // depends on the lambda object outliving the call.
    auto sleeper = [](tavio::view::Wait& on, int ms) -> tavio::Task<> { co_await on.sleep(ms); };
    runToEnd(sleeper(wait, milliseconds));
}

// The main window's part of the hooks: every applied move is redrawn.
class DrawingHooks : public tavio::EngineHooks {
public:
    // Only references are kept, so the drawing and the engine must outlive the hooks.
    DrawingHooks(tavio::view::CubeDrawing& drawing, tavio::Engine& engine) : drawing_(drawing), engine_(engine) {}
    void redraw() override {
        // Counts every redraw, so the 1,000-move figure can report how many pictures the formula
        // drew.
        drawing_.redraw(engine_.cube);
        ++redraws;
    }
    tavio::Task<> waitMs(int milliseconds) override {
        // The wait happens here, before returning, through the event loop. The task that is
        // returned does not carry it. A delay of 0 or less waits for nothing.
        if (milliseconds > 0) sleepOnAWait(wait_, milliseconds);
        return {};
    }
    void resetView() override {
        drawing_.computeFillPoints();
        drawing_.redraw(engine_.cube);
    }
    long redraws = 0;

private:
    tavio::view::Wait wait_;
    tavio::view::CubeDrawing& drawing_;
    tavio::Engine& engine_;
};

// Each move is two characters, one of the 12 letters and one of 3 suffixes, with no separators, so
// 1,000 moves make 2,000 characters. The range 0 to 11 never reaches the string's closing null.
std::string randomFormula(int moves, std::mt19937_64& rng) {
    static constexpr char kLetters[] = "URFDBLfruXYZ";
    static constexpr char kSuffixes[] = "+-2";
    std::uniform_int_distribution<int> letter(0, 11), suffix(0, 2);
    std::string formula;
    for (int i = 0; i < moves; ++i) {
        formula += kLetters[letter(rng)];
        formula += kSuffixes[suffix(rng)];
    }
    return formula;
}

// `completed` counts only solves that ended as Completed and left every face uniform.
struct WindowSolves {
    int solves = 0;
    int completed = 0;
    double meanMs = 0, maxMs = 0;
    double meanMoves = 0;
};

// "自動解法" with method 1 at speed 0 in a real main window (offscreen), each
// from a fresh scramble. The completion message is answered with OK as soon as
// its dialog runs its loop, so the time includes showing it.
WindowSolves solveInTheWindow(int solves, std::mt19937_64& rng) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The window reads and writes its files in the current folder. A temporary folder keeps the
    // user's files out of it, and the old folder is restored after the block has destroyed the
    // window.
    QDir::setCurrent(dir.path());
    WindowSolves result;
    {
        tavio::Engine engine;
        tavio::ui::MainWindow window(engine);
        window.show();
        QApplication::processEvents();
        engine.turnDelayMs = 0;
        auto* solveButton = window.findChild<QAbstractButton*>(QStringLiteral("cmdJidou"));
        window.findChild<QAbstractButton*>(QStringLiteral("Option1_0"))->click();
        QTimer answer;
        // An interval of 0 fires on every pass of any event loop, the dialog's own loop included,
        // so a message dialog is answered as soon as it becomes the active modal widget.
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* m = qobject_cast<tavio::ui::MessageDialog*>(QApplication::activeModalWidget())) m->okButton()->click();
        });
        answer.start();
        double totalMs = 0, totalMoves = 0;
        for (int i = 0; i < solves; ++i) {
            tavio::applyScramble(engine, rng);
            // The scramble is drawn and its events handled before the clock starts, so the time
            // covers only the solve.
            window.redraw();
            QApplication::processEvents();
            const auto start = Clock::now();
            solveButton->click();
            // The click only starts the run; the loop spins until the mode no longer reports it
            // running.
            spinUntil([&] { return !window.mode<tavio::ui::AutoSolveMode>().running(); });
            const double ms = millisecondsSince(start);
            totalMs += ms;
            result.maxMs = std::max(result.maxMs, ms);
            // The engine's move count after each solve is summed, then divided by the number of
            // solves for the mean.
            totalMoves += static_cast<double>(engine.flags.moveCount);
            // Both the solver's ending and the cube are checked, so a run reported as completed
            // that leaves a face mixed is not counted.
            if (window.mode<tavio::ui::AutoSolveMode>().lastEnding() == tavio::solver::Ending::Completed &&
                tavio::allFacesUniform(engine.cube))
                ++result.completed;
            ++result.solves;
        }
        // With zero solves the means are 0 rather than a division by zero.
        result.meanMs = solves ? totalMs / solves : 0;
        result.meanMoves = solves ? totalMoves / solves : 0;
    }
    QDir::setCurrent(previous);
    return result;
}

// The longest the window's event loop stood still while "最短手順で解く" ran
// (the search, on its own thread, and the play at speed 0), over random-state cubes.
double shortestStallMs(int solves, std::mt19937_64& rng) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    double longest = 0;
    {
        tavio::Engine engine;
        tavio::ui::MainWindow window(engine);
        window.show();
        QApplication::processEvents();
        engine.turnDelayMs = 0;
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* m = qobject_cast<tavio::ui::MessageDialog*>(QApplication::activeModalWidget())) m->okButton()->click();
        });
        answer.start();
        // Gaps count only from searchStarted until the solve has ended.
        bool measuring = false;
        Clock::time_point lastTick;
        QTimer tick;
        // A timer that ticks every millisecond: any longer gap between ticks is time the loop
        // could not run. Ticks at 10 ms and 34 ms, for example, record a 24 ms stall.
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            if (measuring) longest = std::max(longest, std::chrono::duration<double, std::milli>(now - lastTick).count());
            lastTick = now;
        });
        tick.start();
        QObject::connect(&window.mode<tavio::ui::ShortestSolveMode>(), &tavio::ui::ShortestSolveMode::searchStarted, [&] {
            measuring = true;
            // lastTick is reset when the search starts, so the gap before it does not count.
            lastTick = Clock::now();
        });
        auto* solve = window.findChild<QAction*>(QStringLiteral("mnuSAITAN"));
        const tavio::FaceColours faceColours;
        for (int i = 0; i < solves; ++i) {
            // The cube is set from random cubies rather than scrambled by moves.
            engine.cube = tavio::shortest::cubeStateOf(tavio::shortest::randomCubies(rng), faceColours);
            window.redraw();
            QApplication::processEvents();
            solve->trigger();
            spinUntil([&] { return !window.mode<tavio::ui::ShortestSolveMode>().running(); });
            // Cleared between solves, so setting up and drawing the next cube is not measured.
            measuring = false;
        }
    }
    QDir::setCurrent(previous);
    return longest;
}

// ---- turn animation ----

constexpr char32_t kAnimatedLetters[] = U"RFUBLDrfuXYZ";

// Every frame of every letter and sense from the cube `formula` makes, one row
// per letter and sense: the picture before, frames 1..3, the picture after.
bool writeContactSheet(const QString& path, const std::string& formula) {
    // A fresh engine runs the formula at once. An empty formula leaves the cube as Shokika left
    // it.
    tavio::Engine engine;
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    // Every picture and frame on the sheet is cut to this same rectangle of the 640x480 drawing.
    const QRect crop(222, 72, 196, 204);
    constexpr int kColumns = 5, kLabelWidth = 40;
    // 24 rows of letter and sense, two side by side per sheet row. The sheet is 40 + 2 * 5 * 196 =
    // 2000 pixels wide and 12 * 204 = 2448 tall.
    const int rows = 24;
    QImage sheet(kLabelWidth + 2 * kColumns * crop.width(), rows / 2 * crop.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    tavio::view::CubeDrawing drawing(QSize(640, 480));
    int row = 0;
    for (char32_t letter : std::u32string_view(kAnimatedLetters)) {
        for (char32_t suffix : {U'+', U'-'}) {
            // The plus sense fills the left five columns and the minus sense the right five, so
            // each sheet row holds both senses of one letter.
            const int x0 = kLabelWidth + (suffix == U'+' ? 0 : kColumns * crop.width());
            const int y0 = (row / 2) * crop.height();
            const auto place = [&](int column) {
                painter.drawImage(QPoint(x0 + column * crop.width(), y0), drawing.surface().copy(crop));
            };
            drawing.redraw(engine.cube);
            place(0);
            // The colours come from the cube before the turn, and all three frames are drawn from
            // them.
            const auto colours = tavio::view::TurnColours::of(engine.cube);
            const auto sense = suffix == U'+' ? tavio::view::TurnSense::Plus : tavio::view::TurnSense::Minus;
            const QRect start = tavio::view::animationEraseRect();
            // The whole animation area is erased before frame 1. Frames 2 and 3 each erase only
            // their own rectangle for this letter, sense and frame.
            drawing.fillRect(start.topLeft(), start.bottomRight(), tavio::view::kBackgroundColour);
            for (int frame = 1; frame <= 3; ++frame) {
                if (frame > 1) {
                    const QRect area = tavio::view::frameEraseRect(letter, sense, frame);
                    drawing.fillRect(area.topLeft(), area.bottomRight(), tavio::view::kBackgroundColour);
                }
                tavio::view::drawTurnFrame(drawing, colours, letter, sense, frame);
                place(frame);
            }
            // The after picture is drawn from a turned copy, and engine.cube never changes, so
            // every row starts from the same cube. X, Y and Z go through KAITEN; the other letters
            // go through MAWASI.
            tavio::CubeState after = engine.cube;
            if (letter == U'X' || letter == U'Y' || letter == U'Z')
                tavio::KAITEN(after, letter, suffix);
            else
                tavio::MAWASI(after, letter, suffix);
            drawing.redraw(after);
            place(4);
            painter.setPen(Qt::black);
            std::string name;
            name += static_cast<char>(letter);
            name += static_cast<char>(suffix);
            // The plus label sits in the label column at 40 - 34 = 6. The minus label sits 4
            // pixels into the first minus picture.
            painter.drawText(QPoint(x0 - (suffix == U'+' ? kLabelWidth - 6 : -4), y0 + 20), QString::fromStdString(name));
            ++row;
        }
    }
    painter.setPen(QColor(160, 160, 160));
    // Eleven vertical lines bound the ten columns, and thirteen horizontal lines bound the twelve
    // rows.
    for (int c = 0; c <= 2 * kColumns; ++c)
        painter.drawLine(kLabelWidth + c * crop.width(), 0, kLabelWidth + c * crop.width(), sheet.height());
    for (int r = 0; r <= rows / 2; ++r) painter.drawLine(0, r * crop.height(), sheet.width(), r * crop.height());
    painter.end();
    return sheet.save(path);
}

struct AnimationFigures {
    double drawMs = 0;        // erase and three frames of one quarter turn, waits excluded
    double pacingMax = 0;     // largest measured / nominal time of a ten-move formula
    int pacingWorstDelayMs = 0;
    double cpuPercentOfCore = 0;  // while a formula animates at "とても遅い"
};

// The drawing cost of an animated quarter turn: the waits do nothing here.
double animationDrawMs(const tavio::CubeState& cube) {
    tavio::view::CubeDrawing drawing(QSize(640, 480));
    drawing.redraw(cube);
    tavio::view::TurnPacing noWaits;
    // Waits that return at once, so only the drawing is timed.
    noWaits.waitMs = [](int) {};
    // The best of five batches: the machine is shared, and the figure is the
    // cost of the drawing, not of waiting for a processor.
    constexpr int kBatches = 5, kRounds = 40;
    // The first batch always replaces this starting value.
    double best = 1e9;
    for (int batch = 0; batch < kBatches; ++batch) {
        int turns = 0;
        const auto start = Clock::now();
        for (int round = 0; round < kRounds; ++round)
            for (char32_t letter : std::u32string_view(kAnimatedLetters))
                for (char32_t suffix : {U'+', U'-'}) {
                    // Each batch is 40 rounds of 12 letters times 2 senses, 960 turns.
                    tavio::view::animateTurn(drawing, cube, letter, suffix, false, 100, noWaits);
                    ++turns;
                }
        // The per-turn time of each batch is taken, and the fastest batch is kept.
        best = std::min(best, millisecondsSince(start) / turns);
    }
    return best;
}

// A ten-move formula animated in the main window at every speed but 0: each
// quarter turn waits five times (the hold, three frames, the pause after the
// redraw), so its nominal time is 50 waits of turnDelayMs.
AnimationFigures measureAnimation(const tavio::CubeState& cube) {
    AnimationFigures figures;
    figures.drawMs = animationDrawMs(cube);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        tavio::Engine engine;
        tavio::ui::MainWindow window(engine);
        window.show();
        QApplication::processEvents();
        // Ten moves: R+ U- F+ D- L+ B- r+ u- f+ X+.
        const std::string formula = "R+U-F+D-L+B-r+u-f+X+";
        constexpr int kWaits = 10 * 5;
        for (int delay : {25, 50, 100, 150, 300}) {
            engine.turnDelayMs = delay;
            // The fast speeds, where a late wake-up on a shared machine weighs
            // most, take the best of three runs (together still under 9 s).
            const int runs = delay <= 100 ? 3 : 1;
            // The first run always replaces the huge starting time. cpuSeconds is taken from the
            // same run as the kept time.
            double ms = 1e12, cpuSeconds = 0;
            for (int run = 0; run < runs; ++run) {
                const double cpuBefore = processCpuSeconds();
                const auto start = Clock::now();
                runToEnd(engine.Shikiset(formula));
                const double runMs = millisecondsSince(start);
                if (runMs < ms) {
                    ms = runMs;
                    cpuSeconds = processCpuSeconds() - cpuBefore;
                }
            }
            // Measured time over nominal time. At a 50 ms delay the nominal time is 2500 ms, so a
            // 2600 ms run gives 1.04.
            const double ratio = ms / (kWaits * delay);
            if (ratio > figures.pacingMax) {
                figures.pacingMax = ratio;
                figures.pacingWorstDelayMs = delay;
            }
            // Measured only at the 300 ms delay: processor seconds over wall seconds of the kept
            // run, as a percentage of one core. For example, 0.3 s over a 15 s run gives 2 %.
            if (delay == 300) figures.cpuPercentOfCore = 100.0 * cpuSeconds / (ms / 1000.0);
        }
    }
    QDir::setCurrent(previous);
    return figures;
}

// `begin` and `end` frame the fields: "{" and "}\n" print them alone, while "" and "}\n" close the
// object that the earlier printf calls opened.
void printTimerWindow(const TimerWindowFigures& f, const char* begin, const char* end) {
    std::printf("%s\"timer_window_solves\": %d, \"timer_window_open_ms\": %.1f, \"timer_window_add_solve_ms\": %.3f, "
                "\"timer_window_add_solve_mean_ms\": %.3f, \"timer_window_add_solve_cpu_ms\": %.3f, "
                "\"timer_window_penalty_ms\": %.3f, \"timer_window_add_solve_graphs_open_ms\": %.1f%s",
                begin, f.solvesBefore, f.openMs, f.addSolveMaxMs, f.addSolveMeanMs, f.addSolveCpuMaxMs, f.penaltyMaxMs,
                f.addSolveGraphsOpenMs, end);
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller named a platform. This must come before QApplication reads the
    // variable.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::string pngPath;
    double waitSeconds = 10.0;
    // Each single-purpose mode needs its exact argument count and returns before any of the
    // general figures are taken.
    if (argc == 2 && std::string(argv[1]) == "--shortest-stall") {
        std::mt19937_64 rng(333);
        constexpr int kSolves = 10;
        const double stall = shortestStallMs(kSolves, rng);
        std::printf("{\"shortest_window_solves\": %d, \"shortest_window_stall_max_ms\": %.1f}\n", kSolves, stall);
        return 0;
    }
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--timer-png")
        return saveTimerPictures(QString::fromLocal8Bit(argv[2]), argc == 4 ? std::max(0, std::atoi(argv[3])) : 300) ? 0 : 1;
    if (argc == 2 && std::string(argv[1]) == "--timer-window") {
        printTimerWindow(measureTimerWindow(100'000), "{", "}\n");
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--long-session") {
        const LongSessionFigures f = measureLongSession();
        std::printf("{\"history_line_ms_at_1k\": %.4f, \"history_line_ms_at_100k\": %.4f, "
                    "\"history_bytes_per_line\": %.1f, \"undo_ms_at_1m\": %.4f}\n",
                    f.historyLineMsAt1k, f.historyLineMsAt100k, f.historyBytesPerLine, f.undoMsAt1m);
        return 0;
    }
    // --frames takes the sheet's path and an optional formula; without the formula the sheet
    // starts from the cube Shokika gives.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--frames" && i + 1 < argc) {
            const std::string formula = i + 2 < argc ? argv[i + 2] : "";
            if (!writeContactSheet(QString::fromLocal8Bit(argv[i + 1]), formula)) {
                std::fprintf(stderr, "could not write %s\n", argv[i + 1]);
                return 1;
            }
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--anim-draw-only") {  // the drawing figure alone, for quick checks
            tavio::Engine e;
            e.Shokika();
            std::mt19937_64 r(333);
            tavio::applyScramble(e, r);
            std::printf("{\"anim_draw_ms\": %.4f}\n", animationDrawMs(e.cube));
            return 0;
        }
    // Only options that have a following value are read, and a later repeat wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--png") pngPath = argv[i + 1];
        if (std::string(argv[i]) == "--wait-seconds") waitSeconds = std::atof(argv[i + 1]);
    }

    tavio::view::CubeDrawing drawing(QSize(807, 545));
    tavio::Engine engine;
    DrawingHooks hooks(drawing, engine);
    engine.setHooks(&hooks);
    engine.Shokika();
    std::mt19937_64 rng(333);
    tavio::applyScramble(engine, rng);

    // One full redraw, averaged.
    constexpr int kRedraws = 5000;
    // One redraw runs before the clock starts, so the costs of a first call are not averaged in.
    drawing.redraw(engine.cube);
    auto start = Clock::now();
    for (int i = 0; i < kRedraws; ++i) drawing.redraw(engine.cube);
    const double redrawMs = millisecondsSince(start) / kRedraws;

    // The two passes apart.
    start = Clock::now();
    for (int i = 0; i < kRedraws; ++i) drawing.drawOutlines();
    const double outlinesMs = millisecondsSince(start) / kRedraws;
    start = Clock::now();
    for (int i = 0; i < kRedraws; ++i) drawing.fillStickers(engine.cube);
    const double fillMs = millisecondsSince(start) / kRedraws;

    if (!pngPath.empty()) {
        // A full redraw comes first, because the last thing drawn was the sticker fill pass alone.
        drawing.redraw(engine.cube);
        drawing.surface().save(QString::fromStdString(pngPath));
    }

    // 1,000 moves executed and drawn at speed 0.
    engine.turnDelayMs = 0;
    const std::string formula = randomFormula(1000, rng);
    // The counter is reset so it counts only this formula's redraws. At speed 0 the hooks' waits
    // do nothing.
    hooks.redraws = 0;
    start = Clock::now();
    runNow(engine.Shikiset(formula));
    const double thousandMovesMs = millisecondsSince(start);
    const long thousandMovesRedraws = hooks.redraws;

    // The same generator carries on, so the window's scrambles follow from the formula's draws and
    // seed 333 fixes the whole run.
    const WindowSolves windowSolves = solveInTheWindow(20, rng);
    // The animation figures draw the cube left by the 1,000 moves.
    const AnimationFigures animation = measureAnimation(engine.cube);

    // CPU used while waiting at the default delay.
    const double cpuBefore = processCpuSeconds();
    start = Clock::now();
    long waits = 0;
    tavio::view::Wait wait;
    // One default-length wait per round until waitSeconds of wall time have passed. The processor
    // time over that span is what waiting costs.
    while (millisecondsSince(start) < waitSeconds * 1000.0) {
        sleepOnAWait(wait, tavio::kDefaultTurnDelayMs);
        ++waits;
    }
    const double wallSeconds = millisecondsSince(start) / 1000.0;
    const double cpuSeconds = processCpuSeconds() - cpuBefore;

    const TimerWindowFigures timerWindow = measureTimerWindow(100'000);
    // Last: the window it opens ends the program's waits when it closes.
    const LongSessionFigures longSession = measureLongSession();

    std::printf(
        "{\"redraw_ms\": %.4f, \"outlines_ms\": %.4f, \"fill_ms\": %.4f, \"redraws_averaged\": %d, "
        "\"moves_1000_speed0_ms\": %.1f, \"moves_1000_redraws\": %ld, "
        "\"wait_wall_s\": %.2f, \"wait_calls\": %ld, \"wait_mean_ms\": %.2f, \"wait_cpu_s\": %.4f, "
        "\"wait_cpu_percent_of_core\": %.3f, "
        "\"window_method1_speed0_solves\": %d, \"window_method1_speed0_completed\": %d, "
        "\"window_method1_speed0_mean_ms\": %.1f, \"window_method1_speed0_max_ms\": %.1f, "
        "\"window_method1_speed0_mean_moves\": %.1f, ",
        redrawMs, outlinesMs, fillMs, kRedraws, thousandMovesMs, thousandMovesRedraws, wallSeconds, waits,
        waits ? wallSeconds * 1000.0 / waits : 0.0, cpuSeconds, 100.0 * cpuSeconds / wallSeconds,
        windowSolves.solves, windowSolves.completed, windowSolves.meanMs, windowSolves.maxMs, windowSolves.meanMoves);
    std::printf("\"history_line_ms_at_1k\": %.4f, \"history_line_ms_at_100k\": %.4f, \"history_bytes_per_line\": %.1f, "
                "\"undo_ms_at_1m\": %.4f, ",
                longSession.historyLineMsAt1k, longSession.historyLineMsAt100k, longSession.historyBytesPerLine,
                longSession.undoMsAt1m);
    std::printf("\"anim_draw_ms\": %.4f, \"anim_pacing_max\": %.4f, \"anim_pacing_worst_delay_ms\": %d, "
                "\"anim_cpu_percent_of_core\": %.3f, ",
                animation.drawMs, animation.pacingMax, animation.pacingWorstDelayMs, animation.cpuPercentOfCore);
    // Prints the last fields and closes the JSON object.
    printTimerWindow(timerWindow, "", "}\n");
    return 0;
}
