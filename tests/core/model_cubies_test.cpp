// The cube as cubies: one face map (cubie faces U R F D L B against the
// program's faces U F B L R D) used both ways and by the sticker conversion.
#include <gtest/gtest.h>

#include <string>

#include "model/Cubies.h"
#include "model/Palette.h"

namespace {

using namespace tavio;

TEST(ModelCubies, EveryProgramFaceIsOneCubieFaceAndBack) {
    EXPECT_EQ(std::string(cubies::kFaceNames.begin(), cubies::kFaceNames.end()), "URFDLB");
    for (int f = 0; f < kFaceCount; ++f) {
        const Face face = static_cast<Face>(f);
        const int ours = cubies::cubieFace(face);
        EXPECT_EQ(cubies::kProgramFaces[ours], face) << kFaceLetters[f];
        EXPECT_EQ(cubies::kFaceNames[ours], kFaceLetters[f]);
    }
}

TEST(ModelCubies, TheSolvedCubeIsTheIdentityBothWays) {
    CubeState solved;
    solved.setSolved(kDefaultFaceColors);
    const auto facelets = cubies::faceletsOf(solved);
    ASSERT_TRUE(facelets);
    for (int code = 0; code < 54; ++code)
        EXPECT_EQ((*facelets)[code], cubies::cubieFace(static_cast<Face>(code / 9))) << code;
    EXPECT_EQ(cubies::cubiesFromFacelets(*facelets), cubies::CubieCube{});

    const FaceColours colours;  // the default colours
    const CubeState back = cubies::cubeStateOf(cubies::CubieCube{}, colours);
    EXPECT_EQ(back.faces, solved.faces);
    EXPECT_EQ(back.labels, solved.labels);
}

}  // namespace
