// A method as a row of steps: what it says, when it looks for "中止", which
// stage runs, and the rotation it ends with. The three methods differ in
// their rows, not in code.
#pragma once

#include <span>
#include <string_view>

#include "solver/SolveRun.h"

namespace tavio::solver {

enum class StepKind {
    Confirm,    // the step confirmation (shown when "手順ごとに確認" is ticked)
    Caption,    // the stage caption in the mode label
    Separator,  // an empty line in the history
    StopCheck,  // ends the run when "中止" was pressed
    Stage,      // runs a stage; the script ends when it returns false
    Complete,   // the completion with its final rotation
};

// A stage returns false once the run has ended (a failure or a stop inside it).
using StageFunction = Task<bool> (*)(SolveRun&);

struct ScriptStep {
    StepKind kind;
    std::string_view text;          // confirmation, caption or final rotation
    StageFunction stage = nullptr;
};

constexpr ScriptStep confirm(std::string_view text) { return {StepKind::Confirm, text}; }
constexpr ScriptStep caption(std::string_view text) { return {StepKind::Caption, text}; }
constexpr ScriptStep separator() { return {StepKind::Separator, {}}; }
constexpr ScriptStep stopCheck() { return {StepKind::StopCheck, {}}; }
constexpr ScriptStep stage(StageFunction function) { return {StepKind::Stage, {}, function}; }
constexpr ScriptStep complete(std::string_view finalRotation) { return {StepKind::Complete, finalRotation}; }

// Runs the steps in order until one ends the run.
Task<> runScript(SolveRun& run, std::span<const ScriptStep> script);

}  // namespace tavio::solver
