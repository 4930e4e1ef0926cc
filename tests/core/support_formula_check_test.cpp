// awaitUserFormula with a scripted user: the entry is judged as text, a wrong
// entry undone newest move first and the formula asked again, "次の式",
// "任せる" and "やめる" at any point of the entry.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "text/Text.h"
#include "support/FormulaCheck.h"

namespace tavio::support {
namespace {

// What the user does each time the check waits: turn the cube by a formula,
// or press one of the support window's buttons.
struct Act {
    enum Kind { Turn, Next, LeaveIt, Quit } kind;
    std::string moves;
};
Act turn(std::string moves) { return {Act::Turn, std::move(moves)}; }
const Act kNext{Act::Next, ""};
const Act kLeaveIt{Act::LeaveIt, ""};
const Act kQuit{Act::Quit, ""};

class ScriptedUser : public SupportHooks {
public:
    explicit ScriptedUser(Engine& engine) : recorder(engine), engine_(engine) {}

    Task<bool> waitForEntry() override {
        ++waits;
        if (script.empty()) return Task<bool>::ready(false);  // the windows went away
        const Act act = script.front();
        script.pop_front();
        switch (act.kind) {
            case Act::Turn: runNow(engine_.Shikiset(std::string_view(act.moves))); break;
            case Act::Next: recorder.state = EntryState::Judge; break;
            case Act::LeaveIt: recorder.state = EntryState::LeaveIt; break;
            case Act::Quit: recorder.state = EntryState::Idle; break;
        }
        return Task<bool>::ready(true);
    }
    Task<> showMessage(std::string_view text) override {
        messages.emplace_back(text);
        return {};
    }
    void formulaExecuted(std::string_view formula) override { executed.emplace_back(formula); }
    void showEntered(std::string_view entry) override { entered.emplace_back(entry); }
    void showFormula(std::string_view formula) override { shown.emplace_back(formula); }

    EntryRecorder recorder;
    std::deque<Act> script;
    std::vector<std::string> messages, executed, entered, shown;
    int waits = 0;

private:
    Engine& engine_;
};

struct CheckCase {
    const char* name;
    const char* formula;
    std::vector<Act> script;
    std::vector<std::string> executedByProgram;  // undo and "任せる", in order
    int wrongMessages;
    EntryState endState;  // the recorder's state afterwards
    const char* cubeMovesFromSolved;  // the formula the cube state equals afterwards
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

const std::vector<CheckCase> kChecks = {
    {"exactEntryAcceptedWithoutButton", "R+U-", {turn("R+"), turn("U-")}, {}, 0, EntryState::Judge, "R+U-"},
    {"wrongEntryUndoneNewestFirst", "R+U-", {turn("R+U+"), turn("R+U-")}, {"U-R-"}, 1, EntryState::Judge, "R+U-"},
    // The first quarter turn already reaches the length of "U2": judged wrong
    // at once, and the second one again.
    {"quarterTurnsForHalfTurnWrong", "U2", {turn("U+"), turn("U+"), turn("U2")}, {"U-", "U-"}, 2, EntryState::Judge, "U2"},
    {"bareLetterEntersAsPlus", "R+", {turn("R")}, {}, 0, EntryState::Judge, "R+"},
    {"nextWithPartialEntry", "R+U-F2", {turn("R+"), kNext, turn("R+U-F2")}, {"R-"}, 1, EntryState::Judge, "R+U-F2"},
    {"nextWithEmptyEntry", "R+", {kNext, turn("R+")}, {}, 1, EntryState::Judge, "R+"},
    {"leaveItBeforeAnyMove", "R+U-", {kLeaveIt}, {"R+U-"}, 0, EntryState::LeaveIt, "R+U-"},
    // Not acted on once moves were entered: the entry goes on.
    {"leaveItAfterPartialEntry", "R+U-", {turn("R+"), kLeaveIt, turn("U-")}, {}, 0, EntryState::Judge, "R+U-"},
    {"quitWhileShown", "R+U-", {turn("R+"), kQuit}, {}, 0, EntryState::Idle, "R+"},
    {"windowsGone", "R+U-", {}, {}, 0, EntryState::Idle, ""},
    {"wholeCubeRotationsEnteredAsShown", "X+R+Y-", {turn("X+R+Y-")}, {}, 0, EntryState::Judge, "X+R+Y-"},
};

class FormulaCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(FormulaCheck, JudgesTheEntryAsText) {
    const CheckCase& c = GetParam();
    Engine engine;
    engine.Shokika();
    ScriptedUser user(engine);
    user.script.assign(c.script.begin(), c.script.end());
    user.recorder.state = EntryState::Recording;
    runNow(awaitUserFormula(engine, user.recorder, user, c.formula));

    EXPECT_EQ(user.executed, c.executedByProgram);
    EXPECT_EQ(user.messages, std::vector<std::string>(c.wrongMessages, std::string(kWrongEntry)));
    EXPECT_EQ(user.recorder.state, c.endState);
    EXPECT_TRUE(user.script.empty()) << "the check returned before the user was done";
    EXPECT_EQ(user.shown, std::vector<std::string>{c.formula});
    Engine expected;
    expected.Shokika();
    runNow(expected.Shikiset(std::string_view(c.cubeMovesFromSolved)));
    EXPECT_EQ(engine.cube.faces, expected.cube.faces);
    EXPECT_EQ(engine.cube.labels, expected.cube.labels);
}

INSTANTIATE_TEST_SUITE_P(Entries, FormulaCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaCheck, EmptyFormulaChangesNothing) {
    Engine engine;
    ScriptedUser user(engine);
    user.recorder.state = EntryState::Judge;
    user.recorder.formula = U"R+";
    runNow(awaitUserFormula(engine, user.recorder, user, ""));
    EXPECT_EQ(user.recorder.state, EntryState::Judge);
    EXPECT_EQ(user.recorder.formula, U"R+");
    EXPECT_EQ(user.waits, 0);
}

// The program's own turns before a formula is shown are not the user's entry.
TEST(FormulaCheck, EntryCountsFromTheMomentTheFormulaIsShown) {
    Engine engine;
    engine.Shokika();
    ScriptedUser user(engine);
    user.recorder.state = EntryState::Recording;
    runNow(engine.Shikiset("Z2"));
    user.script = {turn("R+")};
    runNow(awaitUserFormula(engine, user.recorder, user, "R+"));
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(user.entered.front(), "");
}

// The entry line follows the moves as the executor echoes them; once a wrong
// entry is undone it is empty again when the formula is asked anew.
TEST(FormulaCheck, EntryLineEmptiedAfterAWrongEntryIsUndone) {
    class WatchingUser : public ScriptedUser {
    public:
        using ScriptedUser::ScriptedUser;
        Task<bool> waitForEntry() override {
            lineWhenAsked.push_back(entered.empty() ? std::string() : entered.back());
            return ScriptedUser::waitForEntry();
        }
        std::vector<std::string> lineWhenAsked;
    };
    Engine engine;
    engine.Shokika();
    WatchingUser user(engine);
    user.recorder.showEntered = [&user](std::string_view caption) { user.showEntered(caption); };
    user.script = {turn("R+"), turn("U+"), turn("R+U-")};
    user.recorder.state = EntryState::Recording;
    runNow(awaitUserFormula(engine, user.recorder, user, "R+U-"));
    EXPECT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.lineWhenAsked, (std::vector<std::string>{"", "R+", ""}));
    EXPECT_EQ(user.recorder.state, EntryState::Judge);
}

}  // namespace
}  // namespace tavio::support
