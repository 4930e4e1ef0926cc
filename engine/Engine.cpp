#include "engine/Engine.h"

#include <algorithm>

#include "engine/Formula.h"
#include "text/Text.h"
#include "model/Turns.h"

namespace tavio {

std::string UndoRecord::text() const {
    std::string out;
    out.reserve(tokens_.size() * 2);
    for (auto it = tokens_.rbegin(); it != tokens_.rend(); ++it) {
        appendUtf8(out, it->letter);
        appendUtf8(out, it->suffix);
    }
    return out;
}

void Engine::addObserver(MoveObserver& observer) {
    std::vector<MoveObserver*>& list = observers_.list;
    if (std::find(list.begin(), list.end(), &observer) == list.end()) list.push_back(&observer);
}

void Engine::removeObserver(MoveObserver& observer) { std::erase(observers_.list, &observer); }

template <typename Call>
void Engine::tellObservers(Call call) {
    // Observers only note what happened (they run no events), so none comes or
    // goes during a call; the list is read as it stands, without a copy per token.
    for (std::size_t i = 0; i < observers_.list.size(); ++i) call(*observers_.list[i]);
}

void Engine::Shokika() {
    cube.setSolved(faceColors.colors);
    hooks_->resetView();
    hooks_->showHistoryIfWanted();
}

Task<> Engine::Shikiset(std::string_view formula) {
    if (formula.empty()) return {};
    return run(decodeUtf8(formula), FormulaStop{});
}

Task<> Engine::Shikiset(std::u32string_view formula) { return Shikiset(formula, FormulaStop{}); }

Task<> Engine::Shikiset(std::u32string_view formula, FormulaStop stop) {
    if (formula.empty()) return {};
    return run(std::u32string(formula), std::move(stop));
}

Task<> Engine::run(std::u32string formula, FormulaStop stop) {
    const std::u32string_view text = trimFormulaSpaces(formula);

    std::string history;
    history.reserve(text.size() + text.size() / 2);  // a blank after each two-character token
    MoveToken token;
    for (std::size_t pos = 0; pos < text.size();) {
        if (pos > 0) {
            co_await hooks_->betweenMoves();
            if (stop && stop()) break;
        }
        pos = readToken(text, pos, token);
        tellObservers([&](MoveObserver& o) { o.tokenStarting(token); });
        hooks_->moveStarted();
        // The token runs here rather than in a coroutine of its own: a frame per
        // token would cost more than the turn itself.
        const MoveToken asked = token;
        const bool rotation = isRotationLetter(token.letter);
        if (token.suffix == U'2') {
            co_await animate(token.letter, U'+');
            applyTurn(token.letter, U'+', rotation);
            co_await wait();
            if (stop && stop()) {
                token.suffix = U'+';  // stopped half way: the quarter turn made
            } else {
                co_await animate(token.letter, U'+');
                applyTurn(token.letter, U'+', rotation);
                co_await wait();
                if (!rotation) co_await wait();  // a half turn of a layer waits three times in all
            }
        } else {
            co_await animate(token.letter, token.suffix);
            applyTurn(token.letter, token.suffix, rotation);
            co_await wait();
        }
        count(asked, token, rotation);
        const MoveToken made = token;
        appendUtf8(history, made.letter);
        appendUtf8(history, made.suffix);
        history.push_back(' ');
        // Recorded once the token has run, as the next round of the loop does.
        flags.undo.push(made);
        hooks_->moveEnded();
    }

    tellObservers([](MoveObserver& o) { o.formulaFinished(); });
    if (!flags.quietMode) hooks_->listIn(history);
    co_await hooks_->formulaEnded();
}

Task<> Engine::wait() {
    if (flags.quietMode) return {};
    return hooks_->waitMs(turnDelayMs);
}

Task<> Engine::animate(char32_t letter, char32_t suffix) {
    if (flags.quietMode || turnDelayMs == 0) return {};
    return hooks_->animateTurn(letter, suffix);
}

void Engine::applyTurn(char32_t letter, char32_t suffix, bool rotation) {
    if (rotation)
        KAITEN(cube, letter, suffix);
    else
        MAWASI(cube, letter, suffix);
    hooks_->redraw();
}

void Engine::count(MoveToken asked, MoveToken made, bool rotation) {
    // Whole-cube turns are never moves; quiet moves (set-ups) leave the count,
    // but the label is refreshed while the timer runs.
    const bool counted = !rotation && flags.timerRunning && !flags.quietMode;
    if (counted) ++flags.moveCount;
    tellObservers([&](MoveObserver& o) { o.tokenExecuted(asked, made, counted); });
    if (!rotation && flags.timerRunning) hooks_->showMoveCount(BlankSignedNumber(flags.moveCount).view());
}

}  // namespace tavio
