/*
 * Shows and edits a key map: a combo box of ready maps, a twelve-row table with each move's "+"
 * and "-" key, and a note line reporting each change. The dialog edits its own copy, map_.
 * changing_ holds the move waiting for a key, or -1 when none is waiting. Double-clicking a key
 * cell calls beginChange. The table's event filter then catches the next real key press and passes
 * it to takeKey, which updates map_ and the note. After every change, showMap rebuilds the table
 * cells from map_ and changing_.
 */
#include "ui/main/KeyMapDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/QtText.h"

namespace tavio::ui {

namespace {

// One row per letter, in the order of kKeyMoves; what the common notation
// calls the "+" and "-" turn, for those who know the moves by those names.
struct KeyRow {
    // Translatable row header: the program's letter and the layer it turns.
    const char* caption;
    // The same pair of turns in common notation, shown in column 0.
    const char* common;
};
// Row i holds moves 2i and 2i+1, so the row order must follow kKeyMoves pair by pair.
constexpr std::array<KeyRow, kKeyMoveCount / 2> kRows{{
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "U　上面"), "U / U'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "R　右面"), "R / R'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "F　前面"), "F / F'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "D　下面"), "D / D'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "B　後面"), "B / B'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "L　左面"), "L / L'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "f　前中面"), "S / S'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "r　右中面"), "M' / M"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "u　横中面"), "E' / E"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "X　持ち変え（上面の向き）"), "y / y'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "Y　持ち変え（前面の向き）"), "z / z'"},
    {QT_TRANSLATE_NOOP("tavio::ui::KeyMapDialog", "Z　持ち変え（右面の向き）"), "x / x'"},
}};

// Shown in a key cell whose key is 0.
QString noKey() { return QCoreApplication::translate("tavio::ui::KeyMapDialog", "（なし）"); }

// A modifier alone, 0 or an unknown key does not end a change; the dialog keeps waiting for the
// key it goes with.
bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == 0 || key == Qt::Key_unknown;
}

// The move's name as kKeyMoves gives it, for example 3 gives "R-".
QString moveText(int move) {
    const auto m = kKeyMoves[static_cast<std::size_t>(move)];
    return QString::fromLatin1(m.data(), static_cast<qsizetype>(m.size()));
}

}  // namespace

KeyMapDialog::KeyMapDialog(const KeyMap& current, QWidget* parent) : QDialog(parent), map_(current) {
    setObjectName(QStringLiteral("KeyMapDialog"));
    setWindowTitle(tr("キー操作"));

    auto* layout = new QVBoxLayout(this);
    auto* choiceLabel = new QLabel(tr("キー配列"), this);
    layout->addWidget(choiceLabel);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("cboKeyMap"));
    choiceLabel->setBuddy(choice_);
    choice_->setAccessibleName(choiceLabel->text());
    for (ReadyMap map : kReadyMaps) choice_->addItem(readyMapCaption(map));
    // Index 1 is Speed, following the order of kReadyMaps. This runs before the
    // currentIndexChanged handler is connected, so map_ keeps the keys passed in rather than the
    // ready map's keys.
    choice_->setCurrentIndex(map_.base == ReadyMap::Speed ? 1 : 0);
    layout->addWidget(choice_);

    table_ = new QTableWidget(kKeyMoveCount / 2, 3, this);
    table_->setObjectName(QStringLiteral("tblKeys"));
    table_->setAccessibleName(tr("動きとキーの表"));
    table_->setHorizontalHeaderLabels(
        {tr("一般記法 ＋ / －"), tr("＋のキー"), tr("－のキー")});
    QStringList rowNames;
    for (const KeyRow& row : kRows) rowNames << translatedText("tavio::ui::KeyMapDialog", row.caption);
    table_->setVerticalHeaderLabels(rowNames);
    // Cells are never edited as text; keys reach the map only through eventFilter.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->installEventFilter(this);
    layout->addWidget(table_);

    auto* hint = new QLabel(tr("キーの欄をダブルクリックして、新しいキーを押してください。"
                                           "Delete でキーなし、Esc でやめます。\n"
                                           "Ctrl+Z は「１手戻す」です（変えられません）。"
                                           "文字の入力欄にいる間、キーでは回りません。"),
                           this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblKeyNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    QPushButton* cancel = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter and Esc belong to the key being changed, never to the buttons by default.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Picking a ready map replaces every key and drops any change that was waiting.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(kReadyMaps.size())) return;
        changing_ = -1;
        map_ = readyKeyMap(kReadyMaps[static_cast<std::size_t>(index)]);
        note_->setText(tr("「%1」のキーにしました。").arg(choice_->currentText()));
        showMap();
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // Column 0 is the common notation and is ignored. For example, row 2, column 2 gives move
        // 2*2+2-1 = 5, which is "F-".
        if (column >= 1) beginChange(row * 2 + column - 1);
    });

    showMap();
    // Every row in sight at once, no scrolling.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header length is the sum of the row heights; adding the column header, both frame edges and
    // 2 pixels makes all twelve rows fit without scrolling.
    table_->setMinimumHeight(table_->verticalHeader()->length() + table_->horizontalHeader()->sizeHint().height() +
                             2 * table_->frameWidth() + 2);
    resize(560, sizeHint().height());
}

