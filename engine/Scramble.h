// The scramble: eighteen face turns drawn uniformly, executed unseen.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace tavio {

// Eighteen tokens: a face from U R F L B D and a suffix from + - 2, each uniform.
// Slices and rotations are never drawn; repeats are not avoided.
std::vector<std::string> scrambleTokens(std::mt19937_64& rng);

// Executes a scramble quietly (nothing animated, counted or listed), then
// leaves the stopwatch stopped, no moves counted and nothing to undo. The
// windows clear their own captions and lists.
void applyScramble(Engine& engine, std::mt19937_64& rng);

// Turns the solved cube by a scramble given as one formula: shown and listed
// as one line, but without frames or delays and with the stopwatch stopped, so
// nothing is counted; nothing is left to undo, as after a drawn scramble.
void applyScrambleFromSolved(Engine& engine, std::string_view formula);

}  // namespace tavio
