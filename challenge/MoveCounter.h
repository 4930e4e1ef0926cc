// The challenge's count of the user's moves against the problem's limit: it
// counts the moves the executor counts while a problem is posed, passes each
// on to the challenge window, and asks for a judgement once a formula that
// reached the limit has ended.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/MoveObserver.h"

namespace tavio::challenge {

// What the challenge loop is asked to do next.
enum class ChallengeRequest {
    None,     // waiting for the user
    Judge,    // "判定", or the limit was reached
    Restart,  // "やり直し", another problem chosen, or the level cleared
};

class MoveCounter : public MoveObserver {
public:
    // Listens to the engine's moves for as long as it lives.
    explicit MoveCounter(Engine& engine);
    ~MoveCounter() override;
    MoveCounter(const MoveCounter&) = delete;
    MoveCounter& operator=(const MoveCounter&) = delete;

    bool active = false;  // a problem is posed and its moves count
    long long moveCount = 0;
    long long moveLimit = 0;
    ChallengeRequest request = ChallengeRequest::None;
    // lblNyuryok of the challenge window: one counted move, two characters.
    std::function<void(std::string_view)> moveCounted;

    void tokenExecuted(MoveToken asked, MoveToken made, bool counted) override;
    // The limit is tested when the formula ends, never inside it.
    void formulaFinished() override;

private:
    Engine& engine_;
};

}  // namespace tavio::challenge
