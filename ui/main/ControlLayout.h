// Where the main window's turn controls sit and which formula each one sends.
// Places are the designed ones in twips of the client area below the menu bar.
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

#include "ui/common/Twips.h"

namespace tavio::ui {

// One face or slice: its name label (sends letter + "2") and its two arrows
// (letter + "+", letter + "-"). plusDirection is the way the stickers beside
// the "+" arrow move on the screen (x right, y down); "-" points back.
struct TurnControl {
    char letter;
    std::string_view caption;
    TwipRect label;
    TwipRect plus;
    TwipRect minus;
    double plusDx, plusDy;
};

inline constexpr int kFaceLabelW = 495, kSliceLabelW = 735, kLabelH = 255, kArrowW = 540, kArrowH = 675;

// Index order of lblMENN, imgPHOKO and imgMHOKO.
inline constexpr std::array<TurnControl, 9> kTurnControls{{
    {'U', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "上面"), {4560, 600, kFaceLabelW, kLabelH}, {3960, 600, kArrowW, kArrowH}, {5160, 600, kArrowW, 690}, 1, 0},
    {'R', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "右面"), {6120, 3240, kFaceLabelW, kLabelH}, {6600, 3000, kArrowW, kArrowH}, {5880, 3480, kArrowW, kArrowH}, -26, 60},
    {'F', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "前面"), {3000, 3240, kFaceLabelW, kLabelH}, {3120, 3480, kArrowW, kArrowH}, {2400, 3000, kArrowW, kArrowH}, -26, -60},
    {'B', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "後面"), {6600, 1680, kFaceLabelW, kLabelH}, {6120, 1200, kArrowW, kArrowH}, {6360, 1920, kArrowW, kArrowH}, -26, -60},
    {'L', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "左面"), {2520, 1680, kFaceLabelW, kLabelH}, {2760, 1920, kArrowW, kArrowH}, {3000, 1200, kArrowW, kArrowH}, -13, 45},
    {'D', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "下面"), {4560, 4320, kFaceLabelW, kLabelH}, {5160, 4320, kArrowW, kArrowH}, {3960, 4320, kArrowW, kArrowH}, 1, 0},
    {'f', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "前中面"), {2520, 4320, kSliceLabelW, kLabelH}, {2880, 4560, kArrowW, kArrowH}, {2280, 4560, kArrowW, kArrowH}, -26, -45},
    {'r', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "右中面"), {6360, 4320, kSliceLabelW, kLabelH}, {6720, 4560, kArrowW, kArrowH}, {6120, 4560, kArrowW, kArrowH}, -26, 45},
    {'u', QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "横中面"), {7680, 4440, kSliceLabelW, kLabelH}, {7800, 3720, kArrowW, kArrowH}, {7800, 4680, kArrowW, kArrowH}, -26, 15},
}};

// The frame "  面の持ち変え " and its nine whole-cube holds, three to an axis.
inline constexpr TwipRect kHoldFrame{9120, 360, 2295, 3495};
inline constexpr int kHoldW = 600, kHoldH = 700;

struct HoldControl {
    int index;                // imgKAITEN index
    int left, top;            // in the frame
    std::string_view formula;
    std::string_view caption; // the screen direction, above the first two of a row
    double dx, dy;            // the same direction for the picture
};

inline constexpr std::array<HoldControl, 9> kHoldControls{{
    {0, 120, 600, "X+", QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "左へ"), -1, 0},
    {1, 840, 600, "X-", QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "右へ"), 1, 0},
    {6, 1560, 600, "X2", "", -1, 0},
    {2, 120, 1660, "Y+", QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "右下へ"), 1, 1},
    {3, 840, 1660, "Y-", QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "左上へ"), -1, -1},
    {7, 1560, 1660, "Y2", "", 1, 1},
    {5, 120, 2700, "Z+", QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "右上へ"), 1, -1},
    {4, 840, 2700, "Z-", QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "左下へ"), -1, 1},
    {8, 1560, 2700, "Z2", "", 1, -1},
}};

// The invisible click zones over the cube: lblPU, lblPR, lblPF push the sticker
// they lie beside across the nearest border; lblZ turn the whole cube.
struct ClickZone {
    std::string_view array;
    int index;
    TwipRect place;
    std::string_view formula;
};

