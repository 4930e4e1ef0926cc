#include "support/ExactUser.h"

#include "engine/Text.h"

namespace tavio::support {

bool ExactUser::waitForEntry() {
    engine_.Shikiset(encodeUtf8(engine_.flags.supportFormula));
    return true;
}

SupportOutcome runWithExactUser(Engine& engine, ExactUser& user) {
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    engine.flags.supportState = -1;
    return runSupportMode(engine, user);
}

}  // namespace tavio::support
