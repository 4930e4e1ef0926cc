/*
 * Builds, stores and reads back the lookup tables of the two-phase search. Coordinate functions
 * map cubies to small integers and back. From these come move tables, reductions by whole-cube
 * symmetry, and distance tables filled breadth-first from the solved cube. The build has a fixed
 * order: move tables first, then the symmetry classes, then the distance tables that read both,
 * and a stop asked during a long loop makes build return null. Saving and loading walk the same
 * fixed sequence of tables. Loading checks each length as it is read, then a digest of the whole
 * file, then that every stored index stays inside the table it points into.
 */
#include "solver/shortest/TwoPhaseTables.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "solver/shortest/Sha256.h"

namespace tavio::shortest {

namespace {

// After step i, r is C(n, i + 1), so every division comes out exact. For example, binomial(12, 4)
// goes 12, 66, 220, 495. When k > n the result is 0, and the combination coordinates below depend
// on that.
constexpr int binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    int r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

constexpr auto kBitsSet = [] {
    std::array<std::uint8_t, 256> bits{};
    // The bit count of i is the bit count of i >> 1 plus its lowest bit, so each entry uses one
    // already filled in.
    for (unsigned i = 1; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(bits[i >> 1] + (i & 1));
    return bits;
}();

// Each digit counts the later entries below this one: the values below it
// not seen yet. Asked at every end of phase 1, so counted by bits.
template <std::size_t N>
int permIndex(const std::uint8_t* p) {
    int index = 0;
    unsigned seen = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // seen has a bit for each value already placed. Masking it below p[i] and counting those
        // bits gives the smaller values used up, and subtracting leaves the smaller values still
        // to come. For p = {1, 0, 2}: the digits are 1, 0, 0, so index = (1 * 2 + 0) * 1 + 0 = 2.
        const int smaller = p[i] - kBitsSet[seen & ((1u << p[i]) - 1)];
        index = index * static_cast<int>(N - i) + smaller;
        seen |= 1u << p[i];
    }
    return index;
}

template <std::size_t N>
void setPerm(std::uint8_t* p, int index, std::uint8_t offset) {
    // Does the reverse of permIndex. It first splits the index into mixed-radix digits, where
    // place i counts in base N - i. Each place then takes the digit-th value not yet used, plus
    // offset, so slice edges can be numbered 8 and up.
    std::array<int, N> digit{};
    for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
        digit[i] = index % (static_cast<int>(N) - i);
        index /= static_cast<int>(N) - i;
    }
    std::array<bool, N> used{};
    for (std::size_t i = 0; i < N; ++i) {
        int k = digit[i];
        std::size_t v = 0;
        while (used[v] || k > 0) {
            if (!used[v]) --k;
            ++v;
        }
        used[v] = true;
        p[i] = static_cast<std::uint8_t>(v + offset);
    }
}

// Whole-cube rotations keeping the U-D axis: X^k (like U) times Y2 (a half
// turn like F). Phase 1 uses only the four that keep every edge's flip
// (k even): a quarter rotation about U-D flips the middle-layer edges.
struct Rotations {
    // sym[i] is a rotation and inv[i] is its inverse. inverseIndex[i] is the position in sym where
    // inv[i] was found.
    std::vector<CubieCube> sym, inv;
    std::vector<int> inverseIndex;
};

// Makes X^k, then optionally times Y2, for two values of b and either four or two values of k.
// That gives eight rotations with quarter turns about U-D, and four without them.
Rotations rotationGroup(bool quarterTurnsAboutUD) {
    const CubieCube x = rotationCubie('X');
    const CubieCube y2 = multiply(rotationCubie('Y'), rotationCubie('Y'));
    Rotations r;
    for (int b = 0; b < 2; ++b) {
        for (int k = 0; k < 4; k += quarterTurnsAboutUD ? 1 : 2) {
            CubieCube s;
            for (int i = 0; i < k; ++i) s = multiply(s, x);
            if (b) s = multiply(s, y2);
            r.sym.push_back(s);
            r.inv.push_back(inverse(s));
        }
    }
    for (const auto& inv : r.inv)
        for (std::size_t j = 0; j < r.sym.size(); ++j)
            if (r.sym[j] == inv) r.inverseIndex.push_back(static_cast<int>(j));
    return r;
}

CubieCube conjugate(const CubieCube& c, const Rotations& r, int s) {
    // Gives S c S^-1: the cube c as seen after the whole cube is turned by S.
    return multiply(multiply(r.sym[s], c), r.inv[s]);
}

using Setter = void (*)(CubieCube&, int);
using Getter = int (*)(const CubieCube&);

// Groups coordinate values into classes under the rotations. Scanning x upward means each class is
// named after its smallest member, which becomes rep. symOf[y] holds the inverse of the rotation
// that carried rep to y, so conjugating y by symOf[y] brings it back to the representative.
// selfSyms keeps the bit mask of rotations that leave rep unchanged. packed holds class * 8 +
// symmetry, one value per coordinate.
SymReduced reduce(int size, Setter set, Getter get, const Rotations& r) {
    SymReduced red;
    red.classOf.assign(size, 0xFFFF);
    red.symOf.assign(size, 0);
    const int syms = static_cast<int>(r.sym.size());
    for (int x = 0; x < size; ++x) {
        // Already reached from an earlier representative, so it belongs to that class.
        if (red.classOf[x] != 0xFFFF) continue;
        const auto cls = static_cast<std::uint16_t>(red.rep.size());
        red.rep.push_back(static_cast<std::uint16_t>(x));
        CubieCube c;
        set(c, x);
        std::uint8_t self = 0;
        for (int s = 0; s < syms; ++s) {
            const int y = get(conjugate(c, r, s));
            if (y == x) self = static_cast<std::uint8_t>(self | (1u << s));
            // Only the first rotation to reach y is recorded. A y that can be reached in several
            // ways keeps that first symmetry.
            if (red.classOf[y] == 0xFFFF) {
                red.classOf[y] = cls;
                red.symOf[y] = static_cast<std::uint8_t>(r.inverseIndex[s]);
            }
        }
        red.selfSyms.push_back(self);
    }
    red.packed.resize(size);
    for (int x = 0; x < size; ++x) red.packed[x] = static_cast<std::uint16_t>(red.classOf[x] * 8 + red.symOf[x]);
    return red;
}

// For each value, builds a cube having it, applies each listed move and reads the coordinate back.
// Column m stands for moves[m], not for face turn m. The phase 2 tables are therefore indexed by
// position in the phase 2 move list.
template <std::size_t M>
std::vector<std::array<std::uint16_t, M>> moveTable(int size, Setter set, Getter get,
                                                    const std::array<std::uint8_t, M>& moves) {
    const auto& turns = faceTurns();
    std::vector<std::array<std::uint16_t, M>> table(size);
    for (int x = 0; x < size; ++x) {
        CubieCube c;
        set(c, x);
        for (std::size_t m = 0; m < M; ++m)
            table[x][m] = static_cast<std::uint16_t>(get(multiply(c, turns[moves[m]])));
    }
    return table;
}

template <std::size_t S>
std::vector<std::array<std::uint16_t, S>> conjTable(int size, Setter set, Getter get, const Rotations& r) {
    std::vector<std::array<std::uint16_t, S>> table(size);
    for (int x = 0; x < size; ++x) {
        CubieCube c;
        set(c, x);
        for (std::size_t s = 0; s < S; ++s)
            table[x][s] = static_cast<std::uint16_t>(get(conjugate(c, r, static_cast<int>(s))));
    }
    return table;
}

// Asked by whoever waits for a build that is no longer wanted (a program that
// closes): the long loops look at it every million entries and give up.
bool stopAsked(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }
// Checking a stop costs an atomic load, so the long loops check only once every 2^20 entries.
constexpr std::size_t kStopLookEvery = std::size_t{1} << 20;

// Breadth-first distances over pairs (class of a reduced coordinate, plain
// coordinate), from the solved pair. Every pair reached is filled together with
// the pairs its representative's own symmetries make of it, so that each
// lookup finds its true distance whichever of them it lands on.
template <typename MoveX, typename MoveY, typename ConjY>
std::vector<std::uint8_t> pruneTable(const SymReduced& red, int sizeY, int moves, int solvedX, int solvedY,
                                     MoveX moveX, MoveY moveY, ConjY conjY, const std::atomic<bool>* stop) {
    // The table has one byte for each (class, y) pair, and 0xFF marks a pair not reached yet. fill
    // returns how many entries it newly set, and the depth loop adds that to done.
    const std::size_t total = static_cast<std::size_t>(red.classes()) * sizeY;
    std::vector<std::uint8_t> table(total, 0xFF);
    auto fill = [&](int cls, int y, std::uint8_t depth) {
        std::size_t filled = 0;
        const std::size_t at = static_cast<std::size_t>(cls) * sizeY + y;
        if (table[at] == 0xFF) {
            table[at] = depth;
            ++filled;
        }
        // Every rotation that fixes the representative is a different way to read the same class.
        // Setting the y each one gives means any lookup, whichever variant it lands on, finds the
        // same depth.
        for (unsigned self = red.selfSyms[cls], s = 0; self; self >>= 1, ++s) {
            if (!(self & 1u)) continue;
            const std::size_t other = static_cast<std::size_t>(cls) * sizeY + conjY(y, static_cast<int>(s));
            if (table[other] == 0xFF) {
                table[other] = depth;
                ++filled;
            }
        }
        return filled;
    };
    // The solved pair is stored as seen from its class representative: y is conjugated by the
    // symmetry that takes solvedX back to rep.
    std::size_t done = fill(red.classOf[solvedX], conjY(solvedY, red.symOf[solvedX]), 0);
    for (std::uint8_t depth = 0; done < total && depth < 30; ++depth) {
        std::size_t added = 0;
        for (std::size_t i = 0; i < total; ++i) {
            // Returns a partly filled table. Build checks the stop right after and throws the
            // whole set away.
            if (i % kStopLookEvery == 0 && stopAsked(stop)) return table;
            if (table[i] != depth) continue;
            const int cls = static_cast<int>(i / sizeY), y = static_cast<int>(i % sizeY);
            // Entries store only the class, so moves are applied to its representative. Each
            // result is then brought back to its own representative's frame through symOf before
            // it is filled.
            const int x = red.rep[cls];
            for (int m = 0; m < moves; ++m) {
                const int x2 = moveX(x, m), y2 = moveY(y, m);
                added += fill(red.classOf[x2], conjY(y2, red.symOf[x2]), static_cast<std::uint8_t>(depth + 1));
            }
        }
        // A depth that reaches nothing new means the reachable part is complete, and the rest
        // stays at 0xFF.
        if (added == 0) break;
        done += added;
    }
    return table;
}

std::array<std::uint8_t, kMoves> allMoves() {
    std::array<std::uint8_t, kMoves> m{};
    // With the identity list, move table column m is face turn m.
    for (int i = 0; i < kMoves; ++i) m[i] = static_cast<std::uint8_t>(i);
    return m;
}

}  // namespace

