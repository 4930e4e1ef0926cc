// The face colour dialog 面の色設定: its boxes, the range check, the new
// colours in the engine and in settings lines 5 to 10, cancel and defaults.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "engine/Engine.h"
#include "ui/colours/FaceColourDialog.h"
#include "ui/main/MainWindow.h"
#include "dialog_answers.h"
#include "main_window_fixture.h"

namespace {

using tavio::Colour;
using tavio::Engine;
using tavio::Face;
using tavio::ui::FaceColourDialog;
using tavio::ui::MainWindow;

// Listed in palette order, so box number 1 is kWhite through 6 kYellow, as the refused-number
// cases below bear out ("4" gives kRed, "5abc" gives kBlue).
constexpr Colour kWhite = 0xFFFFFF, kOrange = 0x0080FF, kGreen = 0x00C000, kRed = 0x0000E0, kBlue = 0xFF0000,
                 kYellow = 0x00FFFF;

class FaceColourDialogTest : public MainWindowFixture {
protected:
    // Opens the dialog from the menu and lets `use` work it once, outside the
    // answering timer, so the boxes it opens are answered in turn.
    void throughMenu(const std::function<void(FaceColourDialog&)>& use) {
        // Lives only for this call: its 1 ms timer answers each note box the dialog opens and
        // hands the dialog itself to otherDialog.
        DialogAnswers answers;
        bool opened = false;
        answers.otherDialog = [&](QWidget* w) {
            auto* dialog = qobject_cast<FaceColourDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // The timer keeps calling otherDialog for as long as the dialog is the modal widget,
            // so `opened` lets `use` run once only.
            if (opened) return;
            opened = true;
            // Deferred out of the timer's callback, so a note opened by a press inside `use` is
            // answered by a later tick. With the dialog as context, the call is dropped if the
            // dialog is already gone.
            QTimer::singleShot(0, dialog, [&use, dialog] { use(*dialog); });
        };
        auto* menu = window->findChild<QAction*>(QStringLiteral("mnuCOLOR"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isEnabled());
        menu->trigger();  // a run awaiting the dialog
        // The run applies the dialog's outcome to the engine and the settings lines before it
        // ends, so the checks after throughMenu see the result.
        waitForRunsToEnd(*window);
        EXPECT_TRUE(opened);
    }
    // Command1 confirms, Command2 cancels and Command3 restores the defaults, as the tests below
    // use them.
    static void press(FaceColourDialog& d, const char* name) {
        d.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    static std::array<QString, 6> boxes(const FaceColourDialog& d) {
        std::array<QString, 6> texts;
        for (int i = 0; i < 6; ++i) texts[static_cast<std::size_t>(i)] = d.box(i)->text();
        return texts;
    }
    Colour colourOf(Face f) const { return engine.faceColors.of(f); }
};

TEST_F(FaceColourDialogTest, BoxesShowTheColourNumbersOfTheFaces) {
    // Built directly rather than from the menu, so no run awaits it and nothing is applied.
    FaceColourDialog defaults(engine.faceColors.colors, window.get());
    EXPECT_EQ(defaults.windowTitle(), QStringLiteral("面の色設定"));
    // U F R above, B L D below.
    EXPECT_EQ(boxes(defaults), (std::array<QString, 6>{"1", "2", "3", "4", "5", "6"}));

    // A colour outside the palette leaves its box empty; a colour on two faces
    // goes to the first of them only.
    std::array<Colour, 6> odd = engine.faceColors.colors;
    // 0x123456 is in no palette entry, so R's box (third) comes out empty; U yellow shows "6" and
    // D white shows "1".
    odd[static_cast<int>(Face::R)] = 0x123456;
    odd[static_cast<int>(Face::D)] = kWhite;
    odd[static_cast<int>(Face::U)] = kYellow;
    FaceColourDialog other(odd, window.get());
    EXPECT_EQ(boxes(other), (std::array<QString, 6>{"6", "2", "", "4", "5", "1"}));
}

TEST_F(FaceColourDialogTest, SwappingUpAndDownGivesASolvedCubeInTheNewColours) {
    // Scrambled first, so a uniform cube afterwards shows that confirming rebuilt it rather than
    // leaving it as it was.
    runNow(engine.Shikiset("R+U+F-"));
    const std::string line6 = window->settingsLines().line(6), line10 = window->settingsLines().line(10);
    throughMenu([](FaceColourDialog& d) {
        d.box(0)->setText("6");
        d.box(5)->setText("1");
        press(d, "Command1");
    });
    EXPECT_EQ(colourOf(Face::U), kYellow);
    EXPECT_EQ(colourOf(Face::D), kWhite);
    EXPECT_EQ(colourOf(Face::F), kOrange);
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    EXPECT_EQ(engine.cube.sticker(Face::U, 1), kYellow);
    EXPECT_EQ(engine.cube.sticker(Face::D, 9), kWhite);
    EXPECT_EQ(window->settingsLines().line(6), line10);
    EXPECT_EQ(window->settingsLines().line(10), line6);
    // The colour is stored in decimal with a leading space: 16777215 is 0xFFFFFF, kWhite.
    EXPECT_EQ(window->settingsLines().line(6), " 16777215");
    EXPECT_FALSE(window->messageDialog().dialogCancelled());
    // The main picture shows it.
    const QPoint u5 = window->drawing().stickerPoint(Face::U, 5);
    // The alpha byte is masked off on both sides, since only the colour is compared.
    EXPECT_EQ(window->drawing().surface().pixel(u5) & 0x00FFFFFF, tavio::view::toQRgb(kYellow) & 0x00FFFFFF);
}

TEST_F(FaceColourDialogTest, NumbersOutsideOneToSixAreRefused) {
    struct Case {
        const char* text;
        bool accepted;
        Colour colour;  // of U when accepted
    };
    // The number is read from a leading numeric prefix ("5abc" is read as 5, " 4" as 4) and
    // rounded half to even. For example, "2.5" is position 1.5, rounds to 2 and gives the third
    // colour, kGreen. "6.4" is refused while "5.5" passes, so the number as read must lie within
    // one to six.
    const Case cases[] = {
        {"7", false, 0},     {"0", false, 0},     {"", false, 0},      {"2.5", true, kGreen},
        {"-1", false, 0},    {"1e3", false, 0},   {" 4", true, kRed},  {"5abc", true, kBlue},
        {"6.4", false, 0},   {"abc", false, 0},   {"１", false, 0},
        // Positions 0.5 and 4.5 go to the even neighbours 0 and 4.
        {"1.5", true, kWhite}, {"5.5", true, kBlue},
    };
    for (const Case& c : cases) {
        FaceColourDialog dialog(engine.faceColors.colors, window.get());
        dialog.show();
        dialog.box(0)->setText(QString::fromUtf8(c.text));
        // Created after the dialog is shown, so its timer answers the note that a refused press
        // opens.
        DialogAnswers answers;
        press(dialog, "Command1");
        if (c.accepted) {
            EXPECT_TRUE(answers.shown.empty()) << c.text;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.text;
            EXPECT_EQ(dialog.chosenColours()[static_cast<int>(Face::U)], c.colour) << c.text;
        } else {
            // Nobody awaits the note, so the loop is spun until the timer has answered it.
            ASSERT_TRUE(answers.waitUntilShown(1)) << c.text;  // the note goes once answered
            ASSERT_EQ(answers.shown.size(), 1u) << c.text;
            EXPECT_TRUE(answers.shown[0].platformBox);
            EXPECT_EQ(answers.shown[0].text, QStringLiteral("数値が不正です。"));
            EXPECT_EQ(answers.shown[0].title, QStringLiteral("注意！"));
            EXPECT_EQ(answers.shown[0].buttons, 1);
            EXPECT_TRUE(dialog.isVisible()) << c.text;  // stays open with the entries
            EXPECT_EQ(dialog.box(0)->text(), QString::fromUtf8(c.text));
        }
    }
}

TEST_F(FaceColourDialogTest, ARefusedNumberChangesNothing) {
    runNow(engine.Shikiset("R+"));
    const auto cube = engine.cube;
    const auto lines = window->settingsLines();
    throughMenu([](FaceColourDialog& d) {
        d.box(3)->setText("9");
        press(d, "Command1");  // refused: the note is answered, the dialog stays
        // A refused number leaves the dialog open, and Command2 cancels it so the awaiting run can
        // end.
        if (d.isVisible()) press(d, "Command2");
    });
    EXPECT_EQ(engine.cube, cube);
    EXPECT_EQ(window->settingsLines(), lines);
}

TEST_F(FaceColourDialogTest, CancelKeepsTheCubeScrambleIncluded) {
    runNow(engine.Shikiset("R+U+F-D2"));
    const auto cube = engine.cube;
    const auto colours = engine.faceColors.colors;
    throughMenu([](FaceColourDialog& d) {
        d.box(0)->setText("3");
        press(d, "Command2");
    });
    EXPECT_EQ(engine.cube, cube);
    EXPECT_EQ(engine.faceColors.colors, colours);
    EXPECT_TRUE(window->messageDialog().dialogCancelled());
}

// U takes red and B takes white here, so the later reopening starts from changed colours.
TEST_F(FaceColourDialogTest, DefaultsRestoreTheColoursAndResetTheCube) {
    throughMenu([](FaceColourDialog& d) {
        d.box(0)->setText("4");
        d.box(3)->setText("1");
        press(d, "Command1");
    });
    ASSERT_EQ(colourOf(Face::U), kRed);
    runNow(engine.Shikiset("F+"));
    throughMenu([](FaceColourDialog& d) {
        EXPECT_EQ(d.box(0)->text(), QStringLiteral("4"));  // every opening shows the colours of that moment
        // Defaults refill the boxes while the dialog stays open; the test still has to confirm
        // them.
        press(d, "Command3");
        EXPECT_EQ(boxes(d), (std::array<QString, 6>{"1", "2", "3", "4", "5", "6"}));
    });
    EXPECT_EQ(engine.faceColors.colors, tavio::kDefaultFaceColors);
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    EXPECT_EQ(window->settingsLines().line(10), " 16777215");
    EXPECT_EQ(window->settingsLines().line(7), " 224");
}

TEST_F(FaceColourDialogTest, ConfirmingWithoutAChangeStillResetsTheCube) {
    runNow(engine.Shikiset("R+U+"));
    // Nothing is typed, yet confirming still rebuilds a solved cube in the current colours.
    throughMenu([](FaceColourDialog& d) { press(d, "Command1"); });
    EXPECT_TRUE(tavio::allFacesUniform(engine.cube));
    EXPECT_EQ(engine.cube.sticker(Face::U, 1), kWhite);
}

}  // namespace
