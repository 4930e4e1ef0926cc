// The key maps: the two ready maps, moving a key between moves, the file
// "TAVIO_keys.ini" read leniently, and the "キー操作" dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <set>

#include "gui_test_support.h"
#include "ui/main/KeyMapDialog.h"
#include "ui/main/KeyMaps.h"

namespace {

using namespace tavio::ui;

// Each test gets its own working directory, so this path names a key file that only that test
// writes and reads.
QString keysPath(const ScopedWorkingDir& dir) { return dir.path() + QStringLiteral("/TAVIO_keys.ini"); }

// Writes raw bytes, so the reader can be handed any content, even binary. A failed open stops only
// this helper, because an ASSERT in a void function returns from that function and not from the
// test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads a key from its text. A text that names no key records a failure showing the text and gives
// 0, the code that assign treats as no key.
KeyCode key(const char* text) {
    const auto code = keyFromText(QString::fromLatin1(text));
    EXPECT_TRUE(code.has_value()) << text;
    return code.value_or(0);
}

// A move's index is its position in map.keys and in kKeyMoves, and it is also what moveFor
// returns.
int move(const char* formula) { return keyMoveIndex(formula); }

// Checks each ready map for the same things: every move has a key, that key is nonzero and not
// reserved, no two moves share a key, and moveFor is the inverse of keys.
TEST(KeyMaps, ReadyMapsGiveEveryMoveItsOwnKey) {
    for (ReadyMap ready : kReadyMaps) {
        const KeyMap map = readyKeyMap(ready);
        std::set<KeyCode> seen;
        for (int i = 0; i < kKeyMoveCount; ++i) {
            const KeyCode k = map.keys[static_cast<std::size_t>(i)];
            EXPECT_NE(k, 0) << i;
            EXPECT_FALSE(isReservedKey(k)) << i;
            // set::insert returns false as its second value for a key already seen, so a shared
            // key is reported by its text.
            EXPECT_TRUE(seen.insert(k).second) << keyText(k).toStdString() << " twice";
            EXPECT_EQ(map.moveFor(k), i);
            // What the dialog and the file write reads back as the same key.
            EXPECT_EQ(keyFromText(keyText(k)), k) << keyText(k).toStdString();
        }
    }
}

TEST(KeyMaps, LetterMapIsTheProgramsLettersWithShiftForMinusAndCtrlForSlices) {
    const KeyMap map = readyKeyMap(ReadyMap::Letters);
    for (int i = 0; i < kKeyMoveCount; ++i) {
        const std::string_view m = kKeyMoves[static_cast<std::size_t>(i)];
        const QKeyCombination k = QKeyCombination::fromCombined(map.keys[static_cast<std::size_t>(i)]);
        // Only the lowercase slice moves f, r and u take Ctrl; X, Y and Z count as plain letters
        // here.
        const bool slice = m[0] == 'f' || m[0] == 'r' || m[0] == 'u';
        // Qt's letter keys are consecutive from Key_A. For "r-", toupper gives 'R', 17 past 'A',
        // so the key must be Key_R, with Shift for the minus and Ctrl for the slice.
        EXPECT_EQ(k.key(), Qt::Key_A + (std::toupper(m[0]) - 'A')) << m;
        EXPECT_EQ(k.keyboardModifiers().testFlag(Qt::ShiftModifier), m[1] == '-') << m;
        EXPECT_EQ(k.keyboardModifiers().testFlag(Qt::ControlModifier), slice) << m;
    }
}

TEST(KeyMaps, SpeedMapUsesPlainKeysOnTheHomeRows) {
    const KeyMap map = readyKeyMap(ReadyMap::Speed);
    for (KeyCode k : map.keys) EXPECT_EQ(QKeyCombination::fromCombined(k).keyboardModifiers(), Qt::NoModifier);
    // The right face under the right hand's middle finger, the top under the index fingers.
    EXPECT_EQ(map.moveFor(key("I")), move("R+"));
    EXPECT_EQ(map.moveFor(key("K")), move("R-"));
    EXPECT_EQ(map.moveFor(key("J")), move("U+"));
    EXPECT_EQ(map.moveFor(key("F")), move("U-"));
    EXPECT_EQ(map.moveFor(key(";")), move("X+"));
    EXPECT_EQ(map.moveFor(key("A")), move("X-"));
}

// assign returns the move that lost the key, or -1 when no move lost one.
TEST(KeyMaps, AssigningAKeyTakesItFromTheMoveThatHadIt) {
    KeyMap map = readyKeyMap(ReadyMap::Letters);
    // In the letters map R belongs to R+, so giving it to U+ returns R+ and leaves R+ with key 0.
    EXPECT_EQ(map.assign(move("U+"), key("R")), move("R+"));
    EXPECT_EQ(map.moveFor(key("R")), move("U+"));
    EXPECT_EQ(map.keys[static_cast<std::size_t>(move("R+"))], 0);
    // Ctrl+Z stays "１手戻す" and Escape the stop; no key at all takes nothing from anyone.
    EXPECT_EQ(map.assign(move("L+"), kUndoKey), -1);
    EXPECT_EQ(map.assign(move("L+"), kStopKey), -1);
    EXPECT_EQ(keyFromText(QStringLiteral("Esc")), kStopKey);  // as a file would write it
    // The refused assigns left the map as it was: L still turns L+.
    EXPECT_EQ(map.moveFor(key("L")), move("L+"));
    EXPECT_EQ(map.assign(move("L+"), 0), -1);
    EXPECT_EQ(map.moveFor(key("L")), -1);
}

// The speed map with one key moved and one key cleared must read back equal. The file must also
// still name the speed map in its header and write each move's own key after it.
TEST(KeyMaps, SettingsRoundTripThroughTheirFile) {
    ScopedWorkingDir dir;
    InputSettings settings;
    settings.keys = readyKeyMap(ReadyMap::Speed);
    settings.keys.assign(move("r-"), key("Shift+M"));
    settings.keys.assign(move("u-"), 0);
    settings.notation = FormulaNotation::Common;
    ASSERT_TRUE(writeInputSettings(keysPath(dir), settings));
    EXPECT_EQ(readInputSettings(keysPath(dir)), settings);

    QFile file(keysPath(dir));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // There are three header lines (map, notation and language), then one line per move, and every
    // line ends in CRLF.
    EXPECT_EQ(bytes.count("\r\n"), 3 + kKeyMoveCount);
    EXPECT_TRUE(bytes.startsWith("map=speed\r\nnotation=common\r\nlanguage=ja\r\n"));
    EXPECT_TRUE(bytes.contains("r-=Shift+M\r\n"));
    EXPECT_TRUE(bytes.contains("u-=\r\n"));
}

// Holds one file's bytes and the settings reading them must give. A default InputSettings, which
// is what the empty file reads as, is the letters map.
struct LenientCase {
    const char* name;
    QByteArray file;
    InputSettings expected;
};

TEST(KeyMaps, FileIsReadLeniently) {
    InputSettings speed;
    speed.keys = readyKeyMap(ReadyMap::Speed);
    InputSettings letters;
    InputSettings common;
    common.notation = FormulaNotation::Common;
    InputSettings moved = letters;  // U+ on R: R+ only had it from the ready map
    moved.keys.keys[static_cast<std::size_t>(move("U+"))] = key("R");
    moved.keys.keys[static_cast<std::size_t>(move("R+"))] = 0;
    // For "U+=Q" then "R+=Q", U+ keeps Q, and R+ ends with no key rather than its ready R.
    InputSettings twice = letters;  // Q given to U+ and R+: the first keeps it
    twice.keys.keys[static_cast<std::size_t>(move("U+"))] = key("Q");
    twice.keys.keys[static_cast<std::size_t>(move("R+"))] = 0;
    InputSettings english = letters;
    english.language = tavio::ui::Language::English;
    InputSettings none = letters;
    none.keys.keys[static_cast<std::size_t>(move("F-"))] = 0;

    // Each case is read from a fresh directory. Anything not understood falls back to the default,
    // as these cases show line by line.
    const std::vector<LenientCase> cases = {
        {"empty", "", letters},
        {"binary", QByteArray("\x00\xff\xfe=\x01\n=R\n", 9), letters},
        {"map only", "map=speed", speed},
        {"LF, blanks, unknown lines", "  map = speed \nwhatever\ncolour=red\n\n", speed},
        {"notation", "notation=common\r\n", common},
        {"unknown values", "map=dvorak\r\nnotation=klingon\r\n", letters},
        {"a key that is no key", "R+=Shift+Nonsense+\r\nU+=R, U\r\n", letters},
        {"Ctrl+Z is never a move", "R+=Ctrl+Z\r\n", letters},
        {"Escape is never a move", "R+=Esc\r\n", letters},
        {"a key taken from the ready map", "U+=R\r\n", moved},
        {"a key given twice", "U+=Q\r\nR+=Q\r\n", twice},
        {"no key", "F-=\r\n", none},
        // The windows' language: only "ja" and "en" are read, anything else is Japanese.
        {"language English", "language=en\r\n", english},
        {"language Japanese", "language=ja\r\n", letters},
        {"language with blanks", " language = en \n", english},
        {"language unknown", "language=fr\r\n", letters},
        {"language in capitals", "language=EN\r\n", letters},
        {"language empty", "language=\r\n", letters},
        {"language given twice, the last bad", "language=en\r\nlanguage=english\r\n", letters},
    };
    for (const auto& c : cases) {
        ScopedWorkingDir dir;
        writeFile(keysPath(dir), c.file);
        EXPECT_EQ(readInputSettings(keysPath(dir)), c.expected) << c.name;
    }
    // A missing file reads as the default settings, like an empty one.
    ScopedWorkingDir dir;
    EXPECT_EQ(readInputSettings(keysPath(dir)), letters) << "no file";
    // Only the head of a huge file is looked at.
    writeFile(keysPath(dir), QByteArray("map=speed\r\n") + QByteArray(10 << 20, 'x') + "\r\nnotation=common\r\n");
    EXPECT_EQ(readInputSettings(keysPath(dir)), speed);
}

// sendEvent delivers the press straight to the widget and synchronously, so the result can be
// checked on the next line without any window focus.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

// Finds a move's cell through the dialog's own rowOf and columnOf, so the test does not depend on
// the table layout.
QString cell(const KeyMapDialog& dialog, const char* formula) {
    const int m = move(formula);
    return dialog.table()->item(KeyMapDialog::rowOf(m), KeyMapDialog::columnOf(m))->text();
}

TEST(KeyMapDialog, ShowsTheWholeMapAndChangesOneKeyAtATime) {
    KeyMapDialog dialog(readyKeyMap(ReadyMap::Letters));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("キー操作"));
    EXPECT_EQ(cell(dialog, "R+"), QStringLiteral("R"));
    EXPECT_EQ(cell(dialog, "R-"), QStringLiteral("Shift+R"));
    EXPECT_EQ(cell(dialog, "r+"), QStringLiteral("Ctrl+R"));

