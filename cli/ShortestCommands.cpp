// tavio-cli shortest, check, scramble --random-state and bench-shortest: the
// two-phase solver and the check of a painted cube without any window.
#include <time.h>

#include <algorithm>
#include <fstream>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "colours/CubeCheck.h"
#include "engine/Engine.h"
#include "colours/NetInput.h"
#include "solver/shortest/BuiltTables.h"
#include "solver/shortest/Shortest.h"

namespace tavio::cli {

namespace {

using Clock = std::chrono::steady_clock;

// A search for a target below twenty may have to look through a great many
// sequences before it can say that none exists; the command line gives up then.
constexpr auto kSearchTimeLimit = std::chrono::seconds(60);

// The time `shortest` spends on proving its answer, unless told otherwise,
// and the most it may be told: a day, far from where a deadline on the steady
// clock would overflow.
constexpr long long kDefaultProofSeconds = 1;
// 86400 seconds. The --seconds rule below holds the value to 1 through 86400, so the proving
// deadline always lies at least a second after the search starts.
constexpr long long kLongestProofSeconds = 24 * 3600;

// Every option that any command in this file accepts, read once; each command then refuses with
// usage the options it has no use for.
struct Options {
    std::optional<long long> max, count, seed, seconds;
    std::optional<std::string_view> net;
    bool randomState = false;
    std::vector<std::string_view> plain;
    bool proven = false;
};

// Numbers here are never negative.
constexpr WholeNumberRule kNonNegative{15};
// None of these allows a sign, so "--seed -1" fails the reading instead of reaching the unsigned
// cast of the seed.
constexpr OptionRule kShortestOptionRules[] = {
    {"--max", OptionKind::Number, kNonNegative},
    {"--count", OptionKind::Number, kNonNegative},
    {"--seed", OptionKind::Number, kNonNegative},
    {"--net", OptionKind::Text},
    {"--random-state", OptionKind::Flag},
    {"--seconds", OptionKind::Number, kNonNegative, 1, kLongestProofSeconds},
    {"--proven", OptionKind::Flag},
};

std::optional<Options> parseOptions(std::span<const std::string_view> args) {
    const auto read = readOptions(args, kShortestOptionRules);
    if (!read) return std::nullopt;
    // The braces fill Options in declaration order: max, count, seed, seconds, net, randomState,
    // plain, proven.
    return Options{read->number("--max"),  read->number("--count"),        read->number("--seed"),
                   read->number("--seconds"), read->text("--net"), read->flag("--random-state"), read->plain,
                   read->flag("--proven")};
}

int maxLengthOf(const Options& o) {
    // The length is capped at 30 turns whether or not --max was given. Example: --max 40 searches
    // up to 30.
    return static_cast<int>(std::min<long long>(o.max.value_or(shortest::kDefaultMaxLength), 30));
}

// Builds {"valid": ..., "problems": [...]}, giving each problem's kind, its sticker names and its
// message, which is translated through the check's formats when the run speaks English.
std::string checkReport(const colours::CheckReport& report) {
    std::string out = "{\"valid\": ";
    out += report.valid() ? "true" : "false";
    out += ", \"problems\": [";
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const auto& p = report.problems[i];
        if (i) out += ", ";
        out += "{\"kind\": " + jsonString(colours::kindName(p.kind)) +
               ", \"stickers\": " + jsonStringArray(colours::stickerNames(p.stickers)) +
               ", \"message\": " + jsonString(shownText(p.message, colours::kCheckMessageFormats)) + "}";
    }
    return out + "]}";
}


// Processor time of this thread: the machine the benchmark runs on may be
// shared, and wall-clock times then measure the neighbours as much as the solver.
double threadCpuSeconds() {
    timespec ts{};
    // Seconds plus nanoseconds as one figure: 2 s and 500000000 ns give 2.5.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The tables from the file written at build time, found next to this
// executable or in the installed data folder beside its bin folder (never in
// the folder the tool runs in); computed in memory when neither has the file
// this build wrote.
std::unique_ptr<shortest::TwoPhaseTables> setUpTables(bool* fromFile = nullptr) {
    std::vector<std::string> paths;
    std::error_code error;
    // /proc/self/exe names the running executable on Linux; when it cannot be read, loadOrBuild
    // gets an empty list of paths.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto dir = exe.parent_path();
        for (const auto& folder : {dir, dir / ".." / "share" / "tavio333"})
            paths.push_back((folder / shortest::kTablesFileName).string());
    }
    // fromFile, when not null, is passed on so the caller can tell tables read from a file from
    // tables computed in memory.
    return shortest::TwoPhaseTables::loadOrBuild(paths, shortest::kBuiltTablesDigest, fromFile);
}

// A benchmark's answers are applied to the cube through the executor: they
// count only when that solves it.
bool solvesThroughExecutor(const CubeState& cube, const std::string& formula) {
    Engine engine;
    // The answer is judged only by whether every face is a single colour after the executor has
    // run it on a copy of the cube, with quiet mode set.
    engine.cube = cube;
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    return allFacesUniform(engine.cube);
}

std::size_t peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::strtoull(line.c_str() + 6, nullptr, 10);
    return 0;
}

}  // namespace

