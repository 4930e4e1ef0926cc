// The two-phase shortest solver: its cubie arithmetic agrees with the program's
// turns, its coordinates and symmetry tables are consistent, and its solutions,
// applied to the program's cube, solve known positions and random ones within
// the requested length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "model/Turns.h"
#include "solver/shortest/BuiltTables.h"
#include "solver/shortest/Sha256.h"
#include "solver/shortest/Shortest.h"

namespace tavio::shortest {
namespace {

// The file the build wrote, beside this test's folder: building the tables in
// memory takes far longer than reading them.
std::string builtTablesPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / kTablesFileName).string();
}

// One set of tables for the whole program; they never change once built.
const TwoPhaseTables& tables() {
    static const std::unique_ptr<TwoPhaseTables> loaded = TwoPhaseTables::loadOrBuild({builtTablesPath()}, kBuiltTablesDigest);
    return *loaded;
}

CubeState afterFormula(std::string_view formula) {
    Engine engine;
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    return engine.cube;
}

// Applies the solution's text through the executor, as the window would.
bool solves(const CubeState& cube, const std::string& formula) {
    Engine engine;
    engine.Shokika();
    engine.cube = cube;
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    return allFacesUniform(engine.cube);
}

CubieCube cubiesAfter(const std::vector<int>& moves) {
    CubieCube c;
    for (int m : moves) c = multiply(c, faceTurns()[m]);
    return c;
}

TEST(ShortestCubies, TurnsReadFromTheProgramAreTheCubeGroupsTurns) {
    // Each quarter turn has order four; the cubie product matches the program's
    // stickers for a long mixed formula.
    const auto& turns = faceTurns();
    for (int face = 0; face < kFaces; ++face) {
        const CubieCube q = turns[face * 3];
        EXPECT_FALSE(q == CubieCube{}) << face;
        EXPECT_EQ(multiply(turns[face * 3 + 2], q), CubieCube{}) << face;
        EXPECT_TRUE(isReachable(q));
    }
    std::mt19937_64 rng(3);
    std::vector<int> moves;
    for (int i = 0; i < 60; ++i) moves.push_back(static_cast<int>(rng() % kMoves));
    const auto read = cubiesOf(afterFormula(formulaOf(moves)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, cubiesAfter(moves));
    EXPECT_EQ(multiply(cubiesAfter(moves), inverse(cubiesAfter(moves))), CubieCube{});
}

TEST(ShortestCubies, StickersAndCubiesConvertBothWays) {
    std::mt19937_64 rng(8);
    for (int i = 0; i < 200; ++i) {
        const CubieCube c = randomCubies(rng);
        ASSERT_TRUE(isReachable(c));
        const auto back = cubiesOf(cubeStateOf(c, FaceColours{}));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c);
    }
}

TEST(ShortestTables, CoordinatesRoundTripAndSymmetryClassesAreConsistent) {
    const auto& t = tables();
    for (int x = 0; x < kTwists; x += 7) {
        CubieCube c;
        setTwist(c, x);
        EXPECT_EQ(twistOf(c), x);
    }
    for (int x = 0; x < kSlices; ++x) {
        CubieCube c;
        setSlice(c, x);
        EXPECT_EQ(sliceOf(c), x);
    }
    for (int x = 0; x < kCornerPerms; x += 13) {
        CubieCube c;
        setCornerPerm(c, x);
        EXPECT_EQ(cornerPermOf(c), x);
    }
    // Classes of the size the method is known for (rotations only, no mirrors).
    EXPECT_GT(t.twistSym.classes(), kTwists / 4);
    EXPECT_LT(t.twistSym.classes(), kTwists / 3);
    EXPECT_GT(t.cornerPermSym.classes(), kCornerPerms / 8);
    EXPECT_LT(t.cornerPermSym.classes(), kCornerPerms / 7);
    // Bounds never exceed the true distance of short formulas.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 300; ++i) {
        std::vector<int> moves;
        const int n = static_cast<int>(rng() % 8);
        for (int k = 0; k < n; ++k) moves.push_back(static_cast<int>(rng() % kMoves));
        const CubieCube c = cubiesAfter(moves);
        EXPECT_LE(t.phase1Bound(twistOf(c), flipOf(c), sliceOf(c)), n);
    }
    for (int i = 0; i < 300; ++i) {
        std::vector<int> moves;
        const int n = static_cast<int>(rng() % 10);
        for (int k = 0; k < n; ++k) moves.push_back(kPhase2MoveList[rng() % kPhase2Moves]);
        const CubieCube c = cubiesAfter(moves);
        EXPECT_EQ(t.phase1Bound(twistOf(c), flipOf(c), sliceOf(c)), 0);
        EXPECT_LE(t.phase2Bound(cornerPermOf(c), edgePerm8Of(c), slicePermOf(c)), n);
        EXPECT_EQ(t.edgeSplitOfPerm[edgePerm8Of(c)], edgeSplitOf(c));
        EXPECT_EQ(t.cornerSplitOfPerm[cornerPermOf(c)], cornerSplitOf(c));
    }
    EXPECT_EQ(t.phase1Bound(0, 0, t.solvedSlice), 0);
    EXPECT_EQ(t.phase2Bound(0, 0, 0), 0);
    EXPECT_LT(t.bytes(), 100u * 1024 * 1024);
}

