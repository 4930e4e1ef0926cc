#include "support/SupportRun.h"

#include <array>
#include <string>

#include "model/Palette.h"
#include "solver/FirstLayers.h"
#include "solver/LastLayer.h"
#include "solver/SolveDriver.h"
#include "support/FormulaCheck.h"
#include "support/Progress.h"
#include "support/SupportTables.h"

namespace tavio::support {

namespace {

using solver::CaseCode;

constexpr std::array<Face, kCenterSlots> kCentreFaces{Face::U, Face::F, Face::R,
                                                      Face::B, Face::L, Face::D};

// How the stages want the cube held, by where the centres of the cubies "W"
// and "G" are. Every stage finds the cubies by their labels and compares
// stickers with the centres, so the centres must stand where the labels say.
// When the user must turn the cube to stand so, the stage text says why
// (`reason`) and where the two centres go.
struct Stance {
    CenterSlot white, green;
    std::string_view reason, whitePlace, greenPlace;
};
// As solved: the first layer is built on top.
constexpr Stance kWhiteUp{cU, cR, TAVIO_TEXT("core", "中心キューブが揃った状態の位置にありません。"),
                          TAVIO_TEXT("core", "上"), TAVIO_TEXT("core", "右")};
// Upside down with "G" in front, as "Y-Y-X-" leaves the cube after the first
// layer: the middle layer and the last layer.
constexpr Stance kWhiteDown{cD, cF, TAVIO_TEXT("core", "完全１面ができています。"), TAVIO_TEXT("core", "下"),
                            TAVIO_TEXT("core", "前")};

bool standsAs(const CubeState& cube, Stance stance) {
    return cube.centerLabel(stance.white) == "W" && cube.centerLabel(stance.green) == "G";
}

// The whole-cube turns of the holds of "面の持ち変え", one token each.
constexpr std::array<std::string_view, 9> kHolds{"X+", "X-", "X2", "Y+", "Y-", "Y2", "Z+", "Z-", "Z2"};

// The cube as it would stand after the holds, worked out aside.
CubeState held(const CubeState& cube, std::string_view holds) {
    Engine aside;
    aside.cube = cube;
    aside.flags.quietMode = true;
    runNow(aside.Shikiset(holds));
    return aside.cube;
}

// The fewest holds (every way to hold a cube is at most two away) that stand
// the cube as the stance wants; empty when it stands so already, or when no
// holds can (centres that no real cube has, which the stages then report).
std::string holdsFor(const CubeState& cube, Stance stance) {
    if (standsAs(cube, stance)) return {};
    for (std::string_view first : kHolds)
        if (standsAs(held(cube, first), stance)) return std::string(first);
    for (std::string_view first : kHolds) {
        for (std::string_view second : kHolds) {
            std::string both(first);
            both += second;
            if (standsAs(held(cube, both), stance)) return both;
        }
    }
    return {};
}

class Run {
public:
    Run(Engine& engine, EntryRecorder& recorder, SupportHooks& hooks)
        : engine_(engine), recorder_(recorder), hooks_(hooks) {}

    Task<SupportOutcome> run();

private:
    const CubeState& cube() const { return engine_.cube; }
    bool shows(Face face, int index, Face centreOf) const {
        return cube().sticker(face, index) == cube().sticker(centreOf, 5);
    }
    bool shows(solver::StickerRef sticker, Face centreOf) const {
        return shows(sticker.face, sticker.index, centreOf);
    }

    // Shows a formula and waits for it; ended() once the user has quit. An
    // empty formula is not shown at all.
    Task<> show(std::string_view formula) {
        if (formula.empty()) co_return;
        co_await awaitUserFormula(engine_, recorder_, hooks_, formula);
        if (recorder_.state != EntryState::Idle) co_return;
        outcome_.ending = SupportEnding::Quit;
        ended_ = true;
    }
    // The user quit or a stage failed: the run goes no further.
    bool ended() const { return ended_; }
    // The program turns the cube itself.
    Task<> execute(std::string_view formula) {
        if (formula.empty()) return {};
        hooks_.formulaExecuted(formula);
        return engine_.Shikiset(formula);
    }
    // A stage gives up: the report is shown and the run has ended.
    Task<> fail(std::string_view text) {
        outcome_.failure.assign(text);
        outcome_.ending = SupportEnding::Failed;
        ended_ = true;
        co_await hooks_.showMessage(outcome_.failure);
    }

