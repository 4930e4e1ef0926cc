// The stages every method starts with, called on their own as methods 2 and 3
// call them: what each leaves done on any cube reached by moves.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/Engine.h"
#include "solver/Methods.h"
#include "solver/SolveDriver.h"

namespace tavio::solver {
namespace {

bool matchesCentre(const CubeState& cube, Face face, std::initializer_list<int> indices) {
    for (int i : indices)
        if (cube.sticker(face, i) != cube.sticker(face, 5)) return false;
    return true;
}

constexpr Face kSides[] = {Face::F, Face::R, Face::B, Face::L};

bool whiteCrossDone(const CubeState& cube) {
    return cube.edgeLabel(eUF) == "WO" && cube.edgeLabel(eUR) == "WG" && cube.edgeLabel(eUB) == "WR" &&
           cube.edgeLabel(eUL) == "WB" && matchesCentre(cube, Face::U, {2, 4, 6, 8});
}

bool topLayerDone(const CubeState& cube) {
    if (!matchesCentre(cube, Face::U, {1, 2, 3, 4, 6, 7, 8, 9})) return false;
    for (Face side : kSides)
        if (!matchesCentre(cube, side, {1, 4, 7})) return false;
    return true;
}

// Upside down: the finished layers are D and the two rows above it.
bool twoLayersDoneUpsideDown(const CubeState& cube) {
    if (!matchesCentre(cube, Face::D, {1, 2, 3, 4, 6, 7, 8, 9})) return false;
    for (Face side : kSides)
        if (!matchesCentre(cube, side, {2, 3, 6, 8, 9})) return false;
    return cube.centerLabel(cU) == "Y" && cube.centerLabel(cF) == "G" && cube.centerLabel(cR) == "O";
}

TEST(SolverFirstLayers, EachStageLeavesItsLayerDoneOnRandomCubes) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 1000; ++i) {
        std::string setUp;
        for (int k = 0; k < 25; ++k) {
            setUp += "URFDBLfruXYZ"[rng() % 12];
            setUp += "+-2"[rng() % 3];
        }
        Engine engine;
        engine.Shokika();
        runNow(engine.Shikiset(setUp));
        SolverServices services;
        SolveRun run(engine, services);
        runNow(standUp(run));

        EXPECT_EQ(runNow(firstLayerEdges(run)).found, 4) << setUp;
        ASSERT_TRUE(whiteCrossDone(engine.cube)) << setUp;
        EXPECT_EQ(engine.cube.centerLabel(cR), "G") << setUp;  // back in the starting orientation

        EXPECT_EQ(runNow(firstLayerCorners(run, i % 2 == 0)).found, 4) << setUp;
        ASSERT_TRUE(topLayerDone(engine.cube)) << setUp;

        EXPECT_EQ(runNow(middleLayerEdges(run)).found, 4) << setUp;
        ASSERT_TRUE(twoLayersDoneUpsideDown(engine.cube)) << setUp;
        EXPECT_EQ(run.ending(), Ending::Running);
    }
}

// A target missing from the cube is noticed only in the found count.
TEST(SolverFirstLayers, MissingTargetsLowerTheFoundCount) {
    Engine engine;
    engine.Shokika();
    engine.cube.edgeLabel(eUB) = CubieLabel("WO");   // "WR" is gone, "WO" twice
    engine.cube.cornerLabel(kUBL) = CubieLabel("");  // "WRB" is gone
    engine.cube.takeSnapshot();                      // turns read the labels from here
    SolverServices services;
    SolveRun run(engine, services);
    EXPECT_EQ(runNow(firstLayerEdges(run)).found, 4);  // the twin counts twice
    EXPECT_EQ(runNow(firstLayerCorners(run, true)).found, 3);
}

}  // namespace
}  // namespace tavio::solver
