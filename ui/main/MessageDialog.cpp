#include "ui/main/MessageDialog.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "ui/common/DialogAnswer.h"
#include "ui/common/Twips.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {
constexpr TwipRect kLabelPlace{120, 120, 0, 0};
constexpr TwipRect kOkPlace{1440, 960, 1215, 495};
constexpr TwipRect kCancelPlace{3000, 960, 975, 495};
constexpr int kDesignedClientWidth = 4920 / kTwipsPerPixel - 6;
constexpr int kMargin = 8;
constexpr int kPlacementOffsetTwips = 4000;
}  // namespace

MessageDialog::MessageDialog(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Messg"));
    setModal(true);
    label_ = new QLabel(QStringLiteral("Label1"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(11.25);
    label_->setFont(font);
    label_->setTextFormat(Qt::PlainText);
    label_->move(toPixels(kLabelPlace).topLeft());
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setGeometry(toPixels(kOkPlace));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setGeometry(toPixels(kCancelPlace));
    cancel_->hide();
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(cancel_, &QPushButton::clicked, this, [this] { answer(true); });
    resize(kDesignedClientWidth, ok_->geometry().bottom() + 1 + kMargin);
}

Task<> MessageDialog::showMessage(view::Wait& wait, QString text, QString title, bool withCancel) {
    if (closing_ || wait.closed()) co_return;
    setWindowTitle(title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_->setText(shown);
    label_->adjustSize();
    cancel_->setVisible(withCancel);
    fitToMessage();
    if (!placed_) {
        // Placed once, against the main window as it stands the first time;
        // later messages open wherever the dialog was left.
        if (mainWindow_) move(mainWindow_->pos() + QPoint(twipsToPixels(kPlacementOffsetTwips),
                                                          twipsToPixels(kPlacementOffsetTwips)));
        placed_ = true;
    }
    // OK is the default every time it shows, whichever button was pressed
    // last (a button keeps the focus, and with it Enter, between showings).
    ok_->setDefault(true);
    ok_->setFocus();
    // The answer is kept in dialogCancelled_ by the button pressed.
    co_await answerOf(*this, wait);
}

void MessageDialog::fitToMessage() {
    // Wider for a long message, never narrower again. A message of many lines
    // pushes the buttons down rather than hiding its last lines behind them.
    const int buttonsTop = std::max(toPixels(kOkPlace).top(), label_->geometry().bottom() + 1 + kMargin);
    ok_->move(ok_->x(), buttonsTop);
    cancel_->move(cancel_->x(), buttonsTop);
    const int neededWidth = label_->geometry().right() + 1 + kMargin;
    const int neededHeight = buttonsTop + ok_->height() + kMargin;
    resize(std::max(width(), neededWidth), std::max(height(), neededHeight));
}

void MessageDialog::answer(bool cancelled) {
    dialogCancelled_ = cancelled;
    done(cancelled ? QDialog::Rejected : QDialog::Accepted);
}

void MessageDialog::reject() {
    if (closing_) {
        QDialog::reject();
        return;
    }
    if (cancel_->isVisible()) answer(true);
}

void MessageDialog::abandon() {
    if (isVisible()) QDialog::reject();
}

void MessageDialog::programClosing() {
    closing_ = true;
    abandon();
}

}  // namespace tavio::ui
