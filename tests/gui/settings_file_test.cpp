// "RCUBE.INI": its exact bytes, the lenient reading of its numbers, and files
// that are short, broken or huge. Every test runs in a temporary directory.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QScreen>
#include <QGuiApplication>
#include <random>

#include "engine/Engine.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/common/SettingsFile.h"
#include "first_picture.h"
#include "gui_test_support.h"

namespace {

using namespace tavio::ui;

class SettingsTest : public ::testing::Test {
protected:
    // Each test has its own temporary folder, so RCUBE.INI starts out absent unless the test
    // writes one first.
    QString path() const { return QDir(dir.path()).filePath(QStringLiteral("RCUBE.INI")); }
    void writeRaw(const QByteArray& bytes) {
        QFile f(path());
        // An assert in a void helper only leaves the helper, so the test goes on and fails later
        // on the file's content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw() {
        QFile f(path());
        // A missing or unreadable file reads as empty bytes, so tests compare the content instead
        // of failing on the open.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Start, then shut down through the close box.
    void runOnce(const std::function<void(MainWindow&, tavio::Engine&)>& during = {}) {
        tavio::Engine engine;
        MainWindow window(engine);
        engine.turnDelayMs = engine.turnDelayMs;  // as read
        if (during) during(window, engine);
        window.close();
    }

    // The folder and RCUBE.INI in it are gone once the test ends.
    ScopedWorkingDir dir;
};

TEST_F(SettingsTest, FirstStartWritesEighteenLinesByteForByte) {
    runOnce([](MainWindow& window, tavio::Engine& engine) {
        EXPECT_EQ(engine.turnDelayMs, 100);
        EXPECT_EQ(window.solvingMethod(), 1);
        EXPECT_TRUE(window.findChild<QCheckBox*>(QStringLiteral("chkRIREKI"))->isChecked());
        // The history window the settings show opens after the main window's first picture.
        EXPECT_FALSE(window.historyWindowCreated());
        showFirstPicture(window);
        EXPECT_TRUE(window.historyWindowCreated());
        EXPECT_TRUE(window.historyWindow().isVisible());
        EXPECT_EQ(window.pos(), QPoint(8, 207));
    });
    EXPECT_EQ(readRaw(), QByteArray(" 120\r\n 3105\r\n 0\r\n 0\r\n 33023\r\n 65535\r\n 224\r\n 16711680\r\n"
                                   " 49152\r\n 16777215\r\n 100\r\n 1\r\n\r\n\r\n1\r\n 0\r\n\r\n\r\n"));
}

TEST_F(SettingsTest, SecondStartReadsWhatTheFirstWrote) {
    // The 25 set in the first run is written at close and read at the next start, and the second
    // file matches the first byte for byte, so reading and writing go back and forth with no
    // drift.
    runOnce([](MainWindow&, tavio::Engine& engine) { engine.turnDelayMs = 25; });
    const QByteArray first = readRaw();
    runOnce([](MainWindow&, tavio::Engine& engine) { EXPECT_EQ(engine.turnDelayMs, 25); });
    EXPECT_EQ(readRaw(), first);
}

TEST_F(SettingsTest, QuittingFromTheFileMenuLeavesTheFileAsItWas) {
    // The two blanks and the "x" are not how the program writes a file, so bytes that come back
    // unchanged show that the menu's exit wrote nothing.
    const QByteArray original("  480\r\n 960\r\nx\r\n");
    writeRaw(original);
    tavio::Engine engine;
    MainWindow window(engine);
    window.findChild<QAction*>(QStringLiteral("mnuEND"))->trigger();
    EXPECT_TRUE(window.ended());
    EXPECT_EQ(readRaw(), original);
}

// The value expected from text when it is read as a 16-bit number and as a 32-bit number.
struct NumberCase {
    const char* text;
    int asInt16;
    long long asInt32;
};

// Traced examples: "2.5" gives 2 and "3.5" gives 4 (a half goes to the even number), "12abc" keeps
// its leading 12, "- 5" gives 0 because the sign must touch the digits, "1e3" gives 1000, and
// "9999999999" is clamped to 32767 and 2147483647.
constexpr NumberCase kNumberCases[] = {
    {"2.5", 2, 2},           {"3.5", 4, 4},          {"", 0, 0},
    {" 7", 7, 7},            {"abc", 0, 0},          {"1 ", 1, 1},
    {"-2.5", -2, -2},        {"12abc", 12, 12},      {"\t 40", 40, 40},
    {"+4", 4, 4},            {".5", 0, 0},           {"1.5", 2, 2},
    {"1e3", 1000, 1000},     {"-", 0, 0},            {"- 5", 0, 0},
    {"4800", 4800, 4800},    {"1234567890", 32767, 1234567890},
    {"9999999999", 32767, 2147483647},                {"-9999999999", -32768, -2147483648LL},
    {"1e400", 32767, 2147483647},                     {"1e-400", 0, 0},
    {"99999999999999999999999999999999999999", 32767, 2147483647},
};

// SCOPED_TRACE puts the text being read into any failure message, because every case runs inside
// one test.
TEST(SettingsNumbers, AreReadLenientlyRoundedHalfToEvenAndClamped) {
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readInt16(c.text), c.asInt16);
        EXPECT_EQ(readInt32(c.text), c.asInt32);
    }
}

