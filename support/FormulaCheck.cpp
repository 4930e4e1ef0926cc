#include "support/FormulaCheck.h"

#include "engine/Formula.h"
#include "text/Text.h"

namespace tavio::support {

namespace {

// The program turns the cube itself; not recorded as the user's entry, since
// the recorder is not Recording while this runs.
Task<> execute(Engine& engine, SupportHooks& hooks, std::string_view formula) {
    if (formula.empty()) return {};
    hooks.formulaExecuted(formula);
    return engine.Shikiset(formula);
}

}  // namespace

Task<> awaitUserFormula(Engine& engine, EntryRecorder& recorder, SupportHooks& hooks, std::string_view formula) {
    if (formula.empty()) co_return;
    // The entry counts from now on: the program's own turns before are not part of it.
    recorder.formula = decodeUtf8(formula);
    recorder.entered.clear();
    hooks.showEntered("");
    recorder.state = EntryState::Recording;
    hooks.showFormula(formula);

    for (;;) {
        co_await hooks.yieldToEvents();
        hooks.showMovePictures(formula);
        while (recorder.state == EntryState::Recording) {
            const bool mayGoOn = co_await hooks.waitForEntry();
            if (!mayGoOn) recorder.state = EntryState::Idle;
        }
        if (recorder.state == EntryState::Idle) co_return;  // "やめる"
        if (recorder.state == EntryState::LeaveIt) {
            if (recorder.entered.empty()) {  // "任せる" before any move
                co_await execute(engine, hooks, formula);
                hooks.showEntered(formula);
                recorder.entered.clear();
                co_return;
            }
            // "任せる" once moves were entered is not acted on: the entry
            // goes on being recorded.
            recorder.state = EntryState::Recording;
            continue;
        }
        // Judge: the entry is complete or "次の式" was pressed.
        if (recorder.entered == recorder.formula) {
            recorder.entered.clear();
            co_return;
        }
        co_await execute(engine, hooks, encodeUtf8(invertFormula(recorder.entered)));
        co_await hooks.showMessage(kWrongEntry);
        // The wrong moves are undone: the entry starts afresh, on screen too.
        recorder.entered.clear();
        hooks.showEntered("");
        recorder.state = EntryState::Recording;
    }
}

}  // namespace tavio::support
