#include "ui/shortest/ShortestSolveMode.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <chrono>
#include <optional>

#include "colours/CubeCheck.h"
#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "solver/SolveDriver.h"
#include "solver/shortest/Shortest.h"
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/main/ShortestTables.h"
#include "ui/main/Stopwatch.h"
#include "view/Wait.h"

namespace tavio::ui {

QString shortestResultText(int moves, bool proven) {
    return proven ? QCoreApplication::translate("tavio::ui::ShortestSolveMode", "最短 %1 手で解きました。").arg(moves)
                  : QCoreApplication::translate("tavio::ui::ShortestSolveMode",
                                                "%1 手で解きました。\r\n（これより短い手順は見つかりませんでしたが、"
                                                "最短かどうかは確かめきれていません。）")
                        .arg(moves);
}

QString shortestStoppedText(int moves) {
    return QCoreApplication::translate("tavio::ui::ShortestSolveMode", "探すのを中止しました。\r\nそれまでに見つかった %1 手の手順で解きますか？")
        .arg(moves);
}

ShortestSolveMode::ShortestSolveMode(ModeHost& host, QObject* parent)
    : QObject(parent), host_(host), pause_(host.wait()) {}

void setUpShortestSolveMode(ModeSetup& setup) {
    ModeHost& host = setup.host();
    auto* mode = new ShortestSolveMode(host, &host.mainWidget());
    QObject::connect(mode, &ShortestSolveMode::solveEnded, mode, [&host] { host.showCurrentDrawing(); });
    QObject::connect(&setup.menuItem("mnuSAITAN"), &QAction::triggered, mode, [&host, mode] {
        if (!host.closing() && !host.locked(Control::ModeMenus)) mode->solve();
    });
    QObject::connect(&setup.menuItem("mnuRANDOM"), &QAction::triggered, mode, [&host, mode] {
        if (host.closing() || host.locked(Control::ModeMenus)) return;
        std::mt19937_64 rng(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        host.resetCounters();
        mode->scrambleToRandomState(rng);
    });
    QObject::connect(&setup.windowButton(WindowButton::Pause), &QAbstractButton::clicked, mode, &ShortestSolveMode::pauseOrResume);
    QObject::connect(&setup.windowButton(WindowButton::Stop), &QAbstractButton::clicked, mode, &ShortestSolveMode::requestStop);
}

Task<const shortest::TwoPhaseTables*> ShortestSolveMode::tables() {
    return host_.shortestTables().get(host_, [this] { return stopRequested_; });
}

template <typename Work>
auto ShortestSolveMode::offThread(Work work) -> Task<decltype(work())> {
    searchStop_ = stopRequested_;
    emit searchStarted();
    std::atomic<bool> finished{false};
    // The thread wakes the window's wait when it is done; a wake-up that
    // comes after this object is gone is dropped by Qt.
    auto done = std::async(std::launch::async, [this, &work, &finished] {
        auto result = work();
        finished = true;
        QMetaObject::invokeMethod(this, [this] { host_.wait().notify(); }, Qt::QueuedConnection);
        return result;
    });
    co_await host_.wait().until([this, &finished] {
        if (host_.closing()) searchStop_ = true;
        return finished.load();
    });
    // Closing ends the wait at once; the search, told to stop, ends soon after.
    searchStop_ = searchStop_ || host_.closing();
    co_return done.get();
}

void ShortestSolveMode::solve() {
    if (running_ || !host_.canStartMode()) return;
    host_.start(solveRun());
}

Task<> ShortestSolveMode::solveRun() {
    Engine& engine = host_.engine();
    const colours::CheckReport report = colours::checkCube(engine.cube, engine.faceColors);
    if (!report.valid()) {
        host_.showCurrentDrawing();
        co_await host_.showMessage(qtText(report.text()), translatedText("StandardBoxes", kConfirmTitle), false);
        co_return;
    }
    running_ = true;
    stopRequested_ = false;
    pause_.reset();
    bool solved = false;
    {
        ModeSession session(host_, kShortestLocks);
        session.setCaption(translatedText("core", kShortestMode));
        const shortest::TwoPhaseTables* t = co_await tables();
        if (t) {
            // Ever shorter solutions until none is shorter or the time is up;
            // the caption follows the search, and the window is never held by it.
            const CubeState cube = engine.cube;
            const shortest::SearchLimits limits{shortest::kDefaultMaxLength,
                                                std::chrono::steady_clock::now() + kWindowSearchTime, &searchStop_};
            const auto heard = [this](int moves) {
                QMetaObject::invokeMethod(
                    this,
                    [this, moves] {
                        if (!running_) return;
                        host_.setModeCaption(translatedText("core", kShortestMode) + tr("  %1 手…").arg(moves));
                        emit searchImproved(moves);
                    },
                    Qt::QueuedConnection);
            };
            const auto solution =
                co_await offThread([t, cube, limits, heard] { return shortest::solveShortestProven(*t, cube, limits, heard); });
            // "中止" during the search: the user chooses between the best
            // solution found so far and nothing at all.
            bool play = solution.outcome == shortest::ShortestSolution::Outcome::Solved && !host_.closing();
            if (play && stopRequested_) {
                co_await host_.showMessage(shortestStoppedText(static_cast<int>(solution.moves.size())),
                                  translatedText("StandardBoxes", kConfirmTitle), true);
                play = !host_.dialogCancelled() && !host_.closing();
                stopRequested_ = false;
            }
            if (play) {
                lastFormula_ = solution.formula;
                solver::beginSolve(engine);  // counting from zero, nothing to undo
                host_.clearHistory();
                host_.clearTimeAndCount();
                host_.startClock();
                const double start = host_.clock().seconds();
                // Move by move, so that "中止" takes effect between two moves.
                for (std::size_t i = 0; i + 1 < solution.formula.size() && !stopRequested_ && !host_.closing(); i += 2)
                    co_await engine.Shikiset(std::string_view(solution.formula).substr(i, 2));
                solved = allFacesUniform(engine.cube);
                host_.stopClock(qtText(completionTimeText(host_.clock().secondsSince(start))));
                if (solved && !stopRequested_ && !host_.closing() && !solution.moves.empty())
                    co_await host_.showMessage(shortestResultText(static_cast<int>(solution.moves.size()), solution.optimal),
                                      translatedText("StandardBoxes", kConfirmTitle), false);
            }
        }
    }  // every control, lock and the caption as before
    pause_.reset();
    running_ = false;
    stopRequested_ = false;
    emit solveEnded(solved);
}

void ShortestSolveMode::requestStop() {
    if (!running_) return;
    stopRequested_ = true;
    searchStop_ = true;  // a search under way ends at once
    if (pause_.paused()) pause_.click();  // and a pause: the solve goes on to its stop
}

void ShortestSolveMode::pauseOrResume() {
    if (running_) pause_.click();
}

void ShortestSolveMode::scrambleToRandomState(std::mt19937_64 rng) {
    if (running_ || !host_.canStartMode()) return;
    running_ = true;
    host_.start(scrambleRun(rng));
}

Task<> ShortestSolveMode::scrambleRun(std::mt19937_64 rng) {
    std::optional<std::string> scramble;
    {
        // Locked while the tables load and the scramble is worked out, so
        // that nothing turns the cube the scramble is about to replace.
        ModeSession session(host_, kShortestLocks);
        const shortest::TwoPhaseTables* t = co_await tables();
        if (t) {
            const shortest::SearchLimits limits{shortest::kDefaultMaxLength, {}, &searchStop_};
            scramble =
                co_await offThread([t, &rng, limits] { return shortest::randomStateScramble(*t, rng, nullptr, limits); });
        }
    }
    running_ = false;
    stopRequested_ = false;
    if (!scramble || host_.closing()) co_return;
    lastFormula_ = *scramble;
    // From the solved cube, like "崩す", but listed as one formula.
    applyScrambleFromSolved(host_.engine(), lastFormula_);
}

}  // namespace tavio::ui
