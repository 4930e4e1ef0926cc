// What the solve driver offers the solving methods. The window implements it
// with labels and dialogs; the command-line tool and the tests record it.
#pragma once

#include <string_view>

#include "solver/RunServices.h"

namespace tavio::solver {

class SolverServices : public RunServices {
public:
    // The mode label shows the stage being worked on.
    virtual void stageCaption(std::string_view /*caption*/) {}
    // An explanatory message at a stage boundary; shown only while the solve
    // runs with "手順ごとに確認" ticked. Two-line texts are joined by CR LF.
    virtual Task<> confirmStep(std::string_view /*text*/) { return {}; }
    // A message shown whatever the confirmation setting; the method then ends.
    virtual Task<> failureReport(std::string_view /*text*/) { return {}; }
    // Whether "中止" was pressed; a method that sees it ends without a message.
    virtual bool stopRequested() { return false; }
    // The completion's caption, clock and message, before the final rotation.
    virtual Task<> completion() { return {}; }
};

}  // namespace tavio::solver
