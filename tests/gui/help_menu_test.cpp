// The Help menu: the About box, and the help text opened with the desktop's
// viewer or, where none opens it, in the program's own window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>

#include "engine/Engine.h"
#include "ui/colours/FaceColourDialog.h"
#include "ui/common/Language.h"
#include "ui/help/HelpMenu.h"
#include "ui/main/MainWindow.h"
#include "dialog_answers.h"
#include "gui_test_support.h"

namespace {

using tavio::Engine;
using tavio::ui::AboutBox;
using tavio::ui::HelpShown;
using tavio::ui::MainWindow;

// Each test gets its own working folder, fake clock, engine and a shown main window built from
// that engine and clock; the members are declared in this order so the window is built after what
// it uses and destroyed before it.
class HelpMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(engine, clock);
        window->show();
    }
    // Resetting here closes the window and every dialog parented to it while the engine, clock and
    // working folder still exist.
    void TearDown() override { window.reset(); }

    // The help file goes into the temporary working folder under the name the help lookup uses;
    // test HelpFileIsHandedToTheDesktopAsAFileUrl shows that name resolving to "TAVIO33 help.txt"
    // there. The bytes are written as given, with no conversion.
    void writeHelp(const QByteArray& text) {
        QFile f(QDir(dir.path()).filePath(QString::fromUtf8(tavio::ui::kHelpFileName)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    ScopedWorkingDir dir;
    FakeClock clock;
    Engine engine;
    std::unique_ptr<MainWindow> window;
};

// The box is built directly and never shown: its labels and button are found by object name, and
// its colour and position are read as they stand after construction.
TEST_F(HelpMenuTest, AboutBoxShowsItsTextsOnPaleYellowCentred) {
    AboutBox about(window.get());
    // findChild returns null for a missing name; only Label1 is asserted non-null before use.
    const auto text = [&](const char* name) { return about.findChild<QLabel*>(QString::fromLatin1(name)); };
    ASSERT_NE(text("Label1"), nullptr);
    EXPECT_EQ(text("Label1")->text(), QStringLiteral("TAVIO 3×3 "));
    EXPECT_TRUE(text("Label1")->font().bold());
    EXPECT_TRUE(text("Label1")->font().italic());
    EXPECT_EQ(text("Label1")->font().pointSizeF(), 24.0);
    EXPECT_EQ(text("Label6")->text(), QStringLiteral("for Windows"));
    EXPECT_TRUE(text("Label6")->font().italic());
    EXPECT_EQ(text("Label2")->text(), QStringLiteral("Version  4.1"));
    EXPECT_EQ(text("Label2")->font().pointSizeF(), 14.25);
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));

    // Centring uses integer division of the leftover space: on a 1920×1080 screen a 400×300 box
    // sits at x = 760, y = 390.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(about.x(), (screen.width() - about.width()) / 2);
    EXPECT_EQ(about.y(), (screen.height() - about.height()) / 2);
}

