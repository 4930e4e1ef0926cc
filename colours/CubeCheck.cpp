/*
 * Checks 54 painted sticker colours against the configured face colours. Each sticker is first
 * matched to the face whose colour it shows. From that one lookup it finds unknown colours, wrong
 * colour counts, repeated or impossible centres, colour sets that are no real piece, and pieces
 * seen twice. Only when the centres are real and every piece appears exactly once does it read the
 * cube as cubies and test edge flip, corner twist and permutation parity. Every fault goes through
 * add, which sorts its sticker codes and removes duplicates.
 */
#include "colours/CubeCheck.h"

#include <algorithm>
#include <set>

#include "model/Turns.h"
#include "model/Cubies.h"

namespace tavio::colours {

namespace {

using cubies::kCorners;
using cubies::kEdges;
using cubies::kFaces;
// The program face of each cubie face (U R F D L B).
constexpr const auto& kProgramFaceOfOurs = cubies::kProgramFaces;

// Sticker codes run nine per face, so code / 9 is the face of the sticker's position;
// cubies::cubieFace turns it into the U R F D L B index, the colour that place shows on a solved
// cube.
int homeFaceOfSticker(int code) { return cubies::cubieFace(static_cast<Face>(code / 9)); }

// Indexed by a count minus one in the duplicate-piece message.
constexpr std::array<std::string_view, 8> kCountWords{TAVIO_TEXT("core", "一"), TAVIO_TEXT("core", "二"),
                                                      TAVIO_TEXT("core", "三"), TAVIO_TEXT("core", "四"),
                                                      TAVIO_TEXT("core", "五"), TAVIO_TEXT("core", "六"),
                                                      TAVIO_TEXT("core", "七"), TAVIO_TEXT("core", "八")};

// The centre orders a real cube can show: the solved one under every rotation,
// as the face (U R F D L B) whose colour each centre shows, centres in U R F D L B order.
std::set<std::array<int, kFaces>> realCentreOrders() {
    // Breadth-first search from the solved cube: each queued state is turned by KAITEN with X, Y
    // and Z, and a state is queued only when its centre order is new, so the search stops once no
    // turn yields a new order.
    std::set<std::array<int, kFaces>> orders;
    CubeState cube;
    cube.setSolved(kDefaultFaceColors);
    // For each centre f, h is the face whose default colour it shows; if several match, the last
    // one wins.
    auto orderOf = [](const CubeState& c) {
        std::array<int, kFaces> order{};
        for (int f = 0; f < kFaces; ++f)
            for (int h = 0; h < kFaces; ++h)
                if (c.sticker(kProgramFaceOfOurs[f], 5) == kDefaultFaceColors[static_cast<int>(kProgramFaceOfOurs[h])])
                    order[f] = h;
        return order;
    };
    std::vector<CubeState> queue{cube};
    orders.insert(orderOf(cube));
    // An index loop rather than iterators, because push_back inside the loop can reallocate the
    // queue.
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (char32_t letter : {U'X', U'Y', U'Z'}) {
            CubeState next = queue[i];
            KAITEN(next, letter, U'+');
            if (orders.insert(orderOf(next)).second) queue.push_back(next);
        }
    return orders;
}

// Prefers the palette's name for the configured value, then the configured name, then the
// face-letter text, for example "%1面の色" filled with that face's letter.
std::string colourName(int ourFace, const FaceColours& faceColours) {
    const Colour value = faceColours.of(kProgramFaceOfOurs[ourFace]);
    if (const auto* p = findPaletteColour(value)) return std::string(p->name);
    const auto& name = faceColours.names[static_cast<int>(kProgramFaceOfOurs[ourFace])];
    return name.empty() ? filledText(kFaceColourText, {std::string(1, kFaceLetters[static_cast<int>(kProgramFaceOfOurs[ourFace])])})
                        : name;
}

template <std::size_t N>
void addStickers(std::vector<std::uint8_t>& to, const std::array<std::uint8_t, N>& stickers) {
    to.insert(to.end(), stickers.begin(), stickers.end());
}

// Sorting and then removing duplicates keeps each problem's stickers ascending and listed once,
// which Problem promises. Callers can therefore pass overlapping lists, such as both stickers of a
// pair of repeated centres.
void add(CheckReport& report, ProblemKind kind, std::vector<std::uint8_t> stickers, std::string message) {
    std::sort(stickers.begin(), stickers.end());
    stickers.erase(std::unique(stickers.begin(), stickers.end()), stickers.end());
    report.problems.push_back({kind, std::move(stickers), std::move(message)});
}

}  // namespace

// Messages joined by newlines, with none at the end; empty when there are no problems.
std::string CheckReport::text() const {
    std::string out;
    for (const auto& p : problems) {
        if (!out.empty()) out += "\n";
        out += p.message;
    }
    return out;
}

std::string_view kindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::UnknownColour: return "unknownColour";
        case ProblemKind::ColourCount: return "colourCount";
        case ProblemKind::Centres: return "centres";
        case ProblemKind::NotAPiece: return "notAPiece";
        case ProblemKind::DuplicatePiece: return "duplicatePiece";
        case ProblemKind::EdgeFlip: return "edgeFlip";
        case ProblemKind::CornerTwist: return "cornerTwist";
        case ProblemKind::Parity: return "parity";
    }
    // Reached only for a value outside the listed kinds.
    return "";
}

