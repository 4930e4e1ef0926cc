#include "ui/main/KeyMaps.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>

#include "engine/OwnFiles.h"

namespace tavio::ui {

namespace {

using enum Qt::Key;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// In the order of kKeyMoves.
constexpr std::array<KeyCode, kKeyMoveCount> kLetterKeys{
    keyCode(Key_U), keyCode(Key_U, kShift), keyCode(Key_R), keyCode(Key_R, kShift),
    keyCode(Key_F), keyCode(Key_F, kShift), keyCode(Key_D), keyCode(Key_D, kShift),
    keyCode(Key_B), keyCode(Key_B, kShift), keyCode(Key_L), keyCode(Key_L, kShift),
    keyCode(Key_F, kCtrl), keyCode(Key_F, kCtrlShift), keyCode(Key_R, kCtrl), keyCode(Key_R, kCtrlShift),
    keyCode(Key_U, kCtrl), keyCode(Key_U, kCtrlShift),
    keyCode(Key_X), keyCode(Key_X, kShift), keyCode(Key_Y), keyCode(Key_Y, kShift),
    keyCode(Key_Z), keyCode(Key_Z, kShift)};

// Faces on the home rows, the clockwise turn with the hand on that side of
// the cube where there is one: the right hand turns R (I) and U (J), the left
// L (D) and D (S). A slice goes with the hand of the face it turns like (f as
// F: U right, R left; u as U: comma right, C left); r, the slice turned as R,
// on X and 5; the whole cube as U on ; and A, as F on P and Q, as R on T and N.
constexpr std::array<KeyCode, kKeyMoveCount> kSpeedKeys{
    keyCode(Key_J), keyCode(Key_F), keyCode(Key_I), keyCode(Key_K),
    keyCode(Key_H), keyCode(Key_G), keyCode(Key_S), keyCode(Key_L),
    keyCode(Key_W), keyCode(Key_O), keyCode(Key_D), keyCode(Key_E),
    keyCode(Key_U), keyCode(Key_R), keyCode(Key_X), keyCode(Key_5),
    keyCode(Key_Comma), keyCode(Key_C),
    keyCode(Key_Semicolon), keyCode(Key_A), keyCode(Key_P), keyCode(Key_Q),
    keyCode(Key_T), keyCode(Key_N)};

QString readyMapName(ReadyMap map) {
    return map == ReadyMap::Speed ? QStringLiteral("speed") : QStringLiteral("letters");
}

}  // namespace

KeyCode keyCode(int key, Qt::KeyboardModifiers modifiers) {
    return key | (modifiers & kKeyMapModifiers).toInt();
}

int keyMoveIndex(std::string_view formula) {
    for (int i = 0; i < kKeyMoveCount; ++i)
        if (kKeyMoves[static_cast<std::size_t>(i)] == formula) return i;
    return -1;
}

QString readyMapCaption(ReadyMap map) {
    return map == ReadyMap::Speed
               ? QCoreApplication::translate("tavio::ui::KeyMapDialog", "スピード配列（ホームポジション）")
               : QCoreApplication::translate("tavio::ui::KeyMapDialog", "記号配列（記号のキー、Shift で－）");
}

int KeyMap::moveFor(KeyCode key) const {
    if (key == 0) return -1;
    for (int i = 0; i < kKeyMoveCount; ++i)
        if (keys[static_cast<std::size_t>(i)] == key) return i;
    return -1;
}

int KeyMap::assign(int move, KeyCode key) {
    if (move < 0 || move >= kKeyMoveCount || isReservedKey(key)) return -1;
    int previous = -1;
    if (key != 0) {
        previous = moveFor(key);
        if (previous == move) return -1;
        if (previous >= 0) keys[static_cast<std::size_t>(previous)] = 0;
    }
    keys[static_cast<std::size_t>(move)] = key;
    return previous;
}

KeyMap readyKeyMap(ReadyMap map) {
    return KeyMap{map, map == ReadyMap::Speed ? kSpeedKeys : kLetterKeys};
}

QString keyText(KeyCode key) {
    if (key == 0) return {};
    return QKeySequence(QKeyCombination::fromCombined(key)).toString(QKeySequence::PortableText);
}

std::optional<KeyCode> keyFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QKeySequence sequence = QKeySequence::fromString(trimmed, QKeySequence::PortableText);
    if (sequence.count() != 1) return std::nullopt;
    const QKeyCombination combination = sequence[0];
    if (combination.key() == Qt::Key_unknown || combination.key() == 0) return std::nullopt;
    return keyCode(combination.key(), combination.keyboardModifiers());
}

