#include "support/ExactUser.h"

#include "text/Text.h"

namespace tavio::support {

bool ExactUser::waitForEntry() {
    const std::string entry = encodeUtf8(engine_.flags.supportFormula);
    sequence.push_back(entry);
    engine_.Shikiset(entry);
    return true;
}

SupportOutcome runWithExactUser(Engine& engine, ExactUser& user) {
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    engine.flags.supportState = -1;
    return runSupportMode(engine, user);
}

}  // namespace tavio::support
