// The challenge mode: poses the thirty problems one after another in Puzzlefm,
// counts the user's moves against each limit, judges, and raises the level
// that the settings file keeps from run to run. It borrows the main window
// through ModeHost only; its session gives every control back however the
// mode ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <string_view>

#include "challenge/MoveCounter.h"
#include "challenge/ProblemCatalogue.h"
#include "ui/challenge/Puzzlefm.h"
#include "ui/main/ModeHost.h"
#include "ui/main/ModeRegistry.h"

namespace tavio::ui {

// While the challenge runs the user turns the cube with every control, but
// cannot start another mode, reset, scramble or stop the counting.
inline constexpr ModeLocks kChallengeLocks{
    .hidden = {},
    .disabled = ControlSet{Control::AutoSolve, Control::Initialise, Control::Scramble, Control::Stopwatch} |
                kModeStarters,
    .refused = {},
    .shown = {},
};

inline constexpr std::string_view kChallengeCaption = QT_TRANSLATE_NOOP("core", "チャレンジモード");

class ChallengeMode : public QObject {
    Q_OBJECT
public:
    // The level reached is read from the settings lines; the mode raises and
    // clears it, and it is written back at shut-down.
    explicit ChallengeMode(ModeHost& host, QObject* parent = nullptr);
    ~ChallengeMode() override;

    // The menu item "チャレンジモード": confirms, then runs the mode until the
    // user quits; returns when it has ended.
    void start();

    bool running() const { return running_; }
    // The level reached: the index of the first problem not yet cleared.
    int level() const { return challengeLevel_; }
    // The loop sleeps until the user asks for something.
    bool waitingForUser() const { return waitingForUser_; }
    // The index of the problem being played; kMasterIndex when none is left.
    int currentProblem() const { return currentProblem_; }
    // The window, once it has been shown.
    Puzzlefm* window() const { return window_; }

    // The moves counted against the posed problem's limit, and what the loop is asked.
    const challenge::MoveCounter& counter() const { return counter_; }

private:
    bool canStart() const;
    // The mode from its start to its end; the first problem posed is the
    // chosen one, or the first not yet cleared.
    Task<> run(std::optional<int> chosenProblem);
    Task<> runChallengeMode(std::optional<int> chosenProblem);
    // What the menu item starts: the question, then the mode when it is answered OK.
    Task<> confirmThenRun();
    // Load and Unload of Puzzlefm.
    void loadWindow();
    void unloadWindow(bool resetCube);
    // Poses currentProblem_ on the solved cube, or tells that none is left.
    Task<> poseProblem();
    void showLevel();
    // Which of the window's controls answer now.
    void enableControls();
    void setMasterEntryShown(bool shown);
    void selectCurrentEntry();

    // What the window's controls ask for.
    void request(challenge::ChallengeRequest what);
    // Plain handlers: what needs the user's answer is a run started through the host.
    void chooseProblem(int index);
    Task<> refuseProblem();
    void clearLevel();
    Task<> clearLevelIfConfirmed();
    void quit();

    // One counted move for lblNyuryok.
    void appendCountedMove(std::string_view token);

    ModeHost& host_;
    int challengeLevel_ = 0;
    challenge::MoveCounter counter_;
    QPointer<Puzzlefm> window_;
    bool loaded_ = false;
    bool running_ = false;
    bool quitRequested_ = false;
    bool waitingForUser_ = false;
    int currentProblem_ = 0;
    challenge::LoadedProblem problem_;
};

inline constexpr ModeMenuItem kChallengeMenuItems[]{{ModeMenu::File, "mnuPuzzle", kChallengeCaption}};
void setUpChallengeMode(ModeSetup& setup);
inline constexpr ModeDeclaration kChallengeMode{"challenge", kChallengeMenuItems, &kChallengeLocks,
                                                &setUpChallengeMode};

}  // namespace tavio::ui
