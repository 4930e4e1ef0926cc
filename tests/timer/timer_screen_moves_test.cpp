// A solve made on the screen cube: its moves written as Solve::moves keeps
// them, and the turns and turns per second read back from such a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timer/ScreenMoves.h"

namespace tavio::timer {
namespace {

// Moves given as a two-character token with the milliseconds at which each was made, and the text
// screenMovesText must give for them.
struct WriteCase {
    const char* what;
    std::vector<ScreenMove> moves;
    const char* text;
};

class WriteCases : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteCases, InTheCommonNotationWithTheirMilliseconds) {
    EXPECT_EQ(screenMovesText(GetParam().moves), GetParam().text) << GetParam().what;
}

// Each move goes out as its text, an @ and its milliseconds, separated by spaces. R with + is R, U
// with - is U', r with + is M', and X with + is y. d with + turns nothing and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Moves, WriteCases,
    ::testing::Values(
        WriteCase{"none", {}, ""},
        WriteCase{"faces with their three suffixes",
                  {{{U'R', U'+'}, 0}, {{U'U', U'-'}, 412}, {{U'F', U'2'}, 1003}}, "R@0 U'@412 F2@1003"},
        WriteCase{"a slice and a rotation", {{{U'r', U'+'}, 5}, {{U'X', U'+'}, 70}}, "M'@5 y@70"},
        WriteCase{"a token that turns nothing is left out", {{{U'R', U'+'}, 0}, {{U'd', U'+'}, 9}, {{U'L', U'+'}, 20}},
                  "R@0 L@20"}));

struct FiguresCase {
    const char* what;
    const char* moves;
    std::int64_t timeMs;
    std::int64_t turns;
    double tps;
};

class FiguresCases : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(FiguresCases, TurnsAndTurnsPerSecond) {
    const FiguresCase& c = GetParam();
    // turns counts only moves that turn layers, not rotations. turnsPerSecond divides them by
    // timeMs in seconds, not by the times after the @.
    const ScreenMoveFigures f = screenMoveFigures(c.moves, c.timeMs);
    EXPECT_EQ(f.turns, c.turns) << c.what;
    EXPECT_DOUBLE_EQ(f.turnsPerSecond, c.tps) << c.what;
}

// Four turns in 2000 ms give 2.0. In the rotation case only R and M2 count, 2 turns in 1 s. A zero
// time gives 0. In the last case only R and U are moves, and 2 turns in 0.5 s give 4.0.
INSTANTIATE_TEST_SUITE_P(
    Counted, FiguresCases,
    ::testing::Values(FiguresCase{"no moves", "", 10000, 0, 0},
                      FiguresCase{"a half turn is one turn", "R@0 U2@300 F'@600 D@900", 2000, 4, 2.0},
                      FiguresCase{"rotations are not turns", "x@0 R@100 y'@200 M2@300 z2@400", 1000, 2, 2.0},
                      FiguresCase{"a solve of no time", "R@0", 0, 1, 0},
                      FiguresCase{"what is no move is not counted", "R@0 Q@5 @7  (@9 U@10", 500, 2, 4.0}));

}  // namespace
}  // namespace tavio::timer
