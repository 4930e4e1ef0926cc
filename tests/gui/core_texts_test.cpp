// The core's texts reach the English windows: every text the translation file
// holds for the core, wherever the translation tool filed it (the tables'
// "core", or the class of a call like the support stages' stageText), is found
// where the windows look it up, and the texts the core joins from its tables
// (a problem's two lines) come out translated line by line; the texts the core
// fills in from a format (the colour check, the notation's errors, the support
// mode's holds) come out whole in English and unchanged in Japanese.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "challenge/ProblemCatalogue.h"
#include "colours/CubeCheck.h"
#include "colours/NetInput.h"
#include "engine/CommonNotation.h"
#include "support/SupportRun.h"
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

// A text filled in by the core, the formats a window finds it by, and its English.
struct FilledCase {
    const char* what;
    std::string text;
    std::span<const std::string_view> formats;
    QString english;
};

std::array<tavio::Colour, 54> solvedNetWith(std::initializer_list<std::pair<int, char>> paints) {
    const std::string letters = "WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY";
    std::array<tavio::Colour, 54> net{};
    for (int i = 0; i < 54; ++i) net[static_cast<std::size_t>(i)] = tavio::findPaletteLetter(letters[static_cast<std::size_t>(i)])->value;
    for (const auto& [code, letter] : paints) net[static_cast<std::size_t>(code)] = tavio::findPaletteLetter(letter)->value;
    return net;
}

std::vector<FilledCase> filledCases() {
    tavio::FaceColours named;
    named.updateColorNames();
    tavio::FaceColours shared = named;
    shared.colors[static_cast<int>(tavio::Face::D)] = shared.colors[static_cast<int>(tavio::Face::U)];
    shared.updateColorNames();
    std::vector<FilledCase> cases;
    const auto report = tavio::colours::checkPaintedCube(solvedNetWith({{10, 'W'}}), named);
    cases.push_back({"one white sticker too many", report.problems.at(0).message, tavio::colours::kCheckMessageFormats,
                     QStringLiteral("white is on 10 stickers")});
    cases.push_back({"one orange sticker too few", report.problems.at(1).message, tavio::colours::kCheckMessageFormats,
                     QStringLiteral("orange is on only 8 stickers")});
    cases.push_back({"a face colour of no name",
                     tavio::filledText(tavio::colours::kNoneOfColourText, {tavio::filledText(tavio::colours::kFaceColourText, {"U"})}),
                     tavio::colours::kCheckMessageFormats, QStringLiteral("U face colour is on no sticker")});
    cases.push_back({"the same corner thrice", tavio::filledText(tavio::colours::kSamePieceText, {"角", "三"}),
                     tavio::colours::kCheckMessageFormats, QStringLiteral("The same corner appears three times")});
    cases.push_back({"faces sharing a colour", tavio::colours::sameColourWarning(shared), tavio::colours::kNetMessageFormats,
                     QStringLiteral("In the face colours, two or more faces have the same colour: Up, Down (white)\r\n")});
    cases.push_back({"too many of a colour", tavio::colours::tooManyMessage('W', named), tavio::colours::kNetMessageFormats,
                     QStringLiteral("Too many white stickers!")});
    cases.push_back({"an unclosed bracket", tavio::commonToFormula(std::string_view("R U (R")).error,
                     tavio::kNotationMessageFormats, QStringLiteral("Character 5: this \"(\" has no \")\".")});
    cases.push_back({"a letter the notation has not", tavio::commonToFormula(std::string_view("R Q")).error,
                     tavio::kNotationMessageFormats, QStringLiteral("Character 3: \"Q\" is not in the common notation.")});
    cases.push_back({"the holds", tavio::filledText(tavio::support::kHoldsText, {"完全１面ができています。", "白", "下", "緑", "前"}),
                     tavio::support::kHoldsFormats,
                     QStringLiteral("The first face is complete. First turn the whole cube so that the white centre is on "
                                    "bottom and the green centre on front.")});
    return cases;
}

TEST(CoreTexts, AFilledInTextIsTranslatedWholeAndLeftAsItWasInJapanese) {
    static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const FilledCase& c : filledCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.text.empty());
        {
            const tavio::ui::InstalledLanguage english(tavio::ui::Language::English);
            const QString shown = tavio::ui::translatedFilledText(c.text, c.formats);
            EXPECT_TRUE(shown.startsWith(c.english)) << shown.toStdString();
            EXPECT_FALSE(shown.contains(japanese)) << shown.toStdString();
        }
        const tavio::ui::InstalledLanguage japaneseWindows(tavio::ui::Language::Japanese);
        EXPECT_EQ(tavio::ui::translatedFilledText(c.text, c.formats), QString::fromStdString(c.text));
    }
}

}  // namespace
