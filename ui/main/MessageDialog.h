// Messg: the one modal message window of the program, with OK and, on request,
// Cancel. Hidden between uses, so it keeps its size and place for the run.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "engine/Task.h"

class QLabel;
class QPushButton;

namespace tavio::view {
class Wait;
}

namespace tavio::ui {

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    // mainWindow: the window the dialog is placed against the first time it opens.
    explicit MessageDialog(QWidget* mainWindow);

    // Shows text (lines joined by CR LF) under the title; the awaiting run goes
    // on from the event loop once OK or Cancel is pressed, the answer then in
    // dialogCancelled(). Ends at once, showing nothing, when the program is
    // closing (the wait closed), and without an answer when it closes meanwhile.
    Task<> showMessage(view::Wait& wait, QString text, QString title, bool withCancel);

    // The answer of the last button pressed; not reset when the dialog opens.
    bool dialogCancelled() const { return dialogCancelled_; }
    // The face colour dialog reports its own cancel through the same answer.
    void setDialogCancelled(bool cancelled) { dialogCancelled_ = cancelled; }

    // Ends a showing without an answer (the program is closing).
    void abandon();
    // The program is closing: the showing ends, and no message shows from now on.
    void programClosing();

    QLabel* messageLabel() const { return label_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Escape and the window system: Cancel only when Cancel is offered.
    void reject() override;

private:
    void answer(bool cancelled);
    void fitToMessage();

    QPointer<QWidget> mainWindow_;
    QLabel* label_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool dialogCancelled_ = false;
    bool placed_ = false;
    bool closing_ = false;
};

}  // namespace tavio::ui
