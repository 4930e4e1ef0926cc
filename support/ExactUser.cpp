/*
 * Supplies an exact user's entries and starts a run with the move count zeroed.
 */
#include "support/ExactUser.h"

#include "text/Text.h"

namespace tavio::support {

Task<bool> ExactUser::waitForEntry() {
    const std::string entry = encodeUtf8(recorder.formula);
    sequence.push_back(entry);
    // Runs while Recording, so the recorder logs each token and sets Judge at full length.
    co_await engine_.Shikiset(entry);
    co_return true;
}

SupportOutcome runWithExactUser(Engine& engine, ExactUser& user) {
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    user.recorder.state = EntryState::Recording;
    return runNow(runSupportMode(engine, user.recorder, user));
}

}  // namespace tavio::support
