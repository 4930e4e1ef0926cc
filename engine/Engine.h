// The one cube of the program with its shared flags and counters, and the
// formula executor through which every move passes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Hooks.h"
#include "engine/MoveObserver.h"
#include "engine/UndoRecord.h"
#include "model/CubeState.h"
#include "model/Palette.h"

namespace tavio {

// Flags and counters that several windows share. Counters are wide so that a
// long session never overflows them.
struct SharedFlags {
    bool quietMode = false;     // no delays, no counting, no history entry
    bool timerRunning = false;  // moves are counted only while set
    long long moveCount = 0;
    UndoRecord undo;
};

inline constexpr int kDefaultTurnDelayMs = 100;

// Asked between two quarter turns of a formula that may be stopped: true ends
// the formula there.
using FormulaStop = std::function<bool()>;

class Engine {
public:
    explicit Engine(EngineHooks* hooks = nullptr) { setHooks(hooks); }

    CubeState cube;
    FaceColours faceColors;
    SharedFlags flags;
    int turnDelayMs = kDefaultTurnDelayMs;

    void setHooks(EngineHooks* hooks) { hooks_ = hooks ? hooks : &noHooks(); }
    EngineHooks& hooks() { return *hooks_; }

    // Observers hear of every token and formula from the next token on; each
    // is added once and removed before it goes away.
    void addObserver(MoveObserver& observer);
    void removeObserver(MoveObserver& observer);

    // Executes a formula text (UTF-8) token by token; done once its last move
    // has been drawn, waited for and listed. The text is copied before the first
    // move, so a temporary may be passed.
    Task<> Shikiset(std::string_view formula);
    Task<> Shikiset(std::u32string_view formula);
    // The same, ending between two quarter turns once `stop` says so. The cube
    // keeps the turns made, and the count, the undo record, what the observers
    // hear and the history hold exactly those: a half turn stopped half way stands
    // everywhere as the quarter turn it made.
    Task<> Shikiset(std::u32string_view formula, FormulaStop stop);

    // Resets the cube to the solved state in the configured colours and redraws it.
    void Shokika();
    void updateColorNames() { faceColors.updateColorNames(); }

private:
    // The executor itself; a half turn stopped half way is made and recorded as its "+".
    Task<> run(std::u32string formula, FormulaStop stop);
    // A quarter turn's frames, when moves are drawn at all; then applyTurn
    // turns the cube and redraws it.
    Task<> animate(char32_t letter, char32_t suffix);
    void applyTurn(char32_t letter, char32_t suffix, bool rotation);
    Task<> wait();
    void count(MoveToken asked, MoveToken made, bool rotation);
    template <typename Call>
    void tellObservers(Call call);

    // The observers watch this engine: a copy starts without any, and an
    // engine assigned to keeps its own.
    struct Observers {
        std::vector<MoveObserver*> list;
        Observers() = default;
        Observers(const Observers&) {}
        Observers& operator=(const Observers&) { return *this; }
    };

    // One do-nothing set of hooks for every engine without its own: a copy of
    // an engine then never points into the engine it was copied from, which
    // may be gone (solver runs copy engines).
    static EngineHooks& noHooks() {
        static EngineHooks none;
        return none;
    }

    Observers observers_;
    EngineHooks* hooks_ = &noHooks();
};

}  // namespace tavio
