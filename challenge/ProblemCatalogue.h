// The thirty graded problems of the challenge mode: each a set-up formula
// applied to the solved cube, a task text, a move limit and a goal the cube
// must meet when it is judged. Problems 1 to 12 are played with white on U;
// 13 to 30 begin with "Y2X-", which holds the cube upside down (yellow on U,
// green in front), as the solving methods hold it for the later layers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "challenge/MoveCounter.h"
#include "model/CubeState.h"
#include "text/TranslatedText.h"

namespace tavio::challenge {

enum class Goal {
    TopLayer,          // U layer complete, and not the whole cube (layerCode 1 or 12)
    WhiteCross,        // U edges match U's centre and each side edge its own centre
    FirstTwoLayers,    // layerCode 23 or 123
    TopCornersPlaced,  // layerCode exactly 23, the U corners in their cyclic order
    WholeCube,         // layerCode 123
};

struct Problem {
    int number;
    std::string_view line1;
    std::string_view line2;  // empty when the task is one line
    int limit;
    std::string_view setup;
    Goal goal;
};

inline constexpr int kProblemCount = 30;

// Texts are shown exactly as written here: the half-width "､" and "｡" and the
// blank after some first lines are part of them.
inline constexpr std::array<Problem, kProblemCount> problemCatalogue{{
    {1, TAVIO_TEXT("core", "「白橙緑」のキューブを入れて、上段を完成させてください。"), "", 6, "R-D+R+U+L+D2L-U-D2", Goal::TopLayer},
    {2, TAVIO_TEXT("core", "「白橙緑」のキューブを入れて、上段を完成させてください。"), "", 9, "R-D+R+U+L+D2L-F-D+F+U-D-", Goal::TopLayer},
    {3, TAVIO_TEXT("core", "「白橙緑」の向きを変えて、上段を完成させてください。"), "", 9, "R-D+R+U+L+D2L-U-D+R-D-R+", Goal::TopLayer},
    {4, TAVIO_TEXT("core", "「白橙」のキューブを入れて、上段を完成させてください。"), "", 6, "Y2R+U+R-U-F-U-F+L+U+L-U-B-U-B+r+U+r-Y2D-", Goal::TopLayer},
    {5, TAVIO_TEXT("core", "「白橙」のキューブを入れて、上段を完成させてください。"), "", 6, "Z2F+R+U+R-U-F-Z2r-D+r+D-r-D-r+", Goal::TopLayer},
    {6, TAVIO_TEXT("core", "「白橙」の向きを変えて、上段を完成させてください。"), "", 9, "Z2F+R+U+R-U-F-Z2r-D+r+D-r-D2r+", Goal::TopLayer},
    {7, TAVIO_TEXT("core", "２つのコーナーキューブを入れて､上段を完成させてください｡ "), "", 10, "R-D-R+L+D2L-D-", Goal::TopLayer},
    {8, TAVIO_TEXT("core", "２つのキューブを入れて､上段を完成させてください｡ "), "", 10, "Z2F+U+R+U-R-F-Z2B+R2B-D-", Goal::TopLayer},
    {9, TAVIO_TEXT("core", "２つのコーナーキューブを入れ換えて､上段を完成させてください｡ "), "", 18, "R-D+R+U+L+R-D-R+L+U-D+F2", Goal::TopLayer},
    {10, TAVIO_TEXT("core", "２つのキューブの向きを変えて､上段を完成させてください｡ "), "", 20, "R-D+R+F+D+F-X+X+R-D+R+F+D+F-X2", Goal::TopLayer},
    {11, TAVIO_TEXT("core", "白のエッジキューブを４つ入れ､上段に白の十字を完成させてください｡ "), TAVIO_TEXT("core", "ただし、センターキューブに色を揃えること。"), 18, "R-L-U+F+f+D+f-r+D+r-R+B+L2", Goal::WhiteCross},
    {12, TAVIO_TEXT("core", "４つのコーナーキューブを入れて､上段を完成させてください｡ "), "", 25, "R-D+R+F+D+F-X+X+R-D+R+F+D+F-X2", Goal::TopLayer},
    {13, TAVIO_TEXT("core", "「橙緑」のキューブを入れて、中段を完成させてください。"), TAVIO_TEXT("core", "ただし、下段は崩さずに。"), 11, "Y2X-R+U+R-U-F-U-F+R+U+R-U-F-U-F+", Goal::FirstTwoLayers},
    {14, TAVIO_TEXT("core", "「橙緑」の向きを変えて、中段を完成させてください。"), TAVIO_TEXT("core", "ただし、下段は崩さずに。"), 17, "Y2X-R+U+R-U-F-U-F+U-R+U-R-U-F-U+F+", Goal::FirstTwoLayers},
    {15, TAVIO_TEXT("core", "２つのエッジキューブを入れ換えて､中段を完成させてください。"), TAVIO_TEXT("core", "ただし、下段は崩さずに。"), 20, "Y2X-L-R+U+R-U-F-U-F+L+", Goal::FirstTwoLayers},
    {16, TAVIO_TEXT("core", "３つのエッジキューブを入れ換えて､中段を完成させてください。"), TAVIO_TEXT("core", "ただし、下段は崩さずに。"), 33, "Y2X-u-R2u+R2F+U+R+U-R-F-", Goal::FirstTwoLayers},
    {17, TAVIO_TEXT("core", "前問と同じく､中段を完成させてください。"), TAVIO_TEXT("core", "ただし、６手以内で。"), 6, "Y2X-u-R2u+R2F+U+R+U-R-F-", Goal::FirstTwoLayers},
    {18, TAVIO_TEXT("core", "上段のコーナーキューブを入れ換えて､正しい位置に置いてください。"), TAVIO_TEXT("core", "ただし、下段・中段は崩さずに。"), 12, "Y2X-F+R-F-R+U+R+U-R-", Goal::TopCornersPlaced},
    {19, TAVIO_TEXT("core", "上段のコーナーキューブを入れ換えて､正しい位置に置いてください。"), TAVIO_TEXT("core", "ただし、下段・中段は崩さずに。"), 12, "Y2X-F+U+R+U-R-F-U-", Goal::TopCornersPlaced},
    {20, TAVIO_TEXT("core", "上段のコーナーキューブを入れ換えて､正しい位置に置いてください。"), TAVIO_TEXT("core", "ただし、下段・中段は崩さずに。"), 14, "Y2X-F+R-F-R+U+R+U-R-U-", Goal::TopCornersPlaced},
    {21, TAVIO_TEXT("core", "上段のエッジキューブを入れ換えて､６面を完成させてください。"), TAVIO_TEXT("core", "（２面体三点交換１）"), 13, "Y2X-R2U+F+B-R2F-B+U+R2", Goal::WholeCube},
    {22, TAVIO_TEXT("core", "上段のエッジキューブを入れ換えて､６面を完成させてください。"), TAVIO_TEXT("core", "（２面体三点交換２）"), 14, "Y2X-F+U+F-L-B-R-U-R+B+L+", Goal::WholeCube},
    {23, TAVIO_TEXT("core", "上段のエッジキューブを入れ換えて､６面を完成させてください。"), TAVIO_TEXT("core", "（２面体十字交換）"), 13, "Y2X-f+R+D2L2U2L2D2R+f-", Goal::WholeCube},
    {24, TAVIO_TEXT("core", "上段のエッジキューブを入れ換えて､６面を完成させてください。"), TAVIO_TEXT("core", "（２面体平行交換）"), 14, "Y2X-r2U-r2F2r2F2U+r2", Goal::WholeCube},
    {25, TAVIO_TEXT("core", "６面を完成させてください。"), TAVIO_TEXT("core", "（３面体向き変え１）"), 18, "Y2X-B-U-B+U-B-U2B+F+U+F-U+F+U2F-", Goal::WholeCube},
    {26, TAVIO_TEXT("core", "６面を完成させてください。"), TAVIO_TEXT("core", "（３面体向き変え２）"), 20, "Y2X-R-F+R-F-R2F+R2F2R+U+D-F2U-D+R+F+", Goal::WholeCube},
    {27, TAVIO_TEXT("core", "６面を完成させてください。"), TAVIO_TEXT("core", "（２面体向き変え１）"), 20, "Y2X-r+U+r+U+r+U+r+U+U+r+U+r+U+r+U+r+", Goal::WholeCube},
    {28, TAVIO_TEXT("core", "６面を完成させてください。"), TAVIO_TEXT("core", "（２面体向き変え２）"), 20, "Y2X-r+U-r+U-r+U-r2U+r+U+r+U+r+", Goal::WholeCube},
    {29, TAVIO_TEXT("core", "６面を完成させてください。"), TAVIO_TEXT("core", "（２面体・３面体向き変え１）"), 14, "Y2X-U+F-U-F2R-F-R2U-R-U+", Goal::WholeCube},
    {30, TAVIO_TEXT("core", "６面を完成させてください。"), TAVIO_TEXT("core", "（２面体・３面体向き変え２）"), 16, "Y2X-F+R+U+R-U-F-B-R-U-R+U+B+", Goal::WholeCube},
}};

// The entry of a problem number 1..30, or nullptr for any other number.
const Problem* findProblem(int number);

// What loadProblem makes current.
struct LoadedProblem {
    std::string problemText;   // line 1, or line 1, CR LF and line 2
    std::string problemSetup;  // the set-up formula
};

// For 1..30 sets the text, the set-up and the counter's move limit from the
// catalogue and returns true; any other number changes nothing.
bool loadProblem(int number, LoadedProblem& current, MoveCounter& counter);

// The task text as loadProblem makes it.
std::string problemText(const Problem& problem);

// Whether the cube meets the goal of that problem; never for a number outside 1..30.
bool judgeProblem(int number, const CubeState& cube);

}  // namespace tavio::challenge