    SupportStage chooseStart() const;
    Task<> standForFirstStage();
    Task<> showHolds(const Stance& stance);
    Task<> bringWhiteCornerToFront();
    void end(std::string_view report);

    // The stages from the run's start; false once the run has ended.
    Task<bool> stages();
    Task<> topEdges();
    Task<> topCorners();
    Task<> middleLayer();
    Task<> lastCross();
    Task<> twistLastCorners();
    Task<> placeLastCorners();
    Task<> placeLastEdges();
    Task<> complete();

    Engine& engine_;
    EntryRecorder& recorder_;
    SupportHooks& hooks_;
    SupportOutcome outcome_;
    bool ended_ = false;
};

std::string joined(std::string_view a, std::string_view b) {
    std::string text(a);
    text += b;
    return text;
}

Task<SupportOutcome> Run::run() {
    hooks_.modeCaption(kModeCaption);
    const Progress progress = evaluateProgress(cube());
    outcome_.startLayerCode = progress.layerCode;
    if (progress.completeFaceCount == 6) {
        co_await hooks_.showMessage(kAlreadySolved);
        outcome_.ending = SupportEnding::AlreadySolved;
        end(kAlreadySolved);
        co_return outcome_;
    }
    outcome_.startStage = chooseStart();

    const bool stagesDone = co_await stages();
    if (stagesDone) co_await complete();
    end(outcome_.failure);
    co_return outcome_;
}

Task<bool> Run::stages() {
    // A coroutine's awaits stay out of conditions: GCC 12 miscompiles them there.
    co_await standForFirstStage();
    if (ended()) co_return false;
    if (outcome_.startStage == SupportStage::TopEdges) {
        co_await topEdges();
        if (ended()) co_return false;
        co_await topCorners();
        if (ended()) co_return false;
        hooks_.stageText("完全１面ができました。逆さまにして中段を揃えます。");
        co_await show("Y-Y-X-");
        if (ended()) co_return false;
    }
    hooks_.historySeparator();
    if (outcome_.startStage != SupportStage::Cross) {
        co_await middleLayer();
        if (ended()) co_return false;
    }
    for (auto stage : {&Run::lastCross, &Run::twistLastCorners, &Run::placeLastCorners, &Run::placeLastEdges}) {
        co_await (this->*stage)();
        if (ended()) co_return false;
    }
    co_return true;
}

// A run that ends by itself (solved, already solved, failed) has its time and
// count as its result: the clock stops and later moves are not counted.
// "やめる" hands the cube back to the user with the clock still going.
void Run::end(std::string_view report) {
    if (outcome_.ending != SupportEnding::Quit) engine_.flags.timerRunning = false;
    hooks_.runEnded(outcome_.ending, report);
}

// Where to begin is read with the cube held as the first layer is built, so
// that neither the hold nor middle-slice turns (which carry the centres away
// from the cubies' labels) change it: with the white layer complete, at the
// middle layer, or at the cross when the middle layer is complete too.
// Otherwise at the white edges, which solve from any state: a complete layer
// that is not the white one, held either way up, is the layer the method
// finishes last, and the stages after the middle layer cannot finish the
// white one.
SupportStage Run::chooseStart() const {
    const int code = evaluateProgress(held(cube(), holdsFor(cube(), kWhiteUp))).layerCode;
    if (code == 1) return SupportStage::MiddleLayer;
    if (code == 12) return SupportStage::Cross;
    return SupportStage::TopEdges;
}

// Stands the cube for the first stage. The white edges want it held as
// solved; when it is not (after whole-cube turns or middle-slice turns), the
// user is shown the holds that bring the centres there. A complete white
// layer goes to the bottom: on top, the program turns it down itself ("Z2"),
// at the bottom it stays; on a side the user is shown the holds. Then "WOG"
// comes to FRD, as the upside-down turn of the first stages leaves it.
Task<> Run::standForFirstStage() {
    if (outcome_.startStage == SupportStage::TopEdges) {
        co_await showHolds(kWhiteUp);
        co_return;
    }
    const int white = solver::centreSlotOf(cube(), "W") - 1;
    if (white == cU) {
        co_await execute("Z2");
    } else if (white != cD) {
        co_await showHolds(kWhiteDown);
        if (ended()) co_return;
    }
    co_await bringWhiteCornerToFront();
    co_await hooks_.showMessage(outcome_.startStage == SupportStage::Cross ? TAVIO_TEXT("core", "下段・中段が揃っています。 ")
                                                                            : TAVIO_TEXT("core", "下段が揃っています。 "));
}

// Shows the holds that stand the cube as the stance wants, if it does not
// already, with a stage text of their own: "…まず持ち替えて、白の中心を上、
// 緑の中心を右にします。" in the configured colours of the cubies "W" and "G".
Task<> Run::showHolds(const Stance& stance) {
    const std::string holds = holdsFor(cube(), stance);
    if (holds.empty()) co_return;
    const auto name = [this](Face home) -> std::string {
        if (const PaletteColour* colour = findPaletteColour(engine_.faceColors.of(home)))
            return std::string(colour->name);
        return filledText(kUnnamedColourText, {std::string(1, kFaceLetters[static_cast<int>(home)])});
    };
    hooks_.stageText(filledText(kHoldsText, {stance.reason, name(Face::U), stance.whitePlace, name(Face::R), stance.greenPlace}));
    co_await show(holds);
}

// With the white layer at the bottom: "WOG" to FRD, as the upside-down turn
// of the first stages leaves it.
Task<> Run::bringWhiteCornerToFront() {
    int slot = 0;
    for (int s = kFRD; s <= kFLD; ++s)
        if (cube().cornerLabel(s) == "WOG") slot = s;
    if (slot == kRBD) return execute("X+");
    if (slot == kBLD) return execute("X2");
    if (slot == kFLD) return execute("X-");
    return {};
}

Task<> Run::topEdges() {
    hooks_.stageText("まず上段のエッジキューブを移動し、完全クロスにします。");
    int found = 0, current = 0;
    for (std::string_view target : solver::firstLayerEdgeTargets) {
        current = solver::slotHoldingEdge(cube(), target, kEdgeSlots, current, found);
        const std::string_view formula =
            current == 0 ? std::string_view{}
                         : solver::edgeCaseFormula(cube(), solver::firstLayerEdgeCases[current - 1], Face::U);
        co_await show(joined(formula, "X+"));
        if (ended()) co_return;
    }
    if (found < 4) co_await fail(kBadColours);
}

Task<> Run::topCorners() {
    hooks_.stageText("上段に完全クロスができたので、コーナーキューブを揃えます。");
    int found = 0, current = 0;
    for (std::string_view target : solver::firstLayerCornerTargets) {
        current = solver::slotHoldingCorner(cube(), target, current, found);
        const std::string_view formula =
            current == 0 ? std::string_view{} : solver::cornerCaseFormula(cube(), solver::firstLayerCornerCases[current - 1]);
        co_await show(joined(formula, "X+"));
        if (ended()) co_return;
    }
    if (found < 4) co_await fail(kBadColours);
}

Task<> Run::middleLayer() {
    hooks_.stageText("中段を揃えます。");
    int found = 0, current = 0;
    for (std::string_view target : solver::middleEdgeTargets) {
        // Only the top and middle layers: the white layer is finished.
        current = solver::slotHoldingEdge(cube(), target, 8, current, found);
        SupportMiddleFormulas formulas;
        if (current != 0) {
            const SupportMiddleCase& row = supportMiddleCases[current - 1];
            formulas = shows(row.tested, Face::R) ? row.ifShows : row.otherwise;
        }
        if (current >= 5) {
            co_await show(formulas.first);
            if (ended()) co_return;
        }
        co_await show(joined(formulas.main, "X-"));
        if (ended()) co_return;
    }
    if (found < 4) co_await fail(kBadColours);
}

Task<> Run::lastCross() {
    hooks_.stageText("下段と中段が揃いました。上段の二面体をクロスにします。");
    hooks_.historySeparator();
    // A code of one or three digits (a flipped edge) has no row, and no real
    // cube needs more formulas than the solver's bound.
    for (int formulas = 0;; ++formulas) {
        const CaseCode code = solver::crossCode(cube());
        if (code.text == solver::kCrossDone) co_return;
        const solver::CrossCase* row = solver::findCrossCase(code.text);
        if (!row || formulas == solver::kCrossFormulaLimit) {
            co_await fail(kBadColours);
            co_return;
        }
        co_await show(row->formula);
        if (ended()) co_return;
    }
}

Task<> Run::twistLastCorners() {
    hooks_.stageText("上段にクロスができました。上段のコーナーキューブの色を揃えます。");
    const CaseCode code = solver::cornerTwistCode3(cube());
    if (code.count == 3) {
        co_await fail(kBadColours);
        co_return;
    }
    if (code.count != 4) {
        if (const solver::TwistCase3* row = solver::findTwistCase3(code.text)) {
            const std::string first = solver::joinFormula(row->first);
            const std::string second = solver::joinFormula(row->second);
            if (row->upCount == 0) {
                // Both halves as one formula, shown once.
                co_await show(first + second);
                if (ended()) co_return;
            } else {
                co_await show(first);
                if (ended()) co_return;
                co_await show(second);
                if (ended()) co_return;
            }
        }
    }
    for (int index = 1; index <= 9; ++index) {
        if (!shows(Face::U, index, Face::U)) {
            co_await hooks_.platformMessage(kTopNotOneColour);
            outcome_.failure.assign(kTopNotOneColour);
            outcome_.ending = SupportEnding::Failed;
            ended_ = true;
            co_return;
        }
    }
}

Task<> Run::placeLastCorners() {
    hooks_.stageText("上段の一面の色は揃いました。コーナーキューブの位置を変えます。");
    hooks_.historySeparator();
    // The R colour in front: the configured R colour, as the centre of the
    // cubie "G" carries it, so that a cube in other colours than the
    // configured ones stands as its labels expect.
    Colour front = engine_.faceColors.of(Face::R);
    for (int slot = 0; slot < kCenterSlots; ++slot)
        if (cube().centerLabel(slot) == "G") front = cube().sticker(kCentreFaces[slot], 5);
    if (cube().sticker(Face::F, 5) != front) {
        std::string_view rotation;
        if (cube().sticker(Face::R, 5) == front) rotation = "X+";
        else if (cube().sticker(Face::B, 5) == front) rotation = "X+X+";
        else if (cube().sticker(Face::L, 5) == front) rotation = "X-";
        co_await show(rotation);
        if (ended()) co_return;
    }

    // Four turns would come back to the start: a corner that three turns do
    // not bring home is a colouring no real cube can have.
    for (int turns = 0; !shows(Face::B, 1, Face::B); ++turns) {
        if (turns == solver::kCornerSearchTurnLimit) {
            co_await fail(kBadColours);
            co_return;
        }
        co_await show("U+");
        if (ended()) co_return;
    }

    const CaseCode code = solver::lastCornerCode(cube());
    if (code.count == 2) {
        co_await fail(kBadColours);
        co_return;
    }
    if (const solver::CornerCycleCase* row = solver::findCornerCycleCase(cube(), code.text))
        co_await show(row->formula[solver::kMethod3Column]);
}

Task<> Run::placeLastEdges() {
    hooks_.stageText("最後に上段のエッジキューブを移動します。");
    const CaseCode code = solver::lastEdgeCode(cube(), supportEdgeNumbering);
    if (code.count == 4) co_return;
    const solver::EdgeCycleCase3* row = code.count <= 1 ? solver::findEdgeCycleCase3(code.text) : nullptr;
    if (!row) {
        co_await fail(kBadColours);
        co_return;
    }
    co_await show(solver::joinFormula(row->first));
    if (ended()) co_return;
    co_await show(solver::joinFormula(row->second));
}

Task<> Run::complete() {
    // Only a cube that is solved is announced as complete.
    if (!allFacesUniform(cube())) {
        co_await fail(kBadColours);
        co_return;
    }
    hooks_.stageText("六面が完成しました。");
    hooks_.completion();
    co_await execute("Y-Y-X-");  // white side up again
    recorder_.state = EntryState::Idle;
    outcome_.ending = SupportEnding::Completed;
}

}  // namespace

Task<SupportOutcome> runSupportMode(Engine& engine, EntryRecorder& recorder, SupportHooks& hooks) {
    Run run(engine, recorder, hooks);
    co_return co_await run.run();
}

}  // namespace tavio::support
