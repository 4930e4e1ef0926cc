// The formula history window: the wrapping rule of LISTIN, the formula entry
// and its rewrite, clearing and closing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "ui/main/HistoryLines.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "first_picture.h"
#include "main_test_clicks.h"
#include "gui_test_support.h"

namespace {

using namespace tavio::ui;

// Each byte becomes one code point, which is right only for ASCII; every text passed here is
// ASCII.
std::u32string u32(const std::string& s) { return std::u32string(s.begin(), s.end()); }

// n single tokens' history texts, "R+ " each.
std::vector<std::string> singles(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "R+ "); }

struct WrapCase {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::size_t> lineLengths;  // of the lines that result
};

// 54 characters is 18 tokens of three, over the 50 a line may reach before a move may no longer
// join it.
const std::string kLongFormula(54, 'x');  // more than 50 characters: 18 tokens' text

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The cases trace one rule: a single move joins the last line only if that line has at most 50
// characters. 17 × 3 = 51 fills a line, so the 18th move starts another, and 50 + 3 = 53 joins
// while 51 does not. A multi-token text always starts its own line, and a move after a separator
// line shares that line (2 + 3 = 5).
TEST(HistoryLines, WrapAsListInJoinsThem) {
    const WrapCase cases[] = {
        {"a single move on an empty list starts the first line", {"R+ "}, {3}},
        {"seventeen single moves fill one line", singles(17), {51}},
        {"the eighteenth starts another", singles(18), {51, 3}},
        {"a two-token formula always starts a line", {"R+ ", "R+ U- "}, {3, 6}},
        {"a short move after it joins it", {"R+ ", "R+ U- ", "F2 "}, {3, 9}},
        {"after a long line single moves start one new line", concat({kLongFormula}, singles(18)), {54, 51, 3}},
        {"a move joins a line of exactly fifty characters", {std::string(50, 'y'), "R+ "}, {53}},
        {"but not one of fifty-one", {std::string(51, 'y'), "R+ "}, {51, 3}},
        {"a separator line takes the next single move", {"\r\n", "R+ "}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryLines history;
        for (const auto& t : c.texts) history.listIn(u32(t));
        std::vector<std::size_t> lengths;
        // Lengths are in characters of the stored line, trailing spaces included.
        for (std::size_t i = 0; i < history.count(); ++i) lengths.push_back(history.lineLength(i));
        EXPECT_EQ(lengths, c.lineLengths);
    }
}

TEST(HistoryLines, ScrollsSoTheLastFiveLinesShow) {
    HistoryLines history;
    std::vector<int> tops;
    // Each two-token text starts a line. The first six give -1, meaning no scroll, then the
    // seventh gives 1 and the eighth 2.
    for (int i = 0; i < 8; ++i) tops.push_back(history.listIn(U"R+ U+ ").firstVisible);
    EXPECT_EQ(tops, (std::vector<int>{-1, -1, -1, -1, -1, -1, 1, 2}));
}

struct RewriteCase {
    std::u32string typed;
    std::u32string formula;
};

// Each character is a token. The next character becomes its suffix if it is '+', '-' or '2';
// otherwise '+' is added. So "R--" → "R-" then "-+", "U'" → "U+" then "'+", and the space in "RU2
// x" becomes " +".
TEST(HistoryLines, TypedFormulasAreRewrittenTokenByToken) {
    const RewriteCase cases[] = {
        {U"RU2 x", U"R+U2 +x+"}, {U"R", U"R+"},     {U"R-", U"R-"},       {U"++", U"++"},
        {U"2", U"2+"},           {U"R--", U"R--+"}, {U"前U", U"前+U+"}, {U"U'", U"U+'+"},
    };
    for (const auto& c : cases) EXPECT_EQ(rewriteFormula(c.typed), c.formula);
}

class HistoryWindowTest : public ::testing::Test {
protected:
    // The turn delay is set to zero so that moves complete without waiting. The history window
    // belongs to the main window, so the pointer is valid only until TearDown.
    void SetUp() override {
        window = std::make_unique<MainWindow>(engine);
        engine.turnDelayMs = 0;
        history = &window->historyWindow();
    }
    void TearDown() override { window.reset(); }
    QStringList shownLines() const {
        QStringList lines;
        for (int i = 0; i < history->lineCount(); ++i) lines << history->shownLine(i);
        return lines;
    }

    ScopedWorkingDir dir;
    tavio::Engine engine;
    std::unique_ptr<MainWindow> window;
    HistoryWindow* history = nullptr;
};

// The undo record lists tokens newest first, hence "x+ +U2R+" for "RU2 x". The list shows each
// token followed by one space, so the space token appears as " + ".
TEST_F(HistoryWindowTest, EnteredFormulaRunsEveryCharacterAsAToken) {
    history->formulaField()->setText(QStringLiteral("RU2 x"));
    clickControl(history->enterButton());
    EXPECT_EQ(engine.flags.undo.text(), "x+ +U2R+");
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("R+ U2  + x+ ")});
    EXPECT_TRUE(history->formulaField()->text().isEmpty());
}

// An empty or all-space entry runs nothing, adds no line and leaves the field's text exactly as
// typed.
TEST_F(HistoryWindowTest, BlankEntriesDoNothingAndKeepTheirSpaces) {
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        history->formulaField()->setText(typed);
        clickControl(history->enterButton());
        EXPECT_EQ(history->formulaField()->text(), typed);
        EXPECT_TRUE(engine.flags.undo.empty());
        EXPECT_EQ(history->lineCount(), 0);
    }
}

TEST_F(HistoryWindowTest, SeparatorsShowAsEmptyLines) {
    runNow(engine.Shikiset("R+U+"));
    history->addSeparator();
    runNow(engine.Shikiset("F+D+"));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("R+ U+ "), QString(), QStringLiteral("F+ D+ ")}));
}

// After cmdSTART the count caption shows moves since then (" 2"). Clearing blanks the caption but
// keeps the count, so the next move shows " 3".
TEST_F(HistoryWindowTest, ClearEmptiesTheListAndTheCountCaptionButNotTheCount) {
    window->findChild<QPushButton*>(QStringLiteral("cmdSTART"))->click();
    runNow(engine.Shikiset("R+U+"));
    auto* count = window->findChild<QLabel*>(QStringLiteral("lblTESUU"));
    EXPECT_EQ(count->text(), QStringLiteral(" 2"));
    clickControl(history->clearButton());
    EXPECT_EQ(history->lineCount(), 0);
    EXPECT_TRUE(count->text().isEmpty());
    runNow(engine.Shikiset("F+"));
    EXPECT_EQ(count->text(), QStringLiteral(" 3"));
}

// Closing unticks chkRIREKI. Moves made while hidden are still listed, and ticking again shows the
// same window with both lines.
TEST_F(HistoryWindowTest, CloseUnticksTheOptionAndTickingShowsTheSameList) {
    auto* option = window->findChild<QCheckBox*>(QStringLiteral("chkRIREKI"));
    ASSERT_TRUE(option->isChecked());
    showFirstPicture(*window);  // ticked: the window opens after the main window's first picture
    EXPECT_TRUE(history->isVisible());
    runNow(engine.Shikiset("R+U+"));
    clickControl(history->closeButton());
    EXPECT_FALSE(option->isChecked());
    EXPECT_FALSE(history->isVisible());
    runNow(engine.Shikiset("F+D+"));  // still listed while hidden
    option->click();
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("R+ U+ "), QStringLiteral("F+ D+ ")}));
}

}  // namespace
