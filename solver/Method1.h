// Case tables of method 1's last layer (stages D to G). From stage D on the
// cube stands upside down: "Y" on U, "G" on F, "O" on R.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/CubeState.h"
#include "solver/CaseLookup.h"

namespace tavio::solver {

// Home labels of the last layer, by slot, with the cube upside down.
inline constexpr std::array<std::string_view, 4> kLastCornerHomes{"OGY", "OBY", "RBY", "GRY"};
inline constexpr std::array<std::string_view, 4> kLastEdgeHomes{"GY", "OY", "BY", "RY"};

// A case code built digit by digit from sticker or label tests, and its formula.
struct CodeCase {
    std::string_view code;
    std::string_view formula;
};

// Stage D: the digits of the corner slots 1..4 that hold their home corner.
inline constexpr std::array<CodeCase, 7> cornerPlaceCases{{
    {"1234", ""},
    {"12", "B-F+U+R+U-R-F-U-B+"},
    {"23", "R-F+R+F-U-F-U+F+U+"},
    {"34", "F+R-F-R+U+R+U-R-U-"},
    {"14", "L+R-U-F-U+F+R+U+L-"},
    {"13", "F+U+R+U-R-F-U-"},
    {"24", "F+R+U+R-U-F-U+"},
}};

// Stage D's code: count = corners at home.
CaseCode cornerPlaceCode(const CubeState& cube);

// Stage E: the first row with the placed count whose two labels sit in the
// named slots decides.
struct EdgePlaceCase {
    int placed;  // last-layer edges already at their home slot
    std::string_view firstLabel;
    int firstSlot;
    std::string_view secondLabel;
    int secondSlot;
    std::string_view formula;
};

inline constexpr std::array<EdgePlaceCase, 11> edgePlaceCases{{
    {1, "GY", 1, "OY", 4, "U2B+U2B-U-B+U-B-"},
    {1, "GY", 1, "OY", 3, "B+U+B-U+B+U2B-U2"},
    {1, "OY", 2, "GY", 4, "L-U-L+U-L-U2L+U2"},
    {1, "OY", 2, "GY", 3, "U2L-U2L+U+L-U+L+"},
    {1, "BY", 3, "GY", 2, "F+U+F-U+F+U2F-U2"},
    {1, "BY", 3, "GY", 4, "U2F+U2F-U-F+U-F-"},
    {1, "RY", 4, "GY", 2, "U2R-U2R+U+R-U+R+"},
    {1, "RY", 4, "GY", 3, "R-U-R+U-R-U2R+U2"},
    {0, "GY", 2, "OY", 1, "L+U+F+U-F-L-R+B+U+B-U-R-"},
    {0, "GY", 3, "BY", 1, "F+B+U2F-B-R-L-U2R+L+"},
    {0, "GY", 4, "RY", 1, "F+U+R+U-R-F-B+L+U+L-U-B-"},
}};

// Stage E's reading of the last-layer edges: which home label each slot
// holds, and how many are home. Nothing when a slot holds no last-layer edge.
struct LastEdgePlacement {
    std::array<int, 4> homeAt{};  // slot 0..3 -> index of its label in kLastEdgeHomes
    int placed = 0;
};
std::optional<LastEdgePlacement> lastEdgePlacement(const CubeState& cube);
// Stage E's row for a placement; nothing for one a real cube never shows.
const EdgePlaceCase* findEdgePlaceCase(const LastEdgePlacement& placement);

// Stage F: per corner UFR, URB, UBL, UFL "0" (U colour on top), "1" or "2"
// (the two twist directions); upCount is the number of "0"s.
struct TwistCase {
    int upCount;
    std::string_view code;
    std::string_view formula;
};

inline constexpr std::array<TwistCase, 26> cornerTwistCases{{
    {0, "1122", "R-U-F-U+F+R+L+U+F+U-F-L-"},
    {0, "1212", "U+F-U-F2R-F-R2U-R-U2B-U-B2L-B-L2U-L-U+"},
    {0, "1221", "F+R+U+R-U-F-B-R-U-R+U+B+"},
    {0, "2112", "B-U-R-U+R+B+F+U+R+U-R-F-"},
    {0, "2121", "U-R+U+R2F+R+F2U+F+U2L+U+L2B+L+B2U+B+U-"},
    {0, "2211", "L+F+U+F-U-L-R-F-U-F+U+R+"},
    {1, "0111", "U+B-U-B2L-B-L2U-L-U+"},
    {1, "0222", "U-L+U+L2B+L+B2U+B+U-"},
    {1, "1011", "U+L-U-L2F-L-F2U-F-U+"},
    {1, "2022", "U-F+U+F2L+F+L2U+L+U-"},
    {1, "1101", "U+F-U-F2R-F-R2U-R-U+"},
    {1, "2202", "U-R+U+R2F+R+F2U+F+U-"},
    {1, "1110", "U+R-U-R2B-R-B2U-B-U+"},
    {1, "2220", "U-B+U+B2R+B+R2U+R+U-"},
    {2, "0012", "R-U-R+U-R-U2R+L+U+L-U+L+U2L-"},
    {2, "0021", "L+U2L-U-L+U-L-R-U2R+U+R-U+R+"},
    {2, "1002", "F-U2F+U+F-U+F+B+U2B-U-B+U-B-"},
    {2, "2001", "B+U+B-U+B+U2B-F-U-F+U-F-U2F+"},
    {2, "1200", "L-U-L+U-L-U2L+R+U+R-U+R+U2R-"},
    {2, "2100", "R+U2R-U-R+U-R-L-U2L+U+L-U+L+"},
    {2, "0120", "F+U+F-U+F+U2F-B-U-B+U-B-U2B+"},
    {2, "0210", "B-U2B+U+B-U+B+F+U2F-U-F+U-F-"},
    {2, "0102", "R-F-U2F+U+F-U+F+B+U2B-U-B+U-B-R+"},
    {2, "0201", "R-B+U+B-U+B+U2B-F-U-F+U-F-U2F+R+"},
    {2, "1020", "F-L+U2L-U-L+U-L-R-U2R+U+R-U+R+F+"},
    {2, "2010", "F-R-U-R+U-R-U2R+L+U+L-U+L+U2L-F+"},
}};

// Stage F's code: count = corners showing the U colour on top.
CaseCode cornerTwistCode1(const CubeState& cube);

// Stage G: the digits name the edges UF, UR, UB, UL already showing the U colour.
inline constexpr std::array<CodeCase, 7> edgeFlipCases{{
    {"", "r+U-r+U-r+U-r2U+r+U+r+U+r+"},
    {"12", "u-L+u-L+u-L+u-L+B+u-B+u-B+u-B+u-"},
    {"13", "f-U+f-U+f-U+f-U2f-U+f-U+f-U+f-"},
    {"14", "u-B+u-B+u-B+u-B+R+u-R+u-R+u-R+u-"},
    {"23", "u-F+u-F+u-F+u-F+L+u-L+u-L+u-L+u-"},
    {"24", "r+U+r+U+r+U+r+U2r+U+r+U+r+U+r+"},
    {"34", "u-R+u-R+u-R+u-R+F+u-F+u-F+u-F+u-"},
}};

// Stage G's code: count = edges showing the U colour.
CaseCode edgeFlipCode(const CubeState& cube);

}  // namespace tavio::solver
