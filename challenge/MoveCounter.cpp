/*
 * Observes the engine for its whole lifetime, counts the moves the executor marks counted while a
 * problem is active, and requests a judgement from formulaFinished.
 */
#include "challenge/MoveCounter.h"

#include <string>

#include "text/Text.h"

namespace tavio::challenge {

MoveCounter::MoveCounter(Engine& engine) : engine_(engine) { engine_.addObserver(*this); }

MoveCounter::~MoveCounter() { engine_.removeObserver(*this); }

void MoveCounter::tokenExecuted(MoveToken /*asked*/, MoveToken made, bool counted) {
    if (!counted || !active) return;
    // The move is counted even when no moveCounted callback is set; listing it is optional.
    ++moveCount;
    if (!moveCounted) return;
    std::string move;
    appendUtf8(move, made.letter);
    appendUtf8(move, made.suffix);
    moveCounted(move);
}

void MoveCounter::formulaFinished() {
    if (active && moveCount >= moveLimit) request = ChallengeRequest::Judge;
}

}  // namespace tavio::challenge
