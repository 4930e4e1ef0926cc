#include "support/FormulaCheck.h"

#include "engine/Formula.h"
#include "text/Text.h"

namespace tavio::support {

namespace {

// The program turns the cube itself; not recorded as the user's entry, since
// supportState is not -1 while this runs.
void execute(Engine& engine, SupportHooks& hooks, std::string_view formula) {
    if (formula.empty()) return;
    hooks.formulaExecuted(formula);
    engine.Shikiset(formula);
}

}  // namespace

void awaitUserFormula(Engine& engine, SupportHooks& hooks, std::string_view formula) {
    if (formula.empty()) return;
    SharedFlags& flags = engine.flags;
    // The entry counts from now on: the program's own turns before are not part of it.
    flags.supportFormula = decodeUtf8(formula);
    flags.supportEntered.clear();
    hooks.showEntered("");
    flags.supportState = -1;
    hooks.showFormula(formula);

    for (;;) {
        hooks.processEvents();
        hooks.showMovePictures(formula);
        while (flags.supportState == -1) {
            if (!hooks.waitForEntry()) flags.supportState = 0;
        }
        if (flags.supportState == 0) return;  // "やめる"
        if (flags.supportState == 2) {
            if (flags.supportEntered.empty()) {  // "任せる" before any move
                execute(engine, hooks, formula);
                hooks.showEntered(formula);
                flags.supportEntered.clear();
                return;
            }
            // "任せる" once moves were entered is not acted on: the entry
            // goes on being recorded.
            flags.supportState = -1;
            continue;
        }
        // supportState 1: the entry is complete or "次の式" was pressed.
        if (flags.supportEntered == flags.supportFormula) {
            flags.supportEntered.clear();
            return;
        }
        execute(engine, hooks, encodeUtf8(invertFormula(flags.supportEntered)));
        hooks.showMessage(kWrongEntry);
        // The wrong moves are undone: the entry starts afresh, on screen too.
        flags.supportEntered.clear();
        hooks.showEntered("");
        flags.supportState = -1;
    }
}

}  // namespace tavio::support
