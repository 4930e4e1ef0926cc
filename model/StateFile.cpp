#include "model/StateFile.h"

#include "engine/LineRules.h"

namespace tavio {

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
