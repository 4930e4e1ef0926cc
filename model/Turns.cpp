/*
 * Applies quarter turns of one layer or of the whole cube to a CubeState as fixed four-cycles over
 * sticker codes and label slots. Each turn is a Permutation built at compile time by perm from
 * cycle-notation text. MAWASI and KAITEN pick a Permutation by letter and hand it to apply. apply
 * writes the moved entries of faces and labels from faceSnapshot and labelSnapshot, then copies
 * them back into the snapshots, so the snapshots must equal the state before every turn. One table
 * serves both '+' and '-', since '-' runs each cycle backwards.
 */
#include "model/Turns.h"

#include <cstdint>

namespace tavio {
namespace {

// A four-cycle (a -> b -> c -> d): the entry at a moves to b, b to c, c to d, d to a.
struct Cycle {
    // These hold sticker codes or label slots, depending on which array of Permutation holds the
    // cycle.
    std::uint8_t a, b, c, d;
};

// The capacity of 13 sticker cycles and 6 label cycles fits a whole-cube rotation; only the first
// stickerCycles and labelCycles entries are used.
struct Permutation {
    std::array<Cycle, 13> stickers{};
    std::uint8_t stickerCycles = 0;
    std::array<Cycle, 6> labels{};
    std::uint8_t labelCycles = 0;
};

// Label places by name, in the flat slot numbering of CubeState.
constexpr std::uint8_t lb(std::string_view place) {
    // Index i is the label slot: centres 0..5, edges 6..17, corners 18..25.
    constexpr std::array<std::string_view, kLabelSlots> places{
        "U",  "F",  "R",  "B",  "L",  "D",  "UF", "UR", "UB", "UL", "FR", "RB", "BL",
        "FL", "FD", "RD", "BD", "LD", "UFR", "URB", "UBL", "UFL", "FRD", "RBD", "BLD", "FLD"};
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] == place) return static_cast<std::uint8_t>(i);
    // A throw cannot be reached inside a constant expression, so a misspelt place in a table below
    // stops compilation instead of yielding a slot.
    throw "unknown label place";  // only ever evaluated at compile time
}

// Parses "U1 U7 U9 U3, U2 U4 U8 U6" and "UF UL UB UR, UFR UFL UBL URB" into cycles
// so that the tables below read like the cube's own cycle notation.
constexpr Permutation perm(std::string_view stickers, std::string_view labels) {
    Permutation p{};
    // Blanks and commas split words alike, and cycles are formed by counting words. The commas
    // only help the reader.
    auto words = [](std::string_view text, auto&& each) {
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
            std::size_t j = i;
            while (j < text.size() && text[j] != ' ' && text[j] != ',') ++j;
            if (j > i) each(text.substr(i, j - i));
            i = j;
        }
    };
    // 52 is 13 cycles of 4 sticker codes, and 24 below is 6 cycles of 4 label slots. A trailing
    // group of fewer than four words forms no cycle.
    std::array<std::uint8_t, 52> s{};
    int n = 0;
    words(stickers, [&](std::string_view w) { s[n++] = stickerCode(w); });
    for (int i = 0; i + 3 < n; i += 4) p.stickers[p.stickerCycles++] = {s[i], s[i + 1], s[i + 2], s[i + 3]};
    std::array<std::uint8_t, 24> l{};
    n = 0;
    words(labels, [&](std::string_view w) { l[n++] = lb(w); });
    for (int i = 0; i + 3 < n; i += 4) p.labels[p.labelCycles++] = {l[i], l[i + 1], l[i + 2], l[i + 3]};
    return p;
}

// The "+" quarter turns. Each is the geometric turn of its layer under the
// sticker numbering; the label cycles are the same turn applied to cubie places.
constexpr Permutation kU = perm("U1 U7 U9 U3, U2 U4 U8 U6, F1 L1 B7 R7, F4 L4 B4 R4, F7 L7 B1 R1",
                                "UF UL UB UR, UFR UFL UBL URB");