// The sixteen symmetries of the U-D axis carry face turns to face turns, and
// the phase 1 coordinates of a cube seen through one are those the tables say.
TEST(ShortestTables, TheAxisSymmetriesAreSymmetriesOfTheCubeAndItsPhase1Coordinates) {
    const auto& t = tables();
    const auto& turns = faceTurns();
    for (int s = 0; s < kAxisSymmetries; ++s) {
        for (int m = 0; m < kMoves; ++m) {
            const CubieCube seen = conjugateByAxisSymmetry(turns[m], s);
            EXPECT_NE(std::find(turns.begin(), turns.end(), seen), turns.end()) << s << " " << moveText(m);
            EXPECT_EQ(conjugateByAxisSymmetry(seen, inverseAxisSymmetries()[s]), turns[m]) << s;
        }
    }
    EXPECT_EQ(static_cast<int>(t.flipSliceRep.size()), kFlipSliceClasses);
    std::mt19937_64 rng(5);
    for (int i = 0; i < 200; ++i) {
        const CubieCube c = randomCubies(rng);
        const int s = static_cast<int>(rng() % kAxisSymmetries);
        const CubieCube seen = conjugateByAxisSymmetry(c, s);
        EXPECT_EQ(t.twistConj16[twistOf(c)][s], twistOf(seen));
        const auto flipSlice = [](const CubieCube& x) { return sliceOf(x) * kFlips + flipOf(x); };
        EXPECT_EQ(t.flipSliceClass[flipSlice(c)] >> 4, t.flipSliceClass[flipSlice(seen)] >> 4);
        const std::uint32_t rep = t.flipSliceRep[t.flipSliceClass[flipSlice(c)] >> 4];
        EXPECT_EQ(flipSlice(conjugateByAxisSymmetry(c, t.flipSliceClass[flipSlice(c)] & 15)), static_cast<int>(rep));
        EXPECT_EQ(t.phase1Mod3(twistOf(c), flipOf(c), sliceOf(c)),
                  t.phase1Mod3(twistOf(seen), flipOf(seen), sliceOf(seen)));
    }
}

// Phase 1 distances found apart from the big table: deepening searches over
// the plain coordinates, bounded by the pair tables only.
bool reachesPhase1Goal(const TwoPhaseTables& t, int twist, int flip, int slice, int togo, int lastFace) {
    if (twist == 0 && flip == 0 && slice == t.solvedSlice) return true;
    if (togo == 0 || t.pairBound(twist, flip, slice) > togo) return false;
    for (int m = 0; m < kMoves; ++m)
        if (m / 3 != lastFace && reachesPhase1Goal(t, t.twistMove[twist][m], t.flipMove[flip][m], t.sliceMove[slice][m],
                                                   togo - 1, m / 3))
            return true;
    return false;
}

