// RIREKI: the formula history window. Lists every executed formula a few
// tokens to a line, takes a typed formula, and is shown and hidden by the main
// window's "回転式表示"; hidden, never destroyed, so its list survives.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/main/HistoryLines.h"
#include "ui/main/HistoryListView.h"
#include "ui/main/KeyMaps.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavio {
class Engine;
}

namespace tavio::ui {

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(Engine& engine, QWidget* parent = nullptr);

    // LISTIN: adds a formula's history text (UTF-8).
    void LISTIN(std::string_view historyText);
    // An empty line between groups of formulas: a line of its own holding a
    // bare line break (a later single move may still join it, as LISTIN says).
    void addSeparator();
    void clearList();
    // Where a typed formula goes; by default straight to the executor. The
    // main window routes it through its own check of the mode's locks.
    void setFormulaSender(std::function<void(std::u32string_view)> send) { send_ = std::move(send); }

    const HistoryLines& history() const { return history_; }
    // List1: draws only the lines on screen, so adding a line costs the same
    // at a million lines as at ten.
    HistoryListView* list() const { return list_; }
    int lineCount() const { return static_cast<int>(history_.count()); }
    // A line as the list shows it (a separator is an empty line).
    QString shownLine(int index) const;
    QLineEdit* formulaField() const { return text_; }
    QPushButton* enterButton() const { return enter_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* closeButton() const { return close_; }

    // The notation the formula box reads: "TAVIO記法" (the program's own, as
    // always) or "一般記法" (the common notation, read into the program's
    // formula before anything turns; a text it cannot read turns nothing and
    // is named here, its faulty character selected in the box).
    FormulaNotation notation() const { return notation_; }
    void setNotation(FormulaNotation notation);
    QRadioButton* tavioNotationButton() const { return tavioNotation_; }
    QRadioButton* commonNotationButton() const { return commonNotation_; }
    QLabel* notationMessage() const { return notationMessage_; }
    // "一般記法でコピー": the listed formulas, line by line, in the common notation.
    QPushButton* copyCommonButton() const { return copyCommon_; }
    QString listedInCommonNotation() const;

signals:
    // "閉じる": the main window unticks "回転式表示", which hides this window.
    void closeRequested();
    // "履歴クリア": the main window empties its move-count caption.
    void historyCleared();
    // The user chose the other notation; the main window keeps the choice.
    void notationChosen(FormulaNotation notation);

private:
    void enterFormula();
    void buildNotationRow();
    // The typed text as the program's formula, or nothing when the common
    // notation refuses it (the refusal is then shown).
    std::optional<std::u32string> typedFormula(std::u32string_view typed);

    Engine& engine_;
    std::function<void(std::u32string_view)> send_;
    HistoryLines history_;
    QLabel* label_ = nullptr;
    QLineEdit* text_ = nullptr;
    QPushButton* enter_ = nullptr;
    HistoryListView* list_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
    FormulaNotation notation_ = FormulaNotation::Tavio;
    QRadioButton* tavioNotation_ = nullptr;
    QRadioButton* commonNotation_ = nullptr;
    QPushButton* copyCommon_ = nullptr;
    QLabel* notationMessage_ = nullptr;
};

}  // namespace tavio::ui
