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
    void clear() { tokens_.clear(); }
    MoveToken newest() const { return tokens_.back(); }
    void dropNewest() { tokens_.pop_back(); }
    // Two characters a token, newest first: "F2U-R+".
    std::string text() const;
    bool operator==(const UndoRecord&) const = default;

private:
    std::vector<MoveToken> tokens_;
};

}  // namespace tavio
