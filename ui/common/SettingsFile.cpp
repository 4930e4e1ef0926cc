#include "ui/common/SettingsFile.h"

#include <QFile>
#include <vector>

#include "challenge/Levels.h"
#include "engine/OwnFiles.h"
#include "model/Palette.h"

namespace tavio::ui {

std::optional<SettingsLines> readSettingsFile(const QString& path) {
    // Only a regular file is read, and only its first megabyte: a FIFO, a
    // device or a huge file under the name cannot stall the start.
    const ReadOutcome file = readRegularFile(QFile::encodeName(path).toStdString(), static_cast<std::size_t>(kMaxScannedBytes));
    if (file.status != ReadStatus::Read) return std::nullopt;

    LineSplitter splitter(kMaxKeptLineLength);
    std::vector<std::string> read;
    splitter.feed(file.bytes, read);
    // A last line without its line end still counts.
    if (read.size() < static_cast<std::size_t>(kSettingsLineCount))
        if (auto last = splitter.finish()) read.push_back(std::move(*last));

    SettingsLines lines;
    for (int number = 1; number <= kSettingsLineCount && number <= static_cast<int>(read.size()); ++number)
        lines.setLine(number, std::move(read[number - 1]));
    return lines;
}

bool writeSettingsFile(const QString& path, const SettingsLines& lines) {
    std::string text;
    for (int n = 1; n <= kSettingsLineCount; ++n) {
        text += lines.line(n);
        text += kLineEnd;
    }
    return writeOwnFile(QFile::encodeName(path).toStdString(), text) == WriteStatus::Written;
}

SettingsLines defaultSettingsLines() {
    SettingsLines lines;
    for (int k = 0; k < kFaceCount; ++k)
        lines.setLine(kFirstColourLine + k,
                      numberText(kDefaultFaceColors[static_cast<int>(kColourLineFaces[k])]));
    lines.setLine(kTurnDelay, "100");
    return lines;
}

StartupSettings interpretSettings(const SettingsLines& lines) {
    StartupSettings s;
    s.mainLeftTwips = readInt16(lines.line(kMainLeft));
    s.mainTopTwips = readInt16(lines.line(kMainTop));
    for (int k = 0; k < kFaceCount; ++k)
        s.faceColors[static_cast<int>(kColourLineFaces[k])] = readInt32(lines.line(kFirstColourLine + k));
    s.turnDelayMs = readInt16(lines.line(kTurnDelay));
    // A level outside 0..30 (a hand-edited file) is the nearest one there is.
    s.challengeLevel = challenge::clampLevel(readInt16(lines.line(kChallengeLevel)));
    const int method = readInt16(lines.line(kSolvingMethod));
    s.solvingMethod = method == 1 ? 1 : method == 2 ? 2 : 3;
    s.historyShown = lines.line(kHistoryOption) == "1";
    return s;
}

}  // namespace tavio::ui
