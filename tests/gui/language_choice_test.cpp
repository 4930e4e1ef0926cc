// The windows' language: Japanese unless English is chosen, under "設定" →
// "言語 / Language" (kept in TAVIO_keys.ini, used from the next start) or with
// `--lang en` for one run; the system's locale never decides it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <csignal>
#include <memory>
#include <optional>

#include "dialog_answers.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "ui/common/Language.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/MainWindow.h"

namespace {

using tavio::ui::InputSettings;
using tavio::ui::InstalledLanguage;
using tavio::ui::Language;

// Each test has its own ScopedWorkingDir, so the keys file named here never carries over from one
// test or case to the next.
QString keysPath(const ScopedWorkingDir& dir) {
    return QDir(dir.path()).filePath(QString::fromLatin1(tavio::ui::kKeysFileName));
}

// A file that cannot be opened reads as an empty QByteArray, so a missing file and an empty one
// look the same to the callers.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes a shorter text replace the whole old file. The ASSERT_TRUE here only leaves this
// helper, so the calling test goes on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The system says English; the program must not listen.
class EnglishLocale {
public:
    // Saves LANG, then points both the environment and Qt's default locale at US English, so
    // whichever of them the program might consult says English.
    EnglishLocale() : lang_(qgetenv("LANG")) {
        qputenv("LANG", "en_US.UTF-8");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Puts back the saved LANG and the system locale, so the tests after this one see the process
    // as it was.
    ~EnglishLocale() {
        qputenv("LANG", lang_);
        QLocale::setDefault(QLocale::system());
    }

private:
    // LANG as it was when the object was made.
    QByteArray lang_;
};

// The language is written together with a key map and a notation, so the test checks that it sits
// among the other settings and that none of them is lost.
TEST(LanguageChoice, EnglishIsKeptInTheKeysFileBesideTheOtherSettings) {
    ScopedWorkingDir dir;
    InputSettings settings;
    settings.keys = tavio::ui::readyKeyMap(tavio::ui::ReadyMap::Speed);
    settings.notation = tavio::ui::FormulaNotation::Common;
    settings.language = Language::English;
    ASSERT_TRUE(tavio::ui::writeInputSettings(keysPath(dir), settings));
    // The leading CRLF in the pattern means the line follows another line, so it cannot be the
    // first line of the file.
    EXPECT_TRUE(readFile(keysPath(dir)).contains("\r\nlanguage=en\r\n"));
    // Reading the file back gives equal settings, so the keys and the notation survive next to the
    // language line.
    EXPECT_EQ(tavio::ui::readInputSettings(keysPath(dir)), settings);
}

struct StartCase {
    const char* name;
    // nullopt stands for a start without --lang.
    std::optional<Language> commandLine;
    const char* keysFile;  // null: no file
    Language expected;
};

// Each case checks one step of the order: command line, then the kept value, then Japanese.
TEST(LanguageChoice, TheStartLanguageIsTheCommandLinesThenTheKeptOneThenJapanese) {
    // The system says English for every case, so each Japanese result shows that the locale was
    // not consulted. For example, "language=deutsch" falls back to Japanese and not to the
    // locale's English.
    const EnglishLocale englishSystem;
    const StartCase cases[] = {
        {"no file, English system", std::nullopt, nullptr, Language::Japanese},
        {"an old file without the line", std::nullopt, "map=speed\r\nnotation=common\r\n", Language::Japanese},
        {"English kept", std::nullopt, "language=en\r\n", Language::English},
        {"a bad value", std::nullopt, "language=deutsch\r\n", Language::Japanese},
        {"--lang en over a kept Japanese", Language::English, "language=ja\r\n", Language::English},
        {"--lang ja over a kept English", Language::Japanese, "language=en\r\n", Language::Japanese},
        {"--lang en without a file", Language::English, nullptr, Language::English},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkingDir dir;
        // With no keys text, no file is written, so startLanguage sees a missing file.
        if (c.keysFile) writeFile(keysPath(dir), c.keysFile);
        EXPECT_EQ(tavio::ui::startLanguage(c.commandLine, keysPath(dir)), c.expected);
    }
}

// Only the exact lower-case codes are accepted; an empty string, an upper-case code, a region
// suffix, a full name and a leading space are all rejected.
TEST(LanguageChoice, ACodeIsJaOrEnAndNothingElse) {
    EXPECT_EQ(tavio::ui::languageFromCode(u"ja"), Language::Japanese);
    EXPECT_EQ(tavio::ui::languageFromCode(u"en"), Language::English);
    for (const char16_t* bad : {u"", u"EN", u"en_US", u"english", u"fr", u" en"})
        EXPECT_EQ(tavio::ui::languageFromCode(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();
    // languageCode and languageFromCode undo each other for both languages.
    for (const Language l : {Language::Japanese, Language::English})
        EXPECT_EQ(tavio::ui::languageFromCode(tavio::ui::languageCode(l)), l);
}

// The window the program builds at start-up, under the language it starts in.
struct StartedWindow {
    // Members are built in the order they are declared, so the language is installed before the
    // window is built in the body and picks up its texts. Destruction runs in reverse, so the
    // window goes first, while its engine, its clock and the language still exist.
    explicit StartedWindow(Language language) : installed(language) {
        window = std::make_unique<tavio::ui::MainWindow>(engine, clock);
    }
    QString text(const char* name) const {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        // A missing button gives "(missing)", so the comparison fails with a readable value
        // instead of a null dereference.
        return button ? button->text() : QStringLiteral("(missing)");
    }
    InstalledLanguage installed;
    FakeClock clock;
    tavio::Engine engine;
    std::unique_ptr<tavio::ui::MainWindow> window;
};

TEST(LanguageChoice, WithNoChoiceAnEnglishSystemGetsTheJapaneseWindow) {
    const EnglishLocale englishSystem;
    ScopedWorkingDir dir;
    const StartedWindow started(tavio::ui::startLanguage(std::nullopt, keysPath(dir)));
    EXPECT_EQ(started.text("cmdJidou"), QStringLiteral("自動解法"));
    // The first action of the menu bar is the title of its first menu.
    EXPECT_EQ(started.window->menuBar()->actions().first()->text(), QStringLiteral("ﾌｧｲﾙ"));
}

// The inner block destroys the English window and uninstalls English before the Japanese window is
// built, so the second half checks that the original texts come back.
TEST(LanguageChoice, EnglishTranslatesTheWindowAndJapaneseLeavesItAsItWas) {
    ScopedWorkingDir dir;
    {
        const StartedWindow started(Language::English);
        // Without the translation every check below would fail for that reason alone, so the test
        // stops here.
        ASSERT_TRUE(started.installed.programTextsInstalled()) << "the English translation is not compiled in";
        EXPECT_EQ(started.text("cmdJidou"), QStringLiteral("Auto solve"));
        EXPECT_EQ(started.text("cmdRND"), QStringLiteral("Scramble"));
        EXPECT_EQ(tavio::ui::shownLanguage(), Language::English);
    }
    const StartedWindow started(Language::Japanese);
    EXPECT_EQ(started.text("cmdJidou"), QStringLiteral("自動解法"));
    EXPECT_EQ(started.text("cmdRND"), QStringLiteral("崩す"));
    EXPECT_EQ(tavio::ui::shownLanguage(), Language::Japanese);
}

// The Japanese case shows that Qt's own strings are also translated from the choice, since the
// system locale here says English.
TEST(LanguageChoice, QtsOwnButtonsFollowTheLanguage) {
    const EnglishLocale englishSystem;
    const struct {
        Language language;
        const char16_t* cancel;
    } cases[] = {{Language::Japanese, u"キャンセル"}, {Language::English, u"Cancel"}};
    for (const auto& c : cases) {
        // Each installation lasts for one loop turn only, so the two cases never overlap.
        const InstalledLanguage installed(c.language);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf16(c.cancel));
    }
}

// The item is found by its object name, for example "mnuLANGUAGE_en"; the result is null when no
// such item exists.
QAction* languageItem(const tavio::ui::MainWindow& window, Language language) {
    return window.menuBar()->findChild<QAction*>(QStringLiteral("mnuLANGUAGE_") + tavio::ui::languageCode(language));
}

TEST(LanguageChoice, TheMenuTicksTheKeptLanguageAndKeepsTheNewChoiceForTheNextStart) {
    ScopedWorkingDir dir;
    // The kept file also holds a speed map, so the test can check below that rewriting the
    // language leaves the rest alone.
    writeFile(keysPath(dir), "map=speed\r\nlanguage=ja\r\n");
    const StartedWindow started(Language::Japanese);
    auto* menu = started.window->menuBar()->findChild<QAction*>(QStringLiteral("mnuLANGUAGE"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QStringLiteral("言語 / Language"));
    QAction* japanese = languageItem(*started.window, Language::Japanese);
    QAction* english = languageItem(*started.window, Language::English);
    ASSERT_TRUE(japanese && english);
    EXPECT_TRUE(japanese->isCheckable() && japanese->isChecked());
    EXPECT_FALSE(english->isChecked());

    // The answers object is created before the trigger, so the message the run shows is recorded
    // in its shown list.
    DialogAnswers answers;
    // waitForRunsToEnd spins the event loop until this run, which is waiting on the message, has
    // finished.
    english->trigger();  // a run awaiting the message
    waitForRunsToEnd(*started.window);
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(japanese->isChecked());
    const InputSettings kept = tavio::ui::readInputSettings(keysPath(dir));
    EXPECT_EQ(kept.language, Language::English);
    // The key map written before the choice is still in the file after the language is rewritten.
    EXPECT_EQ(kept.keys.base, tavio::ui::ReadyMap::Speed) << "the rest of the file is kept";
    // Said in both languages; the window itself stays as it was built.
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].text.contains(QStringLiteral("次にプログラムを起動したとき")));
    EXPECT_TRUE(answers.shown[0].text.contains(QStringLiteral("next start")));
    // The running window keeps the texts it was built with; the new choice only takes effect at
    // the next start.
    EXPECT_EQ(started.text("cmdJidou"), QStringLiteral("自動解法"));

    // Choosing Japanese again rewrites the file and moves the tick back.
    japanese->trigger();
    waitForRunsToEnd(*started.window);
    EXPECT_EQ(tavio::ui::readInputSettings(keysPath(dir)).language, Language::Japanese);
    EXPECT_TRUE(japanese->isChecked());
}

// A run in another language than the kept one (--lang) ticks the language it speaks.
TEST(LanguageChoice, TheMenuTicksTheLanguageOfThisRun) {
    for (const Language shown : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(tavio::ui::languageCode(shown).toStdString());
        ScopedWorkingDir dir;
        // The file keeps the opposite of the run's language, so the tick can only come from the
        // language of the run.
        writeFile(keysPath(dir), shown == Language::English ? "language=ja\r\n" : "language=en\r\n");
        const StartedWindow started(shown);
        EXPECT_TRUE(languageItem(*started.window, shown)->isChecked());
        const Language other = shown == Language::English ? Language::Japanese : Language::English;
        EXPECT_FALSE(languageItem(*started.window, other)->isChecked());
    }
}

// Whether the process has a handler of its own for SIGTERM yet, so the test
// never signals a program that is still starting up.
bool catchesTerm(qint64 pid) {
    // This is the Linux per-process status file. Its SigCgt line is a hex mask of the caught
    // signals, where signal n is bit n-1. For example, SIGTERM is 15, which is bit 14 (0x4000).
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // A status file that cannot be read, because the process has not started or has already gone,
    // counts as not catching the signal.
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

TEST(LanguageChoice, LangForOneRunLeavesTheKeptChoiceAlone) {
    for (const char* kept : {static_cast<const char*>(nullptr), "map=speed\r\nlanguage=ja\r\n"}) {
        SCOPED_TRACE(kept ? "a kept Japanese" : "no keys file");
        ScopedWorkingDir dir;
        if (kept) writeFile(keysPath(dir), kept);
        QProcess program;
        // The program runs in the test's folder, so the keys file it would write is the one
        // checked at the end.
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVIO333_PATH), {QStringLiteral("--lang"), QStringLiteral("en")});
        ASSERT_TRUE(program.waitForStarted(10'000));
        // Polls up to 400 times at 25 ms each, about ten seconds, for the handler to appear.
        for (int i = 0; i < 400 && !catchesTerm(program.processId()); ++i) QThread::msleep(25);
        ASSERT_TRUE(catchesTerm(program.processId())) << "the program did not start with --lang en";
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        // After SIGTERM the test waits up to 20 seconds for the program to exit.
        ASSERT_TRUE(program.waitForFinished(20'000));
        // An exit code of 0 means the handler ended the program normally rather than the signal
        // killing it.
        EXPECT_EQ(program.exitCode(), 0);
        // --lang must leave the kept file byte for byte as it was, and must not create a file when
        // there was none.
        if (kept)
            EXPECT_EQ(readFile(keysPath(dir)), QByteArray(kept));
        else
            EXPECT_FALSE(QFile::exists(keysPath(dir)));
    }
}

}  // namespace
