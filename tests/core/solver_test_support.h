// Test support for the solving methods: a recording of everything a solve tells
// the user, random cubes, nets with repainted stickers, and last-layer edits.
#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "model/Turns.h"
#include "solver/Methods.h"
#include "solver/SolveDriver.h"

namespace tavio::solver::testing {

// Keeps what a method tells the user and every formula it executes. A stop
// can be asked for once some formulas ran or when events are processed.
class RecordingServices : public SolverServices {
public:
    void stageCaption(std::string_view text) override { captions.emplace_back(text); }
    Task<> confirmStep(std::string_view text) override {
        confirmations.emplace_back(text);
        return {};
    }
    Task<> failureReport(std::string_view text) override {
        failures.emplace_back(text);
        return {};
    }
    Task<> platformMessage(std::string_view text) override {
        platformMessages.emplace_back(text);
        return {};
    }
    void historySeparator() override { ++separators; }
    Task<> completion() override {
        ++completions;
        return {};
    }
    Task<> yieldToEvents() override {
        ++eventRounds;
        if (stopOnEvents) stopPressed = true;
        return {};
    }
    bool stopRequested() override {
        return stopPressed || (stopAfterFormulas >= 0 && int(formulas.size()) >= stopAfterFormulas);
    }
    void formulaExecuted(std::string_view formula) override { formulas.emplace_back(formula); }

    std::vector<std::string> captions, confirmations, failures, platformMessages, formulas;
    int separators = 0, completions = 0, eventRounds = 0;
    int stopAfterFormulas = -1;  // -1: never stop
    bool stopOnEvents = false;   // "中止" pressed while the method lets events run
    bool stopPressed = false;
};

inline std::vector<std::string> repeat(const std::string& formula, int times) {
    return std::vector<std::string>(times, formula);
}

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The solved cube in the configured colours, then the formula, unseen and uncounted.
inline void setUpQuietly(Engine& engine, std::string_view formula) {
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    engine.flags.quietMode = false;
}

// A cube set up by a formula (then edited at will), solved by the driver's
// stand-up and one method.
struct Solve {
    Engine engine;
    RecordingServices services;
    Ending ending = Ending::Running;

    explicit Solve(std::string_view setUp = "") { setUpQuietly(engine, setUp); }
    Ending run(int method) { return ending = runNow(solveCube(engine, services, method)); }

    std::string centre(CenterSlot slot) const { return std::string(engine.cube.centerLabel(slot).text()); }
};

// The solved cube as 54 sticker letters, U1..U9, F1..F9, B1..B9, L1..L9, R1..R9, D1..D9.
inline constexpr std::string_view kSolvedNet = "WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY";

// The net with some stickers repainted: {"U6", 'O'} paints U6 orange.
struct Paint {
    const char* sticker;
    char letter;
};

inline std::string painted(std::initializer_list<Paint> paints, std::string_view base = kSolvedNet) {
    std::string net(base);
    for (const auto& p : paints) {
        const int face = static_cast<int>(std::string_view("UFBLRD").find(p.sticker[0]));
        net[face * 9 + (p.sticker[1] - '1')] = p.letter;
    }
    return net;
}

// Random cubes reached by every kind of token: faces, slices, rotations, half turns.
inline std::string randomFormula(std::mt19937_64& rng, int tokens) {
    static constexpr std::string_view kLetters = "URFDBLfruXYZ";
    static constexpr std::string_view kSuffixes = "+-2";
    std::string formula;
    for (int i = 0; i < tokens; ++i) {
        formula += kLetters[rng() % kLetters.size()];
        formula += kSuffixes[rng() % kSuffixes.size()];
    }
    return formula;
}

// The orientation stage C leaves: "Y" on U, "G" on F, "O" on R. The first two
// layers are solved, so edits of U are edits of the last layer.
inline constexpr std::string_view kLastLayerUp = "Y-Y-X-";

// Sticker edits for colourings no real cube can have.
using tavio::StickerRef;

// The colours move one place along the list (a to b, b to c, ..., last to a).
inline void cycleStickers(CubeState& cube, std::initializer_list<StickerRef> places) {
    std::vector<Colour> colours;
    for (const auto& p : places) colours.push_back(cube.sticker(p.face, p.index));
    std::size_t i = 1;
    for (const auto& p : places) cube.setSticker(p.face, p.index, colours[i++ % colours.size()]);
}

// Ends an edit: strips and snapshots follow the faces and labels again.
inline void settle(CubeState& cube) {
    cube.refreshSideStrips();
    cube.takeSnapshot();
}

}  // namespace tavio::solver::testing
