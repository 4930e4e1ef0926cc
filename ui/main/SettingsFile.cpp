#include "ui/main/SettingsFile.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <cmath>
#include <limits>

#include "challenge/Levels.h"
#include "engine/Text.h"
#include "model/Palette.h"

namespace tavio::ui {

std::optional<SettingsLines> readSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;

    SettingsLines lines;
    int number = 1;
    std::string current;
    qint64 scanned = 0;
    char buffer[4096];
    bool done = false;
    while (!done && scanned < kMaxScannedBytes) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got <= 0) break;
        scanned += got;
        for (qint64 i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                if (!current.empty() && current.back() == '\r') current.pop_back();
                lines.setLine(number, std::move(current));
                current.clear();
                if (++number > kSettingsLineCount) {
                    done = true;
                    break;
                }
            } else if (current.size() < kMaxKeptLineLength) {
                current.push_back(c);
            }
        }
    }
    // A last line without its line end still counts.
    if (!done && !current.empty()) {
        if (current.back() == '\r') current.pop_back();
        lines.setLine(number, std::move(current));
    }
    return lines;
}

bool writeSettingsFile(const QString& path, const SettingsLines& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::string text;
    for (int n = 1; n <= kSettingsLineCount; ++n) {
        text += lines.line(n);
        text += "\r\n";
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    std::string number;  // the prefix, spelled for from_chars
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int integerDigits = 0;  // significant digits before the point
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        if (integerDigits > 0 || text[i] != '0') ++integerDigits;
        number.push_back(text[i++]);
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        number.push_back(text[i++]);
        while (i < text.size() && isDigit(text[i])) {
            number.push_back(text[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent) exponent = -exponent;
        }
    }
    if (exponent != 0) {
        number.push_back('e');
        number.append(std::to_string(exponent));
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = integerDigits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

namespace {

template <typename Int>
Int roundToInt(double value) {
    if (std::isnan(value)) return 0;
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
    if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(rounded);
}

}  // namespace

std::int16_t toInt16(double value) { return roundToInt<std::int16_t>(value); }
std::int32_t toInt32(double value) { return roundToInt<std::int32_t>(value); }
std::int16_t readInt16(std::string_view text) { return toInt16(leadingNumber(text)); }
std::int32_t readInt32(std::string_view text) { return toInt32(leadingNumber(text)); }

std::string numberText(long long value) { return blankSignedNumber(value); }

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