// madvise with MADV_HUGEPAGE is only a hint to the kernel. The memory behaves the same whether or
// not huge pages are used.
void adviseHugePages(void* p, std::size_t bytes) { ::madvise(p, bytes, MADV_HUGEPAGE); }

int twistOf(const CubieCube& c) {
    int t = 0;
    // Twists of every corner but the last, read in base 3 with the first corner most significant.
    // The last twist follows from the others, since all of them must sum to a multiple of 3.
    for (int i = 0; i < kCorners - 1; ++i) t = t * 3 + c.co[i];
    return t;
}

int flipOf(const CubieCube& c) {
    int f = 0;
    // Flips of every edge but the last, read in binary. The last flip follows from the even total.
    for (int i = 0; i < kEdges - 1; ++i) f = f * 2 + c.eo[i];
    return f;
}

int sliceOf(const CubieCube& c) {
    int index = 0, k = 0;
    for (int j = 0; j < kEdges; ++j)
        if (c.ep[j] >= 8) index += binomial(j, ++k);
    return index;
}

int cornerPermOf(const CubieCube& c) { return permIndex<8>(c.cp.data()); }
int edgePerm8Of(const CubieCube& c) { return permIndex<8>(c.ep.data()); }
int slicePermOf(const CubieCube& c) {
    std::array<std::uint8_t, 4> p{};
    // Assumes places 8..11 hold edges numbered 8..11, as they do throughout phase 2. Subtracting 8
    // gives values 0..3 for permIndex.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(c.ep[8 + i] - 8);
    return permIndex<4>(p.data());
}

void setTwist(CubieCube& c, int twist) {
    int sum = 0;
    // Digits are taken from the last place backward, matching twistOf. The last corner's twist is
    // then set to bring the sum to a multiple of 3. For a sum of 4 it gets (3 - 1) % 3 = 2.
    for (int i = kCorners - 2; i >= 0; --i) {
        c.co[i] = static_cast<std::uint8_t>(twist % 3);
        sum += c.co[i];
        twist /= 3;
    }
    c.co[kCorners - 1] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
}

