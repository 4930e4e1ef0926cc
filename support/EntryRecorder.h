// The support mode's record of what the user enters: while a shown formula is
// being performed, every token the executor runs is written down and shown,
// and once the entry is as long as the formula it is ready to be judged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/MoveObserver.h"

namespace tavio::support {

enum class EntryState {
    Idle,       // nothing recorded: no formula shown, or the user quit ("やめる")
    Recording,  // the user performs the shown formula
    Judge,      // the entry is complete, or "次の式" was pressed
    LeaveIt,    // "任せる": the program is to perform the formula
};

class EntryRecorder : public MoveObserver {
public:
    // Listens to the engine's moves for as long as it lives.
    explicit EntryRecorder(Engine& engine);
    ~EntryRecorder() override;
    EntryRecorder(const EntryRecorder&) = delete;
    EntryRecorder& operator=(const EntryRecorder&) = delete;

    EntryState state = EntryState::Idle;
    std::u32string formula;  // the formula shown, two characters a token
    std::u32string entered;  // the user's tokens so far, as made
    // Label4 of the support window: the entry each time a token is recorded.
    std::function<void(std::string_view)> showEntered;

    void tokenStarting(MoveToken token) override;
    void tokenExecuted(MoveToken asked, MoveToken made, bool counted) override;
    void formulaFinished() override;

private:
    void show() const;

    Engine& engine_;
    bool tokenRecorded_ = false;  // the token running now went into the entry
};

}  // namespace tavio::support