int shortestCommand(std::span<const std::string_view> args) {
    const auto o = parseOptions(args);
    // --max and --seconds each choose one of the two searches, so giving both is a wrong call, as
    // is any bench or scramble option.
    if (!o || o->count || o->seed || o->randomState || o->proven || (o->max && o->seconds)) return usage();
    const bool byNet = o->net.has_value();
    // A net takes the place of the formula: with --net there must be no plain argument, and
    // without it exactly one.
    if (o->plain.size() != (byNet ? 0u : 1u)) return usage();

    Engine engine;
    // The cube starts solved and is then either painted from the net or turned by the formula.
    engine.Shokika();
    if (byNet) {
        std::string message;
        const auto painted = colours::readNetColours(*o->net, message);
        if (!painted) return refuse("shortest", message);
        // A net that no real cube could have gets the check report on stdout and exit 2, and no
        // search is run.
        const auto report = colours::checkPaintedCube(*painted, engine.faceColors);
        if (!report.valid()) {
            std::cout << checkReport(report) << "\n";
            std::cerr << "tavio-cli shortest: no real cube has these colours\n";
            return 2;
        }
        engine.cube = colours::cubeFromColours(*painted, engine.faceColors);
    } else {
        engine.flags.quietMode = true;
        // The formula is run in quiet mode on the solved cube, and the state it leaves behind is
        // what gets solved back.
        runNow(engine.Shikiset(o->plain.front()));
    }

    const auto tables = setUpTables();
    // Both deadlines count from start, so the time spent setting up the tables is not taken from
    // the search budget.
    const auto start = Clock::now();
    // --max N: the first solution of at most N turns. Otherwise the shortest
    // that can be proven within --seconds (the best found when time runs out).
    const auto solution =
        o->max ? shortest::solveShortest(*tables, engine.cube, {maxLengthOf(*o), start + kSearchTimeLimit})
               : shortest::solveShortestProven(
                     *tables, engine.cube,
                     {shortest::kDefaultMaxLength, start + std::chrono::seconds(o->seconds.value_or(kDefaultProofSeconds))});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (solution.outcome != shortest::ShortestSolution::Outcome::Solved) {
        std::cout << "{\"formula\": null, \"moves\": null, \"optimal\": false, \"seconds\": " << jsonNumber(seconds)
                  << "}\n";
        // Exit 1 with null fields. The length named is maxLengthOf, which without --max is the
        // default length capped at 30.
        std::cerr << "tavio-cli shortest: no solution of at most " << maxLengthOf(*o) << " turns found\n";
        return 1;
    }
    // Only what was proven is called optimal; a first solution (--max) is
    // proven only when it has no turns at all.
    const bool optimal = solution.optimal || solution.moves.empty();
    std::cout << "{\"formula\": " << jsonString(solution.formula) << ", \"moves\": " << solution.moves.size()
              << ", \"optimal\": " << (optimal ? "true" : "false") << ", \"seconds\": " << jsonNumber(seconds)
              << "}\n";
    return 0;
}

int checkCommand(std::span<const std::string_view> args) {
    const auto o = parseOptions(args);
    // check takes only --net. A net that reads but fails the check still exits 0, with the verdict
    // given by "valid" in the JSON.
    if (!o || !o->net || o->max || o->count || o->seed || o->seconds || o->randomState || o->proven ||
        !o->plain.empty())
        return usage();
    std::string message;
    const auto painted = colours::readNetColours(*o->net, message);
    if (!painted) return refuse("check", message);
    FaceColours faceColours;
    // A fresh FaceColours has its colour names set before the check; shortest uses the engine's
    // faceColors after Shokika instead.
    faceColours.updateColorNames();
    std::cout << checkReport(colours::checkPaintedCube(*painted, faceColours)) << "\n";
    return 0;
}

