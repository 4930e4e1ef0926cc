#include "solver/shortest/TwoPhaseSearch.h"

#include <algorithm>

namespace tavio::shortest {
namespace {

// Phase 2 is first tried only this long: longer phase 2 solutions are slow to
// find and a slightly longer phase 1 nearly always does better. A second pass
// lifts the cap, so no solution within the target is missed.
constexpr int kQuickPhase2Cap = 12;
constexpr int kMaxSearchDepth = 40;
constexpr int kOnePassRoom = 2;

// A rotation about the U-F-R corner's diagonal, which carries the U-D axis to
// another axis, and for each of its powers k the face turn T^-k m T^k of every m.
struct AxisRotations {
    std::array<CubieCube, 3> power{};
    std::array<std::array<std::uint8_t, kMoves>, 3> mapBack{};
};

int moveIndex(const CubieCube& c) {
    const auto& turns = faceTurns();
    for (int m = 0; m < kMoves; ++m)
        if (turns[m] == c) return m;
    return -1;
}

AxisRotations buildAxisRotations() {
    // Every whole-cube rotation, from the program's three.
    std::vector<CubieCube> group{CubieCube{}};
    const std::array<CubieCube, 3> gens{rotationCubie('X'), rotationCubie('Y'), rotationCubie('Z')};
    for (std::size_t i = 0; i < group.size(); ++i)
        for (const auto& g : gens) {
            const CubieCube next = multiply(group[i], g);
            if (std::find(group.begin(), group.end(), next) == group.end()) group.push_back(next);
        }
    const CubieCube identity;
    const auto& turns = faceTurns();
    AxisRotations axes;
    for (const auto& g : group) {
        if (g == identity || !(multiply(multiply(g, g), g) == identity)) continue;
        const int u = moveIndex(multiply(multiply(g, turns[0]), inverse(g)));
        if (u < 0 || u / 3 == 0 || u / 3 == 3) continue;
        axes.power = {identity, g, multiply(g, g)};
        break;
    }
    for (int k = 0; k < 3; ++k) {
        const CubieCube s = axes.power[k], sInv = inverse(s);
        for (int m = 0; m < kMoves; ++m)
            axes.mapBack[k][m] = static_cast<std::uint8_t>(moveIndex(multiply(multiply(sInv, turns[m]), s)));
    }
    return axes;
}

const AxisRotations& axisRotations() {
    static const AxisRotations axes = buildAxisRotations();
    return axes;
}

bool inPhase2Group(const CubieCube& c) {
    for (int i = 0; i < kCorners; ++i)
        if (c.co[i] != 0) return false;
    for (int i = 0; i < kEdges; ++i)
        if (c.eo[i] != 0 || (c.ep[i] >= 8) != (i >= 8)) return false;
    return true;
}

// Turns of one face in a row are one turn; of opposite faces, one order is enough.
bool follows(int lastFace, int face) {
    if (lastFace < 0) return true;
    return face != lastFace && !(face % 3 == lastFace % 3 && face < lastFace);
}

struct Variant {
    CubieCube cube;
    int twist = 0, flip = 0, slice = 0, bound = 0;
};

class Search {
public:
    Search(const TwoPhaseTables& tables, const SearchLimits& limits) : t_(tables), limits_(limits) {}

    std::optional<std::vector<int>> run(const CubieCube& cube) {
        if (cube == CubieCube{}) return std::vector<int>{};
        const auto& axes = axisRotations();
        std::array<Variant, 6> variants;
        for (int v = 0; v < 6; ++v) {
            const CubieCube base = v < 3 ? cube : inverse(cube);
            const int k = v % 3;
            Variant& var = variants[v];
            var.cube = multiply(multiply(axes.power[k], base), inverse(axes.power[k]));
            var.twist = twistOf(var.cube);
            var.flip = flipOf(var.cube);
            var.slice = sliceOf(var.cube);
            var.bound = t_.phase1Bound(var.twist, var.flip, var.slice);
        }
        maxLength_ = std::min(limits_.maxLength, kMaxSearchDepth - 1);
        if (maxLength_ < 0) return std::nullopt;
        for (int pass = 0; pass < 2; ++pass) {
            phase2Cap_ = pass == 0 ? kQuickPhase2Cap : maxLength_;
            if (pass == 1 && maxLength_ <= kQuickPhase2Cap) break;
            for (int length1 = 0; length1 <= maxLength_; ++length1) {
                for (int v = 0; v < 6; ++v) {
                    const Variant& var = variants[v];
                    if (var.bound > length1 || (var.bound == 0 && length1 > 0 && length1 < kShortestReturnToPhase2))
                        continue;
                    bool repeated = false;  // a symmetric cube gives the same search twice
                    for (int w = 0; w < v; ++w) repeated = repeated || variants[w].cube == var.cube;
                    if (repeated) continue;
                    path_[0] = var.cube;
                    valid_ = 0;
                    if (phase1(var.twist, var.flip, var.slice, var.bound, 0, length1)) return mappedBack(v);
                    if (timedOut_) return std::nullopt;
                }
            }
        }
        return std::nullopt;
    }

