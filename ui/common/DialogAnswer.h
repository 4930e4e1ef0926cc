// A dialog answered while the program goes on: the run that asks awaits the
// answer, and the one event loop keeps turning, drawing and ticking meanwhile
// instead of waiting in a loop of the dialog's own.
#pragma once

#include <optional>

#include "engine/Task.h"

class QDialog;

namespace tavio::view {
class Wait;
}

namespace tavio::ui {

// Shows the dialog with the modality it has (application-modal when it says
// nothing, so the user cannot click behind it) and resumes the awaiting run
// from the event loop once the dialog is finished, with its result code.
// No answer (std::nullopt) when the program is closing: nothing is shown
// while the wait is closed, a dialog still open when it closes is closed
// without an answer, and so is one destroyed while awaited. The dialog
// must not be destroyed from inside its own answer: it is, at the earliest,
// from the event loop afterwards.
Task<std::optional<int>> answerOf(QDialog& dialog, view::Wait& wait);

}  // namespace tavio::ui
