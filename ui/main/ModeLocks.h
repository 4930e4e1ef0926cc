// Which of the main window's controls a mode takes from the user while it
// runs, as data: each mode states one ModeLocks row, the window applies it and
// gives every control back when the mode ends.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tavio::ui {

// The kinds of control a mode can lock. The first six are every way a user
// turns the cube; a lock on one of them also makes the window refuse formulas
// from that source, whether the control is hidden, disabled or (like the
// invisible zones and the keys) neither.
enum class Control : std::uint8_t {
    TurnControls,    // lblMENN face names, imgPHOKO / imgMHOKO arrows
    Holds,           // Frame1 "  面の持ち変え " with the imgKAITEN whole-cube holds
    ClickZones,      // lblPU, lblPR, lblPF: the invisible zones beside the stickers
    RotationZones,   // lblZ: the invisible zones that turn the whole cube
    HistoryEntry,    // RIREKI's Text1 and "式入力"
    Keys,            // turning from the keyboard
    Undo,            // cmdModosi "１手戻す"
    Initialise,      // cmdHYOUJI "初期化"
    Scramble,        // cmdRND "崩す"
    Stopwatch,       // cmdSTART "ON/OFF"
    AutoSolve,       // cmdJidou "自動解法"
    SolveButtons,    // cmdStSt "停止／再開" and cmdTYUSI "中止" (hidden outside a solve)
    ModeMenus,       // every menu item that starts a mode or replaces the cube: the
                     // items the modes declare, mnuLOAD "読み出し" and mnuSAVE "状態保存"
    Count_
};

inline constexpr int kControlKinds = static_cast<int>(Control::Count_);

// A set of control kinds, written as a list: ControlSet{Control::Undo, Control::Scramble}.
class ControlSet {
public:
    constexpr ControlSet() = default;
    constexpr ControlSet(std::initializer_list<Control> kinds) {
        for (Control c : kinds) bits_ |= bit(c);
    }
    constexpr bool contains(Control c) const { return (bits_ & bit(c)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr ControlSet operator|(ControlSet other) const { return fromBits(bits_ | other.bits_); }
    constexpr ControlSet operator-(ControlSet other) const { return fromBits(bits_ & ~other.bits_); }
    constexpr bool operator==(const ControlSet&) const = default;

private:
    static constexpr std::uint32_t bit(Control c) { return std::uint32_t{1} << static_cast<unsigned>(c); }
    static constexpr ControlSet fromBits(std::uint32_t bits) {
        ControlSet s;
        s.bits_ = bits;
        return s;
    }
    std::uint32_t bits_ = 0;
};

// Every way the user turns the cube.
inline constexpr ControlSet kCubeTurningControls{Control::TurnControls, Control::Holds,        Control::ClickZones,
                                                 Control::RotationZones, Control::HistoryEntry, Control::Keys};
// The menu items and the button that start another mode (or replace the cube).
inline constexpr ControlSet kModeStarters{Control::AutoSolve, Control::ModeMenus};

// One mode's row: what it hides, what it greys out, what it refuses without
// showing any change (the invisible zones, the keys), and what only it shows.
// A kind named in `hidden` or `disabled` is refused as well.
struct ModeLocks {
    ControlSet hidden;
    ControlSet disabled;
    ControlSet refused;
    ControlSet shown;

    // Every kind whose input the window refuses while the mode runs.
    constexpr ControlSet locked() const { return hidden | disabled | refused; }
};

}  // namespace tavio::ui
