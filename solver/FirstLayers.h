// Case tables of the first two layers, shared by the three solving methods and
// the support mode. Each stage brings its target to one fixed place and turns
// the whole cube between targets, so one row per slot covers all four targets.
#pragma once

#include <array>
#include <string_view>

#include "model/CubeState.h"

namespace tavio::solver {

// A sticker by face and index 1..9.
struct StickerRef {
    Face face;
    int index;
};

// One row per edge slot: the sticker tested and the formulas for either answer.
struct EdgeCase {
    std::string_view place;
    StickerRef tested;
    std::string_view ifShows;    // the tested sticker shows the compared colour
    std::string_view otherwise;
};

// One row per corner slot: two stickers tested in turn, three formulas.
struct CornerCase {
    std::string_view place;
    StickerRef first;
    std::string_view ifFirstShows;
    StickerRef second;
    std::string_view ifSecondShows;
    std::string_view otherwise;
};

// Stage A: the white edge goes to UR, white up. Sticker compared with U5.
inline constexpr std::array<EdgeCase, 12> firstLayerEdgeCases{{
    {"UF", {Face::U, 6}, "F+U+F-U-", "F+R+"},
    {"UR", {Face::U, 8}, "", "R-U+F-U-"},
    {"UB", {Face::U, 4}, "B-U-B+U+", "B-R-"},
    {"UL", {Face::U, 2}, "L2D2R2", "L+U+F+U-"},
    {"FR", {Face::F, 8}, "R+", "U+F-U-"},
    {"RB", {Face::R, 2}, "U-B+U+", "R-"},
    {"BL", {Face::B, 2}, "B2R-B2", "U-B-U+"},
    {"FL", {Face::F, 2}, "F2R+F2", "U+F+U-"},
    {"FD", {Face::D, 6}, "D+R2", "F-R+F+"},
    {"RD", {Face::D, 8}, "R2", "D-F-R+F+"},
    {"BD", {Face::D, 4}, "D-R2", "D2F-R+F+"},
    {"LD", {Face::D, 2}, "D2R2", "D+F-R+F+"},
}};

// Stage B: the white corner goes to UFR, white up. Stickers compared with U5.
inline constexpr std::array<CornerCase, 8> firstLayerCornerCases{{
    {"UFR", {Face::U, 9}, "", {Face::F, 7}, "F+D+F-D-F+D+F-", "R-D-R+D+R-D-R+"},
    {"URB", {Face::U, 7}, "B-D-B+F+D+F-", {Face::R, 1}, "R+D2R-D+F+D+F-", "B-D-B+R-D-R+"},
    {"UBL", {Face::U, 1}, "L-D-L+D-F+D+F-", {Face::B, 1}, "B+D+B-R-D+R+", "L-D-L+F+D-F-"},
    {"UFL", {Face::U, 3}, "L+D+L-R-D-R+", {Face::F, 1}, "F-D2F+D-R-D-R+", "L+D+L-F+D+F-"},
    {"FRD", {Face::D, 9}, "R-D2R+D+R-D-R+", {Face::F, 9}, "F+D+F-", "R-D-R+"},
    {"RBD", {Face::D, 7}, "D-R-D2R+D+R-D-R+", {Face::R, 3}, "D-F+D+F-", "D-R-D-R+"},
    {"BLD", {Face::D, 1}, "D2R-D2R+D+R-D-R+", {Face::B, 3}, "D2F+D+F-", "D2R-D-R+"},
    {"FLD", {Face::D, 3}, "D+F+D2F-D-F+D+F-", {Face::F, 3}, "D+R-D-R+", "D+F+D+F-"},
}};

// Stage C, cube upside down: the middle edge goes to FR. Sticker compared with R5.
inline constexpr std::array<EdgeCase, 8> middleEdgeCases{{
    {"UF", {Face::U, 6}, "U+R+U+R-U-F-U-F+", "U2F-U-F+U+R+U+R-"},
    {"UR", {Face::U, 8}, "U2R+U+R-U-F-U-F+", "U-F-U-F+U+R+U+R-"},
    {"UB", {Face::U, 4}, "U-R+U+R-U-F-U-F+", "F-U-F+U+R+U+R-"},
    {"UL", {Face::U, 2}, "R+U+R-U-F-U-F+", "U+F-U-F+U+R+U+R-"},
    {"FR", {Face::R, 8}, "", "R+U+R-U-F-U-F+U-R+U+R-U-F-U-F+"},
    {"RB", {Face::R, 2}, "R2D2L2U2L2D2", "D+B+U+R-U-B-D-F-R+F+"},
    {"BL", {Face::L, 2}, "L2B-U-D+R2U+D-F2B+L2", "L+R+B+L+F+U-F-L-B-R-U+L-"},
    {"FL", {Face::F, 2}, "D-L-U-F+U+L+D+R+F-R-", "F2D2B2U2B2D2"},
}};

// A stage's decisions for one target. The slot (1-based, among the first
// `slots`) of the last cubie carrying the target, or `current` when none
// does; every carrier adds one to `found`. The slot is kept across targets,
// so a missing target is served by the row of the previous one.
int slotHoldingEdge(const CubeState& cube, std::string_view target, int slots, int current, int& found);
int slotHoldingCorner(const CubeState& cube, std::string_view target, int current, int& found);
// The formula of a slot's row, by its sticker tests against the centre of `centreOf` (U for corners).
std::string_view edgeCaseFormula(const CubeState& cube, const EdgeCase& row, Face centreOf);
std::string_view cornerCaseFormula(const CubeState& cube, const CornerCase& row);

// Targets in the order each stage processes them.
inline constexpr std::array<std::string_view, 4> firstLayerEdgeTargets{"WG", "WR", "WB", "WO"};
inline constexpr std::array<std::string_view, 4> firstLayerCornerTargets{"WOG", "WGR", "WRB", "WOB"};
inline constexpr std::array<std::string_view, 4> middleEdgeTargets{"OG", "GR", "RB", "OB"};

}  // namespace tavio::solver
