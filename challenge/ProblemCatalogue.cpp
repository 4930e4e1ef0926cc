#include "challenge/ProblemCatalogue.h"

#include "support/Progress.h"

namespace tavio::challenge {

namespace {

// The top layer of an upside-down cube holds the four yellow corners; in the
// solved cube they lie in this order round UFR, URB, UBL, UFL. Any quarter turn
// of U keeps the order, so every starting slot counts.
constexpr std::array<std::string_view, 4> kTopCornerCycle{"OGY", "OBY", "RBY", "GRY"};

bool topCornersInCycle(const CubeState& cube) {
    const auto corners = cube.cornerLabels();
    constexpr std::array<int, 4> slots{kUFR, kURB, kUBL, kUFL};
    // The four arrangements in the order they are tried: starting with OGY,
    // then GRY, RBY and OBY in slot UFR.
    for (int shift : {0, 3, 2, 1}) {
        bool all = true;
        for (int i = 0; i < 4 && all; ++i)
            all = corners[slots[i]] == kTopCornerCycle[(i + shift) % 4];
        if (all) return true;
    }
    return false;
}

bool whiteCross(const CubeState& cube) {
    const Colour top = cube.sticker(Face::U, 5);
    for (int index : {2, 4, 6, 8})
        if (cube.sticker(Face::U, index) != top) return false;
    for (Face side : {Face::F, Face::R, Face::B, Face::L})
        if (cube.sticker(side, 4) != cube.sticker(side, 5)) return false;
    return true;
}

}  // namespace

const Problem* findProblem(int number) {
    if (number < 1 || number > kProblemCount) return nullptr;
    return &problemCatalogue[static_cast<std::size_t>(number - 1)];
}

std::string problemText(const Problem& problem) {
    std::string text(problem.line1);
    if (!problem.line2.empty()) {
        text += "\r\n";
        text += problem.line2;
    }
    return text;
}

bool loadProblem(int number, LoadedProblem& current, MoveCounter& counter) {
    const Problem* problem = findProblem(number);
    if (!problem) return false;
    current.problemText = problemText(*problem);
    current.problemSetup = std::string(problem->setup);
    counter.moveLimit = problem->limit;
    return true;
}

bool judgeProblem(int number, const CubeState& cube) {
    const Problem* problem = findProblem(number);
    if (!problem) return false;
    switch (problem->goal) {
        case Goal::TopLayer: {
            const int code = evaluateProgress(cube).layerCode;
            return code == 1 || code == 12;
        }
        case Goal::WhiteCross:
            return whiteCross(cube);
        case Goal::FirstTwoLayers: {
            const int code = evaluateProgress(cube).layerCode;
            return code == 23 || code == 123;
        }
        case Goal::TopCornersPlaced:
            return evaluateProgress(cube).layerCode == 23 && topCornersInCycle(cube);
        case Goal::WholeCube:
            return evaluateProgress(cube).layerCode == 123;
    }
    return false;
}

}  // namespace tavio::challenge
