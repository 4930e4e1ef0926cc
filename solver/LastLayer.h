// The last-layer stages of methods 2 and 3. On entry the first two layers are
// solved and the last layer is on U. Each stage reads the cube afresh before
// every decision and returns false once the run has ended (failure or stop).
#pragma once

#include <string>

#include "model/CubeState.h"
#include "solver/CaseLookup.h"
#include "solver/LastLayerTables.h"
#include "solver/Methods.h"
#include "solver/SolveRun.h"

namespace tavio::solver {

// The parts of a table formula as one text.
std::string joinFormula(const FormulaParts& parts);

// Stage H: digits of the last-layer edges showing the U colour.
CaseCode crossCode(const CubeState& cube);
// Stage I, method 2 ("-1", "1", "2" per corner; count = corners up).
CaseCode cornerTwistCode2(const CubeState& cube);
// Stage I, method 3 ("0", "1", "2" per corner; count = corners up).
CaseCode cornerTwistCode3(const CubeState& cube);
// Stage J, after the UBL corner is home: "1" UFR, "2" URB, "3" UFL home.
CaseCode lastCornerCode(const CubeState& cube);
// Stage K: the home number of the edge at UF, UR, UB, UL under the given
// numbering; count = edges at their own slot.
CaseCode lastEdgeCode(const CubeState& cube, const std::array<std::string_view, 4>& numbering);

// The table rows for a code, if any.
const CrossCase* findCrossCase(std::string_view code);
const TwistCase2* findTwistCase2(std::string_view code);
const TwistCase3* findTwistCase3(std::string_view code);
const EdgeCycleCase2* findEdgeCycleCase2(std::string_view code);
const EdgeCycleCase3* findEdgeCycleCase3(std::string_view code);
// Stage J's row for a code (a two- or three-digit code has none).
const CornerCycleCase* findCornerCycleCase(const CubeState& cube, std::string_view code);

// On a real cube the cross needs at most four formulas and the UBL corner
// at most three "U+"; a colouring that needs more can never finish.
inline constexpr int kCrossFormulaLimit = 4;
inline constexpr int kCornerSearchTurnLimit = 3;

// Stage H, `topLayerCross`: turns the four last-layer edges up.
Task<bool> topLayerCross(SolveRun& run);

// How stage J behaves in each method.
struct LastCornerVariant {
    int column;                   // formula column of cornerCycleCases
    bool eventsAfterEachTurn;     // let the windows run after every "U+"
    bool stopCheckBeforeFormula;  // stop check between code and formula
};
inline constexpr LastCornerVariant kMethod2Corners{kMethod2Column, false, false};
inline constexpr LastCornerVariant kMethod3Corners{kMethod3Column, true, true};

// Stage J, `placeLastCorners`: stands the cube with the front colour (the
// configured F colour, as the "O" centre carries it) on F and cycles the
// last-layer corners home.
Task<bool> placeLastCorners(SolveRun& run, const LastCornerVariant& variant);

// Method 2: stage I (corners turned up) and stage K (edges home).
Task<bool> turnLastCorners2(SolveRun& run);
Task<bool> placeLastEdges2(SolveRun& run);

// Method 3: stage I (corners turned up, then the U face tested) and stage K.
Task<bool> turnLastCorners3(SolveRun& run);
Task<bool> placeLastEdges3(SolveRun& run);

}  // namespace tavio::solver
