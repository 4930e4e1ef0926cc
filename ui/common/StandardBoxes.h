// The platform's standard message box, as the confirmations of the File menu
// and the colour windows use it: a text, a title, OK or OK and Cancel.
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace tavio::ui {

// The title of the program's confirmations and notes, in the message dialog
// and in the standard box alike.
inline constexpr std::string_view kConfirmTitle = QT_TRANSLATE_NOOP("StandardBoxes", "確認");

// True when OK is chosen; Cancel, Escape and closing the box are all "no".
bool confirmOkCancel(QWidget* parent, const QString& text, const QString& title);

// A note with an OK button.
void notifyOk(QWidget* parent, const QString& text, const QString& title);

}  // namespace tavio::ui
