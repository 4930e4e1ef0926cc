#include "ui/common/DialogAnswer.h"

#include <QDialog>
#include <QPointer>
#include <memory>

#include "view/Wait.h"

namespace tavio::ui {

Task<std::optional<int>> answerOf(QDialog& dialog, view::Wait& wait) {
    if (wait.closed()) co_return std::nullopt;
    const QPointer<QDialog> shown(&dialog);
    // Shared with the connection, which may outlive this frame by a moment.
    const auto answer = std::make_shared<std::optional<int>>();
    const auto gone = std::make_shared<bool>(false);
    const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [answer, &wait](int result) {
        *answer = result;
        wait.notify();  // the run goes on from the event loop, after the dialog's own handler
    });
    const QMetaObject::Connection destroyed = QObject::connect(&dialog, &QObject::destroyed, [gone, &wait] {
        *gone = true;
        wait.notify();
    });
    // exec() would make a dialog that names no modality application-modal; so does this.
    if (dialog.windowModality() == Qt::NonModal) dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    const bool answered = co_await wait.untilAnswered([answer, gone] { return answer->has_value() || *gone; });
    QObject::disconnect(finished);
    QObject::disconnect(destroyed);
    if (!answered || wait.closed() || !answer->has_value()) {
        if (shown && shown->isVisible()) shown->done(QDialog::Rejected);
        co_return std::nullopt;
    }
    co_return **answer;
}

}  // namespace tavio::ui
