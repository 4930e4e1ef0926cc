#include "ui/common/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include "ui/common/DataFiles.h"

namespace tavio::ui {

bool loadCaptionFont() { return loadCaptionFont(programFolders()); }

bool loadCaptionFont(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kCaptionFontFile));
        if (!QFileInfo(path).isFile()) continue;
        // A native path is opened by the font library itself and mapped, not
        // copied into the program's memory.
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(kCaptionFamily)))
            return true;
        if (id >= 0) QFontDatabase::removeApplicationFont(id);
    }
    return false;
}

QFont gothicFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QString::fromLatin1(kCaptionFamily), QString::fromLatin1(kFullGothicFamily)});
    font.setPointSizeF(points);
    if (bold) font.setBold(true);
    return font;
}

}  // namespace tavio::ui
