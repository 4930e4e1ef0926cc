// The support mode without any window, with a user who performs every shown
// formula exactly as shown: for the command-line tool and the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EntryRecorder.h"
#include "support/SupportHooks.h"
#include "support/SupportRun.h"

namespace tavio::support {

class ExactUser : public SupportHooks {
public:
    explicit ExactUser(Engine& engine) : recorder(engine), engine_(engine) {}

    void showFormula(std::string_view formula) override { shown.emplace_back(formula); }
    void stageText(std::string_view text) override { stageTexts.emplace_back(text); }
    Task<> showMessage(std::string_view text) override {
        messages.emplace_back(text);
        return {};
    }
    Task<> platformMessage(std::string_view text) override {
        messages.emplace_back(text);
        return {};
    }
    void formulaExecuted(std::string_view formula) override {
        executed.emplace_back(formula);
        sequence.emplace_back(formula);
    }
    void completion() override { completed = true; }
    void runEnded(SupportEnding ending, std::string_view report) override {
        endings.push_back(ending);
        endReport = report;
    }
    void historySeparator() override { ++separators; }
    // The user turns the cube by the shown formula; the executor records the moves.
    Task<bool> waitForEntry() override;

    // What the user enters, as the executor reports it.
    EntryRecorder recorder;
    std::vector<std::string> shown, executed, messages, stageTexts;
    // Every formula applied to the cube in the order applied, the user's
    // entries and the program's own turns: replayed on the cube the run
    // began with, it ends where the run ended.
    std::vector<std::string> sequence;
    std::vector<SupportEnding> endings;  // one per run
    std::string endReport;
    int separators = 0;
    bool completed = false;

protected:
    Engine& engine_;
};

// Starts a run as the menu does (moves counted from zero, recording on) and
// runs it with an exact user.
SupportOutcome runWithExactUser(Engine& engine, ExactUser& user);

}  // namespace tavio::support