int randomStateScrambleCommand(std::span<const std::string_view> args) {
    const auto o = parseOptions(args);
    if (!o || !o->randomState || o->max || o->count || o->seconds || o->proven || o->net || !o->plain.empty())
        return usage();
    // A given seed makes the scramble repeatable; without one the generator is seeded from
    // random_device, so each run differs.
    std::mt19937_64 rng(o->seed ? static_cast<std::uint64_t>(*o->seed) : std::random_device{}());
    const auto tables = setUpTables();
    int moves = 0;
    // moves receives the scramble's length. A missing formula means none was found in time, and
    // the exit status is 1.
    const auto formula = shortest::randomStateScramble(*tables, rng, &moves);
    if (!formula) {
        std::cout << "{\"formula\": null, \"moves\": null}\n";
        std::cerr << "tavio-cli scramble: no scramble found in time\n";
        return 1;
    }
    std::cout << "{\"formula\": " << jsonString(*formula) << ", \"moves\": " << moves << "}\n";
    return 0;
}

// bench-shortest --proven: the proving search on cubes a few turns from
// solved (each scrambled with 1 to 10 random face turns) and on random-state
// cubes with a time budget each.
int benchProven(const Options& o) {
    // Example: the default 100 near cubes give 20 random-state cubes, while --count 3 gives max(1,
    // 0) = 1.
    const long long nearCount = o.count.value_or(100);
    const long long randomCount = std::max(1LL, nearCount / 5);
    const auto budget = std::chrono::seconds(o.seconds.value_or(kDefaultProofSeconds));
    // Seed 1 unless told otherwise, so a bench run without --seed repeats the same cubes.
    std::mt19937_64 rng(static_cast<std::uint64_t>(o.seed.value_or(1)));
    const auto tables = setUpTables();
    const FaceColours faceColours;

    long long nearProven = 0, wrong = 0;
    std::vector<double> nearTimes;
    for (long long i = 0; i < nearCount; ++i) {
        Engine engine;
        engine.Shokika();
        engine.flags.quietMode = true;
        // From 1 to 10 random turns, each an index below kMoves that formulaOf writes out as a
        // formula.
        const int turns = 1 + static_cast<int>(rng() % 10);
        std::vector<int> scramble;
        for (int k = 0; k < turns; ++k) scramble.push_back(static_cast<int>(rng() % shortest::kMoves));
        runNow(engine.Shikiset(shortest::formulaOf(scramble)));
        const auto start = Clock::now();
        const auto solution = shortest::solveShortestProven(*tables, engine.cube, {shortest::kDefaultMaxLength, start + budget});
        nearTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (solution.optimal) ++nearProven;
        // The scramble itself solves the cube in scramble.size() turns, so a longer answer counts
        // as wrong, as does one that the executor does not confirm.
        if (solution.outcome != shortest::ShortestSolution::Outcome::Solved ||
            !solvesThroughExecutor(engine.cube, solution.formula) || solution.moves.size() > scramble.size())
            ++wrong;
    }
    long long randomMoves = 0, randomProven = 0;
    for (long long i = 0; i < randomCount; ++i) {
        const CubeState cube = shortest::cubeStateOf(shortest::randomCubies(rng), faceColours);
        const auto solution = shortest::solveShortestProven(*tables, cube, {shortest::kDefaultMaxLength, Clock::now() + budget});
        if (solution.outcome != shortest::ShortestSolution::Outcome::Solved ||
            !solvesThroughExecutor(cube, solution.formula)) {
            ++wrong;
            // A failed random cube adds the full default length, so failures raise randomMovesMean
            // instead of vanishing from it.
            randomMoves += shortest::kDefaultMaxLength;
            continue;
        }
        randomMoves += static_cast<long long>(solution.moves.size());
        if (solution.optimal) ++randomProven;
    }
    std::sort(nearTimes.begin(), nearTimes.end());
    std::cout << "{\"nearCubes\": " << nearCount << ", \"nearProven\": " << nearProven
              << ", \"nearSecondsMedian\": " << jsonNumber(nearTimes[nearTimes.size() / 2])
              << ", \"nearSecondsMax\": " << jsonNumber(nearTimes.back()) << ", \"randomCubes\": " << randomCount
              << ", \"randomBudgetSeconds\": " << budget.count()
              << ", \"randomMovesMean\": " << jsonNumber(double(randomMoves) / double(randomCount))
              << ", \"randomProven\": " << randomProven << ", \"wrong\": " << wrong << "}\n";
    // Only wrong answers fail the bench; unproven ones are just counted.
    return wrong == 0 ? 0 : 1;
}

