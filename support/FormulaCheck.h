// Showing one formula to the user and checking what the user enters against
// it, move for move, as text.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "support/EntryRecorder.h"
#include "support/SupportHooks.h"

namespace tavio::support {

// awaitUserFormula: shows the formula and returns when the user has performed
// it exactly, when the program has performed it for the user ("任せる" before
// any move), or when the user has quit (the recorder is then Idle). A wrong entry
// is undone newest move first, the message is shown and the formula asked
// again. An empty formula returns at once and changes nothing.
Task<> awaitUserFormula(Engine& engine, EntryRecorder& recorder, SupportHooks& hooks, std::string_view formula);

}  // namespace tavio::support