inline constexpr int kZone = 180;

inline constexpr std::array<ClickZone, 48> kClickZones{{
    {"lblPU", 0, {4560, 2280, kZone, kZone}, "R-"},
    {"lblPU", 1, {4800, 2280, kZone, kZone}, "F+"},
    {"lblPU", 2, {5160, 2070, kZone, kZone}, "f+"},
    {"lblPU", 3, {5520, 1920, kZone, kZone}, "B-"},
    {"lblPU", 4, {5520, 1800, kZone, kZone}, "R+"},
    {"lblPU", 5, {5070, 1590, 300, kZone}, "r+"},
    {"lblPU", 6, {4800, 1440, kZone, kZone}, "L-"},
    {"lblPU", 7, {4560, 1440, kZone, kZone}, "B+"},
    {"lblPU", 8, {4230, 1560, kZone, 300}, "f-"},
    {"lblPU", 9, {3840, 1800, kZone, kZone}, "F-"},
    {"lblPU", 10, {3900, 1950, kZone, kZone}, "L+"},
    {"lblPU", 11, {4230, 2100, 300, kZone}, "r-"},
    {"lblPR", 0, {4920, 2520, kZone, kZone}, "F-"},
    {"lblPR", 1, {4830, 2760, kZone, kZone}, "U+"},
    {"lblPR", 2, {4830, 3120, kZone, 300}, "u+"},
    {"lblPR", 3, {4830, 3540, kZone, kZone}, "D-"},
    {"lblPR", 4, {4920, 3690, 300, kZone}, "F+"},
    {"lblPR", 5, {5280, 3390, kZone, kZone}, "f+"},
    {"lblPR", 6, {5640, 3240, kZone, kZone}, "B-"},
    {"lblPR", 7, {5760, 3000, kZone, 300}, "D+"},
    {"lblPR", 8, {5760, 2640, kZone, 300}, "u-"},
    {"lblPR", 9, {5760, 2280, kZone, 300}, "U-"},
    {"lblPR", 10, {5640, 2130, kZone, kZone}, "B+"},
    {"lblPR", 11, {5280, 2400, kZone, kZone}, "f-"},
    {"lblPF", 0, {4500, 2520, kZone, kZone}, "R+"},
    {"lblPF", 1, {4560, 2760, kZone, kZone}, "U-"},
    {"lblPF", 2, {4560, 3090, kZone, 300}, "u-"},
    {"lblPF", 3, {4560, 3480, kZone, kZone}, "D+"},
    {"lblPF", 4, {4440, 3630, kZone, kZone}, "R-"},
    {"lblPF", 5, {4080, 3360, 300, kZone}, "r-"},
    {"lblPF", 6, {3720, 3240, 240, kZone}, "L+"},
    {"lblPF", 7, {3690, 3060, 225, kZone}, "D-"},
    {"lblPF", 8, {3720, 2610, kZone, 300}, "u+"},
    {"lblPF", 9, {3690, 2280, kZone, kZone}, "U+"},
    {"lblPF", 10, {3750, 2130, kZone, kZone}, "L-"},
    {"lblPF", 11, {4080, 2400, 300, kZone}, "r+"},
    {"lblZ", 0, {5280, 2670, kZone, kZone}, "Y-"},
    {"lblZ", 1, {5160, 3000, kZone, kZone}, "X+"},
    {"lblZ", 2, {5520, 2850, kZone, kZone}, "X-"},
    {"lblZ", 3, {5310, 3150, kZone, kZone}, "Y+"},
    {"lblZ", 4, {4110, 2640, kZone, kZone}, "Z+"},
    {"lblZ", 5, {3930, 2790, kZone, kZone}, "X+"},
    {"lblZ", 6, {4320, 3000, kZone, kZone}, "X-"},
    {"lblZ", 7, {4110, 3120, kZone, kZone}, "Z-"},
    {"lblZ", 8, {4470, 1710, kZone, kZone}, "Y-"},
    {"lblZ", 9, {4470, 1980, kZone, kZone}, "Z-"},
    {"lblZ", 10, {4860, 1710, kZone, kZone}, "Z+"},
    {"lblZ", 11, {4860, 1980, kZone, kZone}, "Y+"},
}};

}  // namespace tavio::ui