int benchShortestCommand(std::span<const std::string_view> args) {
    const auto o = parseOptions(args);
    if (!o || o->net || o->randomState || !o->plain.empty()) return usage();
    // --proven accepts --seconds but not --max, and it refuses --count 0. An absent --count
    // compares unequal to 0 and keeps its default.
    if (o->proven) return o->max || o->count == 0 ? usage() : benchProven(*o);
    if (o->seconds) return usage();
    const int maxLength = maxLengthOf(*o);
    const long long count = o->count.value_or(1000);
    std::mt19937_64 rng(static_cast<std::uint64_t>(o->seed.value_or(1)));

    const auto initStart = Clock::now();
    // Setting up the tables is timed both on the wall clock and on this thread's processor time,
    // and it is reported apart from the solves.
    const double initCpuStart = threadCpuSeconds();
    bool fromFile = false;
    const auto tables = setUpTables(&fromFile);
    const double initSeconds = std::chrono::duration<double>(Clock::now() - initStart).count();
    const double initCpuSeconds = threadCpuSeconds() - initCpuStart;

    const FaceColours faceColours;
    std::vector<double> times, cpuTimes;
    long long unsolved = 0, movesTotal = 0, movesMax = 0;
    for (long long i = 0; i < count; ++i) {
        const CubeState cube = shortest::cubeStateOf(shortest::randomCubies(rng), faceColours);
        const auto start = Clock::now();
        const double cpuStart = threadCpuSeconds();
        const auto solution = shortest::solveShortest(*tables, cube, {maxLength, start + kSearchTimeLimit});
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        cpuTimes.push_back(threadCpuSeconds() - cpuStart);
        const auto moves = static_cast<long long>(solution.moves.size());
        if (solution.outcome != shortest::ShortestSolution::Outcome::Solved ||
            !solvesThroughExecutor(cube, solution.formula) || moves > maxLength) {
            ++unsolved;
            continue;
        }
        movesTotal += moves;
        movesMax = std::max(movesMax, moves);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    auto percentile = [](const std::vector<double>& sorted, double p) {
        if (sorted.empty()) return 0.0;
        // Nearest rank with rounding: with 1000 sorted times, p 0.99 gives 0.99 × 999 + 0.5 =
        // 989.51, which is element 989, and p 0.5 gives element 500. count may be 0 here, so an
        // empty list gives 0.
        const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(at, sorted.size() - 1)];
    };
    const long long solved = count - unsolved;
    std::cout << "{\"solves\": " << count << ", \"unsolved\": " << unsolved
              << ", \"movesMean\": " << jsonNumber(solved > 0 ? double(movesTotal) / solved : 0)
              << ", \"movesMax\": " << movesMax << ", \"secondsMedian\": " << jsonNumber(percentile(times, 0.5))
              << ", \"secondsP99\": " << jsonNumber(percentile(times, 0.99))
              << ", \"secondsMax\": " << jsonNumber(times.empty() ? 0 : times.back())
              << ", \"initSeconds\": " << jsonNumber(initSeconds)
              << ", \"peakRssMb\": " << jsonNumber(peakResidentKb() / 1024.0)
              << ", \"tablesMb\": " << jsonNumber(tables->bytes() / (1024.0 * 1024.0))
              << ", \"cpuSecondsMedian\": " << jsonNumber(percentile(cpuTimes, 0.5))
              << ", \"cpuSecondsP99\": " << jsonNumber(percentile(cpuTimes, 0.99))
              << ", \"cpuSecondsMax\": " << jsonNumber(cpuTimes.empty() ? 0 : cpuTimes.back())
              << ", \"initCpuSeconds\": " << jsonNumber(initCpuSeconds)
              << ", \"tablesFromFile\": " << (fromFile ? "true" : "false") << "}\n";
    // Always 0: unsolved cubes are only counted in the JSON.
    return 0;
}

}  // namespace tavio::cli
