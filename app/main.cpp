// TAVIO 333: the application, the one engine with the cube, and the main window.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "engine/Engine.h"
#include "ui/common/AppIcon.h"
#include "ui/common/ShutdownSignals.h"
#include "ui/main/MainWindow.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavio333 [OPTION]\n"
    "TAVIO 333: simulator, automatic solver and trainer for the 3x3x3 cube.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The settings file \"RCUBE.INI\" and the state file \"TAVIO60_save.tmp\" are\n"
    "read and written in the folder the program is started in. Started from the\n"
    "desktop's menu (through tavio333-launch) that folder is\n"
    "$XDG_DATA_HOME/tavio333, by default ~/.local/share/tavio333.\n"
    "Qt's own options (-platform, -style, ...) are accepted as well.\n";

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

}  // namespace

int main(int argc, char** argv) {
    if (const int code = answerInfoOption(argc, argv); code >= 0) return code;

    QApplication app(argc, argv);
    // QApplication has taken its own options out; anything left is not ours.
    if (const QStringList rest = QCoreApplication::arguments().mid(1); !rest.isEmpty()) {
        std::fprintf(stderr, "tavio333: unknown option '%s'\nTry 'tavio333 --help'.\n",
                     qPrintable(rest.first()));
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("tavio333"));
    QApplication::setApplicationVersion(QStringLiteral(TAVIO_VERSION));
    // The desktop entry's name: the desktop matches the windows to the menu
    // entry, shows its icon and groups them.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIO_APP_ID));
    // The cube the installed icon files show, drawn here at whatever sizes
    // the desktop asks for; no theme lookup at start-up.
    QApplication::setWindowIcon(tavio::ui::cubeIcon());
    // The main window decides when the program ends (its shut-down writes the
    // settings first), not the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before anything else, so a logout at any moment still ends through the window.
    tavio::ui::ShutdownSignals shutdownSignals;

    tavio::Engine engine;
    tavio::ui::MainWindow window(engine);
    QObject::connect(&window, &tavio::ui::MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&shutdownSignals, &tavio::ui::ShutdownSignals::requested, &window,
                     &tavio::ui::MainWindow::endProgramBySignal);
    window.show();
    // The window is destroyed only after the loop has ended, never from inside
    // a handler that may still be running a formula.
    return app.exec();
}
