// The state file's text: 80 lines in the file's order and back, and the files
// that are no state file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/StateFile.h"

namespace tavio {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

Engine solved() {
    Engine engine;
    engine.Shokika();
    return engine;
}

TEST(StateFileFormat, SolvedCubeIsEightyLinesInTheFilesOrder) {
    const std::string text = stateFileText(solved().cube);
    ASSERT_TRUE(text.ends_with("\r\n"));
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 80u);
    // U, R, F, B, L, D, each colour with its leading blank.
    const std::array<const char*, 6> colours{" 16777215", " 49152", " 33023", " 224", " 16711680", " 65535"};
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(f * 9 + i)], colours[static_cast<std::size_t>(f)]);
    for (int s = 0; s < kLabelSlots; ++s) EXPECT_EQ(lines[static_cast<std::size_t>(54 + s)], kSolvedLabels[static_cast<std::size_t>(s)]);
    // No stray line ends: every line ends with CR LF and holds no CR of its own.
    for (const std::string& line : lines) EXPECT_EQ(line.find('\r'), std::string::npos);
}

TEST(StateFileFormat, StickersAreWrittenInTheFilesFaceOrder) {
    Engine engine = solved();
    engine.cube.setSticker(Face::R, 1, 0x123456);
    engine.cube.setSticker(Face::F, 9, 7);
    const std::vector<std::string> lines = linesOf(stateFileText(engine.cube));
    EXPECT_EQ(lines[9], " 1193046");  // R1 is line 10
    EXPECT_EQ(lines[26], " 7");       // F9 is line 27
}

TEST(StateFileFormat, TextReadsBackAsTheSameCube) {
    for (const char* formula : {"", "R+U+F-D2L+B-", "X+r-U2f+Z-", "u+u+R2B-"}) {
        Engine engine = solved();
        runNow(engine.Shikiset(formula));
        const StateFileLines read = splitStateFile(stateFileText(engine.cube));
        ASSERT_EQ(read.problem, StateFileProblem::None) << formula;
        EXPECT_EQ(stateFromLines(read.lines), engine.cube) << formula;
    }
}

TEST(StateFileFormat, LinesEndAtLineFeedsWithOrWithoutCarriageReturns) {
    std::string text;
    for (int i = 0; i < 80; ++i) text += std::to_string(i) + (i % 2 ? "\n" : "\r\n");
    text.pop_back();  // the last line without its line end still counts
    const StateFileLines read = splitStateFile(text);
    ASSERT_EQ(read.problem, StateFileProblem::None);
    EXPECT_EQ(read.lines[0], "0");
    EXPECT_EQ(read.lines[79], "79");
    // Lines after the 80th are not read.
    EXPECT_EQ(splitStateFile(stateFileText(solved().cube) + "extra\r\nlines\r\n").problem, StateFileProblem::None);
}

TEST(StateFileFormat, FilesThatAreNoStateFile) {
    const std::string good = stateFileText(solved().cube);
    struct Case {
        const char* what;
        std::string contents;
        StateFileProblem problem;
    };
    std::string binary = good;
    binary[100] = '\0';
    // Another program's text of 80 lines: words, and numbers only past the stickers.
    std::string prose;
    for (int i = 1; i <= kStateFileLineCount; ++i)
        prose += (i <= kStateStickerLines ? "[section] name=value " : " ") + std::to_string(i) + "\r\n";
    const std::vector<Case> cases{
        {"empty", "", StateFileProblem::Short},
        {"79 lines", good.substr(0, good.rfind("OBY")), StateFileProblem::Short},
        {"stickers only", good.substr(0, good.find("W\r\n")), StateFileProblem::Short},
        {"a NUL byte", binary, StateFileProblem::NotText},
        {"control bytes", std::string("\x01\x02\x7f\x1b\n", 5) + good, StateFileProblem::NotText},
        {"overlong", good + std::string(kMaxStateFileBytes, ' '), StateFileProblem::TooLong},
        {"80 lines of prose", prose, StateFileProblem::NoColours},
        {"80 empty lines", std::string(80, '\n'), StateFileProblem::NoColours},
    };
    for (const Case& c : cases) EXPECT_EQ(splitStateFile(c.contents).problem, c.problem) << c.what;
}

TEST(StateFileFormat, OneStickerLineWithANumberIsEnough) {
    // Every sticker line but one empty or a word: still a state file (the
    // others read as black), whichever spelling the one number has.
    for (const char* number : {" 16777215", "0", "\t-3", "+7", ".5", " 12abc", "-.25"}) {
        std::string text;
        for (int i = 1; i <= kStateFileLineCount; ++i)
            text += (i == 20 ? std::string(number) : i % 2 ? std::string() : std::string("x")) + "\r\n";
        const StateFileLines read = splitStateFile(text);
        EXPECT_EQ(read.problem, StateFileProblem::None) << number;
    }
    for (const char* notANumber : {"-", ".", "+.", "e5", "x1", "\xef\xbc\x91"})  // the last a full-width 1
        EXPECT_EQ(splitStateFile(notANumber + std::string(80, '\n')).problem,
                  StateFileProblem::NoColours)
            << notANumber;
}

TEST(StateFileFormat, WhateverTheLinesHoldBecomesTheState) {
    std::string text = stateFileText(solved().cube);
    // An empty U1 line and a label no cubie has.
    text.replace(0, text.find("\r\n"), "");
    text.replace(text.find("WO\r\n"), 2, "ZZ");
    const StateFileLines read = splitStateFile(text);
    ASSERT_EQ(read.problem, StateFileProblem::None);
    const CubeState cube = stateFromLines(read.lines);
    EXPECT_EQ(cube.sticker(Face::U, 1), 0);
    EXPECT_EQ(cube.leftStrip[0], 0);  // the strips follow the faces
    EXPECT_EQ(cube.edgeLabel(eUF), "ZZ");
    EXPECT_EQ(cube.labelSnapshot, cube.labels);
    EXPECT_EQ(cube.faceSnapshot, cube.faces);
}

// A label line longer than a label holds is cut before a whole character.
TEST(StateFileFormat, AnOverlongLabelIsCutBetweenCharacters) {
    const struct {
        std::string line, label;
    } cases[] = {
        {"WOGRBYW", "WOGRBYW"},
        {"WOGRBYWO", "WOGRBYW"},
        {"\xE7\x99\xBD\xE7\x99\xBD\xE7\x99\xBD", "\xE7\x99\xBD\xE7\x99\xBD"},     // 白白白: 9 bytes, 6 kept
        {"W\xE7\x99\xBD\xE7\x99\xBD", "W\xE7\x99\xBD\xE7\x99\xBD"},              // exactly 7 bytes
        {"WO\xE7\x99\xBD\xE7\x99\xBD", "WO\xE7\x99\xBD"},                      // the second 白 would not fit
        {"WOGRBY\xF0\x9F\x98\x80", "WOGRBY"},                              // a four-byte character at the edge
    };
    for (const auto& c : cases) EXPECT_EQ(CubieLabel(c.line).text(), c.label) << c.line;
}

}  // namespace
}  // namespace tavio
