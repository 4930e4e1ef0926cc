/*
 * Writes screen-cube moves as space-separated common-notation words, each with an @ and its
 * milliseconds. It also reads such text back into a turn count and turns per second, which
 * screenMovesText output or an imported file can feed.
 */
#include "timer/ScreenMoves.h"

#include "engine/CommonNotation.h"

namespace tavio::timer {

std::string screenMovesText(const std::vector<ScreenMove>& moves) {
    std::string out;
    for (const ScreenMove& m : moves) {
        const std::u32string formula{m.token.letter, m.token.suffix};
        const std::string common = formulaToCommon(formula);
        // A token for which formulaToCommon gives nothing is skipped before the separator is
        // added, so the words stay single-spaced.
        if (common.empty()) continue;
        if (!out.empty()) out += ' ';
        out += common + "@" + std::to_string(m.ms);
    }
    return out;
}

ScreenMoveFigures screenMoveFigures(std::string_view moves, std::int64_t timeMs) {
    ScreenMoveFigures f;
    while (!moves.empty()) {
        const std::size_t end = moves.find(' ');
        const std::string_view word = moves.substr(0, end);
        // Consecutive spaces give empty words, which are skipped below. A word with no '@' is
        // taken whole as the move.
        moves = end == std::string_view::npos ? std::string_view{} : moves.substr(end + 1);
        const std::string_view move = word.substr(0, word.find('@'));
        if (move.empty()) continue;
        // Only what the common notation reads as a move counts; x y z turn the
        // whole cube, no layer.
        const char first = move.front();
        if (first == 'x' || first == 'y' || first == 'z') continue;
        if (commonToFormula(move).ok()) ++f.turns;
    }
    // For example, 30 turns in 12000 ms gives 2.5 turns per second.
    if (timeMs > 0) f.turnsPerSecond = static_cast<double>(f.turns) * 1000.0 / static_cast<double>(timeMs);
    return f;
}

}  // namespace tavio::timer
