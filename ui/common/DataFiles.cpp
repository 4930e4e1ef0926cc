#include "ui/common/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavio::ui {

QStringList dataFolders() {
    QStringList folders{QDir::currentPath()};
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        folders << exeDir << QDir::cleanPath(exeDir + QStringLiteral("/../share/tavio333"));
    }
    return folders;
}

QString findDataFile(const QString& name) {
    for (const QString& folder : dataFolders()) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace tavio::ui
