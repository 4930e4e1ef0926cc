// The support mode in the main window: the menu item's confirmation, the
// clock, counters and locks of a run, and the support window that shows each
// formula and waits until the user has performed it. The stages themselves
// are decided in the core (support/SupportRun).
#pragma once

#include <QObject>
#include <QPointer>
#include <string_view>

#include "support/EntryRecorder.h"
#include "support/SupportHooks.h"
#include "support/SupportRun.h"
#include "ui/main/ModeHost.h"
#include "ui/main/ModeRegistry.h"
#include "ui/support/SupportWindow.h"

namespace tavio::ui {

// A run takes the four buttons the support mode has always locked, and the
// menu items and button that would start another mode on top of it.
inline constexpr ModeLocks kSupportLocks{
    .hidden = {},
    .disabled = ControlSet{Control::AutoSolve, Control::Initialise, Control::Scramble, Control::Stopwatch} |
                kModeStarters,
    .refused = {},
    .shown = {},
};

class SupportMode : public QObject, public support::SupportHooks {
    Q_OBJECT
public:
    SupportMode(ModeHost& host, QObject* parent);
    ~SupportMode() override;

    // The Click of mnuSHIEN "支援モード": asks, then runs until the cube is
    // solved, a failure is reported or the user quits. Ignored while a mode
    // runs or a manual formula waits between its moves.
    void start();
    bool running() const { return running_; }
    // SHIENfm while it is open (it stays open after a run until "やめる").
    SupportWindow* window() const { return window_; }

    // What the user has entered of the shown formula, and whether it is recorded.
    const support::EntryRecorder& recorder() const { return recorder_; }

    // support::SupportHooks
    void showFormula(std::string_view formula) override;
    void showEntered(std::string_view entry) override;
    void showMovePictures(std::string_view formula) override;
    Task<> yieldToEvents() override;
    Task<bool> waitForEntry() override;
    void stageText(std::string_view text) override;
    void modeCaption(std::string_view text) override;
    Task<> showMessage(std::string_view text) override;
    Task<> platformMessage(std::string_view text) override;
    void historySeparator() override;
    void completion() override;
    void runEnded(support::SupportEnding ending, std::string_view report) override;

signals:
    void runEnded();

private:
    // What start() starts: the question, then the mode until it ends.
    Task<> run();
    SupportWindow& openWindow();
    // Timer1 stops; lblJIKAN keeps the time it shows.
    void stopClock();
    void next();
    void leaveIt();
    void quit();
    // Each move the recorder writes down shows in Label4 at once.
    void showRecordedEntry(std::string_view caption);

    ModeHost& host_;
    support::EntryRecorder recorder_;
    QPointer<SupportWindow> window_;
    bool running_ = false;
};

inline constexpr ModeMenuItem kSupportMenuItems[]{{ModeMenu::File, "mnuSHIEN", support::kModeCaption}};
void setUpSupportMode(ModeSetup& setup);
inline constexpr ModeDeclaration kSupportMode{"support", kSupportMenuItems, &kSupportLocks, &setUpSupportMode};

}  // namespace tavio::ui
