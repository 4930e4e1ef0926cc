// tavio-cli solve and bench: the solve driver and the methods without any
// window, every hook doing nothing and no step confirmations.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "colours/NetInput.h"
#include "solver/SolveDriver.h"

namespace tavio::cli {

namespace {

using solver::Ending;

// Remembers the formulas of the solve and what a dialog would have said.
class SolveRecord : public solver::SolverServices {
public:
    // A SolveRecord built with false, as `bench` does, never grows `formulas`, so a long run of
    // solves does not pile up text.
    explicit SolveRecord(bool keepFormulas) : keepFormulas_(keepFormulas) {}

    // Keeps only the first failure report; any later one is dropped. A default Task is returned at
    // once, so nothing waits for a person to dismiss anything.
    Task<> failureReport(std::string_view text) override {
        if (!failure) failure.emplace(text);
        return {};
    }
    // Like `failureReport`: only the first platform message is kept.
    Task<> platformMessage(std::string_view text) override {
        if (!message) message.emplace(text);
        return {};
    }
    // Each executed formula is appended in order. `benchCommand` later replays exactly this list
    // through Shikiset and expects the same cube as the solve reached.
    void formulaExecuted(std::string_view formula) override {
        if (keepFormulas_) formulas.emplace_back(formula);
    }
    // The failure report, else the message box, else nothing.
    const std::optional<std::string>& shownFailure() const { return failure ? failure : message; }