// The menu item is found by its object name and must be enabled before it is triggered.
TEST_F(HelpMenuTest, VersionItemShowsTheAboutBoxUntilOk) {
    auto* item = window->findChild<QAction*>(QStringLiteral("mnuVER"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    DialogAnswers answers;
    QString shownTitle;
    // The callback runs for each dialog that is not a message box; it acts only on the About box,
    // reading its title and then clicking OK, so the wait below can end.
    answers.otherDialog = [&](QWidget* w) {
        if (auto* about = qobject_cast<AboutBox*>(w)) {
            shownTitle = about->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            about->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        }
    };
    // The box is found as a child of the window, so it is parented to it.
    item->trigger();  // returns at once, the box open
    EXPECT_TRUE(window->findChild<AboutBox*>()->isVisible());
    ASSERT_TRUE(waitForModalDialogsToClose());
    EXPECT_EQ(shownTitle, QStringLiteral("TAVIO 3×3 "));
}

// The opener stands in for the desktop: it records each URL and returns true to say the URL was
// opened. That yields HelpShown::Desktop, and no own help window is made.
TEST_F(HelpMenuTest, HelpFileIsHandedToTheDesktopAsAFileUrl) {
    writeHelp("ヘルプ\n");
    QList<QUrl> opened;
    const HelpShown shown = tavio::ui::openHelpText(window.get(), [&](const QUrl& url) {
        opened << url;
        return true;
    });
    EXPECT_EQ(shown, HelpShown::Desktop);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    // The URL is an absolute local file path inside the working folder, not a name relative to it.
    EXPECT_EQ(opened[0].toLocalFile(), QDir(dir.path()).filePath(QStringLiteral("TAVIO33 help.txt")));
    EXPECT_EQ(window->findChild<QDialog*>(QStringLiteral("HelpText")), nullptr);
}

// An opener returning false sends the text to a dialog named "HelpText". Its read-only view holds
// the file decoded as UTF-8, trailing newline included.
TEST_F(HelpMenuTest, WithoutAViewerTheTextShowsInTheProgramsOwnWindow) {
    writeHelp("TAVIO 333 ヘルプ\n回しかた\n");
    const HelpShown shown = tavio::ui::openHelpText(window.get(), [](const QUrl&) { return false; });
    EXPECT_EQ(shown, HelpShown::OwnWindow);
    auto* own = window->findChild<QDialog*>(QStringLiteral("HelpText"));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    auto* view = own->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->toPlainText(), QStringLiteral("TAVIO 333 ヘルプ\n回しかた\n"));

    // Asked again, the same window shows the text again.
    own->hide();
    // The second call finds the hidden dialog and shows it again instead of making a second one,
    // so exactly one "HelpText" child remains.
    tavio::ui::openHelpText(window.get(), [](const QUrl&) { return false; });
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(window->findChildren<QDialog*>(QStringLiteral("HelpText")).size(), 1);
}

// No file is written, so the folder has no help text. The opener is never called; instead one
// message naming the file is shown. DialogAnswers is set up before the call so it is there to
// answer that message.
TEST_F(HelpMenuTest, AMissingHelpFileIsSaidSo) {
    bool asked = false;
    DialogAnswers answers;
    const HelpShown shown = tavio::ui::openHelpText(window.get(), [&](const QUrl&) { return asked = true; });
    EXPECT_EQ(shown, HelpShown::Missing);
    EXPECT_FALSE(asked);
    ASSERT_TRUE(answers.waitUntilShown(1));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].text.contains(QStringLiteral("TAVIO33 help.txt")));
}

// The help text as the sources hold it. The compiler may name this file
// relative to the folder it ran in, the build folder, which holds the test
// programs' folder; the fixture has moved the working folder elsewhere.
QString shippedHelpText(const char* name = "TAVIO33 help.txt") {
    // A relative __FILE__ is taken from the parent of the test program's folder. From the source's
    // own folder, tests/gui, two levels up and into data/ gives the shipped file, e.g.
    // <root>/tests/gui/help_menu_test.cpp → <root>/data/TAVIO33 help.txt.
    QFileInfo source(QString::fromUtf8(__FILE__));
    if (source.isRelative())
        source = QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../") + source.filePath()));
    QFile shipped(source.dir().filePath(QStringLiteral("../../data/") + QString::fromUtf8(name)));
    // EXPECT rather than ASSERT because the function returns a value; if the open fails, readAll
    // yields empty text and the callers' checks fail in turn.
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters that re-encode to different bytes, so an
    // exact round trip proves every byte sequence was valid.
    EXPECT_EQ(text.toUtf8(), bytes);  // valid UTF-8 throughout
    return text;
}

// A caption as the user sees it: the mnemonic marker "&" is not shown ("&&" shows one "&").
QString asShown(QString caption) {
    // "&&" is parked as \x01 so that removing the single markers cannot eat it: "終了(&Q)" →
    // "終了(Q)", "A&&B" → "A\x01B" → "A&B".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// Every menu and menu item of the window is named in the text as the user sees
// it; gives how many items there are.
int expectEveryMenuCaptionIn(const QString& text, QMainWindow& window) {
    // Only the items below each menu are counted; the top-level captions are checked but not
    // counted, and separators are neither. Each menu-bar action is expected to carry a submenu.
    int captions = 0;
    for (QAction* menu : window.menuBar()->actions()) {
        EXPECT_TRUE(text.contains(asShown(menu->text()))) << menu->text().toStdString();
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) continue;
            EXPECT_TRUE(text.contains(asShown(item->text()))) << item->text().toStdString();
            ++captions;
        }
    }
    return captions;
}

