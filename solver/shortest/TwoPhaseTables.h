// The tables of the two-phase search: coordinates of the cube, how each face
// turn moves them, and for pairs of coordinates the least number of turns to
// the goal of each phase. Pruning tables are kept per symmetry class: cubes that
// differ only by a whole-cube rotation keeping the U-D axis (or by that and a
// left-right mirror) need the same number of turns, so one entry serves them all.
//
// Phase 1 brings the cube into the group of U, D, R2, L2, F2, B2 (no twisted
// corner, no flipped edge, the four middle-layer edges in the middle layer);
// phase 2 solves it with those turns only.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "solver/shortest/Cubie.h"

namespace tavio::shortest {

inline constexpr int kTwists = 2187, kFlips = 2048, kSlices = 495;
inline constexpr int kCornerPerms = 40320, kEdgePerms8 = 40320, kSlicePerms = 24;
inline constexpr int kPhase2Moves = 10;
inline constexpr int kLayerSplits = 70;  // which 4 of the 8 U and D places hold the U layer's pieces
// The symmetries of the U-D axis: its eight rotations, each alone or after the
// left-right mirror (symmetry s = rotation s / 2, mirrored when s is odd).
inline constexpr int kAxisSymmetries = 16;
inline constexpr int kFlipSlices = kFlips * kSlices;  // slice * kFlips + flip
inline constexpr int kFlipSliceClasses = 64430;       // under the sixteen symmetries
inline constexpr int kCornerPermClasses = 2768;       // under the sixteen symmetries
// Phase 2 turns as indices of the eighteen: U U2 U- R2 F2 D D2 D- L2 B2.
inline constexpr std::array<std::uint8_t, kPhase2Moves> kPhase2MoveList{0, 1, 2, 4, 7, 9, 10, 11, 13, 16};

// Memory for the big tables in 2 MB pages where the system allows them: a few
// dozen page faults instead of thousands when a table is read in, and far
// fewer TLB misses at the search's scattered lookups.
void adviseHugePages(void* p, std::size_t bytes);
template <typename T>
struct HugePageAllocator {
    using value_type = T;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) {}
    T* allocate(std::size_t n) {
        const std::size_t bytes = (n * sizeof(T) + kHugePage - 1) / kHugePage * kHugePage;
        void* p = std::aligned_alloc(kHugePage, bytes);
        if (!p) throw std::bad_alloc();
        adviseHugePages(p, bytes);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    bool operator==(const HugePageAllocator&) const { return true; }
};
template <typename T>
using BigTable = std::vector<T, HugePageAllocator<T>>;

// Coordinates of a cubie cube.
int twistOf(const CubieCube& c);
int flipOf(const CubieCube& c);
int sliceOf(const CubieCube& c);        // where the four middle-layer edges are, 0..494
int cornerPermOf(const CubieCube& c);   // 0..40319
int edgePerm8Of(const CubieCube& c);    // U and D layer edges, meaningful inside phase 2
int slicePermOf(const CubieCube& c);    // order of the middle-layer edges, 0..23
int edgeSplitOf(const CubieCube& c);    // places of the U layer edges among the 8, 0..69
int cornerSplitOf(const CubieCube& c);  // places of the U layer corners, 0..69
void setTwist(CubieCube& c, int twist);
void setFlip(CubieCube& c, int flip);
void setSlice(CubieCube& c, int slice);
void setCornerPerm(CubieCube& c, int perm);
void setEdgePerm8(CubieCube& c, int perm);
void setSlicePerm(CubieCube& c, int perm);
void setEdgeSplit(CubieCube& c, int split);
void setCornerSplit(CubieCube& c, int split);

// s c s^-1 for symmetry s of the U-D axis (0..15), and the symmetry that undoes each.
CubieCube conjugateByAxisSymmetry(const CubieCube& c, int s);
const std::array<std::uint8_t, kAxisSymmetries>& inverseAxisSymmetries();

// A coordinate reduced by a group of whole-cube rotations: for each raw value
// its class and the rotation that carries it onto the class representative.
struct SymReduced {
    std::vector<std::uint16_t> classOf;
    std::vector<std::uint8_t> symOf;
    std::vector<std::uint16_t> rep;       // raw value of each class's representative
    std::vector<std::uint8_t> selfSyms;   // rotations that leave the representative alone
    // class * 8 + rotation for each raw value, one load where the search needs both.
    std::vector<std::uint16_t> packed;
    int classes() const { return static_cast<int>(rep.size()); }
};

struct TwoPhaseTables {
    // Phase 1: raw move tables over all eighteen turns.
    std::vector<std::array<std::uint16_t, kMoves>> twistMove, flipMove, sliceMove;
    SymReduced twistSym, flipSym;               // under the four rotations of phase 1
    std::vector<std::array<std::uint16_t, 4>> sliceConj, flipConj;
    std::vector<std::uint8_t> twistSlicePrune, flipSlicePrune, twistFlipPrune;
    int solvedSlice = 0;
    // The exact phase 1 distance of every cube, modulo 3: flip and slice
    // together reduced by the sixteen symmetries, times the twist seen through
    // the same symmetry. Two bits an entry, 32 a word; 3 is never reached. The
    // distance of a turn's neighbour differs by at most one, so modulo 3 tells
    // it when the distance before the turn is known.
    BigTable<std::uint32_t> flipSliceClass;     // by raw flip-slice: class * 16 + symmetry onto its representative
    std::vector<std::uint32_t> flipSliceRep;    // raw flip-slice of each class's representative
    std::vector<std::array<std::uint16_t, kAxisSymmetries>> twistConj16;
    BigTable<std::uint64_t> phase1Distance3;