void setFlip(CubieCube& c, int flip) {
    int sum = 0;
    for (int i = kEdges - 2; i >= 0; --i) {
        c.eo[i] = static_cast<std::uint8_t>(flip & 1);
        sum += c.eo[i];
        flip >>= 1;
    }
    // The last edge is flipped exactly when the others hold an odd number of flips, so the total
    // is always even.
    c.eo[kEdges - 1] = static_cast<std::uint8_t>(sum & 1);
}

void setSlice(CubieCube& c, int slice) {
    std::array<bool, kEdges> middle{};
    for (int j = kEdges - 1, k = 4; j >= 0 && k > 0; --j) {
        // Reverses sliceOf greedily from the top place down. For 494: C(11,4) = 330 leaves 164,
        // C(10,3) = 120 leaves 44, C(9,2) = 36 leaves 8, C(8,1) = 8 leaves 0, which marks places
        // 8..11. For 0, binomial returns 0 for places below k, so places 0..3 are marked.
        if (binomial(j, k) <= slice) {
            middle[j] = true;
            slice -= binomial(j, k);
            --k;
        }
    }
    std::uint8_t nextMiddle = 8, nextOther = 0;
    // The other edges get a fixed numbering, so every cube made from the same slice value is the
    // same cube.
    for (int j = 0; j < kEdges; ++j) c.ep[j] = middle[j] ? nextMiddle++ : nextOther++;
}

namespace {

// Places 0..7 of the four pieces numbered below 4, as a combination index.
template <std::size_t N>
int splitOf(const std::array<std::uint8_t, N>& p) {
    int index = 0, k = 0;
    for (int j = 0; j < 8; ++j)
        if (p[j] < 4) index += binomial(j, ++k);
    return index;
}

template <std::size_t N>
void setSplit(std::array<std::uint8_t, N>& p, int split) {
    std::array<bool, 8> upper{};
    for (int j = 7, k = 4; j >= 0 && k > 0; --j) {
        if (binomial(j, k) <= split) {
            upper[j] = true;
            split -= binomial(j, k);
            --k;
        }
    }
    std::uint8_t nextUpper = 0, nextLower = 4;
    // Places 8 and up keep their own numbers, so the cube built still has its slice edges in
    // order.
    for (int j = 0; j < 8; ++j) p[j] = upper[j] ? nextUpper++ : nextLower++;
    for (std::size_t j = 8; j < N; ++j) p[j] = static_cast<std::uint8_t>(j);
}

}  // namespace

int edgeSplitOf(const CubieCube& c) { return splitOf(c.ep); }
int cornerSplitOf(const CubieCube& c) { return splitOf(c.cp); }
void setEdgeSplit(CubieCube& c, int split) { setSplit(c.ep, split); }
void setCornerSplit(CubieCube& c, int split) { setSplit(c.cp, split); }

void setCornerPerm(CubieCube& c, int perm) { setPerm<8>(c.cp.data(), perm, 0); }
void setEdgePerm8(CubieCube& c, int perm) {
    setPerm<8>(c.ep.data(), perm, 0);
    // Slice edges are put back at their own places, so the cube holds only this arrangement of the
    // first eight edges.
    for (int i = 8; i < kEdges; ++i) c.ep[i] = static_cast<std::uint8_t>(i);
}
void setSlicePerm(CubieCube& c, int perm) {
    // The first eight edges are put in order, so the cube differs from solved only in how its
    // slice edges are arranged.
    for (int i = 0; i < 8; ++i) c.ep[i] = static_cast<std::uint8_t>(i);
    setPerm<4>(c.ep.data() + 8, perm, 8);
}

namespace {

// The left-right mirror as it rearranges places: URF<->UFL, ULB<->UBR and so
// on; UF, UB, DF and DB stay.
constexpr std::array<std::uint8_t, kCorners> kCornerMirror{1, 0, 3, 2, 5, 4, 7, 6};
constexpr std::array<std::uint8_t, kEdges> kEdgeMirror{2, 1, 0, 3, 6, 5, 4, 7, 9, 8, 11, 10};

// M c M. A mirror turns clockwise into anticlockwise, so each twist is negated;
// the flip reference sides (U/D, F/B) are their own mirror images.
CubieCube mirrored(const CubieCube& c) {
    CubieCube r;
    for (int i = 0; i < kCorners; ++i) {
        // The mirror is its own inverse, so M c M reads c at the mirrored place and mirrors the
        // piece found there. (3 - co) % 3 swaps twists 1 and 2 and keeps 0.
        r.cp[i] = kCornerMirror[c.cp[kCornerMirror[i]]];
        r.co[i] = static_cast<std::uint8_t>((3 - c.co[kCornerMirror[i]]) % 3);
    }
    for (int i = 0; i < kEdges; ++i) {
        r.ep[i] = kEdgeMirror[c.ep[kEdgeMirror[i]]];
        r.eo[i] = c.eo[kEdgeMirror[i]];
    }
    return r;
}

// The rotations keeping the U-D axis, each with and without the mirror. Symmetry s uses bit 0 for
// the mirror and s >> 1 as the rotation index.
struct AxisSymmetries {
    Rotations rotations = rotationGroup(true);
    std::array<std::uint8_t, kAxisSymmetries> inverse{};
};

const AxisSymmetries& axisSymmetries();

}  // namespace

CubieCube conjugateByAxisSymmetry(const CubieCube& c, int s) {
    // Mirrors first when bit 0 is set, then conjugates by rotation s >> 1. inverseAxisSymmetries
    // is built from this same order.
    return conjugate(s & 1 ? mirrored(c) : c, axisSymmetries().rotations, s >> 1);
}

const std::array<std::uint8_t, kAxisSymmetries>& inverseAxisSymmetries() { return axisSymmetries().inverse; }

