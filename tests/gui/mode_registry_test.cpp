// The main window builds its menus from the list of modes: the program's
// menus stand as they always have, and a mode added to the list (a dummy of a
// few lines here) gets its menu items in place, its locks while it runs, and
// everything back when it ends; its settings go out with the others.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ModeRegistry.h"
#include "ui/common/SettingsFile.h"
#include "view/Wait.h"

namespace {

using namespace tavio::ui;

// The dummy: a menu item in each menu, a row that also greys "１手戻す", and
// a run that waits until the test lets it end.
constexpr ModeLocks kDummyLocks{
    .hidden = {}, .disabled = ControlSet{Control::Undo} | kModeStarters, .refused = {}, .shown = {}};
// A row that greys only the mode starters; the end of the registry test opens it to show that
// another mode's row also covers the dummy's items.
constexpr ModeLocks kOtherModeLocks{.hidden = {}, .disabled = kModeStarters, .refused = {}, .shown = {}};
// One item for the File menu and one for the Settings menu; the expected lists show each placed
// after the program's own items in that menu, and item() finds them by these object names.
constexpr ModeMenuItem kDummyItems[]{{ModeMenu::File, "mnuDUMMY", "ダミー"},
                                     {ModeMenu::Settings, "mnuDUMMYSET", "ダミー設定"}};

// Parented to the main widget, so it lives and dies with the window, and dummy() finds it by its
// object name.
class DummyMode : public QObject {
public:
    DummyMode(ModeHost& host, QObject* parent) : QObject(parent), host_(host) {}
    void start() {
        // A second trigger while a run is under way, or a trigger once the window is closing,
        // starts nothing.
        if (host_.modeRunning() || host_.closing()) return;
        host_.start(run());
    }
    tavio::Task<> run() {
        // The session puts kDummyLocks and the caption in place for the whole run; its destructor
        // at the end of the coroutine gives back the locks and the caption that was showing
        // before.
        ModeSession session(host_, kDummyLocks);
        session.setCaption(QStringLiteral("ダミーモード"));
        running = true;
        // Called while the session is open, so the test's hook sees the locks in force.
        if (whileRunning) whileRunning();
        co_await host_.wait().until([this] { return finished; });
        running = false;
    }
    void finish() {
        // The flag is set before notify(), so the wait's recheck of its condition finds it true
        // and the run ends.
        finished = true;
        host_.wait().notify();
    }
    std::function<void()> whileRunning;
    bool running = false;
    bool finished = false;

private:
    ModeHost& host_;
};

// Run while the window is built: it wires the File item to start() and adds a writer that runs
// with the other settings writers when the window closes.
void setUpDummy(ModeSetup& setup) {
    auto* mode = new DummyMode(setup.host(), &setup.host().mainWidget());
    mode->setObjectName(QStringLiteral("dummyMode"));
    QObject::connect(&setup.menuItem("mnuDUMMY"), &QAction::triggered, mode, &DummyMode::start);
    setup.writeAtShutDown([](SettingsLines& lines) { lines.setLine(kSupportLeft, "dummy"); });
}

// The mode's name, its menu items, its locks and its setup, as the registry takes them.
constexpr ModeDeclaration kDummyMode{"dummy", kDummyItems, &kDummyLocks, &setUpDummy};

class ModeRegistryTest : public ::testing::Test {
protected:
    void open(bool withDummy) {
        // The program's modes come first and the dummy last, which is why its items follow the
        // program's items in each menu.
        std::vector<const ModeDeclaration*> list(registeredModes().begin(), registeredModes().end());
        if (withDummy) list.push_back(&kDummyMode);
        modes = list;
        // The list is kept in a fixture field while the window is built from it.
        window = std::make_unique<MainWindow>(engine, clock, nullptr, modes);
        engine.turnDelayMs = 0;
        window->show();
    }
    void TearDown() override { window.reset(); }

