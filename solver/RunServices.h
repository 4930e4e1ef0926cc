// What every run that turns the cube by the program's own formulas asks of
// its windows, the automatic solve and the support mode alike. Every call
// does nothing by default: the command-line tool and the tests implement only
// what they record.
#pragma once

#include <string_view>

#include "engine/Task.h"

namespace tavio::solver {

class RunServices {
public:
    virtual ~RunServices() = default;

    // The platform's plain message box with an OK button; the run goes on once it is answered.
    virtual Task<> platformMessage(std::string_view /*text*/) { return {}; }
    // An empty line between groups of formulas in the history list.
    virtual void historySeparator() {}
    // Lets pending user-interface events run once (a loop that must stay stoppable).
    virtual Task<> yieldToEvents() { return {}; }
    // Every non-empty formula the program hands to the executor itself, in
    // order, just before it runs.
    virtual void formulaExecuted(std::string_view /*formula*/) {}
};

}  // namespace tavio::solver
