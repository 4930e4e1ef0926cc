/*
 * Builds the modal speed dialog: a radio button for each entry of kSpeedOptions, each placed at
 * the grid cell given by kOptionPlaces, then a confirm and a cancel button. Every toggle writes
 * its option's delay into pendingDelayMs_, which chosenDelayMs() returns. Cancel only rejects the
 * dialog and leaves pendingDelayMs_ as it is, so the caller must check exec()'s result before
 * using the delay.
 */
#include "ui/speed/SpeedDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/QtText.h"

namespace tavio::view {

using ui::qtText;

namespace {

// Where each option sits: row and column of the dialog's grid, by option index.
struct OptionPlace {
    int row, column;
};
// Indexed like kSpeedOptions, not by position: index 2 (速い) sits at row 0, column 1, between 標準
// and 遅い.
constexpr std::array<OptionPlace, 6> kOptionPlaces{{
    {0, 0},  // 標準
    {0, 2},  // 遅い
    {0, 1},  // 速い
    {2, 0},  // 動作表示なし
    {1, 1},  // とても遅い
    {1, 0},  // とても速い
}};

// The dialog opens 4000 twips right of and below the main window's corner.
constexpr int kOffsetFromParentPixels = (4000 + 7) / 15;

}  // namespace

// Searches for an exact delay; any other value gives index 0, so a delay of 120 selects 標準 (100).
int speedOptionIndexFor(int delayMs) {
    for (std::size_t i = 0; i < kSpeedOptions.size(); ++i)
        if (kSpeedOptions[i].delayMs == delayMs) return static_cast<int>(i);
    return 0;
}

SpeedDialog::SpeedDialog(int currentDelayMs, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("動作表示の設定"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("回転動作のスピード"), this));

    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < kSpeedOptions.size(); ++i) {
        auto* button = new QRadioButton(ui::translatedText("tavio::view::SpeedDialog", kSpeedOptions[i].caption), this);
        options_[i] = button;
        grid->addWidget(button, kOptionPlaces[i].row, kOptionPlaces[i].column);
        const int index = static_cast<int>(i);
        connect(button, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on) pendingDelayMs_ = kSpeedOptions[index].delayMs;
        });
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    confirm_ = new QPushButton(tr("決定"), this);
    cancel_ = new QPushButton(tr("キャンセル"), this);
    confirm_->setDefault(true);
    buttons->addWidget(confirm_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // select() also sets pendingDelayMs_ itself, because the toggled handler only runs when the
    // checked state changes.
    select(speedOptionIndexFor(currentDelayMs));
    if (parent) move(parent->window()->pos() + QPoint(kOffsetFromParentPixels, kOffsetFromParentPixels));
}

void SpeedDialog::select(int index) {
    options_[index]->setChecked(true);
    pendingDelayMs_ = kSpeedOptions[index].delayMs;
}

}  // namespace tavio::view
