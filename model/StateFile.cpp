#include "model/StateFile.h"

#include "engine/Text.h"

namespace tavio {

std::string stateFileText(const CubeState& cube) {
    std::string text;
    for (Face face : kStateFileFaces)
        for (int index = 1; index <= 9; ++index) {
            text += blankSignedNumber(cube.sticker(face, index));
            text += "\r\n";
        }
    for (const CubieLabel& label : cube.labels) {
        text += label.text();
        text += "\r\n";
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
    int count = 0;
    std::size_t start = 0;
    while (count < kStateFileLineCount && start < contents.size()) {
        const std::size_t end = contents.find('\n', start);
        std::string_view line = contents.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        result.lines[static_cast<std::size_t>(count++)] = std::string(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (count < kStateFileLineCount) result.problem = StateFileProblem::Short;
    return result;
}

CubeState stateFromLines(const std::array<std::string, kStateFileLineCount>& lines, ColourReader readColour) {
    CubeState cube;
    std::size_t n = 0;
    for (Face face : kStateFileFaces)
        for (int index = 1; index <= 9; ++index) cube.setSticker(face, index, readColour(lines[n++]));
    for (CubieLabel& label : cube.labels) label = CubieLabel(lines[n++]);
    cube.refreshSideStrips();
    cube.takeSnapshot();
    return cube;
}

}  // namespace tavio