// Numbers of zero and above get a blank where a minus sign would go, so " 4800" and "-3" each have
// one sign column.
TEST(SettingsNumbers, AreWrittenWithABlankForZeroAndAbove) {
    EXPECT_EQ(numberText(4800), " 4800");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(-3), "-3");
}

struct OptionCase {
    const char* method;   // line 12
    const char* history;  // line 15
    int solvingMethod;
    bool historyShown;
};

// Traced: "7", "" and "abc" all give method 3, "1.5" rounds to 2, and the history is shown only
// when its line is exactly "1", since "1 " and " 1" both leave it hidden.
constexpr OptionCase kOptionCases[] = {
    {"2", "1", 2, true}, {"7", "0", 3, false}, {"", "", 3, false}, {" 1", "1 ", 1, false},
    {"1.5", " 1", 2, false}, {"abc", "1", 3, true},
};

TEST(SettingsLines, OptionsAreReadAsAtStartUp) {
    for (const auto& c : kOptionCases) {
        SCOPED_TRACE(std::string(c.method) + "|" + c.history);
        SettingsLines lines;
        lines.setLine(kSolvingMethod, c.method);
        lines.setLine(kHistoryOption, c.history);
        const StartupSettings s = interpretSettings(lines);
        EXPECT_EQ(s.solvingMethod, c.solvingMethod);
        EXPECT_EQ(s.historyShown, c.historyShown);
    }
}

TEST(SettingsLines, ColourLinesHoldFDBLRU) {
    SettingsLines lines;
    for (int n = 5; n <= 10; ++n) lines.setLine(n, std::to_string(n));
    const auto colours = interpretSettings(lines).faceColors;
    using tavio::Face;
    EXPECT_EQ(colours[static_cast<int>(Face::F)], 5);
    EXPECT_EQ(colours[static_cast<int>(Face::D)], 6);
    EXPECT_EQ(colours[static_cast<int>(Face::B)], 7);
    EXPECT_EQ(colours[static_cast<int>(Face::L)], 8);
    EXPECT_EQ(colours[static_cast<int>(Face::R)], 9);
    EXPECT_EQ(colours[static_cast<int>(Face::U)], 10);
}

