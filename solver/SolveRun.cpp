#include "solver/SolveRun.h"

namespace tavio::solver {

bool SolveRun::stopCheck() {
    if (!services_.stopRequested()) return false;
    ending_ = Ending::Stopped;
    return true;
}

void SolveRun::fail(std::string_view text) {
    services_.failureReport(text);
    failureText_.assign(text);
    ending_ = Ending::Failed;
}

void SolveRun::complete(std::string_view finalRotation) {
    if (!allFacesUniform(cube())) {
        fail(kBadColours);
        return;
    }
    services_.completion();
    exec(finalRotation);
    ending_ = Ending::Completed;
}

}  // namespace tavio::solver
