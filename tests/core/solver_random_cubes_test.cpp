// Every method on random cubes of every kind of move: each ends solved, stood
// the way the method ends, with no failure and no message.
#include <gtest/gtest.h>

#include "solver_test_support.h"

namespace tavio::solver {
namespace {

using namespace testing;

struct MethodCase {
    int method;
    std::uint64_t seed;
    const char* front;  // the centre label on F after the final rotation
    const char* right;
    int maxEventRounds;  // windows let run during one solve
};

constexpr MethodCase kMethods[] = {
    {1, 20261213, "O", "G", 1 << 30},
    {2, 20261214, "O", "G", 1 << 30},
    {3, 20261215, "B", "O", 3},
};

TEST(SolverMethods, SolveRandomCubesAndEndStoodAsTheMethodEnds) {
    for (const MethodCase& m : kMethods) {
        SCOPED_TRACE(m.method);
        std::mt19937_64 rng(m.seed);
        for (int i = 0; i < 3000; ++i) {
            const std::string setUp = randomFormula(rng, 1 + static_cast<int>(rng() % 40));
            Solve solve(setUp);
            ASSERT_EQ(solve.run(m.method), Ending::Completed) << setUp;
            ASSERT_TRUE(allFacesUniform(solve.engine.cube)) << setUp;
            ASSERT_EQ(solve.centre(cU), "W") << setUp;
            ASSERT_EQ(solve.centre(cF), m.front) << setUp;
            ASSERT_EQ(solve.centre(cR), m.right) << setUp;
            ASSERT_LE(solve.services.eventRounds, m.maxEventRounds) << setUp;
            ASSERT_TRUE(solve.services.failures.empty()) << setUp;
            ASSERT_TRUE(solve.services.platformMessages.empty()) << setUp;
        }
    }
}

}  // namespace
}  // namespace tavio::solver
