// The support run with a user who performs every shown formula exactly:
// scrambled cubes end solved, partly solved cubes begin at the right stage,
// colourings no real cube can have end with the report, never a completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/Scramble.h"
#include "colours/NetInput.h"
#include "solver_test_support.h"
#include "support/ExactUser.h"
#include "support/Progress.h"

namespace tavio::support {
namespace {

using solver::testing::kSolvedNet;
using solver::testing::painted;

int tokenCount(std::string_view formula) { return static_cast<int>(formula.size() / 2); }

struct Supported {
    Engine engine;
    ExactUser user{engine};
    SupportOutcome outcome;

    void run() { outcome = runWithExactUser(engine, user); }
    void fromFormula(std::string_view formula) {
        solver::testing::setUpQuietly(engine, formula);
        run();
    }
    void fromNet(const std::string& net) {
        engine.Shokika();
        const colours::NetReading reading = colours::readNetLetters(net, engine.faceColors);
        ASSERT_TRUE(reading.cube.has_value()) << reading.message;
        engine.cube = *reading.cube;
        run();
    }
};

// Thousands of scrambles as the main window's 崩す makes them.
TEST(SupportRun, ScrambledCubesEndSolvedWhiteUp) {
    std::mt19937_64 rng(2024);
    int longest = 0;
    for (int i = 0; i < 3000; ++i) {
        Supported s;
        s.engine.Shokika();
        applyScramble(s.engine, rng);
        const CubeState scrambled = s.engine.cube;
        s.run();
        ASSERT_EQ(s.outcome.ending, SupportEnding::Completed) << i;
        ASSERT_TRUE(allFacesUniform(s.engine.cube)) << i;
        ASSERT_TRUE(s.user.completed);
        ASSERT_TRUE(s.user.messages.empty()) << s.user.messages.front();
        // The program's only own turn is the final rotation, white side up.
        ASSERT_EQ(s.user.executed, std::vector<std::string>{"Y-Y-X-"});
        ASSERT_EQ(s.engine.cube.centerLabel(cU), "W");
        ASSERT_EQ(s.user.recorder.state, EntryState::Idle);
        ASSERT_EQ(s.user.stageTexts.back(), "六面が完成しました。");
        for (const auto& f : s.user.shown) longest = std::max(longest, tokenCount(f));
        // Replaying the shown formulas on the scrambled cube solves it too.
        if (i < 50) {
            Engine replay;
            replay.cube = scrambled;
            for (const auto& f : s.user.shown) runNow(replay.Shikiset(std::string_view(f)));
            EXPECT_TRUE(allFacesUniform(replay.cube));
        }
    }
    // Every shown formula fits the picture slots of the support window.
    EXPECT_LE(longest, kMovePictureSlots);
}

TEST(SupportRun, SolvedCubeOnlyTellsSo) {
    Supported s;
    s.fromFormula("X+Y-");
    EXPECT_EQ(s.outcome.ending, SupportEnding::AlreadySolved);
    EXPECT_EQ(s.user.messages, std::vector<std::string>{"６面がすべて揃っています。 "});
    EXPECT_TRUE(s.user.shown.empty());
    EXPECT_TRUE(s.user.executed.empty());
    // The window is told, and the clock stops there too.
    EXPECT_EQ(s.user.endings, std::vector<SupportEnding>{SupportEnding::AlreadySolved});
    EXPECT_EQ(s.user.endReport, "６面がすべて揃っています。 ");
    EXPECT_FALSE(s.engine.flags.timerRunning);
}

// A formula that takes a top-layer edge into FR and keeps the D layer.
constexpr std::string_view kEdgeIntoFrontRight = "U+R+U-R-U-F-U+F+";

struct StartCase {
    const char* name;
    std::string setUp;
    int layerCode;
    SupportStage stage;
    std::vector<std::string> setUpRotations;  // what the program turns before the first formula
    std::vector<std::string> messages;       // before the first formula
    const char* firstStageText;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

const std::string kLastLayerUp(solver::testing::kLastLayerUp);

const std::vector<StartCase> kStarts = {
    // The white layer complete on top: turned down, then the middle layer.
    {"code1", std::string("Z2") + std::string(kEdgeIntoFrontRight) + "Z2", 1, SupportStage::MiddleLayer,
     {"Z2", "X+"}, {"下段が揃っています。 "}, "中段を揃えます。"},
    // The same with the cube held a quarter turn round: one "X" brings WOG to FRD.
    {"code1Turned", std::string("Z2") + std::string(kEdgeIntoFrontRight) + "Z2X+", 1,
     SupportStage::MiddleLayer, {"Z2", "X2"}, {"下段が揃っています。 "}, "中段を揃えます。"},
    {"code12", "D+", 12, SupportStage::Cross, {"Z2", "X+"}, {"下段・中段が揃っています。 "},
     "下段と中段が揃いました。上段の二面体をクロスにします。"},
    // Held as the support mode leaves it after the first layer: taken as held.
    {"code3", kLastLayerUp + std::string(kEdgeIntoFrontRight), 3, SupportStage::MiddleLayer, {},
     {"下段が揃っています。 "}, "中段を揃えます。"},
    {"code23", kLastLayerUp + "U-", 23, SupportStage::Cross, {}, {"下段・中段が揃っています。 "},
     "下段と中段が揃いました。上段の二面体をクロスにします。"},
    // Held white side down a quarter turn round: one "X" stands it.
    {"code3Turned", kLastLayerUp + std::string(kEdgeIntoFrontRight) + "X+", 3, SupportStage::MiddleLayer,
     {"X-"}, {"下段が揃っています。 "}, "中段を揃えます。"},
    // Held white side up, the complete D layer is the one finished last:
    // begun with the white edges.
    {"code23WhiteUp", "U+", 23, SupportStage::TopEdges, {}, {},
     "まず上段のエッジキューブを移動し、完全クロスにします。"},
    {"code3WhiteUp", std::string(kEdgeIntoFrontRight), 3, SupportStage::TopEdges, {}, {},
     "まず上段のエッジキューブを移動し、完全クロスにします。"},
    {"code2", "U+D-", 2, SupportStage::TopEdges, {}, {}, "まず上段のエッジキューブを移動し、完全クロスにします。"},
};

class SupportStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SupportStart, BeginsAtTheStageOfItsLayerCodeAndEndsSolved) {
    const StartCase& c = GetParam();
    Supported s;
    s.fromFormula(c.setUp);
    EXPECT_EQ(s.outcome.startLayerCode, c.layerCode);
    EXPECT_EQ(s.outcome.startStage, c.stage);
    ASSERT_FALSE(s.user.stageTexts.empty());
    EXPECT_EQ(s.user.stageTexts.front(), c.firstStageText);
    std::vector<std::string> rotations = c.setUpRotations;
    rotations.push_back("Y-Y-X-");
    EXPECT_EQ(s.user.executed, rotations);
    EXPECT_EQ(s.user.messages, c.messages);
    EXPECT_EQ(s.outcome.ending, SupportEnding::Completed);
    EXPECT_TRUE(allFacesUniform(s.engine.cube));
}

INSTANTIATE_TEST_SUITE_P(Codes, SupportStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// The 24 ways of holding a cube, each by the fewest holds of 面の持ち変え.
std::vector<std::string> everyHold() {
    constexpr std::string_view kHolds[] = {"X+", "X-", "X2", "Y+", "Y-", "Y2", "Z+", "Z-", "Z2"};
    std::vector<std::string> holds;
    std::set<std::string> stances;
    const auto add = [&](const std::string& formula) {
        Engine e;
        solver::testing::setUpQuietly(e, formula);
        std::string stance;
        for (const auto& label : e.cube.centerLabels()) stance += label.text();
        if (stances.insert(stance).second) holds.push_back(formula);
    };
    add("");
    for (std::string_view a : kHolds) add(std::string(a));
    for (std::string_view a : kHolds)
        for (std::string_view b : kHolds) add(std::string(a) + std::string(b));
    return holds;
}

// The whole run replayed: the formulas of `sequence` on the cube it began with
// end where the run ended.
void expectReplayEndsSolved(const CubeState& start, const Supported& s) {
    Engine replay;
    replay.cube = start;
    for (const auto& formula : s.user.sequence) runNow(replay.Shikiset(std::string_view(formula)));
    EXPECT_TRUE(allFacesUniform(replay.cube));
    EXPECT_EQ(replay.cube.faces, s.engine.cube.faces);
    EXPECT_EQ(replay.cube.labels, s.engine.cube.labels);
}

bool onlyHolds(std::string_view formula) {
    if (formula.empty() || formula.size() > 4 || formula.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < formula.size(); i += 2)
        if (formula[i] != 'X' && formula[i] != 'Y' && formula[i] != 'Z') return false;
    return true;
}

const std::string kWhiteLayerOnly = "Z2" + std::string(kEdgeIntoFrontRight) + "Z2";

struct GuidedCase {
    const char* name;
    std::string setUp;
    SupportStage stage;  // whichever way the cube is held
};

void PrintTo(const GuidedCase& c, std::ostream* out) { *out << c.name; }

const std::vector<GuidedCase> kGuided = {
    {"scrambled", "R+U-F2L+D-B2", SupportStage::TopEdges},
    {"whiteLayer", kWhiteLayerOnly, SupportStage::MiddleLayer},
    {"whiteAndMiddleLayers", "D+", SupportStage::Cross},
    {"yellowLayer", std::string(kEdgeIntoFrontRight), SupportStage::TopEdges},
    {"yellowAndMiddleLayers", "U+", SupportStage::TopEdges},
    {"middleLayerOnly", "U+D-", SupportStage::TopEdges},
    {"bothOuterLayers", "R2U+D-F2U-D+", SupportStage::MiddleLayer},
    // Middle-slice turns carry the centres away from the cubies.
    {"sliceAfterFaceTurn", "R+u+", SupportStage::TopEdges},
    {"slicesAndFaces", "r2U-r-F2L2D2R2F-D+B2", SupportStage::TopEdges},
    {"oneSlice", "u+", SupportStage::TopEdges},
    {"eachSlice", "r+f-u2", SupportStage::TopEdges},
    {"sliceThenWhiteLayerBack", "u+U+", SupportStage::Cross},
    {"sliceThenMiddleBroken", "u+U+" + kWhiteLayerOnly, SupportStage::MiddleLayer},
};

class SupportGuided : public ::testing::TestWithParam<GuidedCase> {};

// Held each of the 24 ways: the same first stage, the centres brought where
// the stages want them, and a run that ends solved.
TEST_P(SupportGuided, EveryHoldEndsSolved) {
    const GuidedCase& c = GetParam();
    for (const std::string& hold : everyHold()) {
        SCOPED_TRACE(c.setUp + " held by " + (hold.empty() ? "nothing" : hold));
        Supported s;
        solver::testing::setUpQuietly(s.engine, c.setUp + hold);
        const CubeState start = s.engine.cube;
        s.run();
        ASSERT_EQ(s.outcome.ending, SupportEnding::Completed)
            << s.user.messages.back() << " at " << s.user.stageTexts.back();
        EXPECT_EQ(s.outcome.startStage, c.stage);
        EXPECT_TRUE(s.user.completed);
        EXPECT_EQ(s.user.endings, std::vector<SupportEnding>{SupportEnding::Completed});
        EXPECT_FALSE(s.engine.flags.timerRunning);
        EXPECT_EQ(s.engine.cube.centerLabel(cU), "W");
        EXPECT_EQ(s.engine.cube.centerLabel(cF), "O");
        expectReplayEndsSolved(start, s);

        // The stage messages where the run begins past the first layer.
        std::vector<std::string> messages;
        if (c.stage == SupportStage::MiddleLayer) messages = {"下段が揃っています。 "};
        if (c.stage == SupportStage::Cross) messages = {"下段・中段が揃っています。 "};
        EXPECT_EQ(s.user.messages, messages);

        // The holds that bring the centres home are shown, with their own
        // stage text, only when the program's own turns cannot stand the cube.
        const std::string_view whiteAt = start.centerLabel(cU) == "W" ? "U" : start.centerLabel(cD) == "W" ? "D" : "";
        const bool standing = c.stage == SupportStage::TopEdges
                                  ? whiteAt == "U" && start.centerLabel(cR) == "G"
                                  : !whiteAt.empty();
        const bool centreStep = s.user.stageTexts.front().find("持ち替えて") != std::string::npos;
        EXPECT_EQ(centreStep, !standing);
        if (centreStep) {
            EXPECT_TRUE(onlyHolds(s.user.shown.front())) << s.user.shown.front();
            EXPECT_EQ(s.user.sequence.front(), s.user.shown.front());
        }
        for (const auto& f : s.user.shown) EXPECT_LE(tokenCount(f), kMovePictureSlots) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Cubes, SupportGuided, ::testing::ValuesIn(kGuided),
                         [](const auto& info) { return std::string(info.param.name); });

// The stage text of the holds names the colours the cube is configured in.
TEST(SupportRun, HoldsTextNamesTheConfiguredColours) {
    Supported s;
    std::swap(s.engine.faceColors.colors[static_cast<int>(Face::U)],
              s.engine.faceColors.colors[static_cast<int>(Face::D)]);
    s.fromFormula("R+u+");
    ASSERT_EQ(s.outcome.ending, SupportEnding::Completed);
    ASSERT_FALSE(s.user.stageTexts.empty());
    EXPECT_EQ(s.user.stageTexts.front(),
              "中心キューブが揃った状態の位置にありません。まず持ち替えて、黄の中心を上、緑の中心を右にします。");
    EXPECT_EQ(s.user.shown.front(), "X-");
}

// Random formulas of every letter, faces, middle slices and holds alike.
TEST(SupportRun, AnyTurnsAndHoldsEndSolved) {
    constexpr std::string_view kLetters = "URFDBLrfuXYZ";
    constexpr std::string_view kSuffixes = "+-2";
    std::mt19937_64 rng(18);
    for (int i = 0; i < 400; ++i) {
        std::string formula;
        for (int k = 0; k < 25; ++k) {
            formula += kLetters[rng() % kLetters.size()];
            formula += kSuffixes[rng() % kSuffixes.size()];
        }
        SCOPED_TRACE(formula);
        Supported s;
        solver::testing::setUpQuietly(s.engine, formula);
        const CubeState start = s.engine.cube;
        s.run();
        ASSERT_EQ(s.outcome.ending, SupportEnding::Completed) << s.user.messages.back();
        ASSERT_TRUE(s.user.messages.empty() || s.outcome.startStage != SupportStage::TopEdges);
        expectReplayEndsSolved(start, s);
    }
}

// "やめる" while a formula is shown: the run ends at once, without a message,
// and the clock goes on for the user alone.
TEST(SupportRun, QuitEndsTheRunWithoutAMessage) {
    class QuitsAtThird : public ExactUser {
    public:
        using ExactUser::ExactUser;
        Task<bool> waitForEntry() override {
            if (shown.size() == 3) {
                recorder.state = EntryState::Idle;
                return Task<bool>::ready(true);
            }
            return ExactUser::waitForEntry();
        }
    };
    Engine engine;
    solver::testing::setUpQuietly(engine, "R+U-F2L+D-B2");
    QuitsAtThird user(engine);
    const SupportOutcome outcome = runWithExactUser(engine, user);
    EXPECT_EQ(outcome.ending, SupportEnding::Quit);
    EXPECT_EQ(user.shown.size(), 3u);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_TRUE(user.executed.empty());
    EXPECT_FALSE(user.completed);
    EXPECT_EQ(user.endings, std::vector<SupportEnding>{SupportEnding::Quit});
    EXPECT_TRUE(engine.flags.timerRunning);
}

// Colourings no real cube can have end with a report, the cube not solved
// and no completion.
TEST(SupportRun, ImpossibleNetsEndWithTheReport) {
    struct BadNet {
        const char* what;
        std::string net;
        std::string_view report;
    };
    const BadNet cases[] = {
        {"one flipped edge", painted({{"U6", 'O'}, {"F4", 'W'}}), kBadColours},
        {"one twisted corner", painted({{"U9", 'O'}, {"F7", 'G'}, {"R7", 'W'}}), kTopNotOneColour},
        {"two stickers swapped", painted({{"U9", 'O'}, {"F2", 'W'}}), kBadColours},
        {"two edges swapped", painted({{"U6", 'W'}, {"F4", 'R'}, {"U4", 'W'}, {"B4", 'O'}}), kBadColours},
        {"a cubie named twice", painted({{"B4", 'O'}, {"F8", 'R'}}), kBadColours},
        {"an edge of opposite colours", painted({{"F4", 'Y'}, {"D6", 'O'}}), kBadColours},
        {"two centres swapped", painted({{"U5", 'Y'}, {"D5", 'W'}}), kBadColours},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Supported s;
        s.fromNet(c.net);
        EXPECT_EQ(s.outcome.ending, SupportEnding::Failed);
        EXPECT_EQ(s.outcome.failure, c.report);
        ASSERT_FALSE(s.user.messages.empty());
        EXPECT_EQ(s.user.messages.back(), c.report);
        EXPECT_FALSE(s.user.completed);
        EXPECT_FALSE(allFacesUniform(s.engine.cube));
        EXPECT_EQ(s.user.endings, std::vector<SupportEnding>{SupportEnding::Failed});
        EXPECT_EQ(s.user.endReport, c.report);
        EXPECT_FALSE(s.engine.flags.timerRunning);
    }
}

// Any shuffle of the letters: the run ends, and completes only a solved cube.
TEST(SupportRun, ShuffledNetsNeverCompleteFalsely) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 1500; ++i) {
        std::string net(kSolvedNet);
        if (i % 3 == 0) {
            std::shuffle(net.begin(), net.end(), rng);
        } else {
            for (int k = 0; k < 1 + i % 3; ++k) std::swap(net[rng() % 54], net[rng() % 54]);
        }
        Supported s;
        s.fromNet(net);
        if (s.outcome.ending == SupportEnding::Completed) {
            ASSERT_TRUE(allFacesUniform(s.engine.cube)) << net;
        } else {
            ASSERT_TRUE(s.outcome.ending == SupportEnding::Failed ||
                        s.outcome.ending == SupportEnding::AlreadySolved)
                << net;
            ASSERT_FALSE(s.user.completed) << net;
        }
    }
}

}  // namespace
}  // namespace tavio::support