    // The object names of a menu's items, "-" for a separator.
    std::vector<std::string> itemsOf(int menu) {
        // Menu 0 is File, 1 is Settings and 2 is Help, as the expected lists show.
        std::vector<std::string> names;
        for (QAction* item : window->menuBar()->actions().at(menu)->menu()->actions())
            names.push_back(item->isSeparator() ? "-" : item->objectName().toStdString());
        return names;
    }
    QAction* item(const char* name) { return window->menuBar()->findChild<QAction*>(QString::fromLatin1(name)); }
    QWidget* control(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    DummyMode* dummy() { return window->findChild<DummyMode*>(QStringLiteral("dummyMode")); }

    // Keeps the RCUBE.INI that is written when the window closes inside a folder of the test's
    // own.
    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    std::vector<const ModeDeclaration*> modes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ModeRegistryTest, TheProgramsMenusStandAsAlways) {
    open(false);
    // Without the dummy, the window has exactly the program's three menus.
    ASSERT_EQ(window->menuBar()->actions().size(), 3);
    EXPECT_EQ(itemsOf(0), (std::vector<std::string>{"mnuLOAD", "mnuSAVE", "-", "mnuSHIEN", "mnuPuzzle", "mnuSAITAN",
                                                    "mnuRANDOM", "mnuTIMER", "-", "mnuEND"}));
    EXPECT_EQ(itemsOf(1), (std::vector<std::string>{"mnuCOLOR", "mnuMENSHITEI", "-", "mnuANIME", "mnuKEY", "mnuLANGUAGE"}));
    EXPECT_EQ(itemsOf(2), (std::vector<std::string>{"mnuHELPON", "mnuVER"}));
    const std::vector<std::pair<const char*, const char*>> captions{
        {"mnuSHIEN", "支援モード"},     {"mnuPuzzle", "チャレンジモード"},        {"mnuSAITAN", "最短手順で解く"},
        {"mnuRANDOM", "ランダム状態に崩す"}, {"mnuTIMER", "タイム計測"}, {"mnuCOLOR", "面の色設定"}, {"mnuMENSHITEI", "キューブの色を入れる"}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(item(name)->text(), QString::fromUtf8(caption)) << name;
}

TEST_F(ModeRegistryTest, ARegisteredModeGetsItsItemsItsLocksAndItsRelease) {
    open(true);
    EXPECT_EQ(itemsOf(0), (std::vector<std::string>{"mnuLOAD", "mnuSAVE", "-", "mnuSHIEN", "mnuPuzzle", "mnuSAITAN",
                                                    "mnuRANDOM", "mnuTIMER", "mnuDUMMY", "-", "mnuEND"}));
    EXPECT_EQ(itemsOf(1),
              (std::vector<std::string>{"mnuCOLOR", "mnuMENSHITEI", "mnuDUMMYSET", "-", "mnuANIME", "mnuKEY", "mnuLANGUAGE"}));
    EXPECT_EQ(item("mnuDUMMY")->text(), QStringLiteral("ダミー"));
    ASSERT_NE(dummy(), nullptr);

    auto* label = window->findChild<QLabel*>(QStringLiteral("lblJidou"));
    const QString captionBefore = label->text();
    bool checked = false;
    dummy()->whileRunning = [&] {
        // Its own row: the other modes' items, its own items and "１手戻す".
        for (const char* name : {"mnuDUMMY", "mnuDUMMYSET", "mnuSHIEN", "mnuPuzzle", "mnuSAITAN", "mnuLOAD"})
            EXPECT_FALSE(item(name)->isEnabled()) << name;
        EXPECT_FALSE(control("cmdModosi")->isEnabled());
        EXPECT_FALSE(control("cmdJidou")->isEnabled());
        EXPECT_TRUE(control("cmdRND")->isEnabled());
        EXPECT_EQ(label->text(), QStringLiteral("ダミーモード"));
        checked = true;
        // Posted through the event loop, so finish() runs only after this hook has returned and
        // the run has gone to its wait.
        QTimer::singleShot(0, dummy(), [this] { dummy()->finish(); });
    };
    item("mnuDUMMY")->trigger();
    // trigger() returns while the run is still waiting; this call turns the event loop until the
    // run has ended.
    waitForRunsToEnd(*window);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dummy()->running);
    // Once the session has ended, every item it greyed is usable again.
    for (const char* name : {"mnuDUMMY", "mnuDUMMYSET", "mnuSHIEN", "mnuPuzzle", "mnuSAITAN", "mnuLOAD"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    EXPECT_TRUE(control("cmdModosi")->isEnabled());
    EXPECT_EQ(label->text(), captionBefore);

    // Another mode's row greys the dummy's items as well.
    {
        // The window itself serves as the host; leaving this block ends the session and gives the
        // dummy's items back.
        ModeSession other(*window, kOtherModeLocks);
        EXPECT_FALSE(item("mnuDUMMY")->isEnabled());
        EXPECT_FALSE(item("mnuDUMMYSET")->isEnabled());
    }
    EXPECT_TRUE(item("mnuDUMMY")->isEnabled());
}

TEST_F(ModeRegistryTest, AModesSettingsAreWrittenWithTheOthers) {
    open(true);
    // Closing the window writes the settings file, and with it the line the dummy's writer set.
    window->close();
    const auto lines = readSettingsFile(QStringLiteral("RCUBE.INI"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->line(kSupportLeft), "dummy");
}

}  // namespace
