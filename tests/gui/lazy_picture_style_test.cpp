// The style that reads its pictures without Qt's image format modules draws
// every pixel as its base style does: the main window, group boxes of every
// kind, and the overflow buttons of a menu bar and a tool bar too narrow for
// their items, in both directions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "gui_test_support.h"
#include "ui/common/LazyPictureStyle.h"
#include "ui/main/MainWindow.h"

namespace {

using tavio::ui::LazyPictureStyle;

// The widget's picture under the style, the whole application drawn with it.
QImage pictureUnder(QStyle* style, const std::function<std::unique_ptr<QWidget>()>& make) {
    // QApplication takes ownership of the style given to it. The widget is made only after the
    // style is set, so it is polished under that style before grab renders it.
    QApplication::setStyle(style);
    std::unique_ptr<QWidget> widget = make();
    widget->show();
    return widget->grab().toImage();
}

// The box covers 180×90 at (4,4) inside a 190×100 holder, so the picture also includes the
// holder's margin around the box's edges.
std::unique_ptr<QWidget> groupBox(const char* title, bool checkable, bool flat) {
    auto holder = std::make_unique<QWidget>();
    auto* box = new QGroupBox(QString::fromUtf8(title), holder.get());
    box->setCheckable(checkable);
    box->setFlat(flat);
    box->setGeometry(4, 4, 180, 90);
    holder->resize(190, 100);
    return holder;
}

// A window too narrow for its menus and tool bar: both show their overflow button.
std::unique_ptr<QWidget> crowdedWindow(Qt::LayoutDirection direction) {
    // At 90 pixels wide, neither the five menus nor the eight tool bar actions fit, so both bars
    // need their overflow button.
    auto window = std::make_unique<QMainWindow>();
    // The direction decides which side the overflow button sits on and which way its arrow points.
    window->setLayoutDirection(direction);
    for (const char* menu : {"ﾌｧｲﾙ", "設定", "ﾍﾙﾌﾟ(&H)", "表示", "ツール"}) window->menuBar()->addMenu(QString::fromUtf8(menu));
    QToolBar* bar = window->addToolBar(QStringLiteral("bar"));
    for (int i = 0; i < 8; ++i) bar->addAction(QStringLiteral("Action %1").arg(i));
    window->setCentralWidget(new QWidget);
    window->resize(90, 120);
    return window;
}

}  // namespace

TEST(LazyPictureStyle, DrawsEveryPixelAsItsBaseStyle) {
    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    // The titles include leading and trailing spaces, an empty title, a tick box and a flat frame,
    // so each way a group box draws its frame is covered.
    const Case cases[]{
        {"main window",
         [&] { return std::unique_ptr<QWidget>(std::make_unique<tavio::ui::MainWindow>(engine, clock)); }},
        {"group box with a title", [] { return groupBox("  面の持ち変え ", false, false); }},
        {"group box without a title", [] { return groupBox("", false, false); }},
        {"group box with a tick box", [] { return groupBox("", true, false); }},
        {"flat group box", [] { return groupBox("題", false, true); }},
        {"crowded window, left to right", [] { return crowdedWindow(Qt::LeftToRight); }},
        {"crowded window, right to left", [] { return crowdedWindow(Qt::RightToLeft); }},
    };
    for (const Case& c : cases) {
        // Each side gets a freshly made widget and a new style object, since the application owns
        // and replaces the style it was last given.
        const QImage base = pictureUnder(QStyleFactory::create(QStringLiteral("Fusion")), c.make);
        const QImage lazy = pictureUnder(new LazyPictureStyle(QStringLiteral("Fusion")), c.make);
        ASSERT_FALSE(base.isNull()) << c.what;
        // QImage equality compares the images pixel by pixel, so even a single differing pixel
        // fails the case.
        EXPECT_TRUE(lazy == base) << c.what;
    }
}

TEST(LazyPictureStyle, GivesTheOverflowIconsOfItsBaseStyleWhenFirstUsed) {
    // This style is never handed to the application, so the unique_ptr owns and deletes it.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    LazyPictureStyle lazy(QStringLiteral("Fusion"));
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            // The option carries the direction, so the icon can differ between left-to-right and
            // right-to-left.
            option.direction = direction;
            const QIcon expected = base->standardIcon(icon, &option);
            const QIcon given = lazy.standardIcon(icon, &option);
            ASSERT_FALSE(given.isNull()) << icon;
            // Equal size lists alone are not enough, so the pixmaps are also compared at three
            // sizes.
            EXPECT_EQ(given.availableSizes(), expected.availableSizes()) << icon;
            for (const int side : {8, 16, 32})
                EXPECT_EQ(given.pixmap(side, side).toImage(), expected.pixmap(side, side).toImage())
                    << icon << " at " << side << " pixels, direction " << direction;
        }
    }
}
