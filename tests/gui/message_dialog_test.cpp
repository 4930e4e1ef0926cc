// The message dialog Messg: its answer, its lines, its width and its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>

#include "ui/main/MessageDialog.h"
#include "view/Wait.h"
#include "main_test_clicks.h"

namespace {

using tavio::ui::MessageDialog;

class MessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainWindow.move(100, 50);
        mainWindow.resize(400, 300);
        mainWindow.show();
        dialog = new MessageDialog(&mainWindow);
    }
    // Shows the message and answers it from the event loop while a run awaits it.
    void answer(const QString& text, bool withCancel, bool pressCancel) {
        QTimer::singleShot(0, dialog, [this, pressCancel] {
            shownWidth = dialog->width();
            shownPlace = dialog->pos();
            cancelShown = dialog->cancelButton()->isVisible();
            clickControl(pressCancel ? dialog->cancelButton() : dialog->okButton());
        });
        runToEnd(dialog->showMessage(wait, text, QStringLiteral("確認"), withCancel));
    }

    tavio::view::Wait wait;
    QWidget mainWindow;
    MessageDialog* dialog = nullptr;
    int shownWidth = 0;
    QPoint shownPlace;
    bool cancelShown = false;
};

TEST_F(MessageDialogTest, TheAnswerStaysUntilTheNextButton) {
    answer(QStringLiteral("支援モードを開始します。"), true, true);
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(dialog->dialogCancelled());
    EXPECT_FALSE(dialog->isVisible());
    // A later message with OK only: the answer changes only when OK is pressed.
    EXPECT_TRUE(dialog->dialogCancelled());
    answer(QStringLiteral("六面が完成しました。"), false, false);
    EXPECT_FALSE(cancelShown);
    EXPECT_FALSE(dialog->dialogCancelled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("確認"));
}

// Enter is OK every time the message shows, even after Cancel was pressed
// the last time; the answer still says what the last button was.
TEST_F(MessageDialogTest, EnterAnswersOkEveryTimeItShows) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        answer(QStringLiteral("支援モードを開始します。"), true, true);
        ASSERT_TRUE(dialog->dialogCancelled());
        QTimer::singleShot(0, dialog, [this] {
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(focused, &enter);
        });
        runToEnd(dialog->showMessage(wait, QStringLiteral("支援モードを開始します。"), QStringLiteral("確認"), true));
        EXPECT_FALSE(dialog->dialogCancelled());
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(MessageDialogTest, ALineBreakStartsASecondLine) {
    answer(QStringLiteral("支援モードを開始します。"), false, false);
    const int oneLine = dialog->messageLabel()->height();
    answer(QStringLiteral("支援モードを開始します。\r\nこの状態から始めてよいですか？"), true, false);
    EXPECT_EQ(dialog->messageLabel()->text().count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(dialog->messageLabel()->text().contains(QLatin1Char('\r')));
    EXPECT_GT(dialog->messageLabel()->height(), oneLine * 3 / 2);
    // Every line stays above the buttons.
    EXPECT_LE(dialog->messageLabel()->geometry().bottom(), dialog->okButton()->y());
}

TEST_F(MessageDialogTest, ALongMessageWidensTheDialogForGood) {
    answer(QStringLiteral("短い"), false, false);
    const int designed = shownWidth;
    answer(QString(60, QChar(0x9762)), false, false);
    EXPECT_GT(shownWidth, designed);
    EXPECT_GE(shownWidth, dialog->messageLabel()->geometry().right());
    const int widened = shownWidth;
    answer(QStringLiteral("短い"), false, false);
    EXPECT_EQ(shownWidth, widened);
}

TEST_F(MessageDialogTest, OpensWhereItFirstOpenedEvenAfterTheMainWindowMoves) {
    answer(QStringLiteral("一"), false, false);
    const QPoint first = shownPlace;
    EXPECT_EQ(first, mainWindow.pos() + QPoint(267, 267));
    mainWindow.move(300, 200);
    answer(QStringLiteral("二"), false, false);
    EXPECT_EQ(shownPlace, first);
}

TEST_F(MessageDialogTest, EscapeCancelsOnlyWhenCancelIsOffered) {
    QTimer::singleShot(0, dialog, [this] {
        dialog->reject();  // as Escape does; no Cancel button, so the dialog stays
        cancelShown = dialog->isVisible();
        clickControl(dialog->okButton());
    });
    runToEnd(dialog->showMessage(wait, QStringLiteral("一"), QStringLiteral("確認"), false));
    EXPECT_TRUE(cancelShown);
    EXPECT_FALSE(dialog->dialogCancelled());
    QTimer::singleShot(0, dialog, [this] { dialog->reject(); });
    runToEnd(dialog->showMessage(wait, QStringLiteral("二"), QStringLiteral("確認"), true));
    EXPECT_TRUE(dialog->dialogCancelled());
}

}  // namespace
