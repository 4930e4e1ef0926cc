// The formula executor: grammar, counting, waits, undo record and history
// text, and what its observers (the support entry, the challenge count) hear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenge/MoveCounter.h"
#include "engine/Engine.h"
#include "text/Text.h"
#include "model/Turns.h"
#include "support/EntryRecorder.h"

namespace tavio {
namespace {

using challenge::ChallengeRequest;
using support::EntryState;

class RecordingHooks : public EngineHooks {
public:
    RecordingHooks(const Engine* engine, const challenge::MoveCounter* counter) : engine_(engine), counter_(counter) {}
    Task<> animateTurn(char32_t, char32_t) override {
        ++animations;
        return {};
    }
    void redraw() override { ++redraws; }
    Task<> waitMs(int ms) override {
        ++waits;
        lastDelay = ms;
        if (counter_->request != ChallengeRequest::None) requestSeenDuringFormula = true;
        return {};
    }
    void listIn(std::string_view text) override { histories.emplace_back(text); }
    void showMoveCount(std::string_view caption) override { countCaption.assign(caption); }
    // The brackets of each move, with the undo record's length at each, and the
    // formula's end with the number of formulas listed by then: "[0]0 |1[1]1 .1".
    void moveStarted() override { moves += "[" + std::to_string(engine_->flags.undo.size()); }
    void moveEnded() override { moves += "]" + std::to_string(engine_->flags.undo.size()); }
    Task<> betweenMoves() override {
        moves += " |" + std::to_string(engine_->flags.undo.size());
        return {};
    }
    Task<> formulaEnded() override {
        moves += " ." + std::to_string(histories.size());
        return {};
    }

