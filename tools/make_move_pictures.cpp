// tavio-movepictures FOLDER: writes the support window's move pictures into
// FOLDER (run by the build, next to the executables).
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "ui/support/MovePictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavio-movepictures FOLDER\n");
        return 2;
    }
    // Pictures only: no window is shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : tavio::ui::allMovePictureNames()) {
        QChar letter, suffix;
        if (name != tavio::ui::movePictureName()) {
            // "Img" + letter (or "Rs") + suffix + ".bmp"
            const QString move = name.mid(3, name.size() - 7);
            letter = move.size() == 3 ? move[0].toLower() : move[0];
            suffix = move.back();
        }
        const QImage picture = tavio::ui::drawMovePicture(letter, suffix);
        if (!picture.save(folder.filePath(name), "BMP")) {
            std::fprintf(stderr, "tavio-movepictures: cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
