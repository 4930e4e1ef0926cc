// Writes the program's icon files for the desktop's hicolor theme, drawn by
// the same code as the window icon:
//   OUTDIR/scalable/apps/ID.svg and OUTDIR/NxN/apps/ID.png.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "ui/common/AppIcon.h"

// Exits with 2 when the argument count is wrong and with 1 at the first file that cannot be
// written, leaving any files already written in place. It returns 0 only once the SVG and all six
// PNG sizes exist.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR ID\n", argv[0]);
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    const auto fail = [](const QString& path) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    };

    const QString svgDir = outDir + QStringLiteral("/scalable/apps");
    const QString svgPath = svgDir + u'/' + id + QStringLiteral(".svg");
    QFile svg(svgPath);
    // mkpath makes the whole chain of folders and also succeeds when they already exist. Truncate
    // replaces an older icon of the same ID, and a write that returns -1 counts as a failure.
    if (!QDir().mkpath(svgDir) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(tavio::ui::cubeIconSvg().toUtf8()) < 0)
        return fail(svgPath);

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = outDir + QStringLiteral("/%1x%1/apps").arg(size);
        const QString path = dir + u'/' + id + QStringLiteral(".png");
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is filled transparent to keep the area
        // outside the cube's drawing clear.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        tavio::ui::paintCubeIcon(painter, QRectF(0, 0, size, size));
        // The painter is ended before the image is saved, so nothing is still drawing on it.
        painter.end();
        if (!QDir().mkpath(dir) || !image.save(path, "PNG")) return fail(path);
    }
    return 0;
}
