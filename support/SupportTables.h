// The middle-layer table of the support mode. The user is shown the formulas
// instead of the program executing them, so a misplaced edge in the middle
// layer is first lifted into the top layer by a formula of its own, shown
// alone, and then inserted by the main formula (shown with "X-" appended).
#pragma once

#include <array>
#include <string_view>

#include "solver/FirstLayers.h"

namespace tavio::support {

struct SupportMiddleFormulas {
    std::string_view first;  // shown alone before the main formula; may be empty
    std::string_view main;
};

struct SupportMiddleCase {
    std::string_view place;
    solver::StickerRef tested;  // compared with R5
    SupportMiddleFormulas ifShows;
    SupportMiddleFormulas otherwise;
};

namespace detail {
// Rows 1 to 4, an edge in the top layer, are the solver's own.
constexpr SupportMiddleCase fromTopLayer(int row) {
    const solver::EdgeCase& c = solver::middleEdgeCases[row];
    return {c.place, c.tested, {"", c.ifShows}, {"", c.otherwise}};
}
}  // namespace detail

inline constexpr std::array<SupportMiddleCase, 8> supportMiddleCases{{
    detail::fromTopLayer(0),
    detail::fromTopLayer(1),
    detail::fromTopLayer(2),
    detail::fromTopLayer(3),
    // Home and turned right: only the "X-" that brings the next target is shown.
    {"FR", {Face::R, 8}, {"", ""}, {"R+U+R-U-F-U-F+", "U-R+U+R-U-F-U-F+"}},
    // Slots 6 to 8: the first formula turns the cube so the edge is at FR and
    // lifts it out; the main formula turns the cube back and inserts it.
    {"RB", {Face::R, 2},
     {"X+R+U+R-U-F-U-F+", "X-R+U+R-U-F-U-F+"},
     {"X+F-U-F+U+R+U+R-", "X-U+R+U+R-U-F-U-F+"}},
    {"BL", {Face::L, 2},
     {"X+X+R+U+R-U-F-U-F+", "X-X-U2F-U-F+U+R+U+R-"},
     {"X+X+R+U+R-U-F-U-F+", "X-X-U+R+U+R-U-F-U-F+"}},
    {"FL", {Face::F, 2},
     {"X-R+U+R-U-F-U-F+", "X+U-F-U-F+U+R+U+R-"},
     {"X-R+U+R-U-F-U-F+", "X+U2R+U+R-U-F-U-F+"}},
}};

// The last-layer edges numbered for the support mode, which stands the cube
// with the R colour ("G"), not the F colour, in front before this stage:
// UF "GY" 1, UR "OY" 2, UB "BY" 3, UL "RY" 4.
inline constexpr std::array<std::string_view, 4> supportEdgeNumbering{"GY", "OY", "BY", "RY"};

}  // namespace tavio::support
