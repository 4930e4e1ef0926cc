// The last-layer case tables of methods 2 and 3 (also read by the support
// mode). Each code is built digit by digit from sticker or label tests on the
// cube as it stands when the stage looks at it, and selects fixed formulas.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/CubeState.h"

namespace tavio::solver {

// A formula written as up to three parts that run as one text ("U+" + T1).
using FormulaParts = std::array<std::string_view, 3>;

// Stage H: the digits 2, 4, 6, 8 of those of U2, U4, U6, U8 that show the U colour.
struct CrossCase {
    std::string_view code;
    std::string_view formula;
};

inline constexpr std::string_view kCrossDone = "2468";

inline constexpr std::array<CrossCase, 7> crossCases{{
    {"", "F+R+U+R-U-F-"},
    {"24", "F+R+U+R-U-F-"},
    {"28", "F+R+U+R-U-F-"},
    {"26", "X+"},
    {"48", "X-"},
    {"46", "X-"},
    {"68", "X+X+"},
}};

// Method 2, stage I. Per corner UFR, URB, UBL, UFL: "-1" U sticker up, "1" the
// U colour on F7/R1/B1/L7, "2" otherwise. The U turn runs first, in the same
// formula as the base.
inline constexpr std::string_view kTwist0a = "L+U+F+U-F-L2B-U-B+U+L+";
inline constexpr std::string_view kTwist0b = "R-U2R+U+R-U-R+U+R-U+R+";
inline constexpr std::string_view kTwist1a = "F+U+F-U+F+U2F-U2";
inline constexpr std::string_view kTwist1b = "R-U-R+U-R-U2R+U2";
inline constexpr std::string_view kTwist2a = "R-U-R+U-R-U2R+L+U+L-U+L+U2L-";
inline constexpr std::string_view kTwist2b = "L+U2L-U-L+U-L-R-U2R+U+R-U+R+";
inline constexpr std::string_view kTwist2c = "R+U+R-U+R+U2R-U2F-U-F+U-F-U2F+U2";

struct TwistCase2 {
    int upCount;  // corners with the U sticker up
    std::string_view code;
    std::string_view uTurn;
    std::string_view base;
};

inline constexpr std::array<TwistCase2, 26> twistCases2{{
    {0, "1122", "", kTwist0a},
    {0, "2211", "U2", kTwist0a},
    {0, "1221", "U-", kTwist0a},
    {0, "2112", "U+", kTwist0a},
    {0, "1212", "", kTwist0b},
    {0, "2121", "U+", kTwist0b},
    {1, "-1111", "U2", kTwist1a},
    {1, "1-111", "U-", kTwist1a},
    {1, "11-11", "", kTwist1a},
    {1, "111-1", "U+", kTwist1a},
    {1, "-1222", "U2", kTwist1b},
    {1, "2-122", "U-", kTwist1b},
    {1, "22-12", "", kTwist1b},
    {1, "222-1", "U+", kTwist1b},
    {2, "12-1-1", "U2", kTwist2a},
    {2, "21-1-1", "U2", kTwist2b},
    {2, "-112-1", "U-", kTwist2a},
    {2, "-121-1", "U-", kTwist2b},
    {2, "-1-112", "", kTwist2a},
    {2, "-1-121", "", kTwist2b},
    {2, "1-1-12", "U+", kTwist2b},
    {2, "2-1-11", "U+", kTwist2a},
    {2, "-11-12", "", kTwist2c},
    {2, "-12-11", "U2", kTwist2c},
    {2, "1-12-1", "U-", kTwist2c},
    {2, "2-11-1", "U+", kTwist2c},
}};

// Stage J: the code holds "1" if R7 shows the colour of R5, "2" if R1 does,
// "3" if F1 shows the colour of F5. With no digit, the first row whose
// sticker test holds is taken. One formula column per method.
struct StickerMatch {
    Face face;
    int index;
    Face centreOf;
};

inline constexpr int kMethod2Column = 0;
inline constexpr int kMethod3Column = 1;

struct CornerCycleCase {
    int placed;
    std::string_view code;
    std::optional<StickerMatch> when;  // only for rows without a digit
    std::array<std::string_view, 2> formula;
};

inline constexpr std::array<CornerCycleCase, 5> cornerCycleCases{{
    {1, "1", std::nullopt,
     {"R+B+U-B-U-B+U+B-R-B+U+B-U-B-R+B+R-", "R+B+U-B-U-B+U+B-R-B+U+B-U-B-R+B+R-"}},
    {1, "2", std::nullopt,
     {"F-U-F+R+F-U-F+U+F+R-F2U+F+U+", "F-U-F+R+F-U-F+U+F+R-F2U+F+U+"}},
    {1, "3", std::nullopt,
     {"R+U+R-F-R+U+R-U-R-F+R2U-R-U-", "R+U+R-F-R+U+R-U-R-F+R2U-R-U-"}},
    {0, "", StickerMatch{Face::F, 7, Face::L},
     {"F-L+F-R2F+L-F-R2F2", "Z-R2D2R-U-R+D2R-U+R-Z+"}},
    {0, "", StickerMatch{Face::R, 7, Face::B},
     {"R+B-R+F2R-B+R+F2R2", "Y+F2D2F+U+F-D2F+U-F+Y-"}},
}};

// Stage K: for UF, UR, UB, UL the home number of the edge there, "OY" 1,
// "BY" 2, "RY" 3, "GY" 4 (nothing for any other label).
inline constexpr std::array<std::string_view, 4> kLastEdgeNumbering{"OY", "BY", "RY", "GY"};

struct EdgeCycleCase2 {
    int placed;
    std::string_view code;
    std::string_view formula;
};

inline constexpr std::array<EdgeCycleCase2, 11> edgeCycleCases2{{
    {0, "3412", "F+B+U2F-B-R-L-U2R+L+"},
    {0, "2143", "r2U-r2F2r2F2U+r2"},
    {0, "4321", "f2U-f2R2f2R2U+f2"},
    {1, "3124", "R2U+F+B-R2F-B+U+R2"},
    {1, "2431", "F2U-R-L+F2R+L-U-F2"},
    {1, "2314", "R2U-B-F+R2B+F-U-R2"},
    {1, "4132", "F2U+L+R-F2L-R+U+F2"},
    {1, "1423", "B2U+R+L-B2R-L+U+B2"},
    {1, "3241", "L2U-F-B+L2F+B-U-L2"},
    {1, "1342", "B2U-L-R+B2L+R-U-B2"},
    {1, "4213", "L2U+B+F-L2B-F+U+L2"},
}};

// Method 3, stage I. Per corner UFR, URB, UBL, UFL: "0" U sticker up, "1" the
// U colour on F7/R1/B1/L7, "2" otherwise. Rows of one corner up have a single
// formula; the others have two, each executed on its own.
inline constexpr std::string_view kTwistT1 = "R+U+R-U+R+U2R-";
inline constexpr std::string_view kTwistT2 = "F-U-F+U-F-U2F+";

struct TwistCase3 {
    int upCount;
    std::string_view code;
    FormulaParts first;
    FormulaParts second;
};

inline constexpr std::array<TwistCase3, 26> twistCases3{{
    {1, "0111", {"U+", kTwistT1}, {}},
    {1, "1011", {"U2", kTwistT1}, {}},
    {1, "1101", {"U-", kTwistT1}, {}},
    {1, "1110", {kTwistT1}, {}},
    {1, "0222", {"U-", kTwistT2}, {}},
    {1, "2022", {kTwistT2}, {}},
    {1, "2202", {"U+", kTwistT2}, {}},
    {1, "2220", {"U2", kTwistT2}, {}},
    {2, "1200", {"U-", kTwistT2}, {"U+", kTwistT1}},
    {2, "2100", {kTwistT2, "U-"}, {kTwistT1}},
    {2, "0120", {kTwistT2, "U+"}, {kTwistT1}},
    {2, "0210", {"U+", kTwistT2}, {"U-", kTwistT1}},
    {2, "0012", {kTwistT1, "U-"}, {kTwistT2}},
    {2, "0021", {"U-", kTwistT1}, {"U+", kTwistT2}},
    {2, "1002", {kTwistT1, "U+"}, {kTwistT2}},
    {2, "2001", {"U+", kTwistT1}, {"U-", kTwistT2}},
    {2, "0102", {"U+", kTwistT1}, {kTwistT1, "U+", kTwistT2}},
    {2, "0201", {"U+", kTwistT2}, {kTwistT2, "U-", kTwistT1}},
    {2, "1020", {kTwistT1, kTwistT1}, {"U+", kTwistT2}},
    {2, "2010", {kTwistT2, kTwistT2}, {"U-", kTwistT1}},
    {0, "1122", {"U+", kTwistT1}, {"U-", kTwistT1}},
    {0, "2211", {kTwistT2, "U+"}, {kTwistT2}},
    {0, "1221", {kTwistT1, "U-"}, {kTwistT1}},
    {0, "2112", {"U-", kTwistT2}, {"U+", kTwistT2}},
    {0, "1212", {kTwistT2}, {kTwistT2}},
    {0, "2121", {kTwistT1}, {kTwistT1}},
}};

// Method 3, stage K: same code as method 2's; every row turns the cube back
// to the orientation it found.
inline constexpr std::string_view kEdgeE1 = "F-U+F-U-F-U-F-U+F+U+F2";
inline constexpr std::string_view kEdgeE2 = "R+U-R+U+R+U+R+U-R-U-R2";

struct EdgeCycleCase3 {
    int placed;
    std::string_view code;
    FormulaParts first;
    FormulaParts second;
};

inline constexpr std::array<EdgeCycleCase3, 11> edgeCycleCases3{{
    {0, "3412", {kEdgeE1, "X-"}, {kEdgeE1, "X+"}},
    {0, "2143", {kEdgeE1, "X+"}, {kEdgeE1, "X-"}},
    {0, "4321", {kEdgeE1, "X-"}, {kEdgeE2, "X+"}},
    {1, "3124", {kEdgeE1}, {}},
    {1, "2431", {kEdgeE2}, {}},
    {1, "2314", {"X+", kEdgeE2, "X-"}, {}},
    {1, "4132", {"X-", kEdgeE1, "X+"}, {}},
    {1, "1423", {"X+", kEdgeE1, "X-"}, {}},
    {1, "3241", {"X-", kEdgeE2, "X+"}, {}},
    {1, "1342", {"X+X+", kEdgeE2, "X-X-"}, {}},
    {1, "4213", {"X+X+", kEdgeE1, "X-X-"}, {}},
}};

}  // namespace tavio::solver