InputSettings readInputSettings(const QString& path) {
    InputSettings settings;
    const ReadOutcome file =
        readRegularFile(QFile::encodeName(path).toStdString(), static_cast<std::size_t>(kMaxKeysFileBytes));
    if (file.status != ReadStatus::Read) return settings;
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);

    // First the ready map the keys start from, then the keys over it.
    std::array<std::optional<QString>, kKeyMoveCount> given;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (name == QLatin1String("map")) {
            for (ReadyMap map : kReadyMaps)
                if (value == readyMapName(map)) settings.keys = readyKeyMap(map);
        } else if (name == QLatin1String("notation")) {
            if (value == QLatin1String("common")) settings.notation = FormulaNotation::Common;
            if (value == QLatin1String("tavio")) settings.notation = FormulaNotation::Tavio;
        } else if (name == QLatin1String("language")) {
            settings.language = languageFromCode(value).value_or(Language::Japanese);
        } else if (const int move = keyMoveIndex(name.toStdString()); move >= 0) {
            given[static_cast<std::size_t>(move)] = value;
        }
    }

    // A move named with an empty value has no key; a value that is not a key
    // leaves the ready map's key. A key the file gives a move is taken from a
    // move that only had it from the ready map; given twice, the first keeps it.
    KeyMap& keys = settings.keys;
    std::array<bool, kKeyMoveCount> fromFile{};
    for (std::size_t i = 0; i < given.size(); ++i) {
        const auto& value = given[i];
        if (!value) continue;
        if (value->isEmpty()) {
            keys.keys[i] = 0;
            fromFile[i] = true;
        } else if (const auto key = keyFromText(*value); key && !isReservedKey(*key)) {
            keys.keys[i] = *key;
            fromFile[i] = true;
        }
    }
    for (std::size_t i = 0; i < keys.keys.size(); ++i) {
        for (std::size_t j = 0; keys.keys[i] != 0 && j < keys.keys.size(); ++j) {
            if (j == i || keys.keys[j] != keys.keys[i]) continue;
            if ((fromFile[j] && !fromFile[i]) || (fromFile[j] == fromFile[i] && j < i)) keys.keys[i] = 0;
        }
    }
    return settings;
}

bool writeInputSettings(const QString& path, const InputSettings& settings) {
    QByteArray out;
    auto line = [&out](const QString& text) {
        out += text.toUtf8();
        out += "\r\n";
    };
    line(QStringLiteral("map=") + readyMapName(settings.keys.base));
    line(QStringLiteral("notation=") +
         (settings.notation == FormulaNotation::Common ? QStringLiteral("common") : QStringLiteral("tavio")));
    line(QStringLiteral("language=") + languageCode(settings.language));
    for (int i = 0; i < kKeyMoveCount; ++i) {
        const auto move = kKeyMoves[static_cast<std::size_t>(i)];
        line(QString::fromLatin1(move.data(), static_cast<qsizetype>(move.size())) + QLatin1Char('=') +
             keyText(settings.keys.keys[static_cast<std::size_t>(i)]));
    }
    return writeOwnFile(QFile::encodeName(path).toStdString(), std::string_view(out.constData(), out.size())) ==
           WriteStatus::Written;
}

Language startLanguage(std::optional<Language> forThisRun, const QString& keysPath) {
    return forThisRun ? *forThisRun : readInputSettings(keysPath).language;
}

}  // namespace tavio::ui