    bool timedOut() const { return timedOut_; }

private:
    // Asked at every node of both phases, so that no search outlives its
    // deadline or a stop, whatever the tables say.
    bool timeUp() {
        if ((++counter_ & 0x3FF) == 0 &&
            ((limits_.deadline && std::chrono::steady_clock::now() > *limits_.deadline) ||
             (limits_.stop && limits_.stop->load(std::memory_order_relaxed))))
            timedOut_ = true;
        return timedOut_;
    }

    // `distance`: the exact number of turns from this cube into the phase 1 goal.
    bool phase1(int twist, int flip, int slice, int distance, int depth, int togo) {
        if (togo == 0) {
            // A phase 1 ending with a phase 2 turn was in the group one turn earlier
            // and has been tried at that length.
            if (depth > 0) {
                const int last = moves_[depth - 1];
                if (last / 3 == 0 || last / 3 == 3 || last % 3 == 1) return false;
            }
            return enterPhase2(depth);
        }
        if (timeUp()) return false;
        const int lastFace = depth > 0 ? moves_[depth - 1] / 3 : -1;
        if (togo == 1) {
            // The last turn of phase 1 is a quarter turn of R, F, L or B that
            // lands in the group: no bound needs to be looked up.
            for (int m = 3; m < kMoves; ++m) {
                if (m == 9) m = 12;      // no D turn
                if (m % 3 == 1) continue;  // no half turn
                if (!follows(lastFace, m / 3)) continue;
                if (t_.twistMove[twist][m] != 0 || t_.flipMove[flip][m] != 0 || t_.sliceMove[slice][m] != t_.solvedSlice)
                    continue;
                moves_[depth] = static_cast<std::uint8_t>(m);
                valid_ = std::min(valid_, depth);
                if (enterPhase2(depth + 1)) return true;
                if (timedOut_) return false;
            }
            return false;
        }
        // Every turn's neighbour first, its table entries fetched from memory
        // together, then each looked at: the big table's lookups are cache
        // misses, and waiting for them one by one is most of the search's time.
        struct Neighbour {
            int move, twist, flip, slice;
            std::size_t at;
        };
        std::array<Neighbour, kMoves> next;
        int count = 0;
        for (int m = 0; m < kMoves; ++m) {
            if (!follows(lastFace, m / 3)) {
                m += 2;  // the other powers of this face too
                continue;
            }
            Neighbour& n = next[count++];
            n = {m, t_.twistMove[twist][m], t_.flipMove[flip][m], t_.sliceMove[slice][m], 0};
            __builtin_prefetch(&t_.flipSliceClass[n.slice * kFlips + n.flip]);
        }
        for (int i = 0; i < count; ++i) {
            next[i].at = t_.phase1Index(next[i].twist, next[i].flip, next[i].slice);
            __builtin_prefetch(&t_.phase1Distance3[next[i].at >> 5]);
        }
        for (int i = 0; i < count; ++i) {
            const Neighbour& n = next[i];
            const int distance2 = TwoPhaseTables::neighbourDistance(distance, t_.phase1Mod3At(n.at));
            // Back in the group with fewer turns to go than any way out and in
            // again takes (togo is at least 2 here: the last turn is handled above).
            if (distance2 >= togo || (distance2 == 0 && togo - 1 < kShortestReturnToPhase2)) continue;
            moves_[depth] = static_cast<std::uint8_t>(n.move);
            valid_ = std::min(valid_, depth);
            if (phase1(n.twist, n.flip, n.slice, distance2, depth + 1, togo - 1)) return true;
            if (timedOut_) return false;
        }
        return false;
    }