TEST(ShortestTables, ThePhase1TableHoldsTheExactDistanceOfEveryCube) {
    const auto& t = tables();
    std::size_t unreached = 0;
    const std::size_t entries = t.flipSliceRep.size() * kTwists;
    for (std::size_t at = 0; at < entries; ++at)
        if (((t.phase1Distance3[at >> 5] >> ((at & 31) * 2)) & 3) == 3) ++unreached;
    EXPECT_EQ(unreached, 0u);
    std::mt19937_64 rng(12);
    for (int i = 0; i < 30; ++i) {
        // Random cubes, and cubes a few turns into phase 1.
        CubieCube c = randomCubies(rng);
        if (i % 3 == 0) {
            c = CubieCube{};
            for (int k = 0; k < i % 7; ++k) c = multiply(c, faceTurns()[rng() % kMoves]);
        }
        const int twist = twistOf(c), flip = flipOf(c), slice = sliceOf(c);
        int plain = 0;
        while (!reachesPhase1Goal(t, twist, flip, slice, plain, -1)) ++plain;
        EXPECT_EQ(t.phase1Distance(twist, flip, slice), plain) << i;
        EXPECT_EQ(t.phase1Bound(twist, flip, slice), plain) << i;
    }
}

// The phase 2 table against a plain breadth-first search over raw corner and
// edge arrangements: every pair within six phase 2 turns of solved has its
// true distance there, whatever symmetry its class was stored under.
TEST(ShortestTables, ThePhase2TableAgreesWithAPlainSearchNearSolved) {
    const auto& t = tables();
    EXPECT_EQ(static_cast<int>(t.cornerPermRep16.size()), kCornerPermClasses);
    std::map<std::pair<int, int>, int> depthOf{{{0, 0}, 0}};
    std::vector<std::pair<int, int>> frontier{{0, 0}};
    for (int depth = 1; depth <= 6; ++depth) {
        std::vector<std::pair<int, int>> next;
        for (const auto& [corners, edges] : frontier)
            for (int m = 0; m < kPhase2Moves; ++m) {
                const std::pair<int, int> to{t.cornerPermMove[corners][m], t.edgePermMove[edges][m]};
                if (depthOf.emplace(to, depth).second) next.push_back(to);
            }
        frontier = std::move(next);
    }
    int checked = 0;
    for (const auto& [pair, depth] : depthOf) {
        ASSERT_EQ(t.phase2DistanceAt(t.phase2Index(pair.first, pair.second)), depth);
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

// No sequence of fewer than kShortestReturnToPhase2 turns ending in a turn
// outside the phase 2 group leads from the group back into it: the search
// leaves a cube that is in the group with fewer turns of phase 1 to go alone.
// Sequences as the search makes them: no face twice in a row, of two opposite
// faces one order only.
bool returnsToPhase2Group(const TwoPhaseTables& t, int twist, int flip, int slice, int togo, int lastFace = -1) {
    for (int m = 0; m < kMoves; ++m) {
        if (lastFace >= 0 && (m / 3 == lastFace || (m / 3 % 3 == lastFace % 3 && m / 3 < lastFace))) continue;
        const int twist2 = t.twistMove[twist][m], flip2 = t.flipMove[flip][m], slice2 = t.sliceMove[slice][m];
        const bool phase2Turn = m / 3 == 0 || m / 3 == 3 || m % 3 == 1;
        if (!phase2Turn && twist2 == 0 && flip2 == 0 && slice2 == t.solvedSlice) return true;
        if (togo > 1 && returnsToPhase2Group(t, twist2, flip2, slice2, togo - 1, m / 3)) return true;
    }
    return false;
}

TEST(ShortestTables, NoShortWayOutOfThePhase2GroupLeadsBackIntoIt) {
    const auto& t = tables();
    EXPECT_FALSE(returnsToPhase2Group(t, 0, 0, t.solvedSlice, kShortestReturnToPhase2 - 1));
    EXPECT_TRUE(returnsToPhase2Group(t, 0, 0, t.solvedSlice, kShortestReturnToPhase2));
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void flipBits(const std::filesystem::path& path, std::size_t at, char mask) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    char c = 0;
    file.seekg(static_cast<std::streamoff>(at));
    file.get(c);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(static_cast<char>(c ^ mask));
}

std::filesystem::path scratchTablesPath() {
    return std::filesystem::temp_directory_path() / ("tavio-shortest-tables-" + std::to_string(::getpid()) + ".bin");
}

// The standard's own examples, and lengths about the block and padding edges
// (the tables file itself is checked against CMake's digest below).
TEST(ShortestTables, TheDigestIsSha256) {
    const struct {
        std::string bytes;
        std::string_view hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: padding takes a second block
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sha256Hex(c.bytes), c.hex) << c.bytes.size() << " bytes";
        EXPECT_EQ(sha256HexPlain(c.bytes), c.hex) << c.bytes.size() << " bytes";
    }
    // The processor's SHA instructions, where this machine has them, agree with
    // the plain rounds at every length about the block edges.
    std::mt19937_64 rng(9);
    std::string bytes;
    for (int length = 0; length <= 300; ++length) {
        EXPECT_EQ(sha256Hex(bytes), sha256HexPlain(bytes)) << length << " bytes";
        bytes += static_cast<char>(rng());
    }
}

TEST(ShortestTables, TheFileGivesTheSameTablesAndDamagedFilesAreRefused) {
    const auto path = scratchTablesPath();
    ASSERT_TRUE(tables().save(path.string()));
    // The tables are the same at every build: the file saved here is the one
    // whose digest the build compiled in.
    const std::string bytes = fileBytes(path);
    EXPECT_EQ(sha256Hex(bytes), kBuiltTablesDigest);
    const auto loaded = TwoPhaseTables::load(path.string(), kBuiltTablesDigest);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->twistFlipPrune, tables().twistFlipPrune);
    EXPECT_EQ(loaded->edgeSlicePrune, tables().edgeSlicePrune);
    EXPECT_EQ(loaded->cornerPermSym.packed, tables().cornerPermSym.packed);
    EXPECT_EQ(loaded->bytes(), tables().bytes());

    // Damaged in place and put right again: rewriting a hundred megabytes for
    // each case would be most of this test's time.
    const struct {
        std::size_t at;
        const char* what;
    } changes[] = {{bytes.size() - 100, "one byte near the end changed"},
                   {bytes.size() / 4, "one phase 1 distance changed"},
                   {bytes.size() * 3 / 4, "one phase 2 distance changed"},
                   {20, "the length changed"}};
    for (const auto& change : changes) {
        flipBits(path, change.at, 0x41);
        EXPECT_FALSE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest)) << change.what;
        flipBits(path, change.at, 0x41);
    }
    ASSERT_TRUE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest)) << "put right";
    std::ofstream(path, std::ios::binary | std::ios::app) << 'x';
    EXPECT_FALSE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest)) << "trailing byte";
    std::filesystem::resize_file(path, bytes.size() / 2);
    EXPECT_FALSE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest)) << "cut short";
    std::filesystem::resize_file(path, 0);
    EXPECT_FALSE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest)) << "empty";
    std::filesystem::remove(path);
    EXPECT_FALSE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest)) << "missing";
    // A missing file is passed over for the next place that has the right one.
    bool fromFile = false;
    const auto next = TwoPhaseTables::loadOrBuild({path.string(), builtTablesPath()}, kBuiltTablesDigest, &fromFile);
    ASSERT_TRUE(next);
    EXPECT_TRUE(fromFile);
    EXPECT_EQ(next->twistSlicePrune, tables().twistSlicePrune);
}

