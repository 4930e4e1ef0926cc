// TAVIO 333: the application, the one engine with the cube, and the main window.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "engine/Engine.h"
#include "ui/common/AppIcon.h"
#include "ui/common/LazyPictureStyle.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/ShutdownSignals.h"
#include "ui/common/StandardBoxes.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/MainWindow.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavio333 [OPTION]\n"
    "TAVIO 333: simulator, automatic solver and trainer for the 3x3x3 cube.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "      --lang ja|en\n"
    "                 the windows in Japanese or English for this run, without\n"
    "                 changing the language chosen under \"設定\" (kept in TAVIO_keys.ini)\n"
    "      --in-data-folder\n"
    "                 run in the data folder, $XDG_DATA_HOME/tavio333 (by default\n"
    "                 ~/.local/share/tavio333), made when missing, or say that it\n"
    "                 cannot be used (the desktop's menu and tavio333-launch start\n"
    "                 the program so)\n"
    "      --data-folder-blocked FOLDER\n"
    "                 say in a message box that FOLDER cannot be used, and exit\n"
    "      --make-data-folder FOLDER\n"
    "                 make FOLDER when missing and run in it, or say that it cannot\n"
    "                 be used\n"
    "\n"
    "The settings file \"RCUBE.INI\" and the state file \"TAVIO60_save.tmp\" are\n"
    "read and written in the folder the program is started in. Started from the\n"
    "desktop's menu (or through tavio333-launch) that folder is\n"
    "$XDG_DATA_HOME/tavio333, by default ~/.local/share/tavio333.\n"
    "Qt's own options (-platform, -style, ...) are accepted as well.\n";

constexpr std::string_view kDataFolderBlocked = "--data-folder-blocked";
constexpr std::string_view kMakeDataFolder = "--make-data-folder";
constexpr std::string_view kInDataFolder = "--in-data-folder";
constexpr std::string_view kLanguageOption = "--lang";

// --help and --version are answered before any window system is needed, so
// they work in a terminal without a display.
int answerInfoOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("tavio333 %s\n", TAVIO_VERSION);
            return 0;
        }
    }
    return -1;
}

// The options QApplication takes out of the arguments on Linux (its own, the
// widgets' and the X11 platform's), each also written with "--". Those marked
// take the next argument as their value; a few are written "-name=value".
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},        {"-platformpluginpath", true}, {"-platformtheme", true},
    {"-plugin", true},          {"-qwindowgeometry", true},    {"-qwindowicon", true},
    {"-qwindowtitle", true},    {"-session", true},            {"-style", true},
    {"-stylesheet", true},      {"-display", true},            {"-geometry", true},
    {"-title", true},           {"-icon", true},               {"-name", true},
    {"-visual", true},          {"-reverse", false},           {"-widgetcount", false},
    {"-testability", false},    {"-sync", false},              {"-nograb", false},
    {"-dograb", false},
};
constexpr std::string_view kQtValuedPrefixes[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// The first argument that is neither the program's nor Qt's, or null. Read
// before the window system starts: without a display Qt would end the
// program with its own error before a wrong option could be named.
const char* firstUnknownArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if ((arg == kDataFolderBlocked || arg == kMakeDataFolder) && i + 1 < argc) {
            ++i;
            continue;
        }
        if (arg == kInDataFolder) continue;
        if (arg == kLanguageOption && i + 1 < argc && tavio::ui::languageFromCode(QString::fromLocal8Bit(argv[i + 1]))) {
            ++i;
            continue;
        }
        if (arg.starts_with("--")) arg.remove_prefix(1);
        bool known = false;
        for (const QtOption& option : kQtOptions) {
            if (arg != option.name) continue;
            if (option.takesValue && i + 1 >= argc) break;  // Qt leaves it without a value
            known = true;
            i += option.takesValue ? 1 : 0;
            break;
        }
        for (std::string_view prefix : kQtValuedPrefixes) known = known || arg.starts_with(prefix);
        if (!known) return argv[i];
    }
    return nullptr;
}

int refuseArgument(const char* argument) {
    std::fprintf(stderr, "tavio333: unknown option '%s'\nTry 'tavio333 --help'.\n", argument);
    return 2;
}

// The language given after --lang (checked by firstUnknownArgument), or nothing.
std::optional<tavio::ui::Language> commandLineLanguage(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == kLanguageOption) return tavio::ui::languageFromCode(QString::fromLocal8Bit(argv[i + 1]));
    return std::nullopt;
}

// The folder given after `option`, or null.
const char* folderAfter(std::string_view option, int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == option) return argv[i + 1];
    return nullptr;
}

// Whether `option` is given.
bool given(std::string_view option, int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == option) return true;
    return false;
}

// The data folder of a start from the desktop's menu: $XDG_DATA_HOME/tavio333,
// by default ~/.local/share/tavio333. A relative XDG_DATA_HOME is not valid
// and is ignored, as desktops do. Empty when HOME is not set either.
std::string desktopDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/tavio333";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tavio333";
    return {};
}

// The data folder, made when missing and entered here rather than by a
// launcher's shell and its mkdir: a process more is dear at start-up. False
// when it cannot be made, written or entered (a file of its name is in the
// way, say).
bool enterDataFolder(const char* folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error) && ::access(folder, W_OK) == 0 &&
           ::chdir(folder) == 0;
}

