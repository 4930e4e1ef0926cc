// The seam between the main window and its modes (the automatic solve, the
// support mode, the challenge mode, ...). A mode borrows the window only
// through ModeHost and holds what it changed in a ModeSession, whose
// destructor gives everything back however the mode ends.
//
// How a mode uses it:
//
//     // The mode's row: what it takes from the user while it runs.
//     inline constexpr ModeLocks kSupportLocks{
//         .disabled = {Control::AutoSolve, Control::Initialise, Control::Scramble, Control::Stopwatch,
//                      Control::ModeMenus},
//     };
//
//     class SupportMode {
//     public:
//         explicit SupportMode(ModeHost& host) : host_(host) {}
//         // The click: the run is started and kept by the window; the click returns at once.
//         void start() {
//             if (!host_.canStartMode()) return;
//             host_.start(run());
//         }
//         Task<> run() {
//             ModeSession session(host_, kSupportLocks);   // locks applied
//             session.setCaption(QStringLiteral("支援モード"));
//             host_.clearHistory();
//             ...
//             // The run sleeps, resumed from the event loop once a button or
//             // a move changes the state word; false once the program closes.
//             const bool changed = co_await host_.wait().until([this] { return state_ != 0; });
//             if (!changed) co_return;
//             ...
//         }   // ~ModeSession: controls, caption, locks and deferred repaints as before
//         // A button of the mode's own window changes the state word, then:
//         void onButton() { state_ = 1; host_.wait().notify(); }
//     private:
//         ModeHost& host_;
//         int state_ = 0;
//     };
//
// The window creates its modes with `*this` as their host; the host's
// operations are not public members of the window.
#pragma once

#include <QString>
#include <string_view>

#include "engine/Task.h"
#include "ui/main/ModeLocks.h"

class QWidget;

namespace tavio {
class CubeState;
class Engine;
}
namespace tavio::view {
class Wait;
}

namespace tavio::ui {

class Clock;
class ShortestTables;
class SettingsLines;

// lblJidou outside every mode.
inline constexpr std::string_view kManualMode = QT_TRANSLATE_NOOP("core", "手動モード");

class ModeSession;

class ModeHost {
public:
    // The cube, its flags and the executor. A mode's own moves go straight to
    // engine().Shikiset and are never refused by the locks.
    virtual Engine& engine() = 0;
    // The main window, as the parent and placing reference of a mode's windows and dialogs.
    virtual QWidget& mainWidget() = 0;
    // The eighteen settings lines (modes keep their window places there).
    virtual SettingsLines& settingsLines() = 0;
    virtual const Clock& clock() const = 0;

    // Runs a mode's run or a user's formula: here up to its first wait, the
    // rest resumed from the event loop. The window keeps it until it ends, so
    // the click that starts it returns at once; as the window closes every
    // kept run goes on to its end (its waits return at once then).
    virtual void start(Task<> run) = 0;
    // Runs started and not yet ended.
    virtual std::size_t runsUnderWay() const = 0;

    // The wait of the program: a run awaits sleep() to pace itself and until()
    // to sleep until a state word changes; both are ready at once once the
    // program is closing.
    virtual view::Wait& wait() = 0;
    // The shortest solver's tables, read once and shared by the modes that search.
    virtual ShortestTables& shortestTables() = 0;
    // The main window has begun to close: a mode ends at its next check.
    virtual bool closing() const = 0;
    // The window's input gate lets a mode start now: the program is not
    // closing, no mode holds a session and none of the user's input is under
    // way (a mode started inside a formula's wait would run inside it).
    virtual bool canStartMode() const = 0;
    // None of the user's input is under way or held: the cube stands still.
    // The wait is notified whenever a formula ends, so a mode may sleep
    // until(...) this holds.
    virtual bool inputIdle() const = 0;
    // Some mode holds a session.
    virtual bool modeRunning() const = 0;
    // The window refuses this kind of control now.
    virtual bool locked(Control kind) const = 0;

    // lblJidou, the mode label, sized to its text.
    virtual QString modeCaption() const = 0;
    virtual void setModeCaption(const QString& caption) = 0;

    // The history list emptied, and the history window shown when "回転式表示" is ticked.
    virtual void clearHistory() = 0;
    // An empty line between groups of formulas in the history.
    virtual void addHistorySeparator() = 0;

    // The stopwatch (Timer1, lblJIKAN, lblTESUU). Not given back by the
    // session: the time and count a mode leaves are its result.
    virtual void startClock() = 0;                          // ticking from now, carried seconds kept
    virtual void stopClock(const QString& finalTime) = 0;   // Timer1 stopped, finalTime in lblJIKAN
    virtual void clearTimeAndCount() = 0;                   // lblJIKAN and lblTESUU emptied
    // What "崩す" does to the counters: the stopwatch stopped and cleared with
    // its carried seconds, the count, the history list and the undo record emptied.
    virtual void resetCounters() = 0;

    // The message dialog, awaited: `co_await host.showMessage(...)` goes on
    // once it is answered, the answer then in dialogCancelled(); the window
    // keeps turning meanwhile. Nothing while closing, and no answer when the
    // program closes while it is open.
    virtual Task<> showMessage(const QString& text, const QString& title, bool withCancel) = 0;
    virtual bool dialogCancelled() const = 0;
    // The platform's plain message box, titled with the program's name, with an
    // OK button, over the cube as it stands; awaited the same way.
    virtual Task<> showPlatformMessage(const QString& text) = 0;
    // A window of the mode's own answered with Cancel (or not): dialogCancelled() says so from now on.
    virtual void setDialogCancelled(bool cancelled) = 0;

    // The cube replaced by one written without moves (a painted cube, the
    // state file): its strips and snapshots made, drawn anew.
    virtual void replaceCube(const CubeState& written) = 0;

    // While deferred, a move drawn at speed 0 repaints nothing; switching back
    // repaints once. The session switches it back.
    virtual void setRepaintsDeferred(bool deferred) = 0;
    // Repaints the cube picture at the next chance (before a dialog opens).
    virtual void showCurrentDrawing() = 0;

protected:
    ~ModeHost() = default;

private:
    friend class ModeSession;
    // A session begins: its locks join those of the sessions already open.
    virtual int openSession(const ModeLocks& locks) = 0;
    virtual void changeSessionLocks(int session, const ModeLocks& locks) = 0;
    // The session's locks leave; every control shows as the
    // remaining sessions (or none) want it, repaints are no longer deferred.
    virtual void closeSession(int session) = 0;
};

// Holds a mode's locks and caption for as long as it lives.
class ModeSession {
public:
    ModeSession(ModeHost& host, const ModeLocks& locks)
        : host_(host), captionBefore_(host.modeCaption()), id_(host.openSession(locks)) {}
    ~ModeSession() {
        host_.closeSession(id_);
        host_.setModeCaption(captionBefore_);
    }
    ModeSession(const ModeSession&) = delete;
    ModeSession& operator=(const ModeSession&) = delete;

    // A new row while the mode runs (another stage of the mode locks otherwise).
    void setLocks(const ModeLocks& locks) { host_.changeSessionLocks(id_, locks); }
    void setCaption(const QString& caption) { host_.setModeCaption(caption); }
    ModeHost& host() { return host_; }

private:
    ModeHost& host_;
    QString captionBefore_;
    int id_;
};

}  // namespace tavio::ui
