// Answers the modal dialogs a window test opens, as a user would: the program's
// own message window and the platform's standard boxes, each with the next
// answer in line (OK when none is left), and remembers what each showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "ui/main/MessageDialog.h"

// Spins the event loop until no modal dialog is open: those that a click
// opened and nobody waits for (a note, the About box) are answered by then.
inline bool waitForModalDialogsToClose() {
    const QDeadlineTimer deadline(60000);
    const auto open = [] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible(); };
    while (open() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return !open();
}

struct ShownBox {
    bool platformBox;  // a standard box rather than the program's message window
    QString title;
    QString text;
    int buttons;  // visible buttons
};

class DialogAnswers {
public:
    enum Answer { Ok, Cancel };

    DialogAnswers() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    // The answers for the next boxes, in order.
    void queue(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
    // Any other modal dialog (a window of the program) is handed to this.
    std::function<void(QWidget*)> otherDialog;

    std::vector<ShownBox> shown;

    // Spins the event loop until `count` boxes have been answered (a note nobody awaits).
    bool waitUntilShown(std::size_t count) {
        const QDeadlineTimer deadline(60000);
        while (shown.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return shown.size() >= count;
    }

private:
    static int visibleButtons(QWidget* w) {
        int n = 0;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible()) ++n;
        return n;
    }
    Answer next() {
        if (answers_.empty()) return Ok;
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* message = qobject_cast<tavio::ui::MessageDialog*>(w)) {
            shown.push_back({false, message->windowTitle(), message->messageLabel()->text(), visibleButtons(message)});
            (next() == Ok ? message->okButton() : message->cancelButton())->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            shown.push_back({true, box->windowTitle(), box->text(), visibleButtons(box)});
            const Answer a = next();
            QAbstractButton* b = box->button(a == Ok ? QMessageBox::Ok : QMessageBox::Cancel);
            if (!b) b = box->button(QMessageBox::Ok);
            b->click();
        } else if (otherDialog) {
            otherDialog(w);
        }
    }
    std::deque<Answer> answers_;
    QTimer timer_;
};