TEST_F(SettingsTest, MethodSevenSelectsTheThirdAndIsWrittenBackAsThree) {
    writeRaw(" 120\r\n 3105\r\n\r\n\r\n 33023\r\n 65535\r\n 224\r\n 16711680\r\n 49152\r\n 16777215\r\n"
             " 50\r\n 7\r\n\r\n\r\n1 \r\n 2\r\n 900\r\n 600\r\n");
    runOnce([](MainWindow& window, tavio::Engine& engine) {
        EXPECT_TRUE(window.findChild<QRadioButton*>(QStringLiteral("Option1_2"))->isChecked());
        EXPECT_FALSE(window.findChild<QCheckBox*>(QStringLiteral("chkRIREKI"))->isChecked());
        showFirstPicture(window);
        EXPECT_FALSE(window.historyWindowCreated());
        EXPECT_EQ(engine.turnDelayMs, 50);
        EXPECT_EQ(window.mode<tavio::ui::ChallengeMode>().level(), 2);
    });
    // Splitting eighteen CR LF lines on LF gives nineteen pieces, and the last one is empty.
    const QList<QByteArray> lines = readRaw().split('\n');
    ASSERT_EQ(lines.size(), 19);  // eighteen lines and nothing after the last line end
    // Method 7 is written back as " 3" with its blank, and the history option as "0" without one.
    EXPECT_EQ(lines[11], " 3\r");
    EXPECT_EQ(lines[14], "0\r");
    EXPECT_EQ(lines[16], " 900\r");  // lines of other windows are kept as read
    EXPECT_EQ(lines[17], " 600\r");
}

TEST_F(SettingsTest, AShortFileGivesBlackFacesNoDelayAndTheThirdMethod) {
    writeRaw(" 120\r\n");
    runOnce([](MainWindow& window, tavio::Engine& engine) {
        EXPECT_EQ(engine.turnDelayMs, 0);
        EXPECT_EQ(window.solvingMethod(), 3);
        EXPECT_EQ(engine.cube.sticker(tavio::Face::U, 5), 0);
    });
    // The short file is rewritten whole, with all eighteen lines.
    EXPECT_EQ(readRaw().count("\r\n"), 18);
}

TEST_F(SettingsTest, AWindowPositionOffEveryScreenIsBroughtBack) {
    // Each pair of first two lines places the window far off the screen; the window must still
    // overlap the screen's available area.
    for (const char* place : {"9999999999\r\n9999999999\r\n", "-32768\r\n-32768\r\n", "40000\r\n 0\r\n"}) {
        SCOPED_TRACE(place);
        writeRaw(place);
        tavio::Engine engine;
        MainWindow window(engine);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.intersects(QRect(window.pos(), window.size())));
        // Quitting from the menu writes nothing, so the next case starts from its own two lines.
        window.findChild<QAction*>(QStringLiteral("mnuEND"))->trigger();
    }
}

TEST_F(SettingsTest, TheHistoryWindowPlaceIsKeptInLinesThreeAndFour) {
    runOnce([](MainWindow& window, tavio::Engine&) { window.historyWindow().move(40, 60); });
    const QList<QByteArray> lines = readRaw().split('\n');
    EXPECT_EQ(lines[2], " 600\r");
    EXPECT_EQ(lines[3], " 900\r");
    runOnce([](MainWindow& window, tavio::Engine&) { EXPECT_EQ(window.historyWindow().pos(), QPoint(40, 60)); });
}

// A fixed seed gives the same bytes on every run; each byte keeps the low 8 bits of one draw.
QByteArray randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    for (auto& b : bytes) b = static_cast<char>(rng());
    return bytes;
}

struct BadFileCase {
    const char* name;
    QByteArray content;
};

