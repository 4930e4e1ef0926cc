#include "ui/main/HistoryWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/Engine.h"
#include "engine/Formula.h"
#include "engine/Text.h"
#include "ui/main/Twips.h"

namespace tavio::ui {

namespace {

// A separator line is a bare line break; the list shows it as an empty line.
QString shownText(const std::u32string& line) {
    QString text = QString::fromStdU32String(line);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QFont entryFont() {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(9.75);
    return font;
}

}  // namespace

HistoryWindow::HistoryWindow(Engine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), engine_(engine) {
    setObjectName(QStringLiteral("RIREKI"));
    setWindowTitle(QStringLiteral("回転式履歴333"));
    setFont(QFont(QStringLiteral("IPAGothic"), 9));
    setFixedSize(twipsToPixels(8970) - 6, twipsToPixels(2700) - 30);

    label_ = new QLabel(QStringLiteral("式"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->move(8, 11);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setFont(entryFont());
    text_->setGeometry(28, 6, 372, 26);
    enter_ = new QPushButton(QStringLiteral("式入力"), this);
    enter_->setObjectName(QStringLiteral("cmdNYURYOK"));
    enter_->setGeometry(408, 4, 81, 30);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(entryFont());
    list_->setGeometry(8, 40, 481, height() - 48);
    clear_ = new QPushButton(QStringLiteral("履歴クリア"), this);
    clear_->setObjectName(QStringLiteral("cmdCLEAR"));
    clear_->setGeometry(497, 40, 81, 30);
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setObjectName(QStringLiteral("cmdCLOSE"));
    close_->setGeometry(497, 78, 81, 30);

    connect(enter_, &QPushButton::clicked, this, &HistoryWindow::enterFormula);
    connect(clear_, &QPushButton::clicked, this, [this] {
        clearList();
        emit historyCleared();
    });
    connect(close_, &QPushButton::clicked, this, &HistoryWindow::closeRequested);
}

void HistoryWindow::LISTIN(std::string_view historyText) {
    const auto change = history_.listIn(decodeUtf8(historyText));
    const QString last = shownText(history_.lines().back());
    if (change.joined && list_->count() > 0)
        list_->item(list_->count() - 1)->setText(last);
    else
        list_->addItem(last);
    if (change.firstVisible >= 0 && change.firstVisible < list_->count())
        list_->scrollToItem(list_->item(change.firstVisible), QAbstractItemView::PositionAtTop);
}

void HistoryWindow::addSeparator() {
    history_.addLine(U"\r\n");
    list_->addItem(QString());
}

void HistoryWindow::clearList() {
    history_.clear();
    list_->clear();
}

void HistoryWindow::enterFormula() {
    const std::u32string typed = text_->text().toStdU32String();
    const auto formula = trimFormulaSpaces(typed);
    if (formula.empty()) return;  // blank entries stay in the field untouched
    const std::u32string rewritten = rewriteFormula(formula);
    if (send_)
        send_(rewritten);
    else
        engine_.Shikiset(std::u32string_view(rewritten));
    text_->clear();
}

}  // namespace tavio::ui