// Wrong distances in a file whose own checksum is right: every check the file
// carries passes, so only the digest the program was built with can refuse it.
TEST(ShortestTables, AFileWithItsOwnChecksumRightButOtherDistancesIsNotBelieved) {
    auto planted = std::make_unique<TwoPhaseTables>(tables());
    std::fill(planted->twistSlicePrune.begin(), planted->twistSlicePrune.end(), std::uint8_t{9});
    planted->phase1Distance3[12345] ^= 0x5;
    const auto path = scratchTablesPath();
    ASSERT_TRUE(planted->save(path.string()));
    const std::string plantedBytes = fileBytes(path);
    ASSERT_TRUE(TwoPhaseTables::load(path.string(), sha256Hex(plantedBytes))) << "sound as a file";
    EXPECT_FALSE(TwoPhaseTables::load(path.string(), kBuiltTablesDigest));
    // Passed over for the file this build wrote (without it, the tables are computed).
    bool fromFile = false;
    const auto used = TwoPhaseTables::loadOrBuild({path.string(), builtTablesPath()}, kBuiltTablesDigest, &fromFile);
    EXPECT_TRUE(fromFile);
    EXPECT_EQ(used->twistSlicePrune, tables().twistSlicePrune);
    EXPECT_EQ(used->phase1Distance3, tables().phase1Distance3);
    std::filesystem::remove(path);
}

