#include "ui/main/HistoryWindow.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <limits>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/main/Twips.h"

namespace tavio::ui {

namespace {

// A separator line is a bare line break; the list shows it as an empty line.
QString shownText(std::string_view line) {
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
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

// The lines as the list view reads them: each line becomes a QString only
// while it is on screen.
class HistoryModel : public QAbstractListModel {
public:
    HistoryModel(const HistoryLines& lines, QObject* parent) : QAbstractListModel(parent), lines_(lines) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.count());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        return shownText(lines_.line(static_cast<std::size_t>(index.row())));
    }

    void beginAdd() { beginInsertRows({}, rowCount(), rowCount()); }
    void endAdd() { endInsertRows(); }
    void lastLineChanged() {
        const QModelIndex last = index(rowCount() - 1);
        emit dataChanged(last, last, {Qt::DisplayRole});
    }
    void beginClear() { beginResetModel(); }
    void endClear() { endResetModel(); }

private:
    const HistoryLines& lines_;
};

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
    model_ = new HistoryModel(history_, this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(entryFont());
    list_->setUniformItemSizes(true);
    list_->setModel(model_);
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
    const std::u32string text = decodeUtf8(historyText);
    // A joined text changes the last line; any other adds one.
    const bool joins = history_.joins(text.size());
    if (!joins) model_->beginAdd();
    const auto change = history_.listIn(text);
    if (joins)
        model_->lastLineChanged();
    else
        model_->endAdd();
    if (change.firstVisible >= 0 && change.firstVisible < lineCount())
        list_->scrollTo(model_->index(change.firstVisible), QAbstractItemView::PositionAtTop);
}

void HistoryWindow::addSeparator() {
    model_->beginAdd();
    history_.addLine(U"\r\n");
    model_->endAdd();
}

void HistoryWindow::clearList() {
    model_->beginClear();
    history_.clear();
    model_->endClear();
}

QString HistoryWindow::shownLine(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    return shownText(history_.line(static_cast<std::size_t>(index)));
}

void HistoryWindow::enterFormula() {
    const std::u32string typed = text_->text().toStdU32String();
    const auto formula = trimSpaces(typed);
    if (formula.empty()) return;  // blank entries stay in the field untouched
    engine_.Shikiset(std::u32string_view(rewriteFormula(formula)));
    text_->clear();
}

}  // namespace tavio::ui
