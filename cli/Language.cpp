#include "cli/Language.h"

#include <clocale>
#include <memory>

#include <QCoreApplication>
#include <QTranslator>

#include "text/TranslatedText.h"
#include "text/qt/TranslatedQtText.h"

namespace tavio::cli {

namespace {

bool english = false;

}  // namespace

std::optional<Language> languageNamed(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

bool speak(Language language) {
    if (language == Language::Japanese || english) return true;
    // Qt looks a translation up only through an application object. Making one
    // sets the C locale from the environment, which would change how numbers
    // are printed and put the system's language into strerror's texts: the
    // tool keeps the "C" locale it always ran in.
    static int argc = 1;
    static char name[] = "tavio-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    static QTranslator translator;
    english = translator.load(QStringLiteral(":/i18n/tavio333_en.qm")) &&
              QCoreApplication::installTranslator(&translator);
    return english;
}

std::string shownText(std::string_view text, std::span<const std::string_view> formats) {
    if (!english) return std::string(text);
    return translatedFilledText(text, formats).toStdString();
}

std::string shownFormat(std::string_view format, std::initializer_list<std::string_view> pieces) {
    if (!english) return filledText(format, pieces);
    return filledText(translatedText("core", format).toStdString(), pieces);
}

}  // namespace tavio::cli
