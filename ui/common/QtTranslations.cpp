#include "ui/common/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavio::ui {

QTranslator* installQtTranslations(const QLocale& language) {
    auto* app = QCoreApplication::instance();
    if (!app || language.language() == QLocale::English) return nullptr;
    auto* translator = new QTranslator(app);
    // "qtbase" holds the widgets' texts; the file is mapped, not read whole.
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace tavio::ui
