#include "ui/common/DialogAnswer.h"

#include <QDialog>
#include <QPointer>

#include "view/Wait.h"

namespace tavio::ui {

namespace {

// What the dialog's signals tell the awaiting run, kept in the run's own
// frame. The connections are cut when the frame ends, however it ends (a run
// destroyed while it waits included), so they never write into a frame that
// is gone, and nothing here is shared with a temporary of the await.
struct Heard {
    std::optional<int> answer;
    bool gone = false;
    QMetaObject::Connection finished;
    QMetaObject::Connection destroyed;

    Heard() = default;
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    ~Heard() { cut(); }
    void cut() {
        QObject::disconnect(finished);
        QObject::disconnect(destroyed);
    }
};

}  // namespace

Task<std::optional<int>> answerOf(QDialog& dialog, view::Wait& wait) {
    if (wait.closed()) co_return std::nullopt;
    const QPointer<QDialog> shown(&dialog);
    Heard heard;
    Heard* const into = &heard;
    heard.finished = QObject::connect(&dialog, &QDialog::finished, [into, &wait](int result) {
        into->answer = result;
        wait.notify();  // the run goes on from the event loop, after the dialog's own handler
    });
    heard.destroyed = QObject::connect(&dialog, &QObject::destroyed, [into, &wait] {
        into->gone = true;
        wait.notify();
    });
    // exec() would make a dialog that names no modality application-modal; so does this.
    if (dialog.windowModality() == Qt::NonModal) dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // A named awaitable whose condition holds a plain pointer: GCC 12 may
    // destroy a temporary of a co_await expression twice, which must cost
    // nothing here.
    view::Wait::Until answered = wait.untilAnswered([into] { return into->answer.has_value() || into->gone; });
    const bool heardBack = co_await answered;
    heard.cut();
    if (!heardBack || wait.closed() || !heard.answer.has_value()) {
        if (shown && shown->isVisible()) shown->done(QDialog::Rejected);
        co_return std::nullopt;
    }
    co_return *heard.answer;
}

}  // namespace tavio::ui
