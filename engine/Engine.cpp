#include "engine/Engine.h"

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

void Engine::Shokika() {
    cube.setSolved(faceColors.colors);
    hooks_->resetView();
    hooks_->showHistoryIfWanted();
}

void Engine::Shikiset(std::string_view formula) {
    if (formula.empty()) return;
    Shikiset(std::u32string_view(decodeUtf8(formula)));
}

void Engine::Shikiset(std::u32string_view formula) { Shikiset(formula, FormulaStop{}); }

void Engine::Shikiset(std::u32string_view formula, const FormulaStop& stop) {
    if (formula.empty()) return;
    const std::u32string_view text = trimFormulaSpaces(formula);

    std::string history;
    MoveToken token;
    for (std::size_t pos = 0; pos < text.size();) {
        if (pos > 0) {
            hooks_->betweenMoves();
            if (stop && stop()) break;
        }
        pos = readToken(text, pos, token);
        const bool echoed = flags.supportState == -1;
        if (echoed) {
            flags.supportEntered.push_back(token.letter);
            flags.supportEntered.push_back(token.suffix);
            hooks_->showSupportEntered(encodeUtf8(flags.supportEntered));
        }
        hooks_->moveStarted();
        const MoveToken made = executeToken(token, stop);
        if (echoed && made != token && !flags.supportEntered.empty()) {
            flags.supportEntered.back() = made.suffix;
            hooks_->showSupportEntered(encodeUtf8(flags.supportEntered));
        }
        appendUtf8(history, made.letter);
        appendUtf8(history, made.suffix);
        history.push_back(' ');
        // Recorded once the token has run, as the next round of the loop does.
        flags.undo.push(made);
        hooks_->moveEnded();
    }

    if (flags.supportState == -1 && flags.supportEntered.size() == flags.supportFormula.size())
        flags.supportState = 1;
    if (flags.supportState == 0) flags.supportEntered.clear();
    if (flags.challengeActive && flags.challengeMoveCount >= flags.challengeMoveLimit)
        flags.challengeRequest = -1;
    if (!flags.quietMode) hooks_->listIn(history);
}

void Engine::wait() {
    if (!flags.quietMode) hooks_->waitMs(turnDelayMs);
}

void Engine::turnOnce(char32_t letter, char32_t suffix, bool rotation) {
    if (!flags.quietMode && turnDelayMs != 0) hooks_->animateTurn(letter, suffix);
    if (rotation)
        KAITEN(cube, letter, suffix);
    else
        MAWASI(cube, letter, suffix);
    hooks_->redraw();
}

MoveToken Engine::executeToken(MoveToken token, const FormulaStop& stop) {
    const bool rotation = isRotationLetter(token.letter);
    if (token.suffix == U'2') {
        turnOnce(token.letter, U'+', rotation);
        wait();
        if (stop && stop()) {
            token.suffix = U'+';  // stopped half way: the quarter turn made
        } else {
            turnOnce(token.letter, U'+', rotation);
            wait();
            if (!rotation) wait();  // a half turn of a layer waits three times in all
        }
    } else {
        turnOnce(token.letter, token.suffix, rotation);
        wait();
    }
    if (!rotation) count(token);
    return token;
}

void Engine::count(MoveToken token) {
    if (!flags.timerRunning) return;
    if (!flags.quietMode) {
        ++flags.moveCount;
        if (flags.challengeActive) {
            ++flags.challengeMoveCount;
            std::string move;
            appendUtf8(move, token.letter);
            appendUtf8(move, token.suffix);
            hooks_->appendChallengeMove(move);
        }
    }
    hooks_->showMoveCount(blankSignedNumber(flags.moveCount));
}

}  // namespace tavio