TEST_F(SettingsTest, BrokenFilesStartTheProgramAndAreRewrittenWhole) {
    const BadFileCase cases[] = {
        {"empty", QByteArray()},
        {"binary", randomBytes(4096, 1)},
        {"huge without line ends", QByteArray(5 << 20, '7')},
        {"huge lines", QByteArray(300000, '1') + "\r\n" + QByteArray(3 << 20, 'x') + "\n 5\n"},
        {"many lines", QByteArray(" 1\r\n").repeated(500000)},
        {"only line ends", QByteArray("\n").repeated(100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.content);
        runOnce();
        const QByteArray written = readRaw();
        EXPECT_EQ(written.count('\n'), 18);
        EXPECT_TRUE(written.endsWith("\r\n"));
        // Each line written is at most kMaxKeptLineLength long plus CR LF, so over-long lines that
        // were read are cut, not copied back whole.
        EXPECT_LT(written.size(), 18 * (static_cast<int>(kMaxKeptLineLength) + 2) + 1);
    }
}

TEST_F(SettingsTest, ReadingKeepsEighteenLinesWithoutTheirLineEnds) {
    writeRaw("a\r\nb\nc\r\n" + QByteArray(1000, 'z') + "\n" + QByteArray("more\n").repeated(30));
    const auto lines = readSettingsFile(path());
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->line(1), "a");
    EXPECT_EQ(lines->line(2), "b");
    EXPECT_EQ(lines->line(3), "c");
    EXPECT_EQ(lines->line(4), std::string(kMaxKeptLineLength, 'z'));
    EXPECT_EQ(lines->line(18), "more");
    // A file that does not exist gives no value at all, not a set of empty lines.
    EXPECT_FALSE(readSettingsFile(QDir(dir.path()).filePath(QStringLiteral("none.ini"))).has_value());
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileAlone) {
    writeRaw("old\r\n");
    SettingsLines lines;
    lines.setLine(1, "new");
    // The folder "missing" does not exist, so the write fails and the file beside the test is left
    // as it was.
    EXPECT_FALSE(writeSettingsFile(QDir(dir.path()).filePath(QStringLiteral("missing/RCUBE.INI")), lines));
    EXPECT_EQ(readRaw(), QByteArray("old\r\n"));
    EXPECT_TRUE(writeSettingsFile(path(), lines));
    EXPECT_TRUE(readRaw().startsWith("new\r\n\r\n"));
}

struct LineEndCase {
    const char* name;
    const char* end;      // between lines
    const char* lastEnd;  // after line 18
};

// Files written on other systems or edited by hand: every style gives the same lines.
TEST_F(SettingsTest, EveryLineEndStyleReadsTheSameLines) {
    const LineEndCase cases[] = {
        {"CR LF", "\r\n", "\r\n"}, {"LF", "\n", "\n"}, {"lone CR", "\r", "\r"},
        {"no end after the last line", "\r", ""}, {"mixed", "\n", "\r\n"},
    };
    // The default lines are written out in each style and must read back equal to themselves.
    const SettingsLines expected = defaultSettingsLines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes;
        for (int n = 1; n <= kSettingsLineCount; ++n) {
            bytes += QByteArray::fromStdString(expected.line(n));
            // the mixed case alternates CR LF, LF and CR
            if (std::string_view(c.name) == "mixed") bytes += n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r";
            else bytes += n < kSettingsLineCount ? c.end : c.lastEnd;
        }
        writeRaw(bytes);
        const auto lines = readSettingsFile(path());
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, expected);
    }
}

TEST_F(SettingsTest, ACrOnlyFileKeepsItsColoursThroughARun) {
    SettingsLines custom = defaultSettingsLines();
    custom.setLine(kFirstColourLine, " 255");  // front red
    QByteArray bytes;
    for (int n = 1; n <= kSettingsLineCount; ++n) bytes += QByteArray::fromStdString(custom.line(n)) + "\r";
    writeRaw(bytes);
    runOnce([](MainWindow&, tavio::Engine& engine) {
        EXPECT_EQ(engine.faceColors.of(tavio::Face::F), tavio::Colour{255});
    });
    // " 255" found between two CR LFs shows that the colour survived the run and that the file was
    // rewritten with CR LF line ends.
    EXPECT_TRUE(readRaw().contains("\r\n 255\r\n"));
}

}  // namespace