constexpr Permutation kR = perm("U7 B9 D9 F7, U8 B8 D8 F8, U9 B7 D7 F9, R1 R3 R9 R7, R2 R6 R8 R4",
                                "UR RB RD FR, UFR URB RBD FRD");
constexpr Permutation kF = perm("U3 R7 D9 L9, U6 R8 D6 L8, U9 R9 D3 L7, F1 F7 F9 F3, F2 F4 F8 F6",
                                "UF FR FD FL, UFR FRD FLD UFL");
constexpr Permutation kD = perm("F3 R9 B9 L3, F6 R6 B6 L6, F9 R3 B3 L9, D1 D3 D9 D7, D2 D6 D8 D4",
                                "FD RD BD LD, FRD RBD BLD FLD");
constexpr Permutation kB = perm("U1 L3 D7 R1, U4 L2 D4 R2, U7 L1 D1 R3, B1 B3 B9 B7, B2 B6 B8 B4",
                                "UB BL BD RB, URB UBL BLD RBD");
constexpr Permutation kL = perm("U1 F1 D3 B3, U2 F2 D2 B2, U3 F3 D1 B1, L1 L7 L9 L3, L2 L4 L8 L6",
                                "UL FL LD BL, UBL UFL FLD BLD");
constexpr Permutation kSliceF = perm("U2 R4 D8 L6, U5 R5 D5 L5, U8 R6 D2 L4", "U R D L, UR RD LD UL");
constexpr Permutation kSliceR = perm("U4 B6 D6 F4, U5 B5 D5 F5, U6 B4 D4 F6", "U B D F, UF UB BD FD");
constexpr Permutation kSliceU = perm("F2 L2 B8 R8, F5 L5 B5 R5, F8 L8 B2 R2", "F L B R, FR FL BL RB");

constexpr Permutation kX = perm(
    "U1 U7 U9 U3, U2 U4 U8 U6, F1 L1 B7 R7, F2 L2 B8 R8, F3 L3 B9 R9, F4 L4 B4 R4, F5 L5 B5 R5,"
    "F6 L6 B6 R6, F7 L7 B1 R1, F8 L8 B2 R2, F9 L9 B3 R3, D1 D7 D9 D3, D2 D4 D8 D6",
    "F L B R, UF UL UB UR, FR FL BL RB, FD LD BD RD, UFR UFL UBL URB, FRD FLD BLD RBD");
constexpr Permutation kY = perm(
    "U1 R1 D7 L3, U2 R4 D8 L6, U3 R7 D9 L9, U4 R2 D4 L2, U5 R5 D5 L5, U6 R8 D6 L8, U7 R3 D1 L1,"
    "U8 R6 D2 L4, U9 R9 D3 L7, F1 F7 F9 F3, F2 F4 F8 F6, B1 B7 B9 B3, B2 B4 B8 B6",
    "U R D L, UF FR FD FL, UR RD LD UL, UB RB BD BL, UFR FRD FLD UFL, URB RBD BLD UBL");
constexpr Permutation kZ = perm(
    "U1 B3 D3 F1, U2 B2 D2 F2, U3 B1 D1 F3, U4 B6 D6 F4, U5 B5 D5 F5, U6 B4 D4 F6, U7 B9 D9 F7,"
    "U8 B8 D8 F8, U9 B7 D7 F9, L1 L3 L9 L7, L2 L6 L8 L4, R1 R3 R9 R7, R2 R6 R8 R4",
    "U B D F, UF UB BD FD, UR RB RD FR, UL BL LD FL, UFR URB RBD FRD, UBL BLD FLD UFL");

// These check that the table texts parsed into the expected number of cycles.
static_assert(kU.stickerCycles == 5 && kU.labelCycles == 2);
static_assert(kSliceF.stickerCycles == 3 && kSliceF.labelCycles == 2);
static_assert(kX.stickerCycles == 13 && kX.labelCycles == 6);
static_assert(kY.stickerCycles == 13 && kY.labelCycles == 6);
static_assert(kZ.stickerCycles == 13 && kZ.labelCycles == 6);