    // Phase 2: move tables over its ten turns.
    std::vector<std::array<std::uint16_t, kPhase2Moves>> cornerPermMove, edgePermMove;
    std::array<std::array<std::uint8_t, kPhase2Moves>, kSlicePerms> slicePermMove{};
    SymReduced cornerPermSym, edgePermSym;      // under the eight rotations of phase 2
    std::array<std::array<std::uint8_t, 8>, kSlicePerms> slicePermConj{};
    std::vector<std::uint8_t> cornerSlicePrune, edgeSlicePrune;
    // Corners with the layer split of the edges, and edges with that of the corners.
    std::vector<std::uint8_t> edgeSplitOfPerm, cornerSplitOfPerm;  // by raw permutation
    std::array<std::array<std::uint8_t, 8>, kLayerSplits> splitConjEdges{}, splitConjCorners{};
    std::vector<std::uint8_t> cornerEdgeSplitPrune, edgeCornerSplitPrune;
    // Phase 2 distances of corners and U-D edges together, the middle layer's
    // order left aside: corner arrangement reduced by the sixteen symmetries
    // times the edge arrangement seen through the same symmetry, four bits an
    // entry (15 never reached).
    std::vector<std::uint16_t> cornerPermClass16;  // class * 16 + symmetry onto its representative
    std::vector<std::uint16_t> cornerPermRep16;
    std::vector<std::array<std::uint16_t, kAxisSymmetries>> edgePermConj16;
    BigTable<std::uint8_t> phase2Distance4;
    std::size_t phase2Index(int cornerPerm, int edgePerm) const {
        const int c = cornerPermClass16[cornerPerm];
        return static_cast<std::size_t>(c >> 4) * kEdgePerms8 + edgePermConj16[edgePerm][c & 15];
    }
    int phase2DistanceAt(std::size_t at) const { return (phase2Distance4[at >> 1] >> ((at & 1) * 4)) & 15; }

    // The phase 1 distance modulo 3 (3: never reached), and where it is kept.
    int phase1Mod3(int twist, int flip, int slice) const { return phase1Mod3At(phase1Index(twist, flip, slice)); }
    std::size_t phase1Index(int twist, int flip, int slice) const {
        const std::uint32_t c = flipSliceClass[slice * kFlips + flip];
        return static_cast<std::size_t>(c >> 4) * kTwists + twistConj16[twist][c & 15];
    }
    int phase1Mod3At(std::size_t at) const { return static_cast<int>((phase1Distance3[at >> 5] >> ((at & 31) * 2)) & 3); }
    // The phase 1 distance of a neighbour of a cube `distance` turns from the
    // goal, from the neighbour's distance modulo 3.
    static int neighbourDistance(int distance, int mod3) {
        if (mod3 == 3) return distance;  // no such entry in sound tables
        const int step = (mod3 - distance % 3 + 3) % 3;  // 0 same, 1 one more, 2 one less
        return step == 0 ? distance : step == 1 ? distance + 1 : (distance > 0 ? distance - 1 : 0);
    }
    // The exact number of turns into the phase 1 goal (0 exactly in it),
    // found by walking down the table; 0 where the table has no way down.
    int phase1Distance(int twist, int flip, int slice) const;