namespace {

const AxisSymmetries& axisSymmetries() {
    // Built on the first call and kept for good. Each u is tested to see whether applying it after
    // s gives back the probe cube.
    static const AxisSymmetries symmetries = [] {
        AxisSymmetries a;
        // A cube with no symmetry of its own tells each symmetry's inverse.
        CubieCube probe;
        for (int m : {0, 4, 8, 10, 15, 17, 1}) probe = multiply(probe, faceTurns()[m]);
        for (int s = 0; s < kAxisSymmetries; ++s)
            for (int u = 0; u < kAxisSymmetries; ++u) {
                const CubieCube there = s & 1 ? mirrored(probe) : probe;
                const CubieCube once = conjugate(there, a.rotations, s >> 1);
                const CubieCube back = u & 1 ? mirrored(once) : once;
                if (conjugate(back, a.rotations, u >> 1) == probe) a.inverse[s] = static_cast<std::uint8_t>(u);
            }
        return a;
    }();
    return symmetries;
}

// Slice is the high part and flip the low part, so cubeOfFlipSlice can split them with / and %
// kFlips.
int flipSliceOf(const CubieCube& c) { return sliceOf(c) * kFlips + flipOf(c); }

CubieCube cubeOfFlipSlice(int flipSlice) {
    CubieCube c;
    setSlice(c, flipSlice / kFlips);
    setFlip(c, flipSlice % kFlips);
    return c;
}

// Flip and slice together under the sixteen symmetries, and the twist as each
// symmetry shows it: the coordinates of the exact phase 1 table.
void reduceFlipSlice(TwoPhaseTables& t, std::vector<std::uint16_t>& selfSyms) {
    const auto& inverse = inverseAxisSymmetries();
    // Each entry holds class << 4, together with the inverse of the symmetry that first reached
    // it. That inverse is what carries the entry back to its representative, so four bits are set
    // aside for it.
    t.flipSliceClass.assign(kFlipSlices, 0xFFFFFFFFu);
    t.flipSliceRep.clear();
    selfSyms.clear();
    for (int raw = 0; raw < kFlipSlices; ++raw) {
        if (t.flipSliceClass[raw] != 0xFFFFFFFFu) continue;
        const auto cls = static_cast<std::uint32_t>(t.flipSliceRep.size());
        t.flipSliceRep.push_back(static_cast<std::uint32_t>(raw));
        const CubieCube c = cubeOfFlipSlice(raw);
        std::uint16_t self = 0;
        for (int s = 0; s < kAxisSymmetries; ++s) {
            const int y = flipSliceOf(conjugateByAxisSymmetry(c, s));
            if (y == raw) self = static_cast<std::uint16_t>(self | (1u << s));
            if (t.flipSliceClass[y] == 0xFFFFFFFFu) t.flipSliceClass[y] = cls << 4 | inverse[s];
        }
        selfSyms.push_back(self);
    }
    // For each twist and each symmetry, the twist as that symmetry shows it. Lookups use it to put
    // a twist into its flip-slice class's frame.
    t.twistConj16.resize(kTwists);
    for (int x = 0; x < kTwists; ++x) {
        CubieCube c;
        setTwist(c, x);
        for (int s = 0; s < kAxisSymmetries; ++s)
            t.twistConj16[x][s] = static_cast<std::uint16_t>(twistOf(conjugateByAxisSymmetry(c, s)));
    }
}

// Two bits an entry, 3 (both set) while unreached.
struct Mod3Table {
    BigTable<std::uint64_t>& words;
    // Thirty-two entries fit in each 64-bit word. Entry 70, for example, is in word 2 at shift 12.
    int get(std::size_t at) const { return static_cast<int>((words[at >> 5] >> ((at & 31) * 2)) & 3); }
    void set(std::size_t at, int value) {
        const unsigned shift = (at & 31) * 2;
        words[at >> 5] = (words[at >> 5] & ~(std::uint64_t{3} << shift)) | (std::uint64_t(value) << shift);
    }
};

// Breadth-first from the goal, one depth at a time: outward from the cubes of
// the last depth while few are done, then, when most of the table is still
// open, inward: each open entry with a neighbour at the last depth is one more.
// A class whose representative has symmetries of its own stands in the table
// once for each twist those symmetries make of it; all are filled together.
void buildPhase1Distances(TwoPhaseTables& t, const std::vector<std::uint16_t>& selfSyms, const std::atomic<bool>* stop) {
    // Stores only each distance mod 3, with 3 meaning unreached. Neighbours differ in distance by
    // at most one, so the exact value can be recovered later by stepping down. The table starts
    // with every word at all ones, meaning all entries unreached.
    const std::size_t total = t.flipSliceRep.size() * std::size_t{kTwists};
    t.phase1Distance3.assign((total + 31) / 32, ~std::uint64_t{0});
    Mod3Table table{t.phase1Distance3};
    // Looks up the flip-slice class, then gives the twist as the symmetry recorded for that class
    // shows it. The cls output lets the caller find the class's own symmetries.
    auto indexOf = [&t](int twist, int flip, int slice, int* cls) {
        const std::uint32_t c = t.flipSliceClass[slice * kFlips + flip];
        *cls = static_cast<int>(c >> 4);
        return static_cast<std::size_t>(c >> 4) * kTwists + t.twistConj16[twist][c & 15];
    };
    int cls = 0;
    table.set(indexOf(0, 0, t.solvedSlice, &cls), 0);
    std::size_t done = 1;
    constexpr int kInwardFrom = 9;
    for (int depth = 0; done < total && depth < 20; ++depth) {
        const int here = depth % 3, next = (depth + 1) % 3;
        const bool inward = depth >= kInwardFrom;
        for (std::size_t at = 0; at < total; ++at) {
            if (at % kStopLookEvery == 0 && stopAsked(stop)) return;
            // An all-ones word has no entry at any depth, so outward expansion skips all 32
            // entries at once.
            if (!inward && (at & 31) == 0 && t.phase1Distance3[at >> 5] == ~std::uint64_t{0}) {
                at += 31;
                continue;
            }
            const int value = table.get(at);
            // Inward, an open entry whose neighbour has value depth mod 3 must be at distance
            // depth exactly. An entry at depth - 3 would have neighbours no further than depth -
            // 2, and those are all filled already.
            if (inward ? value != 3 : value != here) continue;
            const std::uint32_t rep = t.flipSliceRep[at / kTwists];
            const int flip = static_cast<int>(rep % kFlips), slice = static_cast<int>(rep / kFlips);
            const int twist = static_cast<int>(at % kTwists);
            for (int m = 0; m < kMoves; ++m) {
                int cls2 = 0;
                const std::size_t to =
                    indexOf(t.twistMove[twist][m], t.flipMove[flip][m], t.sliceMove[slice][m], &cls2);
                if (inward) {
                    if (table.get(to) != here) continue;
                    table.set(at, next);
                    ++done;
                    // One neighbour at the last depth is enough, so the remaining moves are not
                    // looked at.
                    break;
                }
                if (table.get(to) != 3) continue;
                table.set(to, next);
                ++done;
                const int twist2 = static_cast<int>(to % kTwists);
                // Starts at bit 1 because symmetry 0 is the identity and would only give the same
                // entry again.
                for (unsigned self = selfSyms[cls2] >> 1, s = 1; self; self >>= 1, ++s) {
                    if (!(self & 1u)) continue;
                    const std::size_t same = static_cast<std::size_t>(cls2) * kTwists + t.twistConj16[twist2][s];
                    if (table.get(same) == 3) {
                        table.set(same, next);
                        ++done;
                    }
                }
            }
        }
    }
}

// Corners and U-D edges of phase 2, breadth-first from solved: outward while
// few entries are done, then inward (each open entry with a neighbour at the
// last depth is one more).
void buildPhase2Distances(TwoPhaseTables& t, const std::atomic<bool>* stop) {
    const auto& inverse = inverseAxisSymmetries();
    // Groups corner permutations into classes under all the axis symmetries, with class << 4 |
    // symmetry packed the same way as the flip-slice classes.
    t.cornerPermClass16.assign(kCornerPerms, 0xFFFF);
    t.cornerPermRep16.clear();
    std::vector<std::uint16_t> selfSyms;
    for (int raw = 0; raw < kCornerPerms; ++raw) {
        if (t.cornerPermClass16[raw] != 0xFFFF) continue;
        const auto cls = static_cast<unsigned>(t.cornerPermRep16.size());
        t.cornerPermRep16.push_back(static_cast<std::uint16_t>(raw));
        CubieCube c;
        setCornerPerm(c, raw);
        std::uint16_t self = 0;
        for (int s = 0; s < kAxisSymmetries; ++s) {
            const int y = cornerPermOf(conjugateByAxisSymmetry(c, s));
            if (y == raw) self = static_cast<std::uint16_t>(self | (1u << s));
            if (t.cornerPermClass16[y] == 0xFFFF) t.cornerPermClass16[y] = static_cast<std::uint16_t>(cls << 4 | inverse[s]);
        }
        selfSyms.push_back(self);
    }
    t.edgePermConj16.resize(kEdgePerms8);
    for (int x = 0; x < kEdgePerms8; ++x) {
        CubieCube c;
        setEdgePerm8(c, x);
        for (int s = 0; s < kAxisSymmetries; ++s)
            t.edgePermConj16[x][s] = static_cast<std::uint16_t>(edgePerm8Of(conjugateByAxisSymmetry(c, s)));
    }
    const std::size_t total = t.cornerPermRep16.size() * std::size_t{kEdgePerms8};
    // Each entry takes four bits, two per byte, and 15 means unreached. Setting each byte to 0xFF
    // therefore starts both of its entries open.
    t.phase2Distance4.assign((total + 1) / 2, 0xFF);
    auto get = [&t](std::size_t at) { return (t.phase2Distance4[at >> 1] >> ((at & 1) * 4)) & 15; };
    auto set = [&t](std::size_t at, int value) {
        std::uint8_t& b = t.phase2Distance4[at >> 1];
        b = static_cast<std::uint8_t>(at & 1 ? (b & 0x0F) | (value << 4) : (b & 0xF0) | value);
    };
    set(t.phase2Index(0, 0), 0);
    std::size_t done = 1;
    for (int depth = 0; done < total && depth < 14; ++depth) {
        // Turns inward once more than a quarter of the table is filled. From then on, only open
        // entries are scanned, each looking for one neighbour at the current depth.
        const bool inward = done > total / 4;
        std::size_t added = 0;
        for (std::size_t at = 0; at < total; ++at) {
            if (at % kStopLookEvery == 0 && stopAsked(stop)) return;
            const int value = get(at);
            if (inward ? value != 15 : value != depth) continue;
            const int cls = static_cast<int>(at / kEdgePerms8), edges = static_cast<int>(at % kEdgePerms8);
            const int corners = t.cornerPermRep16[cls];
            for (int m = 0; m < kPhase2Moves; ++m) {
                const std::size_t to = t.phase2Index(t.cornerPermMove[corners][m], t.edgePermMove[edges][m]);
                if (inward) {
                    // Distances here are stored whole, not mod 3, so comparing with depth exactly
                    // is enough.
                    if (get(to) != depth) continue;
                    set(at, depth + 1);
                    ++added;
                    break;
                }
                if (get(to) != 15) continue;
                set(to, depth + 1);
                ++added;
                const std::size_t cls2 = to / kEdgePerms8;
                const int edges2 = static_cast<int>(to % kEdgePerms8);
                // Self-symmetric corner classes are filled for every edge value their symmetries
                // produce, the same way as in phase 1.
                for (unsigned self = selfSyms[cls2] >> 1, s = 1; self; self >>= 1, ++s) {
                    if (!(self & 1u)) continue;
                    const std::size_t same = cls2 * kEdgePerms8 + t.edgePermConj16[edges2][s];
                    if (get(same) == 15) {
                        set(same, depth + 1);
                        ++added;
                    }
                }
            }
        }
        if (added == 0) break;
        done += added;
    }
}

}  // namespace

