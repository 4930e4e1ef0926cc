// Placeholder until the last-layer stages of method 3 land.
#include "solver/Methods.h"

namespace tavio::solver {
void solveMethod3(SolveRun& run) { run.fail(kBadColours); }
}  // namespace tavio::solver