// A build nobody waits for any more (the program closes while no file was
// found) gives up with nothing instead of running to its end.
TEST(ShortestTables, ABuildAskedToStopGivesUpWithNothing) {
    const std::atomic<bool> stop{true};
    EXPECT_EQ(TwoPhaseTables::build(&stop), nullptr);
    bool fromFile = true;
    EXPECT_EQ(TwoPhaseTables::loadOrBuild({}, kBuiltTablesDigest, &fromFile, &stop), nullptr);
    EXPECT_FALSE(fromFile);
}

// Tables that promise nothing (every distance 0) make the search try every
// sequence: each search must still end by its deadline or its stop flag.
const TwoPhaseTables& tablesOfZeroDistances() {
    static const std::unique_ptr<TwoPhaseTables> zero = [] {
        auto t = std::make_unique<TwoPhaseTables>(tables());
        for (auto* prune : {&t->twistSlicePrune, &t->flipSlicePrune, &t->twistFlipPrune, &t->cornerSlicePrune,
                            &t->edgeSlicePrune, &t->cornerEdgeSplitPrune, &t->edgeCornerSplitPrune})
            std::fill(prune->begin(), prune->end(), std::uint8_t{0});
        std::fill(t->phase1Distance3.begin(), t->phase1Distance3.end(), std::uint64_t{0});
        return t;
    }();
    return *zero;
}

TEST(ShortestSearchBounds, EverySearchEndsByItsDeadlineOrStopWhateverTheTablesSay) {
    using Clock = std::chrono::steady_clock;
    const CubeState superflip = afterFormula("U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2");
    // Phase 1 passes at once and phase 2 runs deep, or phase 1 runs long: both end.
    for (int maxLength : {20, 12}) {
        const auto started = Clock::now();
        const auto solution =
            solveShortest(tablesOfZeroDistances(), superflip, SearchLimits{maxLength, started + std::chrono::milliseconds(200)});
        EXPECT_NE(solution.outcome, ShortestSolution::Outcome::Impossible);
        // Generous: only a search that ignores its deadline comes near it.
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(30)) << maxLength;
    }

    std::atomic<bool> stop{false};
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });
    const auto started = Clock::now();
    const auto stopped = solveShortest(tablesOfZeroDistances(), superflip, SearchLimits{20, {}, &stop});
    stopper.join();
    EXPECT_EQ(stopped.outcome, ShortestSolution::Outcome::NotFound);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(30));

    std::mt19937_64 rng(3);
    const auto scrambleStarted = Clock::now();
    const auto scramble = randomStateScramble(tablesOfZeroDistances(), rng, nullptr,
                                              SearchLimits{kDefaultMaxLength, scrambleStarted + std::chrono::milliseconds(200)});
    EXPECT_LT(Clock::now() - scrambleStarted, std::chrono::seconds(30));
    if (scramble) {  // whatever it found must still be a true scramble
        EXPECT_TRUE(cubiesOf(afterFormula(*scramble)).has_value());
    }
}

struct KnownPosition {
    const char* name;
    const char* formula;  // sets the position up from the solved cube
    int maxLength;        // the target given to the search
    int expected;         // the length it must find (-1: at most maxLength)
};

class ShortestKnown : public ::testing::TestWithParam<KnownPosition> {};

