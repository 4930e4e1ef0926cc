#include "engine/Scramble.h"

namespace tavio {

std::vector<std::string> scrambleTokens(std::mt19937_64& rng) {
    static constexpr char kFaces[] = {'U', 'R', 'F', 'L', 'B', 'D'};
    static constexpr char kSuffixes[] = {'+', '-', '2'};
    std::uniform_int_distribution<int> face(0, 5), suffix(0, 2);
    std::vector<std::string> tokens;
    tokens.reserve(18);
    for (int i = 0; i < 18; ++i) tokens.push_back({kFaces[face(rng)], kSuffixes[suffix(rng)]});
    return tokens;
}

void applyScramble(Engine& engine, std::mt19937_64& rng) {
    engine.flags.quietMode = true;
    // Quiet single turns never wait: each runs to its end here.
    for (const auto& token : scrambleTokens(rng)) runNow(engine.Shikiset(std::string_view(token)));
    engine.flags.timerRunning = false;
    engine.flags.moveCount = 0;
    engine.flags.undo.clear();
    engine.flags.quietMode = false;
}

void applyScrambleFromSolved(Engine& engine, std::string_view formula) {
    engine.Shokika();
    const int delay = engine.turnDelayMs;
    const bool counting = engine.flags.timerRunning;
    engine.turnDelayMs = 0;
    engine.flags.timerRunning = false;
    // With no delay nothing waits: the formula runs to its end here.
    runNow(engine.Shikiset(formula));
    engine.turnDelayMs = delay;
    engine.flags.timerRunning = counting;
    engine.flags.undo.clear();
}

}  // namespace tavio
