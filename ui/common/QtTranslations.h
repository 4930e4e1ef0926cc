// Qt's own texts — the standard buttons ("キャンセル"), the text boxes'
// context menu, key names — in the language the program speaks, from Qt's
// translation files (Debian's qt6-translations-l10n). Without them Qt speaks
// English inside the Japanese windows.
#pragma once

#include <QLocale>

class QTranslator;

namespace tavio::ui {

// Installs Qt's translation for `language` into the running application and
// returns it (owned by the application), or null when Qt has no file for it
// or speaks that language already (English).
QTranslator* installQtTranslations(const QLocale& language = QLocale(QLocale::Japanese, QLocale::Japan));

}  // namespace tavio::ui