void sayDataFolderBlocked(const char* folder) {
    std::fprintf(stderr,
                 "tavio333: the data folder '%s' cannot be used: a file of that name is in the way, "
                 "or the folder cannot be made or written.\n",
                 folder);
}

// Whether a window system is named, so that a message box can be shown.
bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The window icon as pixmaps drawn once. Given the scalable drawing, the X11
// platform would draw it afresh at 16 to 128 pixels for every window it
// creates (the main window and the history window at start-up), over a tenth
// of the start-up's work. Desktops that want a larger picture take the icon
// files installed with the desktop entry.
QIcon windowIcon() {
    const QIcon drawing = tavio::ui::cubeIcon();
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) icon.addPixmap(drawing.pixmap(side, side));
    return icon;
}

// The launcher could not make or enter the data folder: said on the terminal
// and, since a program started from the menu has none, in a message box, the
// program's loop running until the box is closed.
int reportBlockedDataFolder(QApplication& app, const char* folder) {
    sayDataFolderBlocked(folder);
    QApplication::setApplicationName(QStringLiteral("tavio333"));
    QApplication::setWindowIcon(windowIcon());
    tavio::ui::openNote(nullptr,
                        QCoreApplication::translate("main",
                                                    "データフォルダ「%1」を使えないため、起動できません。\n\n"
                                                    "同じ名前のファイルがあるか、フォルダを作る・書き込む権限がありません。"
                                                    "設定ファイル RCUBE.INI と状態ファイルはこのフォルダに保存されます。"
                                                    "ファイルを移すか名前を変えてから、もう一度起動してください。")
                            .arg(QString::fromLocal8Bit(folder)),
                        QStringLiteral("TAVIO 333"));
    app.exec();  // the box is the last window: closing it ends the loop
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int code = answerInfoOption(argc, argv); code >= 0) return code;
    if (const char* unknown = firstUnknownArgument(argc, argv)) return refuseArgument(unknown);
    const char* blockedFolder = folderAfter(kDataFolderBlocked, argc, argv);
    const char* newFolder = folderAfter(kMakeDataFolder, argc, argv);
    std::string desktopFolder;
    if (!newFolder && given(kInDataFolder, argc, argv)) {
        desktopFolder = desktopDataFolder();
        if (desktopFolder.empty()) {
            std::fputs("tavio333: HOME is not set, so there is no data folder to run in.\n", stderr);
            return 1;
        }
        newFolder = desktopFolder.c_str();
    }
    if (newFolder && !blockedFolder && !enterDataFolder(newFolder)) {
        // A program started from the menu has no terminal: a message box
        // where there is a window system, else the terminal only.
        if (!displayNamed()) {
            sayDataFolderBlocked(newFolder);
            return 1;
        }
        blockedFolder = newFolder;
    }

    QApplication app(argc, argv);
    // QApplication has taken its own options out; anything else left is not
    // ours (an option of another platform than the one started, say).
    QStringList rest = QCoreApplication::arguments().mid(1);
    for (const std::string_view option : {kDataFolderBlocked, kMakeDataFolder})
        if (const auto at = rest.indexOf(QLatin1StringView(option)); at >= 0 && at + 1 < rest.size()) rest.remove(at, 2);
    rest.removeAll(QLatin1StringView(kInDataFolder));
    if (const auto at = rest.indexOf(QLatin1StringView(kLanguageOption)); at >= 0 && at + 1 < rest.size())
        rest.remove(at, 2);
    if (!rest.isEmpty()) return refuseArgument(qPrintable(rest.first()));
    // The style's pictures read without Qt's image format modules.
    tavio::ui::useLazyPictureStyle();
    // The windows' language, Qt's standard buttons and menus with them: the
    // one asked for on the command line for this run, else the one chosen in
    // the program, else Japanese (never the system's locale).
    const tavio::ui::InstalledLanguage language(tavio::ui::startLanguage(
        commandLineLanguage(argc, argv),
        QDir::current().absoluteFilePath(QString::fromLatin1(tavio::ui::kKeysFileName))));
    if (blockedFolder) return reportBlockedDataFolder(app, blockedFolder);
    QApplication::setApplicationName(QStringLiteral("tavio333"));
    QApplication::setApplicationVersion(QStringLiteral(TAVIO_VERSION));
    // The desktop entry's name: the desktop matches the windows to the menu
    // entry, shows its icon and groups them.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIO_APP_ID));
    // The main window decides when the program ends (its shut-down writes the
    // settings first), not the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // The cut-down Gothic face, a fifth of the full face's memory.
    tavio::ui::loadCaptionFont();
    // Before anything else, so a logout at any moment still ends through the window.
    tavio::ui::ShutdownSignals shutdownSignals;

    tavio::Engine engine;
    tavio::ui::MainWindow window(engine);
    QObject::connect(&window, &tavio::ui::MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // The cube the installed icon files show, drawn here (no theme lookup),
    // once the first picture is on the screen: until then the desktop shows
    // the icon of the menu entry, which it finds by the desktop file name.
    QObject::connect(&window, &tavio::ui::MainWindow::firstPictureShown, &app,
                     [] { QApplication::setWindowIcon(windowIcon()); });
    QObject::connect(&shutdownSignals, &tavio::ui::ShutdownSignals::requested, &window,
                     &tavio::ui::MainWindow::endProgramBySignal);
    window.show();
    // The window is destroyed only after the loop has ended, never from inside
    // a handler that may still be running a formula.
    return app.exec();
}