    // Printed as the "formulas" array of `solve`, and replayed by `bench`.
    std::vector<std::string> formulas;
    std::optional<std::string> failure, message;

private:
    bool keepFormulas_;
};

// "--name value" options and plain arguments, in any order.
struct Arguments {
    // Each option stays empty when it is not given. `solve` needs --method and rejects --count and
    // --seed; `bench` accepts those three and rejects --net.
    std::optional<long long> method, count, seed;
    std::optional<std::string_view> net;
    std::vector<std::string_view> plain;
};

// Numbers here may be negative ("-0" is 0); a count is never below zero.
constexpr WholeNumberRule kSigned{15, true};
// Table read by readOptions: --net takes text, and the other three take numbers under kSigned.
constexpr OptionRule kSolveOptionRules[] = {
    {"--method", OptionKind::Number, kSigned},
    {"--count", OptionKind::Number, kSigned, 0},
    {"--seed", OptionKind::Number, kSigned},
    {"--net", OptionKind::Text},
};

// Returns nullopt whenever readOptions rejects the arguments, and both commands turn that into
// `usage()`.
std::optional<Arguments> parseArguments(std::span<const std::string_view> args) {
    const auto read = readOptions(args, kSolveOptionRules);
    if (!read) return std::nullopt;
    return Arguments{read->number("--method"), read->number("--count"), read->number("--seed"),
                     read->text("--net"), read->plain};
}

constexpr std::string_view kMethodsAre = "the method is 1, 2 or 3";
bool knownMethod(long long method) { return method >= 1 && method <= 3; }

// Maps a value outside the range of int to 0. Both callers check knownMethod first, so the result
// they get is 1, 2 or 3.
int methodNumber(long long method) {
    return method < std::numeric_limits<int>::min() || method > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(method);
}

}  // namespace

// Takes either --net NET with no plain argument, or exactly one plain formula. For example,
// "--method 2 --net NET R+" is refused because --net allows no plain argument.
int solveCommand(std::span<const std::string_view> args) {
    const auto parsed = parseArguments(args);
    if (!parsed || !parsed->method || parsed->count || parsed->seed) return usage();
    const bool byNet = parsed->net.has_value();
    if (parsed->plain.size() != (byNet ? 0u : 1u)) return usage();
    if (!knownMethod(*parsed->method)) return refuse("solve", kMethodsAre);

    Engine engine;
    // Shokika runs before the net is read, and the reading is given engine.faceColors.
    engine.Shokika();
    if (byNet) {
        const colours::NetReading reading = colours::readNetLetters(*parsed->net, engine.faceColors);
        // An unreadable net is refused with exit 2, and nothing is solved.
        if (!reading.cube) return refuse("solve", shownText(reading.message, colours::kNetMessageFormats));
        engine.cube = *reading.cube;
    } else {
        // quietMode is on only while the starting formula runs, and is back off before the solver
        // starts.
        engine.flags.quietMode = true;
        runNow(engine.Shikiset(parsed->plain.front()));
        engine.flags.quietMode = false;
    }

    SolveRecord record(true);
    // The formulas, the moves and the failure text all come from this one run. Its move count is
    // read straight from engine.flags.moveCount afterwards.
    runNow(solver::solveCube(engine, record, methodNumber(*parsed->method)));
    // Holds the failure report if there was one, else the platform message; it is empty only when
    // neither was sent.
    const auto& failure = record.shownFailure();
    std::cout << "{\"formulas\": " << jsonStringArray(record.formulas)
              << ", \"moves\": " << engine.flags.moveCount
              << ", \"solved\": " << (allFacesUniform(engine.cube) ? "true" : "false")
              << ", \"failure\": " << (failure ? jsonString(shownText(*failure)) : "null") << "}\n";
    // Returns 0 even when the cube is unsolved or a failure was reported; the JSON carries that
    // result.
    return 0;
}

// Solves `count` scrambles with one method, then replays the recorded formulas of the same
// scrambles to measure how much time the solver's decisions take.
int benchCommand(std::span<const std::string_view> args) {
    const auto parsed = parseArguments(args);
    if (!parsed || !parsed->method || parsed->net || !parsed->plain.empty()) return usage();
    if (!knownMethod(*parsed->method)) return refuse("bench", kMethodsAre);
    const int method = methodNumber(*parsed->method);
    // Defaults are 100000 solves and seed 1. A negative seed converts modulo 2^64, so -1 becomes
    // 2^64-1.
    const long long count = parsed->count.value_or(100000);
    const auto seed = static_cast<std::uint64_t>(parsed->seed.value_or(1));
    using Clock = std::chrono::steady_clock;

    // The solves, each timed from the scrambled cube to the end of the method.
    Engine engine;
    // The seed fixes the scramble sequence. The replay loop builds a second generator from the
    // same seed to get the same scrambles in the same order.
    std::mt19937_64 rng(seed);
    SolveRecord quiet(false);
    // Only the solveCube call is timed; Shokika and the scramble fall outside the measured span.
    Clock::duration solving{};
    long long movesTotal = 0, movesMin = 0, movesMax = 0, unsolved = 0;
    for (long long i = 0; i < count; ++i) {
        engine.Shokika();
        applyScramble(engine, rng);
        const auto start = Clock::now();
        runNow(solver::solveCube(engine, quiet, method));
        solving += Clock::now() - start;
        const long long moves = engine.flags.moveCount;
        movesTotal += moves;
        // The minimum starts from the first solve. With --count 0, movesMin and movesMax both stay
        // 0.
        movesMin = i == 0 ? moves : std::min(movesMin, moves);
        movesMax = std::max(movesMax, moves);
        if (!allFacesUniform(engine.cube)) ++unsolved;
    }

    // The same formulas again, straight through the executor with no decision
    // in between: what the solves cost beyond the moves themselves.
    Engine replay;
    std::mt19937_64 again(seed);
    Clock::duration replaying{};
    long long replayMismatches = 0;
    for (long long i = 0; i < count; ++i) {
        replay.Shokika();
        applyScramble(replay, again);
        // The scrambled cube is kept, solved once to record its formulas, then restored. Only
        // beginSolve and the replay of those formulas are timed.
        const CubeState scrambled = replay.cube;
        SolveRecord traced(true);
        runNow(solver::solveCube(replay, traced, method));
        const CubeState solvedBySolve = replay.cube;
        replay.cube = scrambled;
        const auto start = Clock::now();
        solver::beginSolve(replay);
        for (const auto& formula : traced.formulas) runNow(replay.Shikiset(std::string_view(formula)));
        replaying += Clock::now() - start;
        // A mismatch means the bare formulas did not reach the cube the solve reached.
        if (!(replay.cube == solvedBySolve)) ++replayMismatches;
    }

    // decisionShare is (solving − replaying) / solving, floored at 0. For example, 10 s of solving
    // and 4 s of replay give 0.6; a replay slower than the solves gives 0.
    const double seconds = std::chrono::duration<double>(solving).count();
    const double replaySeconds = std::chrono::duration<double>(replaying).count();
    std::cout << "{\"method\": " << method << ", \"solves\": " << count
              << ", \"seconds\": " << jsonNumber(seconds)
              << ", \"solvesPerSecond\": " << jsonNumber(seconds > 0 ? count / seconds : 0)
              << ", \"movesMean\": " << jsonNumber(count > 0 ? double(movesTotal) / count : 0)
              << ", \"movesMin\": " << movesMin << ", \"movesMax\": " << movesMax
              << ", \"unsolved\": " << unsolved
              << ", \"replaySeconds\": " << jsonNumber(replaySeconds)
              << ", \"replaysPerSecond\": " << jsonNumber(replaySeconds > 0 ? count / replaySeconds : 0)
              << ", \"decisionShare\": "
              << jsonNumber(seconds > 0 ? std::max(0.0, (seconds - replaySeconds) / seconds) : 0)
              << ", \"replayMismatches\": " << replayMismatches << "}\n";
    return 0;
}

}  // namespace tavio::cli
