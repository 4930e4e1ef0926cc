// The language the windows speak: Japanese, the language of the sources and
// the default whatever the system's locale, or English from the program's
// own translation compiled in (translations/tavio333_en.ts). Chosen under
// "設定" → "言語 / Language" (kept in TAVIO_keys.ini, used from the next
// start) or for one run with `tavio333 --lang en`.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

class QTranslator;

namespace tavio::ui {

enum class Language { Japanese, English };

// "ja" and "en", as the command line and the keys file write them.
QString languageCode(Language language);
// Nothing for any other text.
std::optional<Language> languageFromCode(QStringView code);

// The language's texts installed into the running application for as long as
// the object lives: the program's own (none for Japanese) and Qt's (its
// Japanese translation for Japanese, none for English, which Qt speaks).
class InstalledLanguage {
public:
    explicit InstalledLanguage(Language language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    Language language() const { return language_; }
    // False when the program's translation could not be installed (the
    // windows then stay Japanese).
    bool programTextsInstalled() const { return program_ != nullptr || language_ == Language::Japanese; }

private:
    Language language_;
    std::unique_ptr<QTranslator> program_;
    QTranslator* qt_ = nullptr;  // owned by the application
};

// The language the windows were built in: that of the newest InstalledLanguage
// alive, Japanese when there is none.
Language shownLanguage();

}  // namespace tavio::ui