std::vector<std::string> stickerNames(const std::vector<std::uint8_t>& stickers) {
    std::vector<std::string> names;
    for (auto code : stickers) {
        // For example, code 23 gives face slot 2 and the digit '1' + 5 = '6'.
        std::string name(1, kFaceLetters[code / 9 % kFaceCount]);
        name.push_back(static_cast<char>('1' + code % 9));
        names.push_back(name);
    }
    return names;
}

CheckReport checkPaintedCube(const std::array<Colour, 54>& colours, const FaceColours& faceColours) {
    CheckReport report;

    // The face (U R F D L B) whose configured colour each sticker shows, -1 for none.
    std::array<int, 54> home{};
    std::vector<std::uint8_t> unknown;
    std::array<std::vector<std::uint8_t>, kFaces> byColour;
    for (int i = 0; i < 54; ++i) {
        // The first face with a matching colour wins, so when two faces share a colour every such
        // sticker counts for the earlier face.
        home[i] = -1;
        for (int h = 0; h < kFaces && home[i] < 0; ++h)
            if (faceColours.of(kProgramFaceOfOurs[h]) == colours[i]) home[i] = h;
        if (home[i] < 0) unknown.push_back(static_cast<std::uint8_t>(i));
        else byColour[home[i]].push_back(static_cast<std::uint8_t>(i));
    }
    // All unknown stickers go into one problem that carries their count.
    if (!unknown.empty())
        add(report, ProblemKind::UnknownColour, unknown, filledText(kUnknownStickersText, {std::to_string(unknown.size())}));
    // Exactly nine is fine. More than nine lists the offending stickers; too few lists no
    // stickers, since the missing ones cannot be pointed at.
    for (int h = 0; h < kFaces; ++h) {
        const auto n = byColour[h].size();
        if (n > 9)
            add(report, ProblemKind::ColourCount, byColour[h], filledText(kTooManyOfColourText, {colourName(h, faceColours), std::to_string(n)}));
        else if (n == 0)
            add(report, ProblemKind::ColourCount, {}, filledText(kNoneOfColourText, {colourName(h, faceColours)}));
        else if (n < 9)
            add(report, ProblemKind::ColourCount, {}, filledText(kTooFewOfColourText, {colourName(h, faceColours), std::to_string(n)}));
    }

    // Centres: six different colours in an order a real cube has.
    std::array<int, kFaces> centres{};
    std::vector<std::uint8_t> centreStickers;
    bool centresKnown = true;
    for (int f = 0; f < kFaces; ++f) {
        const int code = stickerCode(kProgramFaceOfOurs[f], 5);
        centres[f] = home[code];
        centreStickers.push_back(static_cast<std::uint8_t>(code));
        // A centre of unknown colour skips the centre check; it is already reported with the
        // unknown colours.
        centresKnown = centresKnown && centres[f] >= 0;
    }
    bool centresReal = false;
    if (centresKnown) {
        std::vector<std::uint8_t> repeated;
        // Every ordered pair is visited, so with U and F both white the loop pushes U's centre for
        // (U, F) and F's centre for (F, U). Both are marked, and add drops any repeats.
        for (int f = 0; f < kFaces; ++f)
            for (int g = 0; g < kFaces; ++g)
                if (f != g && centres[f] == centres[g]) repeated.push_back(centreStickers[f]);
        // Computed once, on the first check with known centres, and reused afterwards.
        static const auto realOrders = realCentreOrders();
        if (!repeated.empty())
            add(report, ProblemKind::Centres, repeated, TAVIO_TEXT("core", "同じ色の中心が二つ以上あります"));
        else if (!realOrders.contains(centres))
            add(report, ProblemKind::Centres, centreStickers, TAVIO_TEXT("core", "中心の色の並びが実際のキューブと違います"));
        else
            centresReal = true;
    }

    // Pieces, recognised by their colours whatever the centres show.
    const auto& cornerPlaces = cubies::cornerStickers();
    const auto& edgePlaces = cubies::edgeStickers();
    std::array<int, kCorners> cornerAt{};
    std::array<int, kEdges> edgeAt{};
    bool piecesReal = true;
    std::vector<std::uint8_t> fakeCorners, mirroredCorners, fakeEdges;
    // Each corner position i is tried against every home corner j under each of three rotations r.
    // "same" compares position sticker (k + r) % 3 with home sticker k, keeping the cyclic order.
    // "mirror" reads the position backwards, so a corner whose colours are right but reversed is
    // caught as mirrored rather than fake.
    for (int i = 0; i < kCorners; ++i) {
        cornerAt[i] = -1;
        bool mirrored = false;
        for (int j = 0; j < kCorners; ++j)
            for (int r = 0; r < 3; ++r) {
                bool same = true, mirror = true;
                for (int k = 0; k < 3; ++k) {
                    same = same && home[cornerPlaces[i][(k + r) % 3]] == homeFaceOfSticker(cornerPlaces[j][k]);
                    mirror = mirror && home[cornerPlaces[i][(3 + r - k) % 3]] == homeFaceOfSticker(cornerPlaces[j][k]);
                }
                // Once recognised, a corner is not classified further; mirrored only matters for
                // corners that matched no home corner.
                if (same) cornerAt[i] = j;
                mirrored = mirrored || mirror;
            }
        if (cornerAt[i] >= 0) continue;
        piecesReal = false;
        bool anyUnknown = false;
        for (auto code : cornerPlaces[i]) anyUnknown = anyUnknown || home[code] < 0;
        // A corner with an unknown sticker is left out here so that it is not reported twice.
        if (anyUnknown) continue;  // reported with the colours
        addStickers(mirrored ? mirroredCorners : fakeCorners, cornerPlaces[i]);
    }
    for (int i = 0; i < kEdges; ++i) {
        edgeAt[i] = -1;
        // An edge matches a home edge with its two colours in either order; flips are judged later
        // from the cubie reading.
        const int a = home[edgePlaces[i][0]], b = home[edgePlaces[i][1]];
        for (int j = 0; j < kEdges; ++j) {
            const int ja = homeFaceOfSticker(edgePlaces[j][0]), jb = homeFaceOfSticker(edgePlaces[j][1]);
            if ((a == ja && b == jb) || (a == jb && b == ja)) edgeAt[i] = j;
        }
        if (edgeAt[i] >= 0) continue;
        piecesReal = false;
        // Edges with an unknown sticker fail recognition but are not listed again.
        if (a >= 0 && b >= 0) addStickers(fakeEdges, edgePlaces[i]);
    }
    if (!fakeCorners.empty())
        add(report, ProblemKind::NotAPiece, fakeCorners, TAVIO_TEXT("core", "実際にはない色の組み合わせの角があります"));
    if (!mirroredCorners.empty())
        add(report, ProblemKind::NotAPiece, mirroredCorners, TAVIO_TEXT("core", "色の並びが鏡写しになっている角があります"));
    if (!fakeEdges.empty())
        add(report, ProblemKind::NotAPiece, fakeEdges, TAVIO_TEXT("core", "実際にはない色の組み合わせの辺があります"));
    bool piecesOnce = true;
    // For each home piece j, gathers every position recognised as j. Two or more make one
    // DuplicatePiece problem covering all their stickers, and piecesOnce is cleared.
    auto duplicates = [&](const auto& at, const auto& places, int count, std::string_view piece) {
        for (int j = 0; j < count; ++j) {
            std::vector<std::uint8_t> stickers;
            int times = 0;
            for (int i = 0; i < count; ++i)
                if (at[i] == j) {
                    ++times;
                    addStickers(stickers, places[i]);
                }
            if (times < 2) continue;
            piecesOnce = false;
            add(report, ProblemKind::DuplicatePiece, stickers,
                filledText(kSamePieceText, {piece, kCountWords[times - 1]}));
        }
    };
    duplicates(cornerAt, cornerPlaces, kCorners, TAVIO_TEXT("core", "角"));
    duplicates(edgeAt, edgePlaces, kEdges, TAVIO_TEXT("core", "辺"));

    // The laws of the turns, once every piece is there exactly once.
    if (!centresReal || !piecesReal || !piecesOnce) return report;
    CubeState painted;
    painted.faces = colours;
    const auto facelets = cubies::faceletsOf(painted);
    const auto cubies = facelets ? cubies::cubiesFromFacelets(*facelets) : std::nullopt;
    if (!cubies) return report;  // not expected once the pieces are real
    int flip = 0, twist = 0;
    std::vector<std::uint8_t> flipped, twisted, moved;
    // The flip sum must be even. Every flipped edge is listed, because which one is wrong cannot
    // be told. Every piece off its home position goes into moved for the parity message.
    for (int i = 0; i < kEdges; ++i) {
        flip += cubies->eo[i];
        if (cubies->eo[i]) addStickers(flipped, edgePlaces[i]);
        if (cubies->ep[i] != i) addStickers(moved, edgePlaces[i]);
    }
    for (int i = 0; i < kCorners; ++i) {
        twist += cubies->co[i];
        if (cubies->co[i]) addStickers(twisted, cornerPlaces[i]);
        if (cubies->cp[i] != i) addStickers(moved, cornerPlaces[i]);
    }
    if (flip % 2) add(report, ProblemKind::EdgeFlip, flipped, TAVIO_TEXT("core", "一つの辺が裏返っています"));
    // Corner twists must add up to a multiple of three.
    if (twist % 3) add(report, ProblemKind::CornerTwist, twisted, TAVIO_TEXT("core", "一つの角がねじれています"));
    // A real cube has corner and edge permutations of equal parity.
    if (cubies::parity(cubies->cp) != cubies::parity(cubies->ep))
        add(report, ProblemKind::Parity, moved, TAVIO_TEXT("core", "二つのピースが入れ替わっています"));
    return report;
}

}  // namespace tavio::colours
