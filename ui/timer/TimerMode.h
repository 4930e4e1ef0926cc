// "タイム計測" as a mode of the main window: the timer's window open over the
// cube, the times database "TAVIO_times.db" in the working folder (beside
// RCUBE.INI) open while it is, and the other modes kept away until it closes.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "solver/shortest/TwoPhaseTables.h"
#include "ui/main/ModeHost.h"
#include "ui/main/ModeRegistry.h"

namespace tavio::ui {

class TimerWindow;
class ScreenTurns;

inline constexpr std::string_view kTimerMode = QT_TRANSLATE_NOOP("core", "タイム計測モード");
inline constexpr std::string_view kTimerMenu = QT_TRANSLATE_NOOP("core", "タイム計測");

// The cube stays the user's to turn (the scramble is applied to it); only
// another mode, the stopwatch and its buttons wait.
inline constexpr ModeLocks kTimerLocks{
    .hidden = {},
    .disabled = kModeStarters | ControlSet{Control::Stopwatch},
    .refused = {},
    .shown = {},
};

class TimerMode : public QObject {
    Q_OBJECT
public:
    explicit TimerMode(ModeHost& host, QObject* parent = nullptr);

    // Opens the database and the window and runs until the window closes (or
    // the program does). A database that cannot be opened is reported and
    // left as it is; the mode does not start.
    void start();

    bool running() const { return window_ != nullptr; }
    TimerWindow* window() const { return window_; }

signals:
    // The window is open and its session shown.
    void windowOpened(TimerWindow* window);

private:
    // What start() starts: the mode until its window closes.
    Task<> run();
    void applyScramble(const std::string& formula);
    friend class ScreenTurns;

    ModeHost& host_;
    std::mt19937_64 rng_;
    bool scrambling_ = false;  // the mode's own turns, which the window does not hear of
    TimerWindow* window_ = nullptr;
    bool windowClosed_ = false;
};

inline constexpr ModeMenuItem kTimerMenuItems[]{{ModeMenu::File, "mnuTIMER", kTimerMenu}};
void setUpTimerMode(ModeSetup& setup);
inline constexpr ModeDeclaration kTimerModeDeclaration{"timer", kTimerMenuItems, &kTimerLocks, &setUpTimerMode};

}  // namespace tavio::ui
