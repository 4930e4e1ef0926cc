// A long manual session: undo while moves keep coming, and formulas longer
// than a text box usually takes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "engine/Engine.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"
#include "main_test_clicks.h"
#include "main_window_fixture.h"

namespace {

using tavio::Engine;
using tavio::ui::MainWindow;

class LongSessionTest : public MainWindowFixture {
protected:
    // The ASSERT_NE only returns from this helper, and clickControl is not called for a missing
    // control.
    void click(const char* name) {
        auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        clickControl(w);
    }
    // `name` clicked `ms` into the next wait.
    void clickDuringTheWait(int ms, const char* name) {
        // The timer belongs to the window, so it cannot fire after the window is gone. It fires
        // during the waitForIdle of the click already in progress; that nesting puts the action
        // depth above one, so the timed click does not wait on its own.
        QTimer::singleShot(ms, window.get(), [this, name] { click(name); });
    }
};

TEST_F(LongSessionTest, AMoveMadeWhileAnUndoWaitsStaysUndoable) {
    click("imgPHOKO_1");  // R+
    // With 300 ms per turn, the undo's R- is still on screen when the U+ arrives at 100 ms.
    engine.turnDelayMs = 300;
    clickDuringTheWait(100, "imgPHOKO_0");  // U+ while the undo's R- is on screen
    click("cmdModosi");
    // The U+ made during the undo stays on the record, so the next undo turns it back.
    EXPECT_EQ(engine.flags.undo.text(), "U+");
    EXPECT_EQ(engine.cube, reference("U+"));
    engine.turnDelayMs = 0;
    click("cmdModosi");
    EXPECT_TRUE(engine.flags.undo.empty());
    EXPECT_EQ(engine.cube, reference(""));
}

TEST_F(LongSessionTest, AnUndoClickedWhileAnUndoWaitsUndoesTheMoveBefore) {
    click("imgPHOKO_1");  // R+
    click("imgPHOKO_0");  // U+
    engine.turnDelayMs = 200;
    // The second undo arrives at 50 ms, inside the first undo's 200 ms turn, and takes back the R+
    // as well.
    clickDuringTheWait(50, "cmdModosi");
    click("cmdModosi");
    EXPECT_TRUE(engine.flags.undo.empty());
    EXPECT_EQ(engine.cube, reference(""));
}

TEST_F(LongSessionTest, APastedFormulaOfFortyThousandCharactersRunsWhole) {
    std::string formula;
    // That is 20,000 tokens alternating R+ and U-, two characters each, for 40,000 characters in
    // all.
    for (int i = 0; i < 20'000; ++i) formula += i % 2 ? "U-" : "R+";
    auto& history = window->historyWindow();
    history.formulaField()->setText(QString::fromStdString(formula));
    // The field holds all 40,000 characters, with nothing cut off.
    EXPECT_EQ(history.formulaField()->text().size(), 40'000);
    clickControl(history.enterButton());
    EXPECT_EQ(engine.flags.undo.size(), 20'000u);
    EXPECT_EQ(engine.cube, reference(formula));
    // The whole formula shows as one line in the history window.
    EXPECT_EQ(history.lineCount(), 1);
}

}  // namespace
