#include "solver/SolveRun.h"

namespace tavio::solver {

bool SolveRun::stopCheck() {
    if (!services_.stopRequested()) return false;
    ending_ = Ending::Stopped;
    return true;
}

Task<> SolveRun::fail(std::string_view text) {
    // The text may be a temporary of the caller's: kept before the report waits.
    failureText_.assign(text);
    ending_ = Ending::Failed;
    return services_.failureReport(failureText_);
}

Task<> SolveRun::complete(std::string_view finalRotation) {
    if (!allFacesUniform(cube())) {
        co_await fail(kBadColours);
        co_return;
    }
    co_await services_.completion();
    co_await exec(finalRotation);
    ending_ = Ending::Completed;
}

}  // namespace tavio::solver