int TwoPhaseTables::phase1Distance(int twist, int flip, int slice) const {
    // Walks toward the goal. At each step it takes the first move whose neighbour stores one less
    // mod 3: from 0 it looks for 2, from 2 for 1. Each step adds one turn until the phase 1 goal
    // is reached.
    int mod3 = phase1Mod3(twist, flip, slice);
    int distance = 0;
    while (!(twist == 0 && flip == 0 && slice == solvedSlice) && distance < 20) {
        const int down = (mod3 + 2) % 3;
        int m = 0;
        for (; m < kMoves; ++m)
            if (phase1Mod3(twistMove[twist][m], flipMove[flip][m], sliceMove[slice][m]) == down) break;
        // Gives 0 when an entry is unreached (3) or no move leads down, so a broken table cannot
        // loop. The walk also stops after 20 turns.
        if (mod3 == 3 || m == kMoves) return 0;
        twist = twistMove[twist][m];
        flip = flipMove[flip][m];
        slice = sliceMove[slice][m];
        mod3 = down;
        ++distance;
    }
    return distance;
}

std::size_t TwoPhaseTables::bytes() const {
    // Counts the bytes of every table by its element size. These are the sizes of the held data,
    // and vector capacity and bookkeeping are not included.
    auto reduced = [](const SymReduced& r) {
        return r.classOf.size() * 2 + r.symOf.size() + r.rep.size() * 2 + r.selfSyms.size() + r.packed.size() * 2;
    };
    return twistMove.size() * sizeof twistMove[0] + flipMove.size() * sizeof flipMove[0] +
           sliceMove.size() * sizeof sliceMove[0] + reduced(twistSym) + reduced(flipSym) +
           sliceConj.size() * sizeof sliceConj[0] + flipConj.size() * sizeof flipConj[0] +
           twistSlicePrune.size() + flipSlicePrune.size() + twistFlipPrune.size() +
           cornerPermMove.size() * sizeof cornerPermMove[0] + edgePermMove.size() * sizeof edgePermMove[0] +
           sizeof slicePermMove + reduced(cornerPermSym) + reduced(edgePermSym) + sizeof slicePermConj +
           cornerSlicePrune.size() + edgeSlicePrune.size() + edgeSplitOfPerm.size() + cornerSplitOfPerm.size() +
           sizeof splitConjEdges + sizeof splitConjCorners + cornerEdgeSplitPrune.size() + edgeCornerSplitPrune.size() +
           flipSliceClass.size() * 4 + flipSliceRep.size() * 4 + twistConj16.size() * sizeof twistConj16[0] +
           phase1Distance3.size() * 8 + cornerPermClass16.size() * 2 + cornerPermRep16.size() * 2 +
           edgePermConj16.size() * sizeof edgePermConj16[0] + phase2Distance4.size();
}