    // Index 1 of the choice is the speed map. Choosing it replaces the whole chosen map and
    // refills the table.
    dialog.readyMapChoice()->setCurrentIndex(1);
    EXPECT_EQ(dialog.chosenMap(), readyKeyMap(ReadyMap::Speed));
    EXPECT_EQ(cell(dialog, "R+"), QStringLiteral("I"));

    // A modifier alone waits for the key; the key then moves from U+ to R+.
    dialog.beginChange(move("R+"));
    EXPECT_TRUE(dialog.changing());
    press(dialog.table(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(dialog.changing());
    // J is the speed map's key for U+, so taking it for R+ leaves U+ empty, and the note names the
    // move that lost it.
    press(dialog.table(), Qt::Key_J);
    EXPECT_FALSE(dialog.changing());
    EXPECT_EQ(dialog.chosenMap().moveFor(key("J")), move("R+"));
    EXPECT_EQ(cell(dialog, "U+"), QStringLiteral("（なし）"));
    EXPECT_TRUE(dialog.note()->text().contains(QStringLiteral("U+"))) << dialog.note()->text().toStdString();

    // Ctrl+Z is refused, Esc keeps the key, Delete leaves none.
    const KeyMap before = dialog.chosenMap();
    dialog.beginChange(move("L+"));
    press(dialog.table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dialog.chosenMap(), before);
    EXPECT_TRUE(dialog.note()->text().contains(QStringLiteral("１手戻す")));
    dialog.beginChange(move("L+"));
    press(dialog.table(), Qt::Key_Escape);
    EXPECT_EQ(dialog.chosenMap(), before);
    dialog.beginChange(move("L+"));
    press(dialog.table(), Qt::Key_Delete);
    EXPECT_EQ(dialog.chosenMap().keys[static_cast<std::size_t>(move("L+"))], 0);

    // Without a change begun, keys only move around the table.
    const KeyMap now = dialog.chosenMap();
    // The table itself still receives the key, yet the map must not change.
    press(dialog.table(), Qt::Key_Q);
    EXPECT_EQ(dialog.chosenMap(), now);
}

// Grabs the shown dialog as an image and requires it to be at least 400 pixels wide. When
// TAVIO_SHOTS is set, the image is saved into that directory.
TEST(KeyMapDialog, LooksReadable) {
    KeyMapDialog dialog(readyKeyMap(ReadyMap::Speed));
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    EXPECT_GE(shot.width(), 400);
    if (const char* out = std::getenv("TAVIO_SHOTS")) shot.save(QString::fromLocal8Bit(out) + "/key_map_dialog.png");
}

}  // namespace
