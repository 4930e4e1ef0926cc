// TAVIO 333: start the application and open the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("TAVIO 333"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
