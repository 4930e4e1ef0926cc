// Every executed token, face, slice or rotation, newest first. Kept oldest first
// inside so that recording a token is an append, not a copy of the whole text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavio {

struct MoveToken {
    char32_t letter = 0;
    char32_t suffix = U'+';  // '+', '-' or '2'; a bare letter is recorded with '+'
    bool operator==(const MoveToken&) const = default;
};

class UndoRecord {
public:
    void push(MoveToken token) { tokens_.push_back(token); }
    bool empty() const { return tokens_.empty(); }
    std::size_t size() const { return tokens_.size(); }
    void clear() {
        tokens_.clear();
        ++clears_;
    }
    MoveToken newest() const { return tokens_.back(); }
    void dropNewest() { tokens_.pop_back(); }

    // Where an undo stands: the move it undoes (the newest) and the record's
    // state, so that the undo can take out just its own two tokens afterwards.
    struct UndoMark {
        std::size_t index = 0;
        MoveToken undone;
        unsigned long long clears = 0;
    };
    UndoMark markNewest() const { return {tokens_.size() - 1, tokens_.back(), clears_}; }
    // After the inverse of the marked move has run: removes the marked move
    // and the first `inverse` recorded after it, keeping every move recorded
    // in between or since (made while the undo waited). Costs only the moves
    // after the mark, whatever the record's length. A record cleared
    // meanwhile lost the undone move already; the inverse then stays, as
    // it really turned the cube after the clear.
    void dropUndone(const UndoMark& mark, MoveToken inverse) {
        if (clears_ != mark.clears || mark.index >= tokens_.size() || tokens_[mark.index] != mark.undone) return;
        tokens_.erase(tokens_.begin() + static_cast<std::ptrdiff_t>(mark.index));
        for (auto it = tokens_.begin() + static_cast<std::ptrdiff_t>(mark.index); it != tokens_.end(); ++it) {
            if (*it == inverse) {
                tokens_.erase(it);
                return;
            }
        }
    }

    // Two characters a token, newest first: "F2U-R+".
    std::string text() const;
    bool operator==(const UndoRecord& other) const { return tokens_ == other.tokens_; }

private:
    std::vector<MoveToken> tokens_;
    unsigned long long clears_ = 0;  // how often the record was emptied
};

}  // namespace tavio
