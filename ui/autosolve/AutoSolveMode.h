// "自動解法": the automatic mode around the core's solve. It borrows the main
// window through the mode seam, runs the stand-up and the chosen method, and
// gives the methods their captions, dialogs, separators and stop checks. The
// decisions stay in solver/.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "solver/SolveRun.h"
#include "solver/SolverServices.h"
#include "ui/main/ModeHost.h"
#include "ui/main/ModeRegistry.h"
#include "ui/main/SolvePause.h"

namespace tavio::ui {

inline constexpr std::string_view kAutoMode = QT_TRANSLATE_NOOP("core", "自動モード");
inline constexpr std::string_view kSolvedCaption = QT_TRANSLATE_NOOP("core", "六面完成");
// Shown as the solver's own messages are, so under their context.
inline constexpr std::string_view kSolvedMessage = QT_TRANSLATE_NOOP("core", "六面が完成しました。");

// While a solve runs nothing but the solve turns the cube: the turn controls
// and holds are hidden, the invisible zones and the keys refused, the history
// entry, undo, reset, scramble and the stopwatch greyed, and so are the menu
// items that would start another mode or replace the cube. "自動解法"
// stays as it is (a second click is ignored); the stop buttons show.
inline constexpr ModeLocks kAutoSolveLocks{
    .hidden = {Control::TurnControls, Control::Holds},
    .disabled = ControlSet{Control::HistoryEntry, Control::Undo, Control::Initialise, Control::Scramble,
                           Control::Stopwatch} |
                (kModeStarters - ControlSet{Control::AutoSolve}),
    .refused = {Control::ClickZones, Control::RotationZones, Control::Keys},
    .shown = {Control::SolveButtons},
};

// The final time as lblJIKAN shows it: a leading-blank decimal (" 12.3456",
// "-0.5") cut to its first six characters (" 12.34").
std::string completionTimeText(double seconds);

// Whether a solve asks for a confirmation after each step.
enum class StepConfirmation {
    NoSolve,    // no solve runs
    EveryStep,  // "手順ごとに確認" was ticked when the solve began
    None,       // it was clear
};

class AutoSolveMode : public QObject, public solver::SolverServices {
    Q_OBJECT
public:
    explicit AutoSolveMode(ModeHost& host, QObject* parent = nullptr);

    // The click of "自動解法": one whole solve from the current cube by method
    // 1, 2 or 3, with a confirmation after each step when asked. A click while
    // a mode or a manual formula runs, or once the program is closing, is ignored.
    void solve(int method, bool confirmEachStep);
    // The click of "停止／再開": the solve stops at the wait it is in until the
    // next click resumes it (or the program closes). Ignored when no solve runs.
    void pauseOrResume();
    // The click of "中止": the solve ends at its next stop check.
    void requestStop();

    bool running() const { return running_; }
    StepConfirmation confirmSteps() const { return confirmSteps_; }
    bool notPaused() const { return !pause_.paused(); }
    // How the last solve ended (Running also when no method was chosen).
    solver::Ending lastEnding() const { return lastEnding_; }

    // SolverServices
    void stageCaption(std::string_view caption) override;
    Task<> confirmStep(std::string_view text) override;
    Task<> failureReport(std::string_view text) override;
    Task<> platformMessage(std::string_view text) override;
    void historySeparator() override;
    // "中止" was clicked, or the program is closing.
    bool stopRequested() override;
    Task<> yieldToEvents() override;
    Task<> completion() override;

signals:
    // A solve has switched the window into the automatic mode.
    void solveStarted();
    // A stage caption is to be shown in lblJidou.
    void stageShown(const QString& caption);
    // The window is back in the manual mode.
    void solveEnded(tavio::solver::Ending ending);

private:
    // The solve itself, started by solve() and kept by the host.
    Task<> solveRun(int method, bool confirmEachStep);
    // The message dialog with title "確認" and OK only; nothing while closing.
    Task<> showConfirmation(std::string_view text);

    ModeHost& host_;
    bool running_ = false;
    bool stopRequested_ = false;
    StepConfirmation confirmSteps_ = StepConfirmation::NoSolve;
    SolvePause pause_;
    // The time of day the solve started, with its fraction: the final time is
    // measured from here, not from the whole second the ticking clock uses.
    double startSeconds_ = 0;
    solver::Ending lastEnding_ = solver::Ending::Running;
};

// "自動解法" with the method options and "手順ごとに確認", and the solve
// buttons "停止／再開" and "中止"; no menu item.
void setUpAutoSolveMode(ModeSetup& setup);
inline constexpr ModeDeclaration kAutoSolveMode{"automatic solve", {}, &kAutoSolveLocks, &setUpAutoSolveMode};

}  // namespace tavio::ui
