// Where the windows of the modes open: at the place the settings keep, or,
// with none kept, beside the main window, on the screen and clear of the main
// window's menus and mode label.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "main_test_clicks.h"
#include "main_window_fixture.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/challenge/Puzzlefm.h"
#include "ui/common/WindowPlaces.h"
#include "ui/main/MessageDialog.h"
#include "ui/common/SettingsFile.h"
#include "ui/support/SupportWindow.h"

namespace {

using tavio::ui::placeBeside;

struct BesideCase {
    const char* name;
    QRect screen;
    QRect main;
    QPoint expected;
};

// A 600 x 400 window beside a main window of 800 x 580 whose menus and label
// take its top-left corner.
TEST(WindowPlaces, BesideTheMainWindowWhereThereIsRoom) {
    constexpr QSize kWindow(600, 400);
    const BesideCase cases[] = {
        {"right of it", QRect(0, 0, 1920, 1080), QRect(100, 100, 800, 580), QPoint(908, 100)},
        {"left of it, at the right edge", QRect(0, 0, 1920, 1080), QRect(1100, 60, 800, 580), QPoint(492, 60)},
        {"below it, on a narrow screen", QRect(0, 0, 1280, 1080), QRect(240, 50, 800, 580), QPoint(240, 638)},
        {"above it, on a narrow screen", QRect(0, 0, 1280, 1080), QRect(240, 480, 800, 580), QPoint(240, 72)},
        {"on the second screen", QRect(1920, 0, 1920, 1080), QRect(2000, 100, 800, 580), QPoint(2808, 100)},
        {"right of it, pushed up onto the screen", QRect(0, 0, 1920, 1080), QRect(100, 900, 800, 580),
         QPoint(908, 680)},
    };
    for (const BesideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect menus(c.main.topLeft(), QSize(200, 50));
        const QPoint place = placeBeside(c.main, menus, kWindow, c.screen);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.screen.contains(QRect(place, kWindow)));
        EXPECT_FALSE(QRect(place, kWindow).intersects(c.main));
    }
}

// A screen too small to put the window beside the main window: it goes on the
// screen, over the main window but clear of its menus and label.
TEST(WindowPlaces, OnASmallScreenOverTheMainWindowButClearOfItsMenus) {
    const QRect screen(0, 0, 800, 600);
    for (const QRect& main : {QRect(8, 207, 799, 551), QRect(0, 0, 799, 551), QRect(-200, 40, 799, 551)}) {
        for (const QSize& window : {QSize(582, 351), QSize(500, 420), QSize(300, 200)}) {
            const QRect menus(main.left() + 8, main.top(), 200, 50);
            const QRect placed(placeBeside(main, menus, window, screen), window);
            EXPECT_TRUE(screen.contains(placed)) << main.x() << "," << main.y() << " " << window.width();
            EXPECT_FALSE(placed.intersects(menus)) << main.x() << "," << main.y() << " " << window.width();
        }
    }
}

class ModeWindowPlaceTest : public MainWindowFixture {
protected:
    // The menu titles and the mode label as the user sees them, on the desktop.
    QRect menusAndLabel() {
        QRect shown;
        QMenuBar* bar = window->menuBar();
        for (QAction* menu : bar->actions()) {
            const QRect title = bar->actionGeometry(menu);
            shown |= QRect(bar->mapToGlobal(title.topLeft()), title.size());
        }
        auto* label = control<QLabel>("lblJidou");
        return shown | QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    }
    QRect screenArea() { return window->screen()->availableGeometry(); }
};

TEST_F(ModeWindowPlaceTest, SupportWindowWithoutAKeptPlaceOpensClearOfTheMenusOnTheScreen) {
    ASSERT_TRUE(window->settingsLines().line(tavio::ui::kSupportLeft).empty());
    auto* support = new tavio::ui::SupportWindow(window->settingsLines(), window.get());
    support->show();
    const QRect placed = support->frameGeometry();
    EXPECT_FALSE(placed.intersects(menusAndLabel()));
    EXPECT_TRUE(screenArea().contains(placed));
    support->close();
}

TEST_F(ModeWindowPlaceTest, SupportWindowOpensWhereItsPlaceIsKept) {
    window->settingsLines().setLine(tavio::ui::kSupportLeft, " 1500");
    window->settingsLines().setLine(tavio::ui::kSupportTop, " 0");
    auto* support = new tavio::ui::SupportWindow(window->settingsLines(), window.get());
    support->show();
    EXPECT_EQ(support->pos(), QPoint(100, 0));
    support->close();
}

TEST_F(ModeWindowPlaceTest, ChallengeWindowWithoutAKeptPlaceOpensClearOfTheMenusOnTheScreen) {
    ASSERT_TRUE(window->settingsLines().line(tavio::ui::kChallengeLeft).empty());
    QTimer answerer;  // "チャレンジモードを開始します。" and the like: OK
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto* m = qobject_cast<tavio::ui::MessageDialog*>(QApplication::activeModalWidget())) m->okButton()->click();
    });
    answerer.start(1);
    QRect placed, menus;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* mode = window->findChild<tavio::ui::ChallengeMode*>();
        if (QApplication::activeModalWidget() || !mode || !mode->waitingForUser() || !placed.isNull()) return;
        placed = mode->window()->frameGeometry();
        menus = menusAndLabel();  // with the mode's caption in the label
        clickControl(mode->window()->quitButton());  // "やめる"
    });
    user.start(1);
    control<QAction>("mnuPuzzle")->trigger();
    waitForRunsToEnd(*window);
    ASSERT_FALSE(placed.isNull());
    EXPECT_FALSE(placed.intersects(menus));
    EXPECT_TRUE(screenArea().contains(placed));
}

}  // namespace
