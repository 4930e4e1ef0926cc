// TAVIO 333: the application, the one engine with the cube, and the main window.
#include <QApplication>

#include "engine/Engine.h"
#include "ui/main/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The main window decides when the program ends (its shut-down writes the
    // settings first), not the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);

    tavio::Engine engine;
    tavio::ui::MainWindow window(engine);
    QObject::connect(&window, &tavio::ui::MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    // The window is destroyed only after the loop has ended, never from inside
    // a handler that may still be running a formula.
    return app.exec();
}
