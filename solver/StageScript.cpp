#include "solver/StageScript.h"

namespace tavio::solver {

void runScript(SolveRun& run, std::span<const ScriptStep> script) {
    SolverServices& services = run.services();
    for (const ScriptStep& step : script) {
        switch (step.kind) {
            case StepKind::Confirm: services.confirmStep(step.text); break;
            case StepKind::Caption: services.stageCaption(step.text); break;
            case StepKind::Separator: services.historySeparator(); break;
            case StepKind::StopCheck:
                if (run.stopCheck()) return;
                break;
            case StepKind::Stage:
                if (!step.stage(run)) return;
                break;
            case StepKind::Complete: run.complete(step.text); return;
        }
    }
}

}  // namespace tavio::solver
