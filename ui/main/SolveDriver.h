// The window side of "自動解法": switches the main window into the automatic
// mode, runs the core's stand-up and method, and gives the methods their
// captions, dialogs, separators and stop checks. The decisions stay in solver/.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "solver/SolveRun.h"
#include "solver/SolverServices.h"

namespace tavio::ui {

class MainWindow;

inline constexpr std::string_view kAutoMode = "自動モード";
inline constexpr std::string_view kSolvedCaption = "六面完成";
inline constexpr std::string_view kSolvedMessage = "六面が完成しました。";
inline constexpr std::string_view kConfirmTitle = "確認";

// The final time as lblJIKAN shows it: a leading-blank decimal (" 12.3456",
// "-0.5") cut to its first six characters (" 12.34").
std::string completionTimeText(double seconds);

class SolveDriver : public QObject, public solver::SolverServices {
    Q_OBJECT
public:
    explicit SolveDriver(MainWindow& window);

    // The click of "自動解法": one whole solve from the current cube. A click
    // while a solve or a manual formula runs, or once the program is closing,
    // is ignored.
    void solve();
    // The click of "停止／再開": pauses, staying in here until the next click
    // resumes (or the program closes). Ignored when no solve runs.
    void pauseOrResume();

    bool running() const { return running_; }
    // 1 while a solve runs with "手順ごとに確認" ticked, -1 with it clear, 0 otherwise.
    int confirmSteps() const { return confirmSteps_; }
    bool notPaused() const { return notPaused_; }
    // How the last solve ended (Running also when no method was chosen).
    solver::Ending lastEnding() const { return lastEnding_; }

    // SolverServices
    void stageCaption(std::string_view caption) override;
    void confirmStep(std::string_view text) override;
    void failureReport(std::string_view text) override;
    void platformMessage(std::string_view text) override;
    void historySeparator() override;
    bool stopRequested() override;
    void processEvents() override;
    void completion() override;

signals:
    // A solve has switched the window into the automatic mode.
    void solveStarted();
    // A stage caption has just been put into lblJidou.
    void stageShown(const QString& caption);
    // The window is back in the manual mode.
    void solveEnded(tavio::solver::Ending ending);

private:
    // The message dialog with title "確認" and OK only; nothing while closing.
    void showConfirmation(std::string_view text);

    MainWindow& window_;
    bool running_ = false;
    int confirmSteps_ = 0;
    bool notPaused_ = true;
    // The time of day the solve started, with its fraction: the final time is
    // measured from here, not from the whole second the ticking clock uses.
    double startSeconds_ = 0;
    solver::Ending lastEnding_ = solver::Ending::Running;
};

}  // namespace tavio::ui
