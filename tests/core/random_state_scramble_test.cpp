// Random-state scrambles: the drawn cubes are spread over all reachable cubes
// as they should be, and the scrambles that reach them are as spread.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

#include "engine/Engine.h"
#include "solver/shortest/Shortest.h"

namespace tavio::shortest {
namespace {

// Counts per category compared with the expected share, with room for chance
// of about five standard deviations.
template <std::size_t N>
void expectSpread(const std::array<int, N>& counts, int draws, const std::array<double, N>& shares, const char* what) {
    // The tolerance is a binomial spread: for 4000 draws with share 1/3, expected is 1333.3, sd is
    // sqrt(4000·1/3·2/3) ≈ 29.8, so counts within about 150 pass.
    for (std::size_t k = 0; k < N; ++k) {
        const double expected = draws * shares[k];
        const double sd = std::sqrt(draws * shares[k] * (1 - shares[k]));
        EXPECT_NEAR(counts[k], expected, 5 * sd + 1) << what << " category " << k;
    }
}

template <std::size_t N>
std::array<double, N> even() {
    std::array<double, N> s{};
    s.fill(1.0 / N);
    return s;
}

TEST(RandomStateScramble, DrawnCubesAreUniformInTwistFlipPlaceAndParity) {
    // A fixed seed makes the draws the same on every run, so the test passes or fails the same way
    // each time.
    std::mt19937_64 rng(99);
    constexpr int kDraws = 4000;
    std::array<int, 3> twistOfFirst{};
    std::array<int, 2> flipOfLast{}, parityCount{};
    std::array<int, 8> placeOfCorner{};
    std::array<int, 12> placeOfEdge{};
    double fixedCorners = 0;
    for (int i = 0; i < kDraws; ++i) {
        const CubieCube c = randomCubies(rng);
        ASSERT_TRUE(isReachable(c));
        // co holds 0 to 2 and eo holds 0 or 1, so each value indexes its count array directly.
        ++twistOfFirst[c.co[0]];
        ++flipOfLast[c.eo[kEdges - 1]];
        ++parityCount[parity(c.cp)];
        for (int p = 0; p < kCorners; ++p) {
            // cp[p] == 3 means corner 3 sits at position p; over many draws, each of the eight
            // positions should hold it about an eighth of the time.
            if (c.cp[p] == 3) ++placeOfCorner[p];
            if (c.cp[p] == p) ++fixedCorners;
        }
        for (int p = 0; p < kEdges; ++p)
            if (c.ep[p] == 7) ++placeOfEdge[p];
    }
    expectSpread(twistOfFirst, kDraws, even<3>(), "twist of the first corner");
    expectSpread(flipOfLast, kDraws, even<2>(), "flip of the last edge");
    expectSpread(parityCount, kDraws, even<2>(), "permutation parity");
    expectSpread(placeOfCorner, kDraws, even<8>(), "place of one corner");
    expectSpread(placeOfEdge, kDraws, even<12>(), "place of one edge");
    // fixedCorners sums fixed points over all draws, so dividing by kDraws gives the mean per
    // draw.
    EXPECT_NEAR(fixedCorners / kDraws, 1.0, 0.1);  // a random permutation fixes one point on average
}

TEST(RandomStateScramble, ScramblesAppliedToTheSolvedCubeAreSpreadAndNoLongerThanTwentyOne) {
    // The tables are built in memory here, and randomStateScramble searches with them.
    const auto tables = TwoPhaseTables::build();
    std::mt19937_64 rng(5);
    constexpr int kScrambles = 300;
    std::array<int, 2> parityCount{}, flipOfFirst{};
    std::array<int, 3> twistOfFirst{};
    for (int i = 0; i < kScrambles; ++i) {
        int moves = 0;
        // value() throws if no scramble came back, and moves receives its length.
        const std::string formula = randomStateScramble(*tables, rng, &moves).value();
        EXPECT_LE(moves, kDefaultMaxLength);
        // The scramble runs through a quiet engine as the program would run it, and the cube it
        // leaves is read back into cubies for counting.
        Engine engine;
        engine.Shokika();
        engine.flags.quietMode = true;
        runNow(engine.Shikiset(formula));
        const auto c = cubiesOf(engine.cube);
        ASSERT_TRUE(c.has_value());
        // For 300 scrambles with share 1/2, expected is 150 and sd is sqrt(75) ≈ 8.7, so counts
        // within about 44 of 150 pass.
        ++parityCount[parity(c->cp)];
        ++flipOfFirst[c->eo[0]];
        ++twistOfFirst[c->co[0]];
    }
    expectSpread(parityCount, kScrambles, even<2>(), "permutation parity");
    expectSpread(flipOfFirst, kScrambles, even<2>(), "flip of the first edge");
    expectSpread(twistOfFirst, kScrambles, even<3>(), "twist of the first corner");
}

}  // namespace
}  // namespace tavio::shortest
