// The scrambles of timed solves: a drawn cube solved or one turn from solved
// is drawn again, and every scramble turns the solved cube into the cube drawn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/CommonNotation.h"
#include "engine/Engine.h"
#include "timer/TimerScramble.h"

namespace tavio::timer {
namespace {

using shortest::CubieCube;

const shortest::TwoPhaseTables& tables() {
    static const std::unique_ptr<shortest::TwoPhaseTables> built = shortest::TwoPhaseTables::build();
    return *built;
}

CubieCube cubeAfter(const std::string& formula) {
    Engine engine;
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    return shortest::cubiesOf(engine.cube).value();
}

TEST(TimerScramble, SolvedAndOneTurnCubesAreNotScrambles) {
    EXPECT_FALSE(atLeastTwoTurnsFromSolved(CubieCube{}));
    for (const auto& turn : shortest::faceTurns()) EXPECT_FALSE(atLeastTwoTurnsFromSolved(turn));
    EXPECT_TRUE(atLeastTwoTurnsFromSolved(cubeAfter("R+U+")));
    EXPECT_TRUE(atLeastTwoTurnsFromSolved(cubeAfter("R+L+")));
    EXPECT_TRUE(atLeastTwoTurnsFromSolved(cubeAfter("R2U2")));
}

TEST(TimerScramble, DrawsAgainUntilTheCubeIsTwoTurnsAway) {
    // The draws: solved, then every single turn, then a cube two turns away.
    std::vector<CubieCube> draws{CubieCube{}};
    for (const auto& turn : shortest::faceTurns()) draws.push_back(turn);
    const CubieCube twoAway = cubeAfter("F+D2");
    draws.push_back(twoAway);
    std::size_t drawn = 0;
    std::mt19937_64 rng(1);
    const auto scramble = drawTimerScramble(tables(), rng, [&](std::mt19937_64&) { return draws.at(drawn++); });
    ASSERT_TRUE(scramble.has_value());
    EXPECT_EQ(drawn, draws.size());
    EXPECT_EQ(cubeAfter(scramble->formula), twoAway);
    EXPECT_EQ(scramble->moves, 2);
    EXPECT_EQ(scramble->common, formulaToCommon(std::string_view(scramble->formula)));
}

TEST(TimerScramble, RandomStateScramblesReachTheirCubeFromSolved) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 20; ++i) {
        const auto scramble = drawTimerScramble(tables(), rng);
        ASSERT_TRUE(scramble.has_value());
        EXPECT_GE(scramble->moves, 2);
        EXPECT_LE(scramble->moves, shortest::kDefaultMaxLength);
        const CubieCube cube = cubeAfter(scramble->formula);
        EXPECT_TRUE(atLeastTwoTurnsFromSolved(cube));
        // The common notation the solve is kept with turns the same cube.
        const auto reading = commonToFormula(std::string_view(scramble->common));
        ASSERT_TRUE(reading.ok()) << scramble->common;
        EXPECT_EQ(cubeAfter(reading.formula), cube) << scramble->common;
    }
}

}  // namespace
}  // namespace tavio::timer
