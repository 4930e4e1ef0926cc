/*
 * Walks a method's step table in order, passing confirmations, captions and separators to the
 * services and running each stage. The walk ends at the first stop, stage returning false or
 * completion.
 */
#include "solver/StageScript.h"

namespace tavio::solver {

Task<> runScript(SolveRun& run, std::span<const ScriptStep> script) {
    SolverServices& services = run.services();
    for (const ScriptStep& step : script) {
        switch (step.kind) {
            case StepKind::Confirm: co_await services.confirmStep(step.text); break;
            case StepKind::Caption: services.stageCaption(step.text); break;
            case StepKind::Separator: services.historySeparator(); break;
            case StepKind::StopCheck:
                if (run.stopCheck()) co_return;
                break;
            case StepKind::Stage: {
                const bool goesOn = co_await step.stage(run);
                if (!goesOn) co_return;
                break;
            }
            // Complete ends the script, so no step after it is ever reached.
            case StepKind::Complete: co_await run.complete(step.text); co_return;
        }
    }
}

}  // namespace tavio::solver