    std::string moves;
    int animations = 0, redraws = 0, waits = 0, lastDelay = -1;
    bool requestSeenDuringFormula = false;
    std::vector<std::string> histories;
    std::string countCaption = "(untouched)", supportCaption, challengeInput;

private:
    const Engine* engine_;
    const challenge::MoveCounter* counter_;
};

struct Fixture {
    Engine engine;
    support::EntryRecorder recorder{engine};
    challenge::MoveCounter counter{engine};
    RecordingHooks hooks{&engine, &counter};
    Fixture() {
        engine.setHooks(&hooks);
        recorder.showEntered = [this](std::string_view caption) { hooks.supportCaption.assign(caption); };
        counter.moveCounted = [this](std::string_view token) { hooks.challengeInput += token; };
        engine.Shokika();
        engine.flags.timerRunning = true;
    }
};

// Applies layer and rotation quarter turns straight to a cube, bypassing the executor.
CubeState turned(const Engine& engine, std::string_view quarterTurns) {
    CubeState cube = engine.cube;
    for (std::size_t i = 0; i + 1 < quarterTurns.size(); i += 2) {
        const char32_t l = static_cast<unsigned char>(quarterTurns[i]);
        const char32_t s = static_cast<unsigned char>(quarterTurns[i + 1]);
        if (isRotationLetter(l)) KAITEN(cube, l, s); else MAWASI(cube, l, s);
    }
    return cube;
}

struct ExecCase {
    const char* name;
    const char* formula;
    const char* quarterTurns;  // what the cube must have undergone
    const char* history;
    const char* undo;
    int moves;
    int waits;
    int animations;
};

void PrintTo(const ExecCase& c, std::ostream* os) { *os << c.formula; }

class ExecutorCases : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecutorCases, ExecutesCountsAndRecords) {
    const ExecCase& c = GetParam();
    Fixture f;
    const CubeState expected = turned(f.engine, c.quarterTurns);
    runNow(f.engine.Shikiset(std::string_view(c.formula)));
    EXPECT_EQ(f.engine.cube, expected);
    ASSERT_EQ(f.hooks.histories.size(), 1u);
    EXPECT_EQ(f.hooks.histories[0], c.history);
    EXPECT_EQ(f.engine.flags.undo.text(), c.undo);
    EXPECT_EQ(f.engine.flags.moveCount, c.moves);
    EXPECT_EQ(f.hooks.waits, c.waits);
    EXPECT_EQ(f.hooks.animations, c.animations);
    EXPECT_EQ(f.hooks.redraws, c.animations);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ExecutorCases,
    ::testing::Values(
        ExecCase{"HalfTurnIsTwoQuarters", "R+U-F2", "R+U-F+F+", "R+ U- F2 ", "F2U-R+", 3, 5, 4},
        ExecCase{"BareLetterCountsAsPlus", "RU", "R+U+", "R+ U+ ", "U+R+", 2, 2, 2},
        ExecCase{"RotationHalfTurnNotCounted", "X2", "X+X+", "X2 ", "X2", 0, 2, 2},
        ExecCase{"OuterSpacesTrimmed", "  R-  ", "R-", "R- ", "R-", 1, 1, 1},
        ExecCase{"InnerSpaceIsAToken", "U+ R-", "U+R-", "U+  + R- ", "R- +U+", 3, 3, 3},
        ExecCase{"UnknownLettersAreCountedNoOps", "d+x2", "", "d+ x2 ", "x2d+", 2, 4, 3},
        ExecCase{"SuffixAfterSuffixIsAToken", "R+2", "R+", "R+ 2+ ", "2+R+", 2, 2, 2},
        ExecCase{"JapaneseCharacterIsOneToken", "R日-", "R+", "R+ 日- ", "日-R+", 2, 2, 2},
        ExecCase{"SpacesOnlyRunNothing", "   ", "", "", "", 0, 0, 0},
        ExecCase{"AllTwelveLetters", "URFDBLfruXYZ", "U+R+F+D+B+L+f+r+u+X+Y+Z+",
                 "U+ R+ F+ D+ B+ L+ f+ r+ u+ X+ Y+ Z+ ", "Z+Y+X+u+r+f+L+B+D+F+R+U+", 9, 12, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Executor, EmptyFormulaDoesNothingAtAll) {
    Fixture f;
    runNow(f.engine.Shikiset(std::string_view("")));
    EXPECT_TRUE(f.hooks.histories.empty());
    EXPECT_TRUE(f.engine.flags.undo.empty());
    EXPECT_EQ(f.hooks.countCaption, "(untouched)");
}

TEST(Executor, QuietModeTurnsAndRecordsButNeitherCountsNorLists) {
    Fixture f;
    f.engine.flags.quietMode = true;
    f.engine.flags.moveCount = 4;
    runNow(f.engine.Shikiset(std::string_view("R+U2")));
    EXPECT_EQ(f.engine.cube, turned(Fixture().engine, "R+U+U+"));
    EXPECT_EQ(f.engine.flags.moveCount, 4);
    EXPECT_EQ(f.engine.flags.undo.text(), "U2R+");
    EXPECT_TRUE(f.hooks.histories.empty());
    EXPECT_EQ(f.hooks.waits, 0);
    EXPECT_EQ(f.hooks.animations, 0);
    EXPECT_EQ(f.hooks.countCaption, " 4");  // refreshed while the timer runs
}

TEST(Executor, StoppedTimerCountsNothingEvenInAChallenge) {
    Fixture f;
    f.engine.flags.timerRunning = false;
    f.counter.active = true;
    f.counter.moveLimit = 1;
    f.counter.moveCount = 0;
    runNow(f.engine.Shikiset(std::string_view("R+")));
    EXPECT_EQ(f.engine.flags.moveCount, 0);
    EXPECT_EQ(f.counter.moveCount, 0);
    EXPECT_EQ(f.hooks.countCaption, "(untouched)");
    EXPECT_EQ(f.counter.request, ChallengeRequest::None);
}

TEST(Executor, ChallengeLimitIsJudgedAfterTheFormula) {
    Fixture f;
    f.counter.active = true;
    f.counter.moveLimit = 6;
    f.counter.moveCount = 5;
    runNow(f.engine.Shikiset(std::string_view("R+U-")));
    EXPECT_FALSE(f.hooks.requestSeenDuringFormula);
    EXPECT_EQ(f.counter.request, ChallengeRequest::Judge);
    EXPECT_EQ(f.counter.moveCount, 7);
    EXPECT_EQ(f.hooks.challengeInput, "R+U-");
}

TEST(Executor, SupportEchoCompletesAtTheFormulaLength) {
    Fixture f;
    f.recorder.state = EntryState::Recording;
    f.recorder.formula = U"R+U+";
    runNow(f.engine.Shikiset(std::string_view("R")));
    EXPECT_EQ(f.recorder.state, EntryState::Recording);
    EXPECT_EQ(f.hooks.supportCaption, "R+");
    runNow(f.engine.Shikiset(std::string_view("U")));
    EXPECT_EQ(f.recorder.state, EntryState::Judge);
    EXPECT_EQ(f.recorder.entered, U"R+U+");

    f.recorder.state = EntryState::Idle;
    runNow(f.engine.Shikiset(std::string_view("D")));
    EXPECT_TRUE(f.recorder.entered.empty());
}

// The observers hear each token as asked and as made, whether it counted, and
// the end of the formula before it is listed; a copy of the engine and an
// observer removed hear nothing.
class LoggingObserver : public MoveObserver {
public:
    explicit LoggingObserver(std::string& log) : log_(log) {}
    void tokenStarting(MoveToken t) override { log_ += "<" + encodeUtf8(std::u32string{t.letter, t.suffix}); }
    void tokenExecuted(MoveToken asked, MoveToken made, bool counted) override {
        log_ += encodeUtf8(std::u32string{asked.letter, asked.suffix}) + "=" +
                encodeUtf8(std::u32string{made.letter, made.suffix}) + (counted ? "c" : "") + ">";
    }
    void formulaFinished() override { log_ += " end"; }

private:
    std::string& log_;
};

TEST(Executor, ObserversHearEachTokenAsMadeAndTheEndOfTheFormula) {
    Fixture f;
    std::string log;
    LoggingObserver observer(log);
    f.engine.addObserver(observer);
    f.engine.addObserver(observer);  // once only
    runNow(f.engine.Shikiset(std::u32string_view(U"X-R2U"), [&] { return f.hooks.redraws >= 2; }));
    EXPECT_EQ(log, "<X-X-=X-><R2R2=R+c> end");  // the half turn stopped half way
    EXPECT_EQ(f.hooks.histories.back(), "X- R+ ");

    log.clear();
    f.engine.flags.quietMode = true;
    runNow(f.engine.Shikiset(std::string_view("F")));
    f.engine.flags.quietMode = false;
    EXPECT_EQ(log, "<F+F+=F+> end");

    Engine copy = f.engine;
    log.clear();
    runNow(copy.Shikiset(std::string_view("F")));
    EXPECT_EQ(log, "");
    f.engine.removeObserver(observer);
    runNow(f.engine.Shikiset(std::string_view("F")));
    EXPECT_EQ(log, "");
}

TEST(Executor, ACopyOutlivesTheEngineItWasCopiedFrom) {
    auto original = std::make_unique<Engine>();
    Engine copy = *original;
    original.reset();
    // Without hooks of its own the copy uses the one shared do-nothing set,
    // never one inside the engine that is gone.
    EXPECT_EQ(&copy.hooks(), &Engine().hooks());
    runNow(copy.Shikiset(std::string_view("R+U+")));
    EXPECT_EQ(copy.flags.undo.size(), 2u);
}

TEST(Executor, CountsPastSixteenBits) {
    Fixture f;
    f.engine.flags.moveCount = 32767;
    runNow(f.engine.Shikiset(std::string_view("R")));
    EXPECT_EQ(f.engine.flags.moveCount, 32768);
    EXPECT_EQ(f.hooks.countCaption, " 32768");
}

TEST(Executor, WaitsWithTheTurnDelayAndSkipsAnimationAtZero) {
    Fixture f;
    f.engine.turnDelayMs = 250;
    runNow(f.engine.Shikiset(std::string_view("F")));
    EXPECT_EQ(f.hooks.lastDelay, 250);
    EXPECT_EQ(f.hooks.animations, 1);
    f.engine.turnDelayMs = 0;
    runNow(f.engine.Shikiset(std::string_view("F")));
    EXPECT_EQ(f.hooks.animations, 1);
    EXPECT_EQ(f.hooks.redraws, 2);
}

// Each move is bracketed until it is recorded; the window's chance to run
// other moves comes only between two of them, where the record is whole, and
// once more after the last, when the formula has been listed.
TEST(Executor, MovesAreBracketedAndOthersFitOnlyBetweenThem) {
    Fixture f;
    runNow(f.engine.Shikiset(std::string_view("R2X-u")));
    EXPECT_EQ(f.hooks.moves, "[0]1 |1[1]2 |2[2]3 .1");
    f.hooks.moves.clear();
    f.engine.flags.quietMode = true;  // unseen moves are bracketed alike, and end alike unlisted
    runNow(f.engine.Shikiset(std::string_view("F")));
    EXPECT_EQ(f.hooks.moves, "[3]4 .1");
}

struct StopCase {
    const char* name;
    const char* formula;
    int quarterTurnsBeforeStop;
    const char* quarterTurns;  // what the cube must have undergone
    const char* history;
    const char* undo;
    int moves;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.formula << " stopped after " << c.quarterTurnsBeforeStop; }

class StoppedFormulas : public ::testing::TestWithParam<StopCase> {};

// A stop asked for at any moment takes effect after the quarter turn under way:
// the cube keeps the turns made, and the count, the record, the support echo
// and the history hold exactly those.
TEST_P(StoppedFormulas, KeepTheTurnsMadeAndRecordJustThose) {
    const StopCase& c = GetParam();
    Fixture f;
    const CubeState expected = turned(f.engine, c.quarterTurns);
    f.recorder.state = EntryState::Recording;
    f.recorder.formula = U"R+U+F+L+D+B+";
    runNow(f.engine.Shikiset(std::u32string_view(decodeUtf8(c.formula)),
                             [&] { return f.hooks.redraws >= c.quarterTurnsBeforeStop; }));
    EXPECT_EQ(f.engine.cube, expected);
    ASSERT_EQ(f.hooks.histories.size(), 1u);
    EXPECT_EQ(f.hooks.histories[0], c.history);
    EXPECT_EQ(f.engine.flags.undo.text(), c.undo);
    EXPECT_EQ(f.engine.flags.moveCount, c.moves);
    EXPECT_EQ(f.hooks.redraws, static_cast<int>(std::string_view(c.quarterTurns).size() / 2));
    // The support echo is the entry as made, so the formula check sees what turned.
    const std::string_view undone = c.undo;
    std::string echoed;
    for (std::size_t i = undone.size(); i >= 2; i -= 2) echoed += undone.substr(i - 2, 2);
    EXPECT_EQ(encodeUtf8(f.recorder.entered), echoed);
    EXPECT_EQ(f.hooks.supportCaption, echoed);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryKindOfMoment, StoppedFormulas,
    ::testing::Values(
        // The first quarter turn always runs: the stop is for a formula under way.
        StopCase{"AtOnceStillMakesOneQuarterTurn", "R+U-F2", 0, "R+", "R+ ", "R+", 1},
        StopCase{"BetweenTwoMoves", "R+U-F2", 2, "R+U-", "R+ U- ", "U-R+", 2},
        StopCase{"HalfWayThroughAHalfTurn", "R+U-F2", 3, "R+U-F+", "R+ U- F+ ", "F+U-R+", 3},
        StopCase{"AfterAWholeHalfTurn", "F2R+U-", 2, "F+F+", "F2 ", "F2", 1},
        StopCase{"HalfWayThroughARotation", "X2R+", 1, "X+", "X+ ", "X+", 0},
        StopCase{"NeverAsked", "R+U-", 99, "R+U-", "R+ U- ", "U-R+", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Executor, InvalidUtf8BytesAreHarmlessTokens) {
    Fixture f;
    const CubeState before = f.engine.cube;
    runNow(f.engine.Shikiset(std::string_view("\xff\xfe\xc3", 3)));
    EXPECT_EQ(f.engine.cube, before);
    EXPECT_EQ(f.engine.flags.moveCount, 3);
}

}  // namespace
}  // namespace tavio