std::unique_ptr<TwoPhaseTables> TwoPhaseTables::build(const std::atomic<bool>* stop) {
    auto t = std::make_unique<TwoPhaseTables>();
    // Phase 1 uses only the four rotations that keep edge flips. Phase 2 uses all eight.
    const Rotations phase1Rotations = rotationGroup(false);
    const Rotations phase2Rotations = rotationGroup(true);
    const auto all = allMoves();
    const CubieCube solved;

    // Phase 1.
    t->twistMove = moveTable(kTwists, setTwist, twistOf, all);
    t->flipMove = moveTable(kFlips, setFlip, flipOf, all);
    t->sliceMove = moveTable(kSlices, setSlice, sliceOf, all);
    t->twistSym = reduce(kTwists, setTwist, twistOf, phase1Rotations);
    t->flipSym = reduce(kFlips, setFlip, flipOf, phase1Rotations);
    t->sliceConj = conjTable<4>(kSlices, setSlice, sliceOf, phase1Rotations);
    t->flipConj = conjTable<4>(kFlips, setFlip, flipOf, phase1Rotations);
    t->solvedSlice = sliceOf(solved);
    const int solvedSlice = t->solvedSlice;
    // The lambdas read the move and conjugation tables through r. Each table has to be assigned
    // before the prune table that uses it is built.
    const TwoPhaseTables& r = *t;
    auto twistMoveF = [&r](int x, int m) { return static_cast<int>(r.twistMove[x][m]); };
    auto flipMoveF = [&r](int x, int m) { return static_cast<int>(r.flipMove[x][m]); };
    auto sliceMoveF = [&r](int x, int m) { return static_cast<int>(r.sliceMove[x][m]); };
    auto sliceConjF = [&r](int y, int s) { return static_cast<int>(r.sliceConj[y][s]); };
    auto flipConjF = [&r](int y, int s) { return static_cast<int>(r.flipConj[y][s]); };
    t->twistSlicePrune = pruneTable(t->twistSym, kSlices, kMoves, 0, solvedSlice, twistMoveF, sliceMoveF, sliceConjF, stop);
    t->flipSlicePrune = pruneTable(t->flipSym, kSlices, kMoves, 0, solvedSlice, flipMoveF, sliceMoveF, sliceConjF, stop);
    t->twistFlipPrune = pruneTable(t->twistSym, kFlips, kMoves, 0, 0, twistMoveF, flipMoveF, flipConjF, stop);
    // A stop asked during any prune table returns nothing, so partly filled tables never reach a
    // caller.
    if (stopAsked(stop)) return nullptr;
    std::vector<std::uint16_t> flipSliceSelfSyms;
    // The exact phase 1 table is indexed by flip-slice class and conjugated twist, so the classes
    // must exist before the distances are filled.
    reduceFlipSlice(*t, flipSliceSelfSyms);
    buildPhase1Distances(*t, flipSliceSelfSyms, stop);
    if (stopAsked(stop)) return nullptr;

    // Phase 2.
    t->cornerPermMove = moveTable(kCornerPerms, setCornerPerm, cornerPermOf, kPhase2MoveList);
    t->edgePermMove = moveTable(kEdgePerms8, setEdgePerm8, edgePerm8Of, kPhase2MoveList);
    const auto slicePermMove = moveTable(kSlicePerms, setSlicePerm, slicePermOf, kPhase2MoveList);
    // Slice permutations fit in a byte, so the move table is narrowed into fixed arrays.
    for (int p = 0; p < kSlicePerms; ++p)
        for (int m = 0; m < kPhase2Moves; ++m) t->slicePermMove[p][m] = static_cast<std::uint8_t>(slicePermMove[p][m]);
    t->cornerPermSym = reduce(kCornerPerms, setCornerPerm, cornerPermOf, phase2Rotations);
    t->edgePermSym = reduce(kEdgePerms8, setEdgePerm8, edgePerm8Of, phase2Rotations);
    const auto slicePermConj = conjTable<8>(kSlicePerms, setSlicePerm, slicePermOf, phase2Rotations);
    for (int p = 0; p < kSlicePerms; ++p)
        for (int s = 0; s < 8; ++s) t->slicePermConj[p][s] = static_cast<std::uint8_t>(slicePermConj[p][s]);
    auto cpMoveF = [&r](int x, int m) { return static_cast<int>(r.cornerPermMove[x][m]); };
    auto epMoveF = [&r](int x, int m) { return static_cast<int>(r.edgePermMove[x][m]); };
    auto spMoveF = [&r](int y, int m) { return static_cast<int>(r.slicePermMove[y][m]); };
    auto spConjF = [&r](int y, int s) { return static_cast<int>(r.slicePermConj[y][s]); };
    t->cornerSlicePrune = pruneTable(t->cornerPermSym, kSlicePerms, kPhase2Moves, 0, 0, cpMoveF, spMoveF, spConjF, stop);
    t->edgeSlicePrune = pruneTable(t->edgePermSym, kSlicePerms, kPhase2Moves, 0, 0, epMoveF, spMoveF, spConjF, stop);
    if (stopAsked(stop)) return nullptr;

    // The layer splits: a corner arrangement says nothing about where the U
    // layer's edges are, and the two together bound the turns much better.
    t->edgeSplitOfPerm.resize(kEdgePerms8);
    t->cornerSplitOfPerm.resize(kCornerPerms);
    // A single cube carries both coordinates: the edges are set, then the corners, and each split
    // is read right after it is set.
    for (int x = 0; x < kEdgePerms8; ++x) {
        CubieCube c;
        setEdgePerm8(c, x);
        t->edgeSplitOfPerm[x] = static_cast<std::uint8_t>(edgeSplitOf(c));
        setCornerPerm(c, x);
        t->cornerSplitOfPerm[x] = static_cast<std::uint8_t>(cornerSplitOf(c));
    }
    const auto edgeSplitMove = moveTable(kLayerSplits, setEdgeSplit, edgeSplitOf, kPhase2MoveList);
    const auto cornerSplitMove = moveTable(kLayerSplits, setCornerSplit, cornerSplitOf, kPhase2MoveList);
    const auto edgeSplitConj = conjTable<8>(kLayerSplits, setEdgeSplit, edgeSplitOf, phase2Rotations);
    const auto cornerSplitConj = conjTable<8>(kLayerSplits, setCornerSplit, cornerSplitOf, phase2Rotations);
    for (int x = 0; x < kLayerSplits; ++x)
        for (int s = 0; s < 8; ++s) {
            t->splitConjEdges[x][s] = static_cast<std::uint8_t>(edgeSplitConj[x][s]);
            t->splitConjCorners[x][s] = static_cast<std::uint8_t>(cornerSplitConj[x][s]);
        }
    auto esMoveF = [&edgeSplitMove](int y, int m) { return static_cast<int>(edgeSplitMove[y][m]); };
    auto csMoveF = [&cornerSplitMove](int y, int m) { return static_cast<int>(cornerSplitMove[y][m]); };
    auto esConjF = [&r](int y, int s) { return static_cast<int>(r.splitConjEdges[y][s]); };
    auto csConjF = [&r](int y, int s) { return static_cast<int>(r.splitConjCorners[y][s]); };
    t->cornerEdgeSplitPrune = pruneTable(t->cornerPermSym, kLayerSplits, kPhase2Moves, 0, 0, cpMoveF, esMoveF, esConjF, stop);
    t->edgeCornerSplitPrune = pruneTable(t->edgePermSym, kLayerSplits, kPhase2Moves, 0, 0, epMoveF, csMoveF, csConjF, stop);
    buildPhase2Distances(*t, stop);
    if (stopAsked(stop)) return nullptr;
    return t;
}

