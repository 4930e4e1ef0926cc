// Colourings no real cube can have: method 1 ends with the failure report, or
// at worst with a cube it cannot finish, but never hangs and never announces a
// finished cube that is not one.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "colours/NetInput.h"
#include "solver_test_support.h"
#include "solver/SolveDriver.h"

namespace tavio::solver {
namespace {

using colours::NetReading;
using colours::readNetLetters;

class Outcome : public SolverServices {
public:
    Task<> failureReport(std::string_view text) override {
        failures.emplace_back(text);
        return {};
    }
    Task<> completion() override {
        ++completions;
        return {};
    }
    void formulaExecuted(std::string_view formula) override { formulas.emplace_back(formula); }
    std::vector<std::string> failures, formulas;
    int completions = 0;
};

using testing::kSolvedNet;
using testing::painted;

int stickerIndex(const char* sticker) {
    return static_cast<int>(std::string_view("UFBLRD").find(sticker[0])) * 9 + (sticker[1] - '1');
}

// The letters of the named stickers moved one place on, last to first: two
// stickers swap, three turn a corner in place.
std::string cycled(std::string net, std::initializer_list<const char*> stickers) {
    std::vector<int> at;
    for (const char* s : stickers) at.push_back(stickerIndex(s));
    const char last = net[at.back()];
    for (std::size_t i = at.size() - 1; i > 0; --i) net[at[i]] = net[at[i - 1]];
    net[at.front()] = last;
    return net;
}

// The letters of a cube reached by moves.
std::string netAfter(std::string_view formula) {
    Engine engine;
    engine.Shokika();
    runNow(engine.Shikiset(formula));
    std::string net;
    for (Colour c : engine.cube.faces) net.push_back(findPaletteColour(c)->letter);
    return net;
}

struct Solved {
    Engine engine;
    Outcome outcome;
    Ending ending = Ending::Running;
};

void solveNet(Solved& s, const std::string& net, int method = 1) {
    s.engine.Shokika();
    const NetReading reading = readNetLetters(net, s.engine.faceColors);
    ASSERT_TRUE(reading.cube.has_value()) << reading.message;
    s.engine.cube = *reading.cube;
    s.ending = runNow(solveCube(s.engine, s.outcome, method));
}

struct BadNet {
    const char* what;
    std::string net;
};

TEST(SolverBadColours, ImpossibleNetsEndWithTheFailureReport) {
    const std::string scrambled = netAfter("R+U-F2L+D-B2");
    const BadNet cases[] = {
        {"one flipped edge", painted({{"U6", 'O'}, {"F4", 'W'}})},
        {"one flipped edge, scrambled", cycled(netAfter("L2D+R-F+"), {"U6", "F4"})},
        {"one twisted corner", painted({{"U9", 'O'}, {"F7", 'G'}, {"R7", 'W'}})},
        {"one twisted corner, scrambled", cycled(netAfter("F+U2"), {"D9", "F9", "R9"})},
        {"one twisted corner the other way, scrambled", cycled(netAfter("B-L+"), {"D9", "R9", "F9"})},
        {"two stickers swapped", painted({{"U9", 'O'}, {"F2", 'W'}})},
        {"two edges swapped", painted({{"U6", 'W'}, {"F4", 'R'}, {"U4", 'W'}, {"B4", 'O'}})},
        {"a cubie named twice", painted({{"B4", 'O'}, {"F8", 'R'}})},
        {"an edge with two stickers of one colour", painted({{"F4", 'W'}, {"U2", 'O'}})},
        {"an edge of opposite colours", painted({{"F4", 'Y'}, {"D6", 'O'}})},
        {"two centres swapped", painted({{"U5", 'Y'}, {"D5", 'W'}})},
        {"two stickers swapped, scrambled", cycled(scrambled, {"U1", "D9"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Solved s;
        solveNet(s, c.net);
        EXPECT_EQ(s.ending, Ending::Failed);
        EXPECT_EQ(s.outcome.failures, std::vector<std::string>{std::string(kBadColours)});
        EXPECT_EQ(s.outcome.completions, 0);
        EXPECT_FALSE(allFacesUniform(s.engine.cube));
    }
}

// Swapped stickers of a first-layer corner and a bottom edge leave the last
// layer with corners that no turn of U lines up: the turns give up after three.
TEST(SolverBadColours, CornerPlacingGivesUpAfterThreeTurnsOfU) {
    Solved s;
    solveNet(s, cycled(std::string(kSolvedNet), {"L7", "R6"}));
    EXPECT_EQ(s.ending, Ending::Failed);
    EXPECT_EQ(s.outcome.failures, std::vector<std::string>{std::string(kBadColours)});
    const auto& f = s.outcome.formulas;
    ASSERT_GE(f.size(), 4u);
    EXPECT_NE(f[f.size() - 4], "U+");
    EXPECT_EQ(std::vector<std::string>(f.end() - 3, f.end()), (std::vector<std::string>{"U+", "U+", "U+"}));
}

// Any shuffle of the 54 letters: the method ends, and it announces a finished
// cube only when every face is one colour.
TEST(SolverBadColours, ShuffledNetsEndWithoutFalseCompletion) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 2000; ++i) {
        std::string net(kSolvedNet);
        // Keep the centres most of the time so that later stages are reached too.
        if (i % 4 == 0) {
            std::shuffle(net.begin(), net.end(), rng);
        } else {
            std::string moved = netAfter(std::string("R+U-F2L+D-B2").substr(0, 2 * (i % 6 + 1)));
            for (int k = 0; k < 1 + i % 3; ++k) std::swap(moved[rng() % 54], moved[rng() % 54]);
            net = moved;
        }
        Solved s;
        solveNet(s, net);
        ASSERT_NE(s.ending, Ending::Running) << net;
        if (s.ending == Ending::Completed) {
            ASSERT_TRUE(allFacesUniform(s.engine.cube)) << net;
            ASSERT_EQ(s.outcome.completions, 1) << net;
        } else {
            ASSERT_EQ(s.ending, Ending::Failed) << net;
            ASSERT_EQ(s.outcome.completions, 0) << net;
        }
    }
}

}  // namespace
}  // namespace tavio::solver
