/*
 * Builds the ordered folder lists for data files and returns the first matching file among them.
 */
#include "ui/common/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavio::ui {

QStringList programFolders() {
    // The executable's folder can only be asked of a running application; without one, no program
    // folder is searched.
    if (!QCoreApplication::instance()) return {};
    const QString exeDir = QCoreApplication::applicationDirPath();
    // cleanPath folds the "..", giving a plain sibling share folder.
    return {exeDir, QDir::cleanPath(exeDir + QStringLiteral("/../share/tavio333"))};
}

QStringList dataFolders() { return QStringList{QDir::currentPath()} + programFolders(); }

QString findDataFile(const QString& name) {
    for (const QString& folder : dataFolders()) {
        const QFileInfo file(QDir(folder), name);
        // The earliest folder in the list wins.
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace tavio::ui
