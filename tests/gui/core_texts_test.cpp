// The core's texts reach the English windows: every text the translation file
// holds for the core, wherever the translation tool filed it (the tables'
// "core", or the class of a call like the support stages' stageText), is found
// where the windows look it up, and the texts the core joins from its tables
// (a problem's two lines) come out translated line by line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "challenge/ProblemCatalogue.h"
#include "ui/common/Language.h"
#include "ui/common/QtText.h"

namespace {

struct Message {
    QString context;
    QString source;
};

// The program's translation file as the sources hold it (located as the help
// test locates the help text: this file's folder, relative to the build folder).
std::vector<Message> shippedMessages() {
    QFileInfo source(QString::fromUtf8(__FILE__));
    if (source.isRelative())
        source = QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../") + source.filePath()));
    QFile file(source.dir().filePath(QStringLiteral("../../translations/tavio333_en.ts")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            // A carriage return is written as <byte value="xd"/>.
            QString text;
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"source")) {
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"byte")
                    text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
            }
            messages.push_back({context, text});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The windows' own contexts: their classes, and the few texts of theirs
// outside a class.
bool windowsOwn(const QString& context) {
    return context.startsWith(QLatin1String("tavio::ui::")) || context.startsWith(QLatin1String("tavio::view::")) ||
           context == u"main" || context == u"StateFile" || context == u"HelpMenu" || context == u"StandardBoxes";
}

TEST(CoreTexts, EveryCoreTextOfTheTranslationFileIsFoundInEnglish) {
    const std::vector<Message> messages = shippedMessages();
    ASSERT_GT(messages.size(), 200u);
    const tavio::ui::InstalledLanguage english(tavio::ui::Language::English);
    int coreTexts = 0;
    for (const Message& m : messages) {
        if (windowsOwn(m.context)) continue;
        ++coreTexts;
        const bool looked = std::find_if(std::begin(tavio::ui::kCoreTextContexts), std::end(tavio::ui::kCoreTextContexts),
                                         [&](const char* c) { return m.context == QLatin1String(c); }) !=
                            std::end(tavio::ui::kCoreTextContexts);
        EXPECT_TRUE(looked) << "the windows never look in " << m.context.toStdString();
        const QString shown = tavio::ui::translatedText("core", m.source.toStdString());
        // English throughout: no kana and no kanji left.
        static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
        EXPECT_FALSE(shown.contains(japanese)) << m.context.toStdString() << ": " << m.source.toStdString();
    }
    EXPECT_GT(coreTexts, 100);
}

TEST(CoreTexts, AProblemsTwoLinesAreTranslatedLineByLine) {
    const tavio::challenge::Problem* problem = tavio::challenge::findProblem(13);
    ASSERT_NE(problem, nullptr);
    const std::string joined = tavio::challenge::problemText(*problem);
    ASSERT_NE(joined.find("\r\n"), std::string::npos);
    {
        const tavio::ui::InstalledLanguage english(tavio::ui::Language::English);
        EXPECT_EQ(tavio::ui::translatedText("core", joined),
                  QStringLiteral("Insert the orange-green piece and complete the middle layer.\r\n"
                                 "Keep the bottom layer as it is."));
    }
    const tavio::ui::InstalledLanguage japanese(tavio::ui::Language::Japanese);
    EXPECT_EQ(tavio::ui::translatedText("core", joined), QString::fromStdString(joined));
}

}  // namespace
