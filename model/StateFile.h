// The state file "TAVIO60_save.tmp": the 54 stickers and the 26 cubie labels
// of one cube as 80 text lines, each ended by CR LF. Stickers come face by face
// in the order U, R, F, B, L, D (indices 1..9 each), as decimal colour values
// with one leading blank; then the centre, edge and corner labels as they are.
// Only the text is handled here; the window reads and writes the file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/CubeState.h"

namespace tavio {

inline constexpr const char* kStateFileName = "TAVIO60_save.tmp";
inline constexpr int kStateFileLineCount = 80;
inline constexpr int kStateStickerLines = 54;

// Far more than any state file: 80 lines of a colour or a label each come to
// well under a kilobyte. A longer file is not a state file.
inline constexpr std::size_t kMaxStateFileBytes = 64 * 1024;

// The faces in the order the file lists them.
inline constexpr std::array<Face, kFaceCount> kStateFileFaces{Face::U, Face::R, Face::F,
                                                              Face::B, Face::L, Face::D};

// The 80 lines of the cube, each ended by CR LF.
std::string stateFileText(const CubeState& cube);

enum class StateFileProblem {
    None,
    Short,     // ends before its 80th line (an empty file included)
    TooLong,   // more bytes than any state file has
    NotText,   // control characters other than CR, LF and TAB
    NoColours, // not one of the 54 sticker lines holds a number: another program's text
};

struct StateFileLines {
    std::array<std::string, kStateFileLineCount> lines{};
    StateFileProblem problem = StateFileProblem::None;
};

// The first 80 lines of the file's contents. Lines end at LF, a CR before it
// is dropped, a last line without a line end counts; lines after the 80th are
// not read. A sticker line without a number still reads as black, but a file
// in which no sticker line has one is no state file.
StateFileLines splitStateFile(std::string_view contents);

// The cube the 80 lines describe: faces and labels as read, strips and
// snapshots in step. Sticker lines are read as the program reads every number
// line (an empty or non-numeric line is 0, black). Nothing is checked:
// whatever the lines hold becomes the state.
CubeState stateFromLines(const std::array<std::string, kStateFileLineCount>& lines);

}  // namespace tavio
