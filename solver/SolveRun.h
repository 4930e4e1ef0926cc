// One solve in progress: the engine the formulas go through, the driver's
// services, and how the solve ended. The methods decide; this carries them out.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "solver/SolverServices.h"
#include "text/TranslatedText.h"

namespace tavio::solver {

inline constexpr std::string_view kBadColours = TAVIO_TEXT("core", "面の色が正しくありません");

enum class Ending { Running, Completed, Failed, Stopped };

class SolveRun {
public:
    SolveRun(Engine& engine, SolverServices& services) : engine_(engine), services_(services) {}

    Engine& engine() { return engine_; }
    const CubeState& cube() const { return engine_.cube; }
    SolverServices& services() { return services_; }

    // Every move of a solve goes through the executor; an empty formula does nothing.
    Task<> exec(std::string_view formula) {
        if (formula.empty()) return {};
        services_.formulaExecuted(formula);
        return engine_.Shikiset(formula);
    }

    // The sticker shows the colour of the given face's centre at this moment.
    bool shows(Face face, int index, Face centreOf) const {
        return cube().sticker(face, index) == cube().sticker(centreOf, 5);
    }

    // Stop check: true (and the run ends as stopped) when "中止" was pressed.
    bool stopCheck();
    // Failure report: the message is shown and the run ends as failed.
    Task<> fail(std::string_view text);
    // Completion with the method's final rotation. A cube that is not solved
    // here is reported as a failure instead of being announced as complete.
    Task<> complete(std::string_view finalRotation);

    Ending ending() const { return ending_; }
    const std::string& failureText() const { return failureText_; }

private:
    Engine& engine_;
    SolverServices& services_;
    Ending ending_ = Ending::Running;
    std::string failureText_;
};

}  // namespace tavio::solver
