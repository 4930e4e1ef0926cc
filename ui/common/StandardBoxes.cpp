/*
 * Builds the platform's message box and awaits its answer through answerOf, so the box lives on
 * the stack for as long as the coroutine waits; openNote instead makes a box on the heap that
 * nobody awaits and that deletes itself when closed.
 */
#include "ui/common/StandardBoxes.h"

#include <QMessageBox>
#include <optional>

#include "ui/common/DialogAnswer.h"

namespace tavio::ui {

Task<bool> confirmOkCancel(view::Wait& wait, QWidget* parent, QString text, QString title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    const std::optional<int> answer = co_await answerOf(box, wait);
    // An empty answer compares unequal to Ok, so any ending other than OK returns false.
    co_return answer == QMessageBox::Ok;
}

Task<> notifyOk(view::Wait& wait, QWidget* parent, QString text, QString title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    co_await answerOf(box, wait);
}

void openNote(QWidget* parent, const QString& text, const QString& title) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);  // as the awaited boxes: nothing behind it answers meanwhile
    box->show();
}

}  // namespace tavio::ui