namespace {

// Every saved file starts with these bytes. load compares all sizeof kFileMagic of them.
constexpr char kFileMagic[16] = "TAVIO333-2PH-v3";

// Writes or reads every table in one fixed order; the reader checks each
// length against what this build of the program expects.
template <typename Io>
bool visitTables(TwoPhaseTables& t, Io& io) {
    auto reduced = [&io](SymReduced& r, int size, int classesAtMost) {
        // The arguments are evaluated only after the previous read succeeded, so r.rep.size() is
        // already the stored count. The symmetry masks must match it exactly.
        return io.vec(r.classOf, size, size) && io.vec(r.symOf, size, size) && io.vec(r.rep, 1, classesAtMost) &&
               io.vec(r.selfSyms, r.rep.size(), r.rep.size()) && io.vec(r.packed, size, size);
    };
    // Reads and writes in this one order. Every length that depends on a class count uses a count
    // read earlier, so the order cannot change without making old files unreadable.
    const bool ok =
        io.vec(t.twistMove, kTwists, kTwists) && io.vec(t.flipMove, kFlips, kFlips) &&
        io.vec(t.sliceMove, kSlices, kSlices) && reduced(t.twistSym, kTwists, kTwists) &&
        reduced(t.flipSym, kFlips, kFlips) && io.vec(t.sliceConj, kSlices, kSlices) &&
        io.vec(t.flipConj, kFlips, kFlips) &&
        io.vec(t.twistSlicePrune, t.twistSym.rep.size() * kSlices, t.twistSym.rep.size() * kSlices) &&
        io.vec(t.flipSlicePrune, t.flipSym.rep.size() * kSlices, t.flipSym.rep.size() * kSlices) &&
        io.vec(t.twistFlipPrune, t.twistSym.rep.size() * kFlips, t.twistSym.rep.size() * kFlips) &&
        io.value(t.solvedSlice) && io.vec(t.cornerPermMove, kCornerPerms, kCornerPerms) &&
        io.vec(t.edgePermMove, kEdgePerms8, kEdgePerms8) && io.value(t.slicePermMove) &&
        reduced(t.cornerPermSym, kCornerPerms, 8191) && reduced(t.edgePermSym, kEdgePerms8, 8191) &&
        io.value(t.slicePermConj) &&
        io.vec(t.cornerSlicePrune, t.cornerPermSym.rep.size() * kSlicePerms, t.cornerPermSym.rep.size() * kSlicePerms) &&
        io.vec(t.edgeSlicePrune, t.edgePermSym.rep.size() * kSlicePerms, t.edgePermSym.rep.size() * kSlicePerms) &&
        io.vec(t.edgeSplitOfPerm, kEdgePerms8, kEdgePerms8) && io.vec(t.cornerSplitOfPerm, kCornerPerms, kCornerPerms) &&
        io.value(t.splitConjEdges) && io.value(t.splitConjCorners) &&
        io.vec(t.cornerEdgeSplitPrune, t.cornerPermSym.rep.size() * kLayerSplits, t.cornerPermSym.rep.size() * kLayerSplits) &&
        io.vec(t.edgeCornerSplitPrune, t.edgePermSym.rep.size() * kLayerSplits, t.edgePermSym.rep.size() * kLayerSplits) &&
        io.vec(t.flipSliceClass, kFlipSlices, kFlipSlices) && io.vec(t.flipSliceRep, 1, kFlipSlices) &&
        io.vec(t.twistConj16, kTwists, kTwists) &&
        io.vec(t.phase1Distance3, (t.flipSliceRep.size() * kTwists + 31) / 32, (t.flipSliceRep.size() * kTwists + 31) / 32) &&
        io.vec(t.cornerPermClass16, kCornerPerms, kCornerPerms) && io.vec(t.cornerPermRep16, 1, kCornerPerms) &&
        io.vec(t.edgePermConj16, kEdgePerms8, kEdgePerms8) &&
        io.vec(t.phase2Distance4, (t.cornerPermRep16.size() * kEdgePerms8 + 1) / 2,
               (t.cornerPermRep16.size() * kEdgePerms8 + 1) / 2);
    return ok;
}

struct Writer {
    // Copies the raw bytes of each table in host byte order. Each vector is preceded by its
    // element count as a 64-bit value, and the length limits are ignored when writing.
    std::string bytes;
    template <typename T>
    bool value(const T& v) {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        return true;
    }
    template <typename T, typename A>
    bool vec(const std::vector<T, A>& v, std::size_t, std::size_t) {
        const auto n = static_cast<std::uint64_t>(v.size());
        value(n);
        bytes.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
        return true;
    }
};

// Reads the file straight into the tables, hashing every byte on the way: one
// pass over tens of megabytes, no copy in between.
class FileReader {
public:
    explicit FileReader(const std::string& path)
        // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
        struct stat st {};
        // Anything other than an open regular file leaves ok_ false, and every later read then
        // fails.
        ok_ = fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    }
    ~FileReader() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool bytes(void* to, std::size_t size) {
        auto* at = static_cast<char*>(to);
        // read may return fewer bytes than asked, so the loop continues until all arrive. An
        // interrupted call is tried again. End of file or an error stops reading for good.
        for (std::size_t have = 0; ok_ && have < size;) {
            const ssize_t n = ::read(fd_, at + have, size - have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok_ = false;
            else have += static_cast<std::size_t>(n);
        }
        // Only a piece read in full is hashed, so the digest covers exactly the bytes that were
        // accepted.
        if (ok_) sha_.update(std::string_view(at, size));
        return ok_;
    }
    template <typename T>
    bool value(T& v) {
        return bytes(&v, sizeof v);
    }
    template <typename T, typename A>
    bool vec(std::vector<T, A>& v, std::size_t least, std::size_t most) {
        std::uint64_t n = 0;
        // The count is checked against its range before resizing, so a bad count fails without
        // allocating anything.
        if (!value(n) || n < least || n > most) return false;
        v.resize(n);
        return bytes(v.data(), n * sizeof(T));
    }
    // Nothing left to read, and what was read has this digest.
    bool endsWithDigest(std::string_view digest) {
        char extra = 0;
        ssize_t n = 0;
        // A one-byte read should return 0, meaning end of file. Any extra byte makes the file
        // differ from what visitTables expects.
        while (ok_ && (n = ::read(fd_, &extra, 1)) < 0 && errno == EINTR) {
        }
        // hex() uses up the hash object, so this can be asked only once.
        return ok_ && n == 0 && sha_.hex() == digest;
    }

private:
    int fd_ = -1;
    bool ok_ = false;
    Sha256 sha_;
};

// Every stored index must point inside the table it indexes, so that a file
// altered after its checksum was made cannot send a lookup astray.
bool indexesInRange(const TwoPhaseTables& t) {
    // Each row's entries must be below the size of the table they index.
    auto below = [](const auto& rows, int limit) {
        for (const auto& row : rows)
            for (auto v : row)
                if (static_cast<int>(v) >= limit) return false;
        return true;
    };
    // Every class number must name an existing representative. Every symmetry must be below the
    // number of rotations in use. packed must agree with the class and symmetry it combines.
    auto reducedOk = [](const SymReduced& r, int size, int syms) {
        for (std::size_t x = 0; x < r.classOf.size(); ++x)
            if (r.classOf[x] >= r.rep.size() || r.symOf[x] >= syms || r.packed[x] != r.classOf[x] * 8 + r.symOf[x])
                return false;
        for (auto rep : r.rep)
            if (rep >= size) return false;
        return true;
    };
    return below(t.twistMove, kTwists) && below(t.flipMove, kFlips) && below(t.sliceMove, kSlices) &&
           below(t.sliceConj, kSlices) && below(t.flipConj, kFlips) && below(t.cornerPermMove, kCornerPerms) &&
           below(t.edgePermMove, kEdgePerms8) && below(t.slicePermMove, kSlicePerms) &&
           below(t.slicePermConj, kSlicePerms) && below(t.splitConjEdges, kLayerSplits) &&
           below(t.splitConjCorners, kLayerSplits) &&
           std::all_of(t.edgeSplitOfPerm.begin(), t.edgeSplitOfPerm.end(), [](auto v) { return v < kLayerSplits; }) &&
           std::all_of(t.cornerSplitOfPerm.begin(), t.cornerSplitOfPerm.end(), [](auto v) { return v < kLayerSplits; }) && reducedOk(t.twistSym, kTwists, 4) &&
           reducedOk(t.flipSym, kFlips, 4) && reducedOk(t.cornerPermSym, kCornerPerms, 8) &&
           reducedOk(t.edgePermSym, kEdgePerms8, 8) && t.solvedSlice >= 0 && t.solvedSlice < kSlices &&
           below(t.twistConj16, kTwists) &&
           std::all_of(t.flipSliceClass.begin(), t.flipSliceClass.end(),
                       [&t](auto c) { return (c >> 4) < t.flipSliceRep.size(); }) &&
           std::all_of(t.flipSliceRep.begin(), t.flipSliceRep.end(), [](auto r) { return r < kFlipSlices; }) &&
           below(t.edgePermConj16, kEdgePerms8) &&
           std::all_of(t.cornerPermClass16.begin(), t.cornerPermClass16.end(),
                       [&t](auto c) { return (c >> 4) < t.cornerPermRep16.size(); }) &&
           std::all_of(t.cornerPermRep16.begin(), t.cornerPermRep16.end(), [](auto r) { return r < kCornerPerms; });
}

}  // namespace