TEST_P(ShortestKnown, SolvesWithinTheTarget) {
    const auto& p = GetParam();
    const CubeState cube = afterFormula(p.formula);
    const auto solution = solveShortest(tables(), cube, SearchLimits{p.maxLength, {}});
    ASSERT_EQ(solution.outcome, ShortestSolution::Outcome::Solved) << p.name;
    if (p.expected >= 0) {
        EXPECT_EQ(static_cast<int>(solution.moves.size()), p.expected) << solution.formula;
    }
    EXPECT_LE(static_cast<int>(solution.moves.size()), p.maxLength);
    EXPECT_EQ(solution.formula.size(), solution.moves.size() * 2);
    EXPECT_TRUE(solves(cube, solution.formula)) << p.name << ": " << solution.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ShortestKnown,
    ::testing::Values(
        KnownPosition{"solved", "", 21, 0},
        KnownPosition{"one turn", "R+", 21, 1},
        KnownPosition{"one half turn", "F2", 21, 1},
        KnownPosition{"two turns", "U-L2", 2, 2},
        KnownPosition{"sexy move", "R+U+R-U-", 4, 4},
        KnownPosition{"held on its side", "Z+R+U+X-", 2, 2},
        KnownPosition{"slice turns move the centres", "r+u+f2", 6, -1},
        KnownPosition{"checkerboard", "R2L2U2D2F2B2", 6, 6},
        KnownPosition{"cube in a cube", "F+L+F+U-R+U+F2L2U-L-B+D-B-L2U+", 15, -1},
        KnownPosition{"superflip", "U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2", 20, 20}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ShortestRandom, RandomStateCubesAreSolvedWithinTwentyOneAndTwenty) {
    std::mt19937_64 rng(2024);
    for (int target : {21, 20}) {
        for (int i = 0; i < 40; ++i) {
            const CubieCube c = randomCubies(rng);
            const CubeState cube = cubeStateOf(c, FaceColours{});
            const auto solution = solveShortest(tables(), cube, SearchLimits{target, {}});
            ASSERT_EQ(solution.outcome, ShortestSolution::Outcome::Solved);
            EXPECT_LE(static_cast<int>(solution.moves.size()), target);
            EXPECT_TRUE(solves(cube, solution.formula)) << solution.formula;
        }
    }
}

TEST(ShortestRandom, ACubeHeldInAnyOfTheTwentyFourWaysIsSolvedByTurnsOfTheFacesAsHeld) {
    const std::string scramble = "R+U2F-L+D+B2R-U+F2D-L2B+";
    const std::array<std::string, 6> tops{"", "Z+", "Z2", "Z-", "Y+", "Y-"};
    for (const auto& top : tops)
        for (const std::string turn : {"", "X+", "X2", "X-"}) {
            const CubeState cube = afterFormula(scramble + top + turn + "r+u-");
            const auto solution = solveShortest(tables(), cube, SearchLimits{});
            ASSERT_EQ(solution.outcome, ShortestSolution::Outcome::Solved) << top << turn;
            EXPECT_TRUE(solves(cube, solution.formula)) << top << turn;
        }
}

TEST(ShortestRandom, UnreachableStickersAreImpossibleAndAShortTargetCanBeMissed) {
    CubeState flipped = afterFormula("");
    std::swap(flipped.faces[stickerCode(Face::U, 6)], flipped.faces[stickerCode(Face::F, 4)]);
    EXPECT_EQ(solveShortest(tables(), flipped, SearchLimits{}).outcome, ShortestSolution::Outcome::Impossible);
    // Two turns cannot undo a superflip; the search says so rather than lying.
    const CubeState superflip = afterFormula("U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2");
    EXPECT_EQ(solveShortest(tables(), superflip, SearchLimits{2, {}}).outcome, ShortestSolution::Outcome::NotFound);
    // A deadline already passed stops the search of a hard target at once.
    const auto past = std::chrono::steady_clock::now();
    EXPECT_EQ(solveShortest(tables(), superflip, SearchLimits{19, past}).outcome,
              ShortestSolution::Outcome::NotFound);
}

// Distances worked out apart from the solver, by meeting in the middle: every
// cube within four face turns of solved with its distance, and a cube of
// distance d <= 8 is X followed by Y with both X and Y in that ball.
class DistanceWithinEight {
public:
    DistanceWithinEight() {
        std::vector<CubieCube> frontier{CubieCube{}};
        ball_[keyOf(CubieCube{})] = 0;
        for (int depth = 1; depth <= kRadius; ++depth) {
            std::vector<CubieCube> next;
            for (const CubieCube& c : frontier)
                for (const CubieCube& turn : faceTurns()) {
                    const CubieCube d = multiply(c, turn);
                    if (ball_.emplace(keyOf(d), depth).second) next.push_back(d);
                }
            frontier = std::move(next);
        }
        for (const auto& [key, depth] : ball_) members_.push_back({cubeOf(key), depth});
    }
    int operator()(const CubieCube& c) const {
        int best = 99;
        for (const auto& [x, depth] : members_) {
            const auto found = ball_.find(keyOf(multiply(c, x)));
            if (found != ball_.end()) best = std::min(best, depth + found->second);
        }
        return best;
    }

private:
    static constexpr int kRadius = 4;
    using Key = std::array<std::uint8_t, 40>;
    static Key keyOf(const CubieCube& c) {
        Key k{};
        std::copy(c.cp.begin(), c.cp.end(), k.begin());
        std::copy(c.co.begin(), c.co.end(), k.begin() + 8);
        std::copy(c.ep.begin(), c.ep.end(), k.begin() + 16);
        std::copy(c.eo.begin(), c.eo.end(), k.begin() + 28);
        return k;
    }
    static CubieCube cubeOf(const Key& k) {
        CubieCube c;
        std::copy(k.begin(), k.begin() + 8, c.cp.begin());
        std::copy(k.begin() + 8, k.begin() + 16, c.co.begin());
        std::copy(k.begin() + 16, k.begin() + 28, c.ep.begin());
        std::copy(k.begin() + 28, k.begin() + 40, c.eo.begin());
        return c;
    }
    std::map<Key, int> ball_;
    std::vector<std::pair<CubieCube, int>> members_;
};

// The proving search answers every short scramble with its true distance and
// says it is proven; it never says so of a longer answer.
TEST(ShortestProven, ShortScramblesGetTheirExactDistanceProven) {
    const DistanceWithinEight distance;
    std::mt19937_64 rng(2026);
    const char faces[] = "URFDBL";
    const char suffixes[] = "+-2";
    for (int i = 0; i < 24; ++i) {
        std::string scramble;
        const int length = 1 + i % 8;
        for (int k = 0; k < length; ++k) {
            scramble += faces[rng() % 6];
            scramble += suffixes[rng() % 3];
        }
        const CubeState cube = afterFormula(scramble);
        const auto cubies = cubiesOf(cube);
        ASSERT_TRUE(cubies.has_value());
        const int expected = distance(*cubies);
        ASSERT_LE(expected, length) << scramble;
        int lastHeard = 99;
        const auto solution = solveShortestProven(
            tables(), cube, SearchLimits{kDefaultMaxLength, std::chrono::steady_clock::now() + std::chrono::seconds(60)},
            [&lastHeard](int moves) {
                EXPECT_LT(moves, lastHeard);
                lastHeard = moves;
            });
        ASSERT_EQ(solution.outcome, ShortestSolution::Outcome::Solved) << scramble;
        EXPECT_TRUE(solution.optimal) << scramble;
        EXPECT_EQ(static_cast<int>(solution.moves.size()), expected) << scramble;
        EXPECT_EQ(lastHeard, expected) << scramble;
        EXPECT_TRUE(solves(cube, solution.formula)) << scramble;
    }
}

// With too little time to prove anything, the best found comes back unproven.
TEST(ShortestProven, AnAnswerFoundButNotProvenIsNotCalledOptimal) {
    const CubeState superflip = afterFormula("U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2");
    const TwoPhaseTables& built = tables();  // built before the clock starts
    // Far too little to prove twenty turns, plenty to find them.
    const auto solution = solveShortestProven(
        built, superflip, SearchLimits{kDefaultMaxLength, std::chrono::steady_clock::now() + std::chrono::seconds(2)});
    ASSERT_EQ(solution.outcome, ShortestSolution::Outcome::Solved);
    EXPECT_FALSE(solution.optimal);  // twenty is the superflip's distance, but no search here can prove it
    EXPECT_GE(solution.moves.size(), 20u);
    EXPECT_TRUE(solves(superflip, solution.formula));
}

TEST(ShortestScramble, RandomStateScrambleReachesTheDrawnCube) {
    std::mt19937_64 drawn(77), scrambled(77);
    for (int i = 0; i < 10; ++i) {
        const CubieCube c = randomCubies(drawn);
        int moves = 0;
        const std::string formula = randomStateScramble(tables(), scrambled, &moves).value();
        EXPECT_LE(moves, kDefaultMaxLength);
        const auto read = cubiesOf(afterFormula(formula));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c) << formula;
    }
}

}  // namespace
}  // namespace tavio::shortest
