#include "ui/main/SettingsFile.h"

#include <QFile>
#include <QSaveFile>
#include <vector>

#include "model/Palette.h"

namespace tavio::ui {

std::optional<SettingsLines> readSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;

    LineSplitter splitter(kMaxKeptLineLength);
    std::vector<std::string> read;
    qint64 scanned = 0;
    char buffer[4096];
    while (read.size() < static_cast<std::size_t>(kSettingsLineCount) && scanned < kMaxScannedBytes) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got <= 0) break;
        scanned += got;
        splitter.feed(std::string_view(buffer, static_cast<std::size_t>(got)), read);
    }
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
    const auto size = static_cast<qint64>(text.size());
    QSaveFile file(path);
    // In a folder where no temporary file can be made beside it, a file that
    // can itself be written is written in place rather than not at all.
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly)) {
        if (file.write(text.data(), size) != size) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    }
    // QSaveFile falls back only where the folder refuses with EACCES; a folder
    // sealed otherwise (read-only mount, immutable) still lets the file be written.
    QFile direct(path);
    if (!direct.exists() || !direct.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return direct.write(text.data(), size) == size && direct.flush();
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
    s.challengeLevel = readInt16(lines.line(kChallengeLevel));
    const int method = readInt16(lines.line(kSolvingMethod));
    s.solvingMethod = method == 1 ? 1 : method == 2 ? 2 : 3;
    s.historyShown = lines.line(kHistoryOption) == "1";
    return s;
}

}  // namespace tavio::ui
