// The floor for the start-up benchmark: the least a Qt Widgets program does
// to show a window, one label in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("TAVIO 333"));
    label.setWindowTitle(QStringLiteral("bare window"));
    label.show();
    return app.exec();
}
