/*
 * Keeps a process-wide list of live languages. Each InstalledLanguage installs its translators and
 * appends its language on construction. On destruction it removes its translators and the newest
 * matching entry. shownLanguage reads the last entry.
 */
#include "ui/common/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <vector>

#include "ui/common/QtTranslations.h"

namespace tavio::ui {

namespace {

// The languages installed, newest last (tests install one for a window and
// take it away again).
std::vector<Language>& installed() {
    static std::vector<Language> languages;
    return languages;
}

}  // namespace

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<Language> languageFromCode(QStringView code) {
    if (code == u"ja") return Language::Japanese;
    if (code == u"en") return Language::English;
    return std::nullopt;
}

InstalledLanguage::InstalledLanguage(Language language) : language_(language) {
    if (language == Language::English) {
        auto translator = std::make_unique<QTranslator>();
        // program_ is kept only when loading and installing both succeed; otherwise the translator
        // is freed here and programTextsInstalled reports false.
        if (translator->load(QStringLiteral(":/i18n/tavio333_en.qm")) &&
            QCoreApplication::installTranslator(translator.get()))
            program_ = std::move(translator);
    } else {
        qt_ = installQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    }
    installed().push_back(language);
}

InstalledLanguage::~InstalledLanguage() {
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qt_) {
        QCoreApplication::removeTranslator(qt_);
        delete qt_;
    }
    auto& languages = installed();
    // The search runs from the end, so with two objects of the same language alive, the newest
    // entry goes.
    for (auto it = languages.end(); it != languages.begin();) {
        if (*--it == language_) {
            languages.erase(it);
            break;
        }
    }
}

// With nothing installed, the windows are taken to be Japanese.
Language shownLanguage() { return installed().empty() ? Language::Japanese : installed().back(); }

}  // namespace tavio::ui
