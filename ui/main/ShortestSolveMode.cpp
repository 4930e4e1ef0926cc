/*
 * Runs the shortest-solution search for the main window, and a random-state scramble built on the
 * same tables. tables() starts loading or building them on a background thread at its first call,
 * then polls the future, pausing on the window's wait between polls, and keeps the result for
 * later calls. solve() checks the cube, opens a locked session, searches, then plays the formula
 * two characters at a time so a stop is seen between moves, and times the play. running_,
 * stopRequested_ and notPaused_ are shared with requestStop and pauseOrResume.
 */
#include "ui/main/ShortestSolveMode.h"

#include <QDir>
#include <QFile>
#include <chrono>

#include "colours/CubeCheck.h"
#include "engine/Engine.h"
#include "solver/SolveDriver.h"
#include "solver/shortest/BuiltTables.h"
#include "solver/shortest/Shortest.h"
#include "ui/common/DataFiles.h"
#include "ui/common/QtText.h"
#include "ui/main/AutoSolveMode.h"
#include "ui/main/Stopwatch.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

constexpr int kTablePollMs = 20;

}  // namespace

ShortestSolveMode::ShortestSolveMode(ModeHost& host, QObject* parent) : QObject(parent), host_(host) {}

ShortestSolveMode::~ShortestSolveMode() {
    if (pending_.valid()) pending_.wait();  // the thread reads nothing of ours, but must end first
}

const shortest::TwoPhaseTables* ShortestSolveMode::tables() {
    if (tables_) return tables_.get();
    // A load is started only when none is pending; if an earlier load yielded null tables, tables_
    // is still empty and the spent future invalid, so a new load begins.
    if (!pending_.valid()) {
        std::vector<std::string> paths;
        for (const QString& folder : programFolders())
            paths.push_back(QFile::encodeName(QDir(folder).filePath(qtText(shortest::kTablesFileName))).toStdString());
        pending_ = std::async(std::launch::async, [paths] {
            return shortest::TwoPhaseTables::loadOrBuild(paths, shortest::kBuiltTablesDigest);
        });
    }
    while (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // Returning null leaves the thread running, so the next call resumes polling instead of
        // starting over.
        if (host_.closing() || stopRequested_) return nullptr;
        host_.wait().waitMs(kTablePollMs);
    }
    // The future can be read once; afterwards tables_ answers at the top.
    tables_ = pending_.get();
    return tables_.get();
}

void ShortestSolveMode::solve() {
    // Refused while this or another mode runs, a manual formula waits, or the window closes.
    if (running_ || host_.modeRunning() || host_.formulaWaiting() || host_.closing()) return;
    Engine& engine = host_.engine();
    const colours::CheckReport report = colours::checkCube(engine.cube, engine.faceColors);
    if (!report.valid()) {
        host_.showCurrentDrawing();
        host_.showMessage(qtText(report.text()), qtText(kImpossibleTitle), false);
        return;
    }
    // Set before the session opens, so a click handled during the waits below returns at the
    // guard.
    running_ = true;
    stopRequested_ = false;
    notPaused_ = true;
    bool solved = false;
    {
        ModeSession session(host_, kShortestLocks);
        session.setCaption(qtText(kShortestMode));
        if (const auto* t = tables()) {
            // Sound tables answer in milliseconds; the deadline bounds the
            // window's wait whatever happens.
            const auto solution = shortest::solveShortest(
                *t, engine.cube, {shortest::kDefaultMaxLength, std::chrono::steady_clock::now() + kWindowSearchTime});
            // Any other outcome leaves the cube as it was and solved false.
            if (solution.outcome == shortest::ShortestSolution::Outcome::Solved) {
                lastFormula_ = solution.formula;
                solver::beginSolve(engine);  // counting from zero, nothing to undo
                host_.clearHistory();
                host_.clearTimeAndCount();
                host_.startClock();
                const double start = host_.clock().secondsSinceMidnight();
                // Move by move, so that "中止" takes effect between two moves.
                for (std::size_t i = 0; i + 1 < solution.formula.size() && !stopRequested_ && !host_.closing(); i += 2)
                    engine.Shikiset(std::string_view(solution.formula).substr(i, 2));
                // Read from the cube, so a play stopped part way reports false.
                solved = allFacesUniform(engine.cube);
                double elapsed = host_.clock().secondsSinceMidnight() - start;
                // Started ten seconds before midnight and ended two seconds after, the difference
                // is a day less twelve seconds; adding a day gives twelve.
                if (elapsed < 0) elapsed += kSecondsPerDay;  // played past midnight
                host_.stopClock(qtText(completionTimeText(elapsed)));
            }
        }
    }  // every control, lock and the caption as before
    running_ = false;
    stopRequested_ = false;
    emit solveEnded(solved);
}

void ShortestSolveMode::requestStop() {
    // Ignored outside a solve, so a stale click cannot cancel the next one.
    if (running_) stopRequested_ = true;
}

void ShortestSolveMode::pauseOrResume() {
    if (!running_) return;
    notPaused_ = !notPaused_;
    if (notPaused_) {
        host_.wait().notify();
        return;
    }
    // Pausing stays inside this handler until the predicate holds: the resuming click sets
    // notPaused_ and notifies, or a stop request ends the wait.
    host_.wait().waitUntil([this] { return notPaused_ || stopRequested_; });
}

// Returns false when another run is under way, the tables are unavailable or no scramble comes
// back.
bool ShortestSolveMode::scrambleToRandomState(std::mt19937_64& rng) {
    if (running_ || host_.modeRunning() || host_.formulaWaiting() || host_.closing()) return false;
    running_ = true;
    const shortest::TwoPhaseTables* t = nullptr;
    {
        // The session covers only the table load; the scramble is played after the locks lift.
        ModeSession session(host_, kShortestLocks);
        t = tables();
    }
    running_ = false;
    if (!t) return false;
    Engine& engine = host_.engine();
    const auto scramble = shortest::randomStateScramble(*t, rng);
    if (!scramble) return false;
    lastFormula_ = *scramble;
    // From the solved cube, like "崩す", but listed as one formula: executed
    // without delays and with the stopwatch stopped, so nothing is counted.
    engine.Shokika();
    // The user's delay and clock state are put back once the scramble has been played.
    const int delay = engine.turnDelayMs;
    const bool timer = engine.flags.timerRunning;
    engine.turnDelayMs = 0;
    engine.flags.timerRunning = false;
    engine.Shikiset(lastFormula_);
    engine.turnDelayMs = delay;
    engine.flags.timerRunning = timer;
    engine.flags.undo.clear();  // nothing to undo, as after "崩す"
    return true;
}

}  // namespace tavio::ui
