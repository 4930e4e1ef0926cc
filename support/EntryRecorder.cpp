#include "support/EntryRecorder.h"

#include "text/Text.h"

namespace tavio::support {

EntryRecorder::EntryRecorder(Engine& engine) : engine_(engine) { engine_.addObserver(*this); }

EntryRecorder::~EntryRecorder() { engine_.removeObserver(*this); }

void EntryRecorder::show() const {
    if (showEntered) showEntered(encodeUtf8(entered));
}

void EntryRecorder::tokenStarting(MoveToken token) {
    // Whatever the token is (a whole-cube turn, a character that turns
    // nothing), it is part of what the user typed or clicked.
    tokenRecorded_ = state == EntryState::Recording;
    if (!tokenRecorded_) return;
    entered.push_back(token.letter);
    entered.push_back(token.suffix);
    show();
}

void EntryRecorder::tokenExecuted(MoveToken asked, MoveToken made, bool /*counted*/) {
    // A half turn stopped half way stands in the entry as the quarter turn it
    // made, so the check sees what turned. The entry may have been emptied
    // meanwhile ("やめる" pressed during the turn).
    if (!tokenRecorded_ || made == asked || entered.empty()) return;
    entered.back() = made.suffix;
    show();
}

void EntryRecorder::formulaFinished() {
    tokenRecorded_ = false;
    if (state == EntryState::Recording && entered.size() == formula.size()) state = EntryState::Judge;
    if (state == EntryState::Idle) entered.clear();
}

}  // namespace tavio::support