    // Least turns into the phase 1 goal, at least (0 exactly in it).
    int phase1Bound(int twist, int flip, int slice) const {
        const int exact = phase1Distance3.empty() ? 0 : phase1Distance(twist, flip, slice);
        return std::max(exact, pairBound(twist, flip, slice));
    }
    // The pair tables' bound alone: weaker than the exact distance, kept as a
    // second opinion that the exact table is checked against.
    int pairBound(int twist, int flip, int slice) const {
        const int ts = twistSlicePrune[twistSym.classOf[twist] * kSlices + sliceConj[slice][twistSym.symOf[twist]]];
        const int fs = flipSlicePrune[flipSym.classOf[flip] * kSlices + sliceConj[slice][flipSym.symOf[flip]]];
        const int tf = twistFlipPrune[twistSym.classOf[twist] * kFlips + flipConj[flip][twistSym.symOf[twist]]];
        return ts > fs ? (ts > tf ? ts : tf) : (fs > tf ? fs : tf);
    }
    // Least phase 2 turns to the solved cube, at least: the largest of the bounds below.
    int phase2Bound(int cornerPerm, int edgePerm, int slicePerm) const {
        const int c = cornerPermSym.packed[cornerPerm], e = edgePermSym.packed[edgePerm];
        return std::max({static_cast<std::uint8_t>(phase2DistanceAt(phase2Index(cornerPerm, edgePerm))),
                         cornerSlicePrune[(c >> 3) * kSlicePerms + slicePermConj[slicePerm][c & 7]],
                         edgeSlicePrune[(e >> 3) * kSlicePerms + slicePermConj[slicePerm][e & 7]],
                         cornerEdgeSplitPrune[(c >> 3) * kLayerSplits + splitConjEdges[edgeSplitOfPerm[edgePerm]][c & 7]],
                         edgeCornerSplitPrune[(e >> 3) * kLayerSplits + splitConjCorners[cornerSplitOfPerm[cornerPerm]][e & 7]]});
    }
    // The corners' own bound, known before the edges are looked at.
    int phase2CornerBound(int cornerPerm, int slicePerm) const {
        const int c = cornerPermSym.packed[cornerPerm];
        return cornerSlicePrune[(c >> 3) * kSlicePerms + slicePermConj[slicePerm][c & 7]];
    }
    bool phase2Within(int cornerPerm, int edgePerm, int slicePerm, int limit) const {
        const int c = cornerPermSym.packed[cornerPerm];
        if (cornerSlicePrune[(c >> 3) * kSlicePerms + slicePermConj[slicePerm][c & 7]] >= limit) return false;
        const int e = edgePermSym.packed[edgePerm];
        return edgeSlicePrune[(e >> 3) * kSlicePerms + slicePermConj[slicePerm][e & 7]] < limit &&
               cornerEdgeSplitPrune[(c >> 3) * kLayerSplits + splitConjEdges[edgeSplitOfPerm[edgePerm]][c & 7]] < limit &&
               edgeCornerSplitPrune[(e >> 3) * kLayerSplits + splitConjCorners[cornerSplitOfPerm[cornerPerm]][e & 7]] < limit &&
               phase2DistanceAt(phase2Index(cornerPerm, edgePerm)) < limit;
    }

    std::size_t bytes() const;

    // Builds every table in memory (some fifteen seconds of one core, and about
    // 300 MB while it runs: the file written at build time is the usual way).
    // Null, within a fraction of a second, once `stop` is set.
    static std::unique_ptr<TwoPhaseTables> build(const std::atomic<bool>* stop = nullptr);

    // The tables as one file, written at build time next to the executables.
    bool save(const std::string& path) const;
    // The file's tables, only when the file's SHA-256 is `digest` (64 hex
    // digits): the digest of the file this build wrote, compiled into the
    // program. A file that merely checks out is never believed, since a search
    // over wrong distances can miss every solution. Empty when the file is
    // missing, not a regular file, damaged or another than expected.
    static std::unique_ptr<TwoPhaseTables> load(const std::string& path, std::string_view digest);
    // The tables of the first of `paths` that is the expected file, else built
    // in memory (a file that is there but differs is said on stderr).
    // `fromFile` tells which.
    static std::unique_ptr<TwoPhaseTables> loadOrBuild(const std::vector<std::string>& paths, std::string_view digest,
                                                       bool* fromFile = nullptr,
                                                       const std::atomic<bool>* stop = nullptr);
};

}  // namespace tavio::shortest
