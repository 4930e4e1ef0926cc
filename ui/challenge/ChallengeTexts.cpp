#include "ui/challenge/ChallengeTexts.h"

#include <QCoreApplication>

#include "challenge/Levels.h"
#include "text/Text.h"
#include "ui/common/QtText.h"

namespace tavio::ui {

namespace {

// The words the core puts into these texts, for the translation tool; the
// core's own level names are translated under the same context.
[[maybe_unused]] constexpr const char* kLevelWords[] = {
    QT_TRANSLATE_NOOP("core", "初級"), QT_TRANSLATE_NOOP("core", "中級"), QT_TRANSLATE_NOOP("core", "上級"),
    QT_TRANSLATE_NOOP("core", "マスター")};

}  // namespace

QString problemNumberText(int index) {
    return QCoreApplication::translate("core", "%1問目")
        .arg(qtText(blankSignedNumber(challenge::numberWithinLevel(index))));
}

QString problemListEntry(int index) {
    return translatedText("core", challenge::levelName(index)) +
           qtText(blankSignedNumber(challenge::numberWithinLevel(index)));
}

QString levelReachedCaption(int level) {
    // The level word, then the share of it done: "初級 30％".
    const std::string text = challenge::levelReachedText(level);
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return translatedText("core", text);
    QString share = qtText(std::string_view(text).substr(blank));
    share.replace(QStringLiteral("％"), QCoreApplication::translate("core", "％"));
    return translatedText("core", std::string_view(text).substr(0, blank)) + share;
}

}  // namespace tavio::ui