void KeyMapDialog::showMap() {
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        // The items are rebuilt on every call and the table takes ownership of them. Column 0 is
        // enabled but not selectable.
        auto* common = new QTableWidgetItem(QString::fromUtf8(kRows[static_cast<std::size_t>(row)].common));
        common->setFlags(Qt::ItemIsEnabled);
        table_->setItem(row, 0, common);
    }
    for (int move = 0; move < kKeyMoveCount; ++move) {
        const KeyCode key = map_.keys[static_cast<std::size_t>(move)];
        // A waiting move shows the prompt instead of its key, even when it has one.
        auto* item = new QTableWidgetItem(move == changing_ ? tr("キーを押してください…")
                                          : key == 0        ? noKey()
                                                            : keyText(key));
        item->setTextAlignment(Qt::AlignCenter);
        table_->setItem(rowOf(move), columnOf(move), item);
    }
}

void KeyMapDialog::beginChange(int move) {
    if (move < 0 || move >= kKeyMoveCount) return;
    changing_ = move;
    note_->setText(tr("%1 のキーを押してください。").arg(moveText(move)));
    // Focus goes to the table so the coming key press passes through its event filter.
    table_->setCurrentCell(rowOf(move), columnOf(move));
    table_->setFocus();
    showMap();
}

bool KeyMapDialog::eventFilter(QObject* watched, QEvent* event) {
    // Accepting ShortcutOverride keeps a shortcut such as a menu key from taking the key.
    // Returning false lets Qt then deliver it as a KeyPress, which this filter consumes.
    if (watched == table_ && changing_ >= 0 &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && !isModifierOnly(key->key()))
            takeKey(key->key(), key->modifiers());
        event->accept();
        return event->type() == QEvent::KeyPress;
    }
    return QDialog::eventFilter(watched, event);
}

void KeyMapDialog::takeKey(int key, Qt::KeyboardModifiers modifiers) {
    // The move is kept before changing_ is cleared, so the showMap call at the end shows its key
    // rather than the prompt.
    const int move = changing_;
    changing_ = -1;
    const KeyCode code = keyCode(key, modifiers);
    // Esc with none of the map's modifiers cancels and leaves the map as it was.
    if (key == Qt::Key_Escape && (modifiers & kKeyMapModifiers) == Qt::NoModifier) {
        note_->setText(QString());
    } else if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && (modifiers & kKeyMapModifiers) == Qt::NoModifier) {
        // Delete or Backspace leaves the move with no key.
        map_.assign(move, 0);
        note_->setText(tr("%1 はキーなしにしました。").arg(moveText(move)));
    } else if (code == kUndoKey) {
        note_->setText(tr("Ctrl+Z は「１手戻す」に使うので、動きには使えません。"));
    } else {
        // previous is the move that held this key and now has none. For example, in the letters
        // map, giving Shift+R to U+ takes it from R- (index 3). assign returns -1 when the move
        // already had this key, and the plain message is shown then.
        const int previous = map_.assign(move, code);
        if (previous >= 0)
            note_->setText(tr("「%1」を %2 から %3 へ移しました。%2 はキーなしです。")
                               .arg(keyText(code), moveText(previous), moveText(move)));
        else
            note_->setText(tr("%1 のキーは「%2」です。").arg(moveText(move), keyText(code)));
    }
    showMap();
}

}  // namespace tavio::ui
