// TAVIO 333: the application, the one engine with the cube, and the main window.
#include <QApplication>

#include "engine/Engine.h"
#include "ui/common/ShutdownSignals.h"
#include "ui/main/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
