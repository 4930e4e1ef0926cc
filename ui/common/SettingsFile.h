// The settings file "RCUBE.INI": eighteen text lines kept in memory for the
// whole run, read leniently at start-up and written whole at shut-down.
// Plain functions and values, no widgets, so every rule can be tested alone.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/LineRules.h"
#include "model/CubeState.h"

namespace tavio::ui {

inline constexpr int kSettingsLineCount = 18;
inline constexpr const char* kSettingsFileName = "RCUBE.INI";

// What is kept of one line, and how much of a file is looked at in all. A real
// settings file is a few hundred bytes; anything beyond this is not settings.
inline constexpr std::size_t kMaxKeptLineLength = 256;
inline constexpr qint64 kMaxScannedBytes = 1 << 20;

// The line numbers other windows read and write.
enum SettingsLine : int {
    kMainLeft = 1, kMainTop = 2,
    kHistoryLeft = 3, kHistoryTop = 4,
    kFirstColourLine = 5,  // F D B L R U, lines 5..10
    kTurnDelay = 11, kSolvingMethod = 12,
    kSupportLeft = 13, kSupportTop = 14,
    kHistoryOption = 15, kChallengeLevel = 16,
    kChallengeLeft = 17, kChallengeTop = 18,
};

// The faces whose colours lines 5 to 10 hold, in line order.
inline constexpr std::array<Face, kFaceCount> kColourLineFaces{Face::F, Face::D, Face::B,
                                                               Face::L, Face::R, Face::U};

// settingsLines: lines 1..18, each empty until read or set.
class SettingsLines {
public:
    const std::string& line(int number) const { return lines_[index(number)]; }
    void setLine(int number, std::string text) { lines_[index(number)] = std::move(text); }
    bool operator==(const SettingsLines&) const = default;

private:
    static std::size_t index(int number) {
        return static_cast<std::size_t>(number < 1 ? 0 : number > kSettingsLineCount ? kSettingsLineCount - 1 : number - 1);
    }
    std::array<std::string, kSettingsLineCount> lines_{};
};

// The lines of an existing file (missing lines stay empty), or nothing when
// there is no file to read. Lines are split as LineSplitter splits them.
std::optional<SettingsLines> readSettingsFile(const QString& path);

// Writes the eighteen lines, each ended by CR LF, through a temporary file
// renamed over the old one, so a failed write leaves the old file whole.
// Where no temporary file can be made, an existing writable file is written
// in place. False when nothing could be written.
bool writeSettingsFile(const QString& path, const SettingsLines& lines);

// The number rules of the program's files, read by the settings' users here.
using tavio::leadingNumber;
using tavio::numberText;
using tavio::readInt16;
using tavio::readInt32;
using tavio::toInt16;
using tavio::toInt32;

// The lines of a first start without a file: default colours and delay.
SettingsLines defaultSettingsLines();

// What start-up takes from the lines.
struct StartupSettings {
    std::int16_t mainLeftTwips = 0;
    std::int16_t mainTopTwips = 0;
    std::array<Colour, kFaceCount> faceColors{};  // Face order U F B L R D
    int turnDelayMs = 0;
    int challengeLevel = 0;
    int solvingMethod = 1;     // 1, 2 or 3
    bool historyShown = true;  // "回転式表示" ticked
};
StartupSettings interpretSettings(const SettingsLines& lines);

}  // namespace tavio::ui
