// The modes of the program as data: each mode states in its own folder its
// menu items, its lock row and how it sets itself up; the main window builds
// its menus from the list and lets every mode set itself up, knowing none of
// them by name. A new mode is its folder and one line in registeredModes().
//
// How a mode declares itself (in its own header):
//
//     inline constexpr ModeMenuItem kTimerMenuItems[]{{ModeMenu::File, "mnuTIMER", "タイム計測"}};
//     void setUpTimerMode(ModeSetup& setup);   // creates the mode, wires its items
//     inline constexpr ModeDeclaration kTimerMode{"timer", kTimerMenuItems, &kTimerLocks, &setUpTimerMode};
//
//     void setUpTimerMode(ModeSetup& setup) {
//         auto* mode = new TimerMode(setup.host(), &setup.host().mainWidget());
//         QObject::connect(&setup.menuItem("mnuTIMER"), &QAction::triggered, mode, &TimerMode::start);
//     }
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "ui/main/ModeHost.h"

class QAbstractButton;
class QAction;

namespace tavio::ui {

class SettingsLines;

// Where a mode's menu item goes: the file menu's group between "状態保存"
// and "終了", or the settings menu's group before "回転スピード". Items keep
// the order of the list, mode by mode.
enum class ModeMenu { File, Settings };

// A menu item that starts a mode (or replaces the cube): while any mode runs
// it is greyed with the others of its kind (Control::ModeMenus).
struct ModeMenuItem {
    ModeMenu menu;
    const char* objectName;
    std::string_view caption;
};

// The buttons of the main window that a mode may answer.
enum class WindowButton {
    AutoSolve,  // cmdJidou "自動解法"
    Pause,      // cmdStSt "停止／再開", shown with Control::SolveButtons
    Stop,       // cmdTYUSI "中止", shown with Control::SolveButtons; Escape clicks it
};

// What the main window offers a mode while the mode sets itself up, once the
// window is built and its settings are read.
class ModeSetup {
public:
    virtual ModeHost& host() = 0;
    // The item the mode declared under `objectName`, made by the window in its place.
    virtual QAction& menuItem(const char* objectName) = 0;
    virtual QAbstractButton& windowButton(WindowButton which) = 0;
    // The solving method chosen (1..3) and whether "手順ごとに確認" is
    // ticked, as they stand when asked.
    virtual int solvingMethod() const = 0;
    virtual bool confirmEachStep() const = 0;
    // `write` puts the mode's lines into the settings lines when the program
    // ends with them written (closing the window, not "終了").
    virtual void writeAtShutDown(std::function<void(SettingsLines&)> write) = 0;

protected:
    ~ModeSetup() = default;
};

struct ModeDeclaration {
    std::string_view name;
    std::span<const ModeMenuItem> menuItems;
    // The row the mode locks while it runs; null for a mode that only opens a
    // modal window, which locks the rest by being modal.
    const ModeLocks* locks;
    void (*setUp)(ModeSetup& setup);
};

using ModeList = std::span<const ModeDeclaration* const>;

// Every mode of the program, in menu order.
ModeList registeredModes();

}  // namespace tavio::ui