// Writes the state from its snapshots along the cycles, then brings the
// snapshots and strips up to date. Only the entries that moved are copied back.
template <typename T, std::size_t N>
void cycleFromSnapshot(std::array<T, N>& now, const std::array<T, N>& snap, const Cycle* cycles,
                       int count, bool forward) {
    // Every source is read from snap rather than now, so the four writes can go in any order
    // without overwriting a value still to be moved. For example, kU forward on U1 U7 U9 U3 gives
    // now[U7] = snap[U1], now[U9] = snap[U7], now[U3] = snap[U9] and now[U1] = snap[U3].
    for (int i = 0; i < count; ++i) {
        const Cycle& c = cycles[i];
        if (forward) {
            now[c.b] = snap[c.a];
            now[c.c] = snap[c.b];
            now[c.d] = snap[c.c];
            now[c.a] = snap[c.d];
        } else {
            // Backward is the inverse: the entry at b moves to a, so '-' undoes '+' with the same
            // table.
            now[c.a] = snap[c.b];
            now[c.b] = snap[c.c];
            now[c.c] = snap[c.d];
            now[c.d] = snap[c.a];
        }
    }
}

template <typename T, std::size_t N>
void settleSnapshot(const std::array<T, N>& now, std::array<T, N>& snap, const Cycle* cycles, int count) {
    for (int i = 0; i < count; ++i) {
        const Cycle& c = cycles[i];
        snap[c.a] = now[c.a];
        snap[c.b] = now[c.b];
        snap[c.c] = now[c.c];
        snap[c.d] = now[c.d];
    }
}

void apply(CubeState& cube, const Permutation* p, char32_t suffix) {
    const bool forward = suffix == U'+';
    // A suffix other than '+' or '-', or a null p from an unknown letter, moves nothing.
    if (p && (forward || suffix == U'-')) {
        cycleFromSnapshot(cube.faces, cube.faceSnapshot, p->stickers.data(), p->stickerCycles, forward);
        cycleFromSnapshot(cube.labels, cube.labelSnapshot, p->labels.data(), p->labelCycles, forward);
        settleSnapshot(cube.faces, cube.faceSnapshot, p->stickers.data(), p->stickerCycles);
        settleSnapshot(cube.labels, cube.labelSnapshot, p->labels.data(), p->labelCycles);
    }
    // This runs in every case, even when nothing moved.
    cube.refreshSideStrips();
}

// Lowercase f, r and u select the middle slices; any other letter gives nullptr.
const Permutation* layerPermutation(char32_t letter) {
    switch (letter) {
        case U'U': return &kU;
        case U'R': return &kR;
        case U'F': return &kF;
        case U'D': return &kD;
        case U'B': return &kB;
        case U'L': return &kL;
        case U'f': return &kSliceF;
        case U'r': return &kSliceR;
        case U'u': return &kSliceU;
        default: return nullptr;
    }
}

const Permutation* rotationPermutation(char32_t letter) {
    switch (letter) {
        case U'X': return &kX;
        case U'Y': return &kY;
        case U'Z': return &kZ;
        default: return nullptr;
    }
}

}  // namespace

// These tests use the same switches as the turns, so a letter passes exactly when it has a table.
bool isLayerLetter(char32_t letter) { return layerPermutation(letter) != nullptr; }
bool isRotationLetter(char32_t letter) { return rotationPermutation(letter) != nullptr; }

void MAWASI(CubeState& cube, char32_t letter, char32_t suffix) {
    apply(cube, layerPermutation(letter), suffix);
}

void KAITEN(CubeState& cube, char32_t letter, char32_t suffix) {
    apply(cube, rotationPermutation(letter), suffix);
}

}  // namespace tavio
