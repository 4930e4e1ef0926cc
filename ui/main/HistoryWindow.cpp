/*
 * Builds the history window at fixed positions and owns the HistoryLines that its list view reads.
 * LISTIN and addSeparator change the lines, then tell the list to refresh. enterFormula trims the
 * box's text, has typedFormula turn it into the program's formula under the chosen notation, and
 * hands it to the sender or runs it on the engine. The notation row is added below the designed
 * size once the other widgets are placed.
 */
#include "ui/main/HistoryWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "engine/CommonNotation.h"
#include "engine/Engine.h"
#include "engine/Formula.h"
#include "text/Text.h"
#include "ui/common/Fonts.h"
#include "ui/common/QtText.h"
#include "ui/common/Twips.h"

namespace tavio::ui {

namespace {

QFont entryFont() { return gothicFont(9.75); }

}  // namespace

HistoryWindow::HistoryWindow(Engine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), engine_(engine) {
    setObjectName(QStringLiteral("RIREKI"));
    setWindowTitle(tr("回転式履歴333"));
    setFont(gothicFont(9));
    setFixedSize(twipsToPixels(8970) - 6, twipsToPixels(2700) - 30);

    label_ = new QLabel(tr("式"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->move(8, 11);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setFont(entryFont());
    // A pasted formula runs whole, however long (the default stops at 32,767).
    text_->setMaxLength(std::numeric_limits<int>::max());
    text_->setGeometry(28, 6, 372, 26);
    text_->setAccessibleName(tr("式の入力欄"));
    label_->setBuddy(text_);
    enter_ = new QPushButton(tr("式入力"), this);
    enter_->setObjectName(QStringLiteral("cmdNYURYOK"));
    enter_->setGeometry(408, 4, 81, 30);
    list_ = new HistoryListView(history_, this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(entryFont());
    // The list's height comes from the window height set above, so that setFixedSize must come
    // first.
    list_->setGeometry(8, 40, 481, height() - 48);
    list_->setAccessibleName(tr("回転式の履歴"));
    clear_ = new QPushButton(tr("履歴クリア"), this);
    clear_->setObjectName(QStringLiteral("cmdCLEAR"));
    clear_->setGeometry(497, 40, 81, 30);
    close_ = new QPushButton(tr("閉じる"), this);
    close_->setObjectName(QStringLiteral("cmdCLOSE"));
    close_->setGeometry(497, 78, 81, 30);

    connect(enter_, &QPushButton::clicked, this, &HistoryWindow::enterFormula);
    connect(clear_, &QPushButton::clicked, this, [this] {
        // The list is emptied before the signal, so its receivers already see an empty history.
        clearList();
        emit historyCleared();
    });
    connect(close_, &QPushButton::clicked, this, &HistoryWindow::closeRequested);
    buildNotationRow();
}

void HistoryWindow::LISTIN(std::string_view historyText) {
    const auto change = history_.listIn(decodeUtf8(historyText));
    list_->linesChanged();
    // Scrolls only when listIn asked for it; otherwise the view stays where the user left it.
    if (change.firstVisible >= 0 && change.firstVisible < lineCount()) list_->scrollToTop(change.firstVisible);
}

void HistoryWindow::addSeparator() {
    // The last line's length becomes 2, below the join limit, so a following single move joins
    // this line.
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
    const auto program = typedFormula(formula);
    // A text the common notation refused stays in the box with its faulty character selected.
    if (!program) return;
    if (send_)
        send_(*program);
    else
        runNow(engine_.Shikiset(std::u32string_view(*program)));
    // The box is cleared only once the formula has been handed on.
    text_->clear();
}

// ---- the common notation beside the program's own ----

void HistoryWindow::buildNotationRow() {
    // A row below the designed window: the list and buttons above keep their places.
    const int top = height();
    setFixedSize(width(), top + 58);
    tavioNotation_ = new QRadioButton(tr("TAVIO記法"), this);
    tavioNotation_->setObjectName(QStringLiteral("optTavioNotation"));
    tavioNotation_->move(8, top + 4);
    tavioNotation_->adjustSize();
    commonNotation_ = new QRadioButton(tr("一般記法"), this);
    commonNotation_->setObjectName(QStringLiteral("optCommonNotation"));
    // The Tavio button gets its size from adjustSize before its right edge is read here.
    commonNotation_->move(tavioNotation_->geometry().right() + 16, top + 4);
    commonNotation_->adjustSize();
    tavioNotation_->setChecked(true);
    copyCommon_ = new QPushButton(tr("一般記法でコピー"), this);
    copyCommon_->setObjectName(QStringLiteral("cmdCopyCommon"));
    copyCommon_->setGeometry(369, top, 120, 28);
    notationMessage_ = new QLabel(this);
    notationMessage_->setObjectName(QStringLiteral("lblNotation"));
    notationMessage_->setGeometry(8, top + 30, width() - 16, 24);
    QPalette red = notationMessage_->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    notationMessage_->setPalette(red);

    auto choose = [this](FormulaNotation notation) {
        // A click on the notation already chosen changes nothing and emits nothing.
        if (notation == notation_) return;
        setNotation(notation);
        emit notationChosen(notation);
    };
    connect(tavioNotation_, &QRadioButton::clicked, this, [choose] { choose(FormulaNotation::Tavio); });
    connect(commonNotation_, &QRadioButton::clicked, this, [choose] { choose(FormulaNotation::Common); });
    connect(copyCommon_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(listedInCommonNotation()); });
    // Enter in the box runs the formula as "式入力" does.
    connect(text_, &QLineEdit::returnPressed, this, &HistoryWindow::enterFormula);
    // Editing the text removes a stale error message.
    connect(text_, &QLineEdit::textEdited, notationMessage_, &QLabel::clear);
}

void HistoryWindow::setNotation(FormulaNotation notation) {
    notation_ = notation;
    (notation == FormulaNotation::Common ? commonNotation_ : tavioNotation_)->setChecked(true);
    notationMessage_->clear();
}

std::optional<std::u32string> HistoryWindow::typedFormula(std::u32string_view typed) {
    if (notation_ == FormulaNotation::Tavio) return rewriteFormula(typed);
    // The whole text as typed, so that positions count from its first character.
    const std::u32string whole = text_->text().toStdU32String();
    const CommonReading reading = commonToFormula(std::u32string_view(whole));
    if (!reading.ok()) {
        notationMessage_->setText(translatedFilledText(reading.error, kNotationMessageFormats));
        // Select the faulty character; the box counts UTF-16 units, the reading characters.
        const QString before = QString::fromStdU32String(whole.substr(0, reading.position - 1));
        const QString faulty = QString::fromStdU32String(whole.substr(reading.position - 1, 1));
        // Selection lengths are in UTF-16 units. A character outside the Basic Multilingual Plane
        // takes two, so faulty.size() is then 2.
        text_->setSelection(static_cast<int>(before.size()), static_cast<int>(faulty.size()));
        return std::nullopt;
    }
    notationMessage_->clear();
    if (reading.formula.empty()) return std::nullopt;  // only blanks and comments: nothing to turn
    return decodeUtf8(reading.formula);
}

QString HistoryWindow::listedInCommonNotation() const {
    QStringList lines;
    for (std::size_t i = 0; i < history_.count(); ++i)
        lines << QString::fromStdString(formulaToCommon(history_.line(i)));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tavio::ui
