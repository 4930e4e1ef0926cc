// The cube as a plain value: 54 sticker colours, the cubie labels, the
// snapshots every turn reads from and the strips shown beside the hidden faces.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavio {

// A colour reference 0x00BBGGRR, red in the low byte; 0 (black) is kept for outlines.
using Colour = std::int32_t;

// The faces in their fixed order; the numeric value is the 0-based FaceId (U is FaceId 1).
enum class Face : std::uint8_t { U = 0, F = 1, B = 2, L = 3, R = 4, D = 5 };
inline constexpr int kFaceCount = 6;
inline constexpr std::array<char, kFaceCount> kFaceLetters{'U', 'F', 'B', 'L', 'R', 'D'};

// Sticker code 0..53: face * 9 + (index - 1), index 1..9 numbered along the cube's axes.
constexpr std::uint8_t stickerCode(Face face, int index) {
    return static_cast<std::uint8_t>(static_cast<int>(face) * 9 + index - 1);
}

// A sticker by face and index 1..9.
struct StickerRef {
    Face face;
    int index;
};

// A sticker by its name, face letter and index, as the cube's cycle notation
// writes it ("U1 U7 U9 U3"): sticker("U9"). Used for constant tables; a wrong
// name there does not compile.
constexpr StickerRef sticker(std::string_view name) {
    if (name.size() != 2 || name[1] < '1' || name[1] > '9') throw "a sticker is a face letter and 1..9";
    for (int f = 0; f < kFaceCount; ++f)
        if (kFaceLetters[f] == name[0]) return {static_cast<Face>(f), name[1] - '0'};
    throw "a sticker's face is one of U F B L R D";
}
constexpr std::uint8_t stickerCode(std::string_view name) {
    const StickerRef s = sticker(name);
    return stickerCode(s.face, s.index);
}

using FaceGrid = std::array<Colour, 9>;

// Names one cubie by the letters of its solved colours ("W", "WO", "WOG").
// Fixed storage so that copying a label never allocates.
class CubieLabel {
public:
    static constexpr std::size_t kMaxLength = 7;

    constexpr CubieLabel() = default;
    constexpr CubieLabel(std::string_view text) {  // NOLINT: labels read naturally as text
        std::size_t length = text.size() < kMaxLength ? text.size() : kMaxLength;
        // A longer text (a hand-edited state file) is cut before a whole
        // character, never inside one of UTF-8's multi-byte characters.
        if (length < text.size())
            while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
        length_ = static_cast<std::uint8_t>(length);
        for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
    }
    constexpr std::string_view text() const { return {chars_.data(), length_}; }
    constexpr bool empty() const { return length_ == 0; }
    friend constexpr bool operator==(const CubieLabel& a, const CubieLabel& b) {
        return a.text() == b.text();
    }
    friend constexpr bool operator==(const CubieLabel& a, std::string_view b) { return a.text() == b; }

private:
    std::array<char, kMaxLength> chars_{};
    std::uint8_t length_ = 0;
};

// Label slots, all 26 kept in one array: centres, then edges, then corners.
inline constexpr int kCenterSlots = 6, kEdgeSlots = 12, kCornerSlots = 8;
inline constexpr int kFirstEdgeSlot = kCenterSlots;
inline constexpr int kFirstCornerSlot = kCenterSlots + kEdgeSlots;
inline constexpr int kLabelSlots = kCenterSlots + kEdgeSlots + kCornerSlots;

enum CenterSlot : std::uint8_t { cU, cF, cR, cB, cL, cD };
enum EdgeSlot : std::uint8_t { eUF, eUR, eUB, eUL, eFR, eRB, eBL, eFL, eFD, eRD, eBD, eLD };
enum CornerSlot : std::uint8_t { kUFR, kURB, kUBL, kUFL, kFRD, kRBD, kBLD, kFLD };

inline constexpr std::array<std::string_view, kLabelSlots> kSolvedLabels{
    "W",  "O",  "G",  "R",  "B",  "Y",                                       // centres
    "WO", "WG", "WR", "WB", "OG", "GR", "RB", "OB", "OY", "GY", "RY", "BY",  // edges
    "WOG", "WGR", "WRB", "WOB", "OGY", "GRY", "RBY", "OBY"};                // corners

using LabelSet = std::array<CubieLabel, kLabelSlots>;

struct CubeState {
    std::array<Colour, 54> faces{};         // sticker code -> colour
    std::array<Colour, 54> faceSnapshot{};  // equals faces after every complete operation
    LabelSet labels{};
    LabelSet labelSnapshot{};
    std::array<Colour, 6> leftStrip{};    // U1 U2 U3 F1 F2 F3, beside the L picture
    std::array<Colour, 6> rightStrip{};   // U1 U4 U7 R1 R2 R3, beside the B picture
    std::array<Colour, 6> bottomStrip{};  // R3 R6 R9 F9 F6 F3, beside the D picture

    Colour sticker(Face face, int index) const { return faces[stickerCode(face, index)]; }
    void setSticker(Face face, int index, Colour c) { faces[stickerCode(face, index)] = c; }
    FaceGrid faceGrid(Face face) const;

    std::span<const CubieLabel, kCenterSlots> centerLabels() const {
        return std::span<const CubieLabel, kCenterSlots>(labels.data(), kCenterSlots);
    }
    std::span<const CubieLabel, kEdgeSlots> edgeLabels() const {
        return std::span<const CubieLabel, kEdgeSlots>(labels.data() + kFirstEdgeSlot, kEdgeSlots);
    }
    std::span<const CubieLabel, kCornerSlots> cornerLabels() const {
        return std::span<const CubieLabel, kCornerSlots>(labels.data() + kFirstCornerSlot, kCornerSlots);
    }
    CubieLabel& centerLabel(int slot) { return labels[slot]; }
    CubieLabel& edgeLabel(int slot) { return labels[kFirstEdgeSlot + slot]; }
    CubieLabel& cornerLabel(int slot) { return labels[kFirstCornerSlot + slot]; }
    const CubieLabel& centerLabel(int slot) const { return labels[slot]; }
    const CubieLabel& edgeLabel(int slot) const { return labels[kFirstEdgeSlot + slot]; }
    const CubieLabel& cornerLabel(int slot) const { return labels[kFirstCornerSlot + slot]; }

    // The two bookkeeping steps that end every write of the faces or labels.
    void refreshSideStrips();
    void takeSnapshot();

    // Every face filled with its own colour, solved labels, strips and snapshots in step.
    void setSolved(const std::array<Colour, kFaceCount>& faceColors);

    bool operator==(const CubeState&) const = default;
};

// Whether every face shows a single colour.
bool allFacesUniform(const CubeState& cube);

}  // namespace tavio
