// The platform's standard message box, as the confirmations of the File menu
// and the colour windows use it: a text, a title, OK or OK and Cancel.
// Awaited by the run that asks (ui/common/DialogAnswer.h): the program goes
// on while the box is open, and the user cannot click behind it.
#pragma once

#include <QString>
#include <string_view>

#include "engine/Task.h"

class QWidget;

namespace tavio::view {
class Wait;
}

namespace tavio::ui {

// The title of the program's confirmations and notes, in the message dialog
// and in the standard box alike.
inline constexpr std::string_view kConfirmTitle = QT_TRANSLATE_NOOP("StandardBoxes", "確認");

// True when OK is chosen; Cancel, Escape, closing the box and the program
// closing are all "no".
Task<bool> confirmOkCancel(view::Wait& wait, QWidget* parent, QString text, QString title);

// A note with an OK button; ends when it is answered (or the program closes).
Task<> notifyOk(view::Wait& wait, QWidget* parent, QString text, QString title);

// A note nobody waits for, where it is the last thing its caller does: opened
// as notifyOk opens it, and gone once answered or closed with the program.
void openNote(QWidget* parent, const QString& text, const QString& title);

}  // namespace tavio::ui
