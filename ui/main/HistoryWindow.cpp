#include "ui/main/HistoryWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "engine/Engine.h"
#include "engine/Formula.h"
#include "engine/Text.h"
#include "ui/main/Twips.h"

namespace tavio::ui {

namespace {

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
    // A pasted formula runs whole, however long (the default stops at 32,767).
    text_->setMaxLength(std::numeric_limits<int>::max());
    text_->setGeometry(28, 6, 372, 26);
    enter_ = new QPushButton(QStringLiteral("式入力"), this);
    enter_->setObjectName(QStringLiteral("cmdNYURYOK"));
    enter_->setGeometry(408, 4, 81, 30);
    list_ = new HistoryListView(history_, this);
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
    list_->linesChanged();
    if (change.firstVisible >= 0 && change.firstVisible < lineCount()) list_->scrollToTop(change.firstVisible);
}

void HistoryWindow::addSeparator() {
    history_.addLine(U"\r\n");
    list_->linesChanged();
}

void HistoryWindow::clearList() {
    history_.clear();
    list_->linesChanged();
}

QString HistoryWindow::shownLine(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    return shownHistoryText(history_.line(static_cast<std::size_t>(index)));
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
