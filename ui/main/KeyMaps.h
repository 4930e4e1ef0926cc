// Turning from the keyboard: which key sends which of the 24 quarter moves,
// the two ready maps, and the file "TAVIO_keys.ini" beside "RCUBE.INI" that
// keeps the user's map and the notation of the history window's formula box.
// Plain values and functions, no widgets, so every rule can be tested alone.
#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <optional>
#include <string_view>

#include "ui/common/Language.h"

namespace tavio::ui {

// A key and its modifiers as one number, as QKeyCombination::toCombined()
// gives it (Qt::Key_R | Qt::ShiftModifier); 0 is no key.
using KeyCode = int;

constexpr KeyCode keyCode(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return static_cast<int>(key) | modifiers.toInt();
}
// Only these modifiers tell keys apart; the keypad flag and the like do not.
inline constexpr Qt::KeyboardModifiers kKeyMapModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
KeyCode keyCode(int key, Qt::KeyboardModifiers modifiers);

// Ctrl+Z is "１手戻す" in every map; no move may take it.
inline constexpr KeyCode kUndoKey = keyCode(Qt::Key_Z, Qt::ControlModifier);
// Escape stops what turns (the user's formulas and held keys, or a solve as
// its "中止" does) in every map; no move may take it either.
inline constexpr KeyCode kStopKey = keyCode(Qt::Key_Escape);
// The keys the maps keep for themselves.
constexpr bool isReservedKey(KeyCode key) { return key == kUndoKey || key == kStopKey; }

// The 24 quarter moves in the order of the dialog: faces, slices, whole cube,
// each "+" then "-".
inline constexpr int kKeyMoveCount = 24;
inline constexpr std::array<std::string_view, kKeyMoveCount> kKeyMoves{
    "U+", "U-", "R+", "R-", "F+", "F-", "D+", "D-", "B+", "B-", "L+", "L-",
    "f+", "f-", "r+", "r-", "u+", "u-", "X+", "X-", "Y+", "Y-", "Z+", "Z-"};
int keyMoveIndex(std::string_view formula);  // -1 when it is none of the 24

enum class ReadyMap {
    // The program's letters: the letter key for "+", Shift for "-"; Ctrl and
    // the face letter for the slice turned like that face (Ctrl+R is r+).
    Letters,
    // Both hands on the home rows of a QWERTY keyboard, as keyboard cube
    // programs have made common: I/K the right face, J/F the top, H/G the
    // front, D/E the left, S/L the bottom, W/O the back, ; and A the turn of
    // the whole cube as U.
    Speed,
};
inline constexpr std::array<ReadyMap, 2> kReadyMaps{ReadyMap::Letters, ReadyMap::Speed};
QString readyMapCaption(ReadyMap map);

struct KeyMap {
    ReadyMap base = ReadyMap::Letters;  // the ready map it started from
    std::array<KeyCode, kKeyMoveCount> keys{};

    // The move a key sends, or -1.
    int moveFor(KeyCode key) const;
    // Gives the key to one move; a move that had the key before loses it.
    // Returns that move, or -1. A reserved key and "no key" take nothing away.
    int assign(int move, KeyCode key);
    bool operator==(const KeyMap&) const = default;
};
KeyMap readyKeyMap(ReadyMap map);

// The key as the dialog and the file write it: "Shift+R", "Ctrl+F", ";".
QString keyText(KeyCode key);
// The reverse; nothing for a text that is not exactly one key.
std::optional<KeyCode> keyFromText(const QString& text);

// What the history window's formula box reads.
enum class FormulaNotation { Tavio, Common };

inline constexpr const char* kKeysFileName = "TAVIO_keys.ini";
// A real file is well under a kilobyte; anything beyond this is not ours.
inline constexpr qint64 kMaxKeysFileBytes = 64 * 1024;

struct InputSettings {
    KeyMap keys = readyKeyMap(ReadyMap::Letters);
    FormulaNotation notation = FormulaNotation::Tavio;
    // The language chosen for the windows from the next start on ("language=en");
    // a file without the line, or with any other value, means Japanese.
    Language language = Language::Japanese;
    bool operator==(const InputSettings&) const = default;
};

// Reads leniently: "name=value" lines, unknown or broken lines ignored, a
// move without a readable key keeps the ready map's key, a key given twice
// stays with the first move. No file, or nothing readable: the defaults.
InputSettings readInputSettings(const QString& path);
// Whole lines ended by CR LF, through a temporary file renamed over the old one.
bool writeInputSettings(const QString& path, const InputSettings& settings);

// The language the windows are built in at start-up: the one asked for on the
// command line for this run, else the one kept in the keys file at keysPath,
// else Japanese. The system's locale plays no part.
Language startLanguage(std::optional<Language> forThisRun, const QString& keysPath);

}  // namespace tavio::ui
