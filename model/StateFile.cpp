#include "model/StateFile.h"

#include <algorithm>
#include <span>

#include "text/LineRules.h"

namespace tavio {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the line starts with the numeric prefix leadingNumber reads (after
// blanks, a sign, then a digit or a point and a digit), so that it reads as a
// colour written by some save rather than as 0 for want of a number.
bool holdsNumber(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (line[i] == '+' || line[i] == '-') ++i;
    if (i < line.size() && line[i] == '.') ++i;
    return i < line.size() && isDigit(line[i]);
}

}  // namespace

std::string stateFileText(const CubeState& cube) {
    std::string text;
    for (Face face : kStateFileFaces)
        for (int index = 1; index <= 9; ++index) {
            text += numberText(cube.sticker(face, index));
            text += kLineEnd;
        }
    for (const CubieLabel& label : cube.labels) {
        text += label.text();
        text += kLineEnd;
    }
    return text;
}

StateFileLines splitStateFile(std::string_view contents) {
    StateFileLines result;
    if (contents.size() > kMaxStateFileBytes) {
        result.problem = StateFileProblem::TooLong;
        return result;
    }
    for (unsigned char c : contents)
        if (c < 0x20 && c != '\r' && c != '\n' && c != '\t') {
            result.problem = StateFileProblem::NotText;
            return result;
        }
    std::vector<std::string> lines = splitLines(contents);
    if (lines.size() < static_cast<std::size_t>(kStateFileLineCount)) {
        result.problem = StateFileProblem::Short;
        return result;
    }
    for (std::size_t i = 0; i < result.lines.size(); ++i) result.lines[i] = std::move(lines[i]);
    // Any text of 80 lines would otherwise load as an all-black cube.
    const auto stickers = std::span(result.lines).first(kStateStickerLines);
    if (std::none_of(stickers.begin(), stickers.end(), holdsNumber))
        result.problem = StateFileProblem::NoColours;
    return result;
}

CubeState stateFromLines(const std::array<std::string, kStateFileLineCount>& lines) {
    CubeState cube;
    std::size_t n = 0;
    for (Face face : kStateFileFaces)
        for (int index = 1; index <= 9; ++index) cube.setSticker(face, index, readInt32(lines[n++]));
    for (CubieLabel& label : cube.labels) label = CubieLabel(lines[n++]);
    cube.refreshSideStrips();
    cube.takeSnapshot();
    return cube;
}

}  // namespace tavio
