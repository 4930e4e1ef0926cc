// What the solve driver offers the solving methods. The window implements it
// with labels and dialogs; the command-line tool and the tests record it.
#pragma once

#include <string_view>

namespace tavio::solver {

class SolverServices {
public:
    virtual ~SolverServices() = default;

    // The mode label shows the stage being worked on.
    virtual void stageCaption(std::string_view /*caption*/) {}
    // An explanatory message at a stage boundary; shown only while the solve
    // runs with "手順ごとに確認" ticked. Two-line texts are joined by CR LF.
    virtual void confirmStep(std::string_view /*text*/) {}
    // A message shown whatever the confirmation setting; the method then ends.
    virtual void failureReport(std::string_view /*text*/) {}
    // The platform's plain message box with an OK button; the method goes on.
    virtual void platformMessage(std::string_view /*text*/) {}
    // An empty line between groups of formulas in the history list.
    virtual void historySeparator() {}
    // Whether "中止" was pressed; a method that sees it ends without a message.
    virtual bool stopRequested() { return false; }
    // Lets pending user-interface events run (a loop that must stay stoppable).
    virtual void processEvents() {}
    // The completion's caption, clock and message, before the final rotation.
    virtual void completion() {}
    // Every non-empty formula the solve hands to the executor, in order, just
    // before it runs (the command-line tool and the tests keep the trace).
    virtual void formulaExecuted(std::string_view /*formula*/) {}
};

}  // namespace tavio::solver