bool TwoPhaseTables::save(const std::string& path) const {
    Writer w;
    // Writer only reads the tables, so dropping const does not change them.
    visitTables(const_cast<TwoPhaseTables&>(*this), w);
    const std::uint64_t size = w.bytes.size();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The file is the magic bytes, then the body length, then the body. The reader hashes all
    // three, so the expected digest covers the whole file.
    out.write(kFileMagic, sizeof kFileMagic);
    out.write(reinterpret_cast<const char*>(&size), sizeof size);
    out.write(w.bytes.data(), static_cast<std::streamsize>(w.bytes.size()));
    return static_cast<bool>(out.flush());
}

std::unique_ptr<TwoPhaseTables> TwoPhaseTables::load(const std::string& path, std::string_view digest) {
    // Lengths of at least this are rejected before anything is read. 256 << 20 is 256 MiB.
    constexpr std::uint64_t kLargest = 256ull << 20;  // well above the real size of about a hundred megabytes
    FileReader in(path);
    char magic[sizeof kFileMagic]{};
    std::uint64_t size = 0;
    if (!in.bytes(magic, sizeof magic) || std::memcmp(magic, kFileMagic, sizeof kFileMagic) != 0 || !in.value(size) ||
        size > kLargest)
        return nullptr;
    auto t = std::make_unique<TwoPhaseTables>();
    // Lengths are checked as they come, so nothing is allocated beyond what this
    // build's tables take; the digest decides only once all is read.
    if (!visitTables(*t, in) || !in.endsWithDigest(digest) || !indexesInRange(*t)) return nullptr;
    return t;
}

std::unique_ptr<TwoPhaseTables> TwoPhaseTables::loadOrBuild(const std::vector<std::string>& paths,
                                                            std::string_view digest, bool* fromFile,
                                                            const std::atomic<bool>* stop) {
    // Tries each path in turn and returns the first that loads.
    for (const std::string& path : paths) {
        if (auto t = load(path, digest)) {
            if (fromFile) *fromFile = true;
            return t;
        }
        std::error_code error;
        // Paths that do not exist are passed over without a message. One that exists, even as a
        // dangling link, but does not load is reported before moving on.
        if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error)
            std::fprintf(stderr, "%s: not the tables this program was built with; computing them in memory\n",
                         path.c_str());
    }
    if (fromFile) *fromFile = false;
    // Builds the tables when no file loaded. If a stop is asked during the build, the result is
    // null.
    return build(stop);
}

}  // namespace tavio::shortest
