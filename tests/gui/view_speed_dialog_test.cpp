// The rotation speed dialog: preselection, confirmation and cancellation.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "ui/speed/SpeedDialog.h"

namespace {

using tavio::view::kSpeedOptions;
using tavio::view::SpeedDialog;

// Each entry pairs a delay given to the constructor with the caption of the option that must be
// the only checked one when the dialog opens.
struct Preselect {
    int delayMs;
    const char* caption;
};

// The first six delays each preselect their own option. The delays 200, -5 and 32767 match none of
// them, so they fall back to 標準, the option that gives 100.
constexpr Preselect kPreselections[] = {
    {100, "標準"}, {150, "遅い"}, {50, "速い"}, {0, "動作表示なし"}, {300, "とても遅い"}, {25, "とても速い"},
    {200, "標準"}, {-5, "標準"}, {32767, "標準"},
};

TEST(ViewSpeedDialog, OpensWithTheOptionOfTheCurrentDelay) {
    for (const Preselect& p : kPreselections) {
        SpeedDialog dialog(p.delayMs);
        // Counting the checked options proves that exactly one radio button is checked, not just
        // that the expected one is.
        int checked = 0;
        for (int i = 0; i < 6; ++i)
            if (dialog.option(i)->isChecked()) {
                ++checked;
                EXPECT_EQ(dialog.option(i)->text(), QString::fromUtf8(p.caption)) << p.delayMs;
            }
        EXPECT_EQ(checked, 1);
    }
}

struct Choice {
    const char* caption;
    int delayMs;
};

// Option1(0..5) with the delay each sets.
constexpr Choice kChoices[] = {
    {"標準", 100}, {"遅い", 150}, {"速い", 50}, {"動作表示なし", 0}, {"とても遅い", 300}, {"とても速い", 25},
};

TEST(ViewSpeedDialog, ConfirmingAnOptionGivesItsDelay) {
    for (int i = 0; i < 6; ++i) {
        // Option 0 is 標準, whose delay is 100. So that case starts from 25, and every click
        // actually moves the selection away from the preselected option.
        SpeedDialog dialog(i == 0 ? 25 : 100);
        dialog.show();
        EXPECT_EQ(dialog.option(i)->text(), QString::fromUtf8(kChoices[i].caption));
        // The option is clicked before the confirm button, so chosenDelayMs reports the clicked
        // option rather than the preselected one.
        dialog.option(i)->click();
        dialog.confirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.chosenDelayMs(), kChoices[i].delayMs) << kChoices[i].caption;
    }
}

TEST(ViewSpeedDialog, ConfirmingAnUnknownDelayAtOnceGivesTheStandardSpeed) {
    // With no click, 200 leaves 標準 preselected, so confirming at once yields 100.
    SpeedDialog dialog(200);
    dialog.show();
    dialog.confirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenDelayMs(), 100);
}

TEST(ViewSpeedDialog, CancelOrCloseIsNotAccepted) {
    for (bool byClosing : {false, true}) {
        SpeedDialog dialog(100);
        dialog.show();
        // A different option is picked first, so a rejection here cannot come from the selection
        // being unchanged.
        dialog.option(1)->click();  // 遅い
        if (byClosing) dialog.close();
        else dialog.cancelButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST(ViewSpeedDialog, CaptionsAreTheProgramsOwn) {
    SpeedDialog dialog(100);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("動作表示の設定"));
    EXPECT_EQ(dialog.confirmButton()->text(), QString::fromUtf8("決定"));
    EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8("キャンセル"));
    // Checked at compile time, this ties the loops' bound of 6 to the number of options the dialog
    // offers.
    static_assert(kSpeedOptions.size() == 6);
}

}  // namespace
