// "最短手順で解く": the current cube solved by the two-phase solver, the
// solution played move by move, animated and counted, as a mode on the seam.
// "ランダム状態に崩す": a scramble to a uniformly drawn cube. The tables are
// read (or computed) on a thread of their own the first time they are needed,
// so the window keeps answering meanwhile.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "solver/shortest/TwoPhaseTables.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/main/ModeHost.h"
#include "ui/main/ModeRegistry.h"
#include "ui/main/SolvePause.h"

namespace tavio::ui {

inline constexpr std::string_view kShortestMode = QT_TRANSLATE_NOOP("core", "最短手順モード");
inline constexpr std::string_view kShortestMenu = QT_TRANSLATE_NOOP("core", "最短手順で解く");
inline constexpr std::string_view kRandomStateMenu = QT_TRANSLATE_NOOP("core", "ランダム状態に崩す");
// How long the window looks for a shorter solution, and for the proof that
// there is none, before it plays the best found.
inline constexpr std::chrono::seconds kWindowSearchTime{1};

// What the end of a solve says: proven shortest, or only the best found.
QString shortestResultText(int moves, bool proven);
// The question after "中止" during the search, when a solution was found.
QString shortestStoppedText(int moves);

// Locked like the automatic solve: nothing but the solution turns the cube,
// and "自動解法" waits too. Also the row while "ランダム状態に崩す" waits for
// the tables.
inline constexpr ModeLocks kShortestLocks{
    .hidden = kAutoSolveLocks.hidden,
    .disabled = kAutoSolveLocks.disabled | ControlSet{Control::AutoSolve},
    .refused = kAutoSolveLocks.refused,
    .shown = kAutoSolveLocks.shown,
};

class ShortestSolveMode : public QObject {
    Q_OBJECT
public:
    explicit ShortestSolveMode(ModeHost& host, QObject* parent = nullptr);

    // Solves the cube as it is held and plays the solution; a cube no real
    // cube can be gets the check's report instead. Ignored while a mode or a
    // manual formula runs, or once the program is closing.
    void solve();
    // "中止": the solution stops after the move being played.
    void requestStop();
    // "停止／再開".
    void pauseOrResume();
    // The cube turned, unseen, into a uniformly drawn cube; the formula that
    // did it is listed as one formula. Nothing is done while a mode or a
    // formula runs, or once the program is closing.
    void scrambleToRandomState(std::mt19937_64 rng);

    bool running() const { return running_; }
    // The formula last played or scrambled with.
    const std::string& lastFormula() const { return lastFormula_; }

signals:
    void solveEnded(bool solved);
    // A search (of a solution or a scramble) is about to start on its thread.
    void searchStarted();
    // The search found a solution of `moves` turns, shorter than any before.
    void searchImproved(int moves);

private:
    // What solve() starts: the check, the search, then the solution played.
    Task<> solveRun();
    // What scrambleToRandomState() starts.
    Task<> scrambleRun(std::mt19937_64 rng);
    // The tables, awaited while the thread prepares them; null when the
    // program closes (or a stop is asked) first.
    Task<const shortest::TwoPhaseTables*> tables();
    // Runs `work` on a thread of its own, the awaiting run asleep meanwhile,
    // so the window goes on while a search runs; "中止" or the program closing
    // sets searchStop_, which the search reads.
    template <typename Work>
    auto offThread(Work work) -> Task<decltype(work())>;

    ModeHost& host_;
    bool running_ = false;
    bool stopRequested_ = false;
    SolvePause pause_;
    std::atomic<bool> searchStop_{false};
    std::string lastFormula_;
};

inline constexpr ModeMenuItem kShortestMenuItems[]{
    {ModeMenu::File, "mnuSAITAN", kShortestMenu},
    {ModeMenu::File, "mnuRANDOM", kRandomStateMenu},
};
// Its two menu items, and the solve buttons "停止／再開" and "中止".
void setUpShortestSolveMode(ModeSetup& setup);
inline constexpr ModeDeclaration kShortestSolveMode{"shortest solve", kShortestMenuItems, &kShortestLocks,
                                                    &setUpShortestSolveMode};

}  // namespace tavio::ui
