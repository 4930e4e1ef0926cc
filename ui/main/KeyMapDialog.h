// "キー操作": choose a ready key map, change any key, and see the whole map at
// once: one row per face, slice or whole-cube turn, its "+" and "-" keys side
// by side. The map is only taken when the user answers "OK".
#pragma once

#include <QDialog>

#include "ui/main/KeyMaps.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace tavio::ui {

class KeyMapDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyMapDialog(const KeyMap& current, QWidget* parent = nullptr);

    const KeyMap& chosenMap() const { return map_; }

    QComboBox* readyMapChoice() const { return choice_; }
    QTableWidget* table() const { return table_; }
    QLabel* note() const { return note_; }
    // The cell of a move: row = move / 2, column 1 for "+", 2 for "-".
    static int rowOf(int move) { return move / 2; }
    static int columnOf(int move) { return 1 + move % 2; }
    // Waits for the next key press to become the key of this move.
    void beginChange(int move);
    bool changing() const { return changing_ >= 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMap();
    void takeKey(int key, Qt::KeyboardModifiers modifiers);

    KeyMap map_;
    int changing_ = -1;
    QComboBox* choice_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace tavio::ui
