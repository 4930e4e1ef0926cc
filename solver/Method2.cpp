// Placeholder until the last-layer stages of method 2 land.
#include "solver/Methods.h"

namespace tavio::solver {
void solveMethod2(SolveRun& run) { run.fail(kBadColours); }
}  // namespace tavio::solver