TEST_F(HelpMenuTest, TheShippedHelpTextIsJapaneseUtf8) {
    const QString text = shippedHelpText();
    for (const char* topic : {"自動解法", "解法１", "解法２", "解法３", "支援モード", "チャレンジモード",
                              "面の色設定", "キューブの色を入れる", "状態保存", "RCUBE.INI", "TAVIO60_save.tmp"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
}

TEST_F(HelpMenuTest, TheShippedHelpNamesEveryMenuAndButtonAsTheUserSeesIt) {
    const QString text = shippedHelpText();
    // No mnemonic marker as the code writes it: "終了(&Q)", "初期値&S)".
    EXPECT_FALSE(text.contains(QLatin1Char('&'))) << text.mid(text.indexOf(QLatin1Char('&')) - 10, 20).toStdString();
    EXPECT_GE(expectEveryMenuCaptionIn(text, *window), 13);
    // Buttons with a mnemonic, shown without its marker: the main window's and 面の色設定's.
    tavio::ui::FaceColourDialog faceColours(engine.faceColors.colors, window.get());
    for (QWidget* owner : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&faceColours)})
        for (QPushButton* button : owner->findChildren<QPushButton*>())
            if (button->text().contains(QLatin1Char('&'))) {
                EXPECT_TRUE(text.contains(asShown(button->text()))) << button->text().toStdString();
            }
}

TEST_F(HelpMenuTest, TheShippedHelpTellsOfTheKeyboardTheNotationsTheChecksAndTheFiles) {
    // Read as one line: the text wraps anywhere, as Japanese does.
    QString text = shippedHelpText();
    // Removing each newline together with the spaces after it joins a phrase broken across lines:
    // "最短手順\n  で解く" → "最短手順で解く".
    text.remove(QRegularExpression(QStringLiteral("\n *")));
    for (const char* topic : {
             "「設定」→「キー操作」", "記号配列", "スピード配列", "Ctrl+Z", "TAVIO_keys.ini",    // keys
             "TAVIO記法", "一般記法", "R U R' U'", "一般記法でコピー",                        // notations
             "Esc キーを押すと", "いま回している 90 度が終わったところで止まります",          // stopping a formula
             "最短手順で解く", "ランダム状態に崩す",                                          // shortest and random state
             "配色の確認", "戻って塗り直す", "このまま読み込む", "Enter や Esc でも",          // the painted-cube check
             "枠の内側ならどこをクリックしても", "同じ色にしているときは",                    // painting
             "tavio333-launch", "~/.local/share/tavio333", "XDG_DATA_HOME",                 // the launcher's folder
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    // Impossible paintings are no longer loaded unasked.
    EXPECT_FALSE(text.contains(QStringLiteral("ありえない塗りかたでも読み込まれます")));
}

// The help in English: its own file, opened when the windows speak English,
// naming the menus and buttons as the English windows show them.
TEST(HelpInEnglish, TheEnglishWindowsOpenTheEnglishHelp) {
    // This test has no fixture, so it makes its own working folder. Each file's content is its own
    // name, and only the chosen file name is checked.
    ScopedWorkingDir dir;
    for (const char* name : {"TAVIO33 help.txt", "TAVIO33 help en.txt"}) {
        QFile f(QDir(dir.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    for (const auto language : {tavio::ui::Language::Japanese, tavio::ui::Language::English}) {
        // The installed language holds only for the current pass of the loop, so each pass opens
        // the help under one language; the null parent shows that no window is needed.
        const tavio::ui::InstalledLanguage installed(language);
        QList<QUrl> opened;
        tavio::ui::openHelpText(nullptr, [&](const QUrl& url) {
            opened << url;
            return true;
        });
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(),
                  language == tavio::ui::Language::English ? QStringLiteral("TAVIO33 help en.txt")
                                                           : QStringLiteral("TAVIO33 help.txt"));
    }
}

TEST(HelpInEnglish, TheShippedEnglishHelpNamesEveryMenuAndButtonAsTheUserSeesIt) {
    ScopedWorkingDir dir;
    const tavio::ui::InstalledLanguage english(tavio::ui::Language::English);
    FakeClock clock;
    Engine engine;
    // The window is built under English and never shown. Unlike the Japanese test, every button
    // with any caption is checked, not only those with a mnemonic.
    MainWindow window(engine, clock);
    const QString text = shippedHelpText("TAVIO33 help en.txt");
    EXPECT_FALSE(text.contains(QLatin1Char('&')));
    EXPECT_GE(expectEveryMenuCaptionIn(text, window), 13);
    tavio::ui::FaceColourDialog faceColours(engine.faceColors.colors, &window);
    for (QWidget* owner : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&faceColours)})
        for (QAbstractButton* button : owner->findChildren<QAbstractButton*>())
            if (!button->text().isEmpty()) {
                EXPECT_TRUE(text.contains(asShown(button->text()))) << button->text().toStdString();
            }
    for (const char* topic : {"TAVIO_keys.ini", "RCUBE.INI", "TAVIO60_save.tmp", "--lang en", "Ctrl+Z", "R U R' U'"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
}

}  // namespace