    bool enterPhase2(int length1) {
        const auto& turns = faceTurns();
        for (auto k = static_cast<std::size_t>(valid_); k < static_cast<std::size_t>(length1); ++k)
            path_[k + 1] = multiply(path_[k], turns[moves_[k]]);
        valid_ = length1;
        const CubieCube& c = path_[length1];
        if (!inPhase2Group(c)) return false;  // only unsound tables end phase 1 elsewhere
        const int most = std::min(phase2Cap_, maxLength_ - length1);
        // Most ends of phase 1 leave too far to go: the corners alone tell.
        const int cp = cornerPermOf(c), sp = slicePermOf(c);
        if (t_.phase2CornerBound(cp, sp) > most) return false;
        const int ep = edgePerm8Of(c);
        const int bound = t_.phase2Bound(cp, ep, sp);
        const int lastFace = length1 > 0 ? moves_[length1 - 1] / 3 : -1;
        if (bound > most) return false;
        // Deepening step by step finds the shortest phase 2 of this phase 1;
        // when the bound leaves little room below the limit, one pass up to the
        // limit finds a phase 2 just as well without repeating the shallow levels.
        const int first = most - bound <= kOnePassRoom ? most : bound;
        for (int length2 = first; length2 <= most && !timedOut_; ++length2)
            if (phase2(cp, ep, sp, length1, length2, lastFace)) return true;
        return false;
    }

    bool phase2(int cp, int ep, int sp, int depth, int togo, int lastFace) {
        if (cp == 0 && ep == 0 && sp == 0) {
            length_ = depth;
            return true;
        }
        if (timeUp()) return false;
        for (int i = 0; i < kPhase2Moves; ++i) {
            const int m = kPhase2MoveList[i];
            if (!follows(lastFace, m / 3)) continue;
            const int cp2 = t_.cornerPermMove[cp][i], ep2 = t_.edgePermMove[ep][i], sp2 = t_.slicePermMove[sp][i];
            if (!t_.phase2Within(cp2, ep2, sp2, togo)) continue;
            moves_[depth] = static_cast<std::uint8_t>(m);
            if (phase2(cp2, ep2, sp2, depth + 1, togo - 1, m / 3)) return true;
            if (timedOut_) return false;
        }
        return false;
    }

    // The found turns, for the cube as given.
    std::vector<int> mappedBack(int variant) const {
        const auto& map = axisRotations().mapBack[variant % 3];
        std::vector<int> out;
        for (int i = 0; i < length_; ++i) out.push_back(map[moves_[i]]);
        if (variant >= 3) {  // a solution of the inverse cube, undone
            std::reverse(out.begin(), out.end());
            for (int& m : out) m = m / 3 * 3 + (2 - m % 3);
        }
        return out;
    }

    const TwoPhaseTables& t_;
    SearchLimits limits_;
    std::array<std::uint8_t, kMaxSearchDepth> moves_{};
    std::array<CubieCube, kMaxSearchDepth + 1> path_{};  // path_[k]: the cube after moves_[0..k)
    int valid_ = 0;                                      // path_[0..valid_] match moves_
    int maxLength_ = 0, phase2Cap_ = 0, length_ = 0;
    unsigned long counter_ = 0x3FF;  // the first node looks too: a stop asked before the start is heard
    bool timedOut_ = false;
};

}  // namespace

std::optional<std::vector<int>> solveCubies(const TwoPhaseTables& tables, const CubieCube& cube,
                                            const SearchLimits& limits, bool* searchedAll) {
    if (searchedAll) *searchedAll = false;
    if (!isReachable(cube)) return std::nullopt;
    Search search(tables, limits);
    auto moves = search.run(cube);
    if (searchedAll) *searchedAll = !moves && !search.timedOut();
    // The search trusts its tables; the answer is checked all the same, so
    // that no table can make it claim a solution that is none.
    if (moves) {
        CubieCube after = cube;
        for (int m : *moves) after = multiply(after, faceTurns()[m]);
        if (!(after == CubieCube{})) return std::nullopt;
    }
    return moves;
}

}  // namespace tavio::shortest
