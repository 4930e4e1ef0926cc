// tavio-cli: the cube without any window, for scripts, checks and benchmarks.
// Every call prints one JSON object on one line; a wrong call exits 2. The
// texts for a person are Japanese unless the call starts with "--lang en".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "engine/Engine.h"
#include "model/Palette.h"
#include "text/TranslatedText.h"

namespace {

using namespace tavio;
using cli::jsonNumber;
using cli::jsonString;
using cli::jsonStringArray;

using cli::usage;

// Captures the history text the executor hands to the history window.
class HistoryCapture : public EngineHooks {
public:
    // Each call replaces the text, so only the last history handed over is kept.
    void listIn(std::string_view text) override { history.assign(text); }
    std::string history;
};

// One letter per sticker in cube.faces order, with '?' for a colour that findPaletteColour does
// not know.
std::string stickerLetters(const CubeState& cube) {
    std::string out;
    for (Colour c : cube.faces) {
        const auto* p = findPaletteColour(c);
        out.push_back(p ? p->letter : '?');
    }
    return out;
}

template <typename Span>
std::vector<std::string> labelTexts(Span labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.emplace_back(l.text());
    return out;
}

// The capture is given to the Engine, so the history it receives is printed as "history".
// timerRunning is set and moveCount zeroed before the formula, and "moves" is moveCount
// afterwards.
int apply(std::string_view formula) {
    HistoryCapture capture;
    Engine engine(&capture);
    engine.Shokika();
    engine.flags.timerRunning = true;
    engine.flags.moveCount = 0;
    runNow(engine.Shikiset(formula));
    const auto& cube = engine.cube;
    std::cout << "{\"stickers\": " << jsonString(stickerLetters(cube))
              << ", \"centers\": " << jsonStringArray(labelTexts(cube.centerLabels()))
              << ", \"edges\": " << jsonStringArray(labelTexts(cube.edgeLabels()))
              << ", \"corners\": " << jsonStringArray(labelTexts(cube.cornerLabels()))
              << ", \"moves\": " << engine.flags.moveCount
              << ", \"undo\": " << jsonString(engine.flags.undo.text())
              << ", \"history\": " << jsonString(capture.history) << "}\n";
    return 0;
}

int benchTurns(long long tokens) {
    // Each token is one of these letters followed by one suffix, so every token is two characters,
    // such as "R+" or "f2".
    constexpr std::string_view letters = "URFDBLfruXYZ";
    constexpr std::string_view suffixes = "+-2";
    constexpr int kTokensPerFormula = 1000;
    constexpr int kFormulas = 64;
    // A fixed seed gives the same 64 formulas on every run. They are all built before timing
    // starts.
    std::mt19937_64 rng(12345);
    std::vector<std::string> formulas(kFormulas);
    std::vector<long long> quarterTurnsOf(kFormulas);
    for (int f = 0; f < kFormulas; ++f) {
        for (int i = 0; i < kTokensPerFormula; ++i) {
            const char s = suffixes[rng() % suffixes.size()];
            formulas[f] += letters[rng() % letters.size()];
            formulas[f] += s;
            // A '2' suffix counts as two quarter turns; '+' and '-' count as one.
            quarterTurnsOf[f] += s == '2' ? 2 : 1;
        }
    }
    Engine engine;
    engine.Shokika();
    engine.flags.quietMode = true;
    long long done = 0, quarterTurns = 0;
    const auto start = std::chrono::steady_clock::now();
    // Cycles through the 64 formulas, running whole ones while 1000 or more tokens remain and then
    // a prefix. For example, 2500 tokens run two whole formulas and then the first 1000 characters
    // (500 tokens) of the third.
    for (int f = 0; done < tokens; f = (f + 1) % kFormulas) {
        if (tokens - done >= kTokensPerFormula) {
            runNow(engine.Shikiset(std::string_view(formulas[f])));
            done += kTokensPerFormula;
            quarterTurns += quarterTurnsOf[f];
        } else {
            const std::string part = formulas[f].substr(0, static_cast<std::size_t>(tokens - done) * 2);
            runNow(engine.Shikiset(std::string_view(part)));
            // The suffix of every token sits at an odd index, so the partial formula's quarter
            // turns are counted from those characters.
            for (std::size_t i = 1; i < part.size(); i += 2) quarterTurns += part[i] == '2' ? 2 : 1;
            done = tokens;
        }
        engine.flags.undo.clear();  // as the scramble and the solver do between runs
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "{\"quarterTurns\": " << quarterTurns << ", \"seconds\": " << jsonNumber(seconds)
              << ", \"quarterTurnsPerSecond\": " << jsonNumber(seconds > 0 ? quarterTurns / seconds : 0)
              << "}\n";
    return 0;
}

}  // namespace

namespace tavio::cli {

// Every refusal prints a JSON "error" on stdout for scripts and a line on stderr for a person,
// then gives exit code 2.
int refuse(std::string_view command, std::string_view message) {
    std::cout << "{\"error\": " << jsonString(message) << "}\n";
    std::cerr << "tavio-cli " << command << ": " << message << "\n";
    return 2;
}

int usage() {
    // Scripts read stdout: they get an answer there too.
    std::cout << "{\"error\": \"wrong call; the usage is on stderr\"}\n";
    std::cerr << "usage:\n"
                 "  tavio-cli [--lang ja|en] COMMAND ...\n"
                 "      the language of the texts for a person (messages, \"error\", \"failure\"...):\n"
                 "      Japanese unless told; keys and values for scripts are the same in both\n"
                 "  tavio-cli apply FORMULA\n"
                 "  tavio-cli apply --notation common|tavio TEXT\n"
                 "  tavio-cli convert --to tavio TEXT      (common notation -> program formula)\n"
                 "  tavio-cli convert --to common FORMULA  (program formula -> common notation)\n"
                 "  tavio-cli bench-turns [N]\n"
                 "  tavio-cli solve --method M FORMULA\n"
                 "  tavio-cli solve --method M --net NET\n"
                 "      NET: 54 letters W O G R B Y, stickers U1..U9 F1..F9 B1..B9 L1..L9 R1..R9 D1..D9\n"
                 "  tavio-cli bench --method M [--count K] [--seed S]\n"
                 "  tavio-cli progress FORMULA\n"
                 "  tavio-cli support FORMULA\n"
                 "  tavio-cli support --net NET\n"
                 "  tavio-cli problem N\n"
                 "  tavio-cli judge N FORMULA...\n"
                 "      N: challenge problem 1..30; each FORMULA is one entry, judged at the limit\n"
                 "  tavio-cli shortest [--max N | --seconds S] FORMULA\n"
                 "  tavio-cli shortest [--max N | --seconds S] --net NET\n"
                 "      the shortest solution proven within S seconds (a whole number from 1 to 86400,\n"
                 "      1 by default; \"optimal\" says whether it was), or with --max the first solution\n"
                 "      of at most N turns\n"
                 "  tavio-cli check --net NET\n"
                 "  tavio-cli scramble --random-state [--seed S]\n"
                 "  tavio-cli bench-shortest [--max N] [--count K] [--seed S]\n"
                 "  tavio-cli bench-shortest --proven [--count K] [--seed S] [--seconds S]\n"
                 "      K cubes 1 to 10 turns from solved proven, and K/5 random-state cubes with S seconds each\n"
                 "  tavio-cli times import FILE --db DB      (a csTimer export file, all of it or nothing)\n"
                 "  tavio-cli times export --db DB --format cstimer|csv [--session NAME]\n"
                 "  tavio-cli times stats --db DB [--session NAME]\n"
                 "  tavio-cli bench-times [--count N]\n"
                 "      import, opening and adding a solve to a session of N solves (100,000 by default)\n";
    // Always exit 2, like refuse.
    return 2;
}

}  // namespace tavio::cli

namespace {

constexpr std::string_view kOutputFailedText =
    TAVIO_TEXT("core", "標準出力に書けませんでした。出力は途中までです");

// What the call printed has to reach stdout: a full disk or a reader that has
// gone turns the answer into a failure (exit 1) rather than a success with part
// of it. The stream keeps the first failed write, and the final flush writes
// whatever the buffer still holds. A closed pipe ends the program with SIGPIPE,
// as it does any tool, unless the caller ignores the signal: the write then
// fails with EPIPE and is caught here.
int answerWritten(int rc) {
    // The C++ stream is flushed first, then C's stdout. Both error states are checked, so a
    // failure in either one turns the exit code into 1.
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && std::cout.good() && !std::ferror(stdout)) return rc;
    std::cerr << "tavio-cli: " << cli::shownText(kOutputFailedText) << "\n";
    return 1;
}

int run(std::vector<std::string_view> args) {
    // --lang is recognised only as the first argument, and it needs a known language after it. For
    // example, "--lang fr solve" is a usage error. The two words are removed before the command is
    // read.
    if (!args.empty() && args[0] == "--lang") {
        const auto language = args.size() >= 2 ? cli::languageNamed(args[1]) : std::nullopt;
        if (!language) return usage();
        cli::speak(*language);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return usage();
    const std::string_view command = args[0];
    // apply with one argument runs the formula directly; with three more (--notation, a notation,
    // text) it goes to applyInNotation, which is given `apply`. Any other count falls through to
    // usage.
    if (command == "apply" && args.size() == 2) return apply(args[1]);
    const std::span<const std::string_view> rest(args.data() + 1, args.size() - 1);
    if (command == "apply" && args.size() == 4) return cli::applyInNotation(rest, apply);
    if (command == "convert") return cli::convertCommand(rest);
    if (command == "solve") return cli::solveCommand(rest);
    if (command == "bench") return cli::benchCommand(rest);
    if (command == "problem") return cli::problemCommand(rest);
    if (command == "judge") return cli::judgeCommand(rest);
    if (command == "progress") return cli::progressCommand(rest);
    if (command == "support") return cli::supportCommand(rest);
    if (command == "shortest") return cli::shortestCommand(rest);
    if (command == "check") return cli::checkCommand(rest);
    if (command == "scramble") return cli::randomStateScrambleCommand(rest);
    if (command == "bench-shortest") return cli::benchShortestCommand(rest);
    if (command == "times") return cli::timesCommand(rest);
    if (command == "bench-times") return cli::benchTimesCommand(rest);
    // Without N, 10,000,000 tokens are run. N is read with readWholeNumber under the rule {12}.
    if (command == "bench-turns" && args.size() <= 2) {
        long long n = 10'000'000;
        if (args.size() == 2) {
            const auto count = cli::readWholeNumber(args[1], {12});
            if (!count) return usage();
            n = *count;
        }
        return benchTurns(n);
    }
    return usage();
}

}  // namespace

// argv[0] is skipped. The string_views point into argv, which lives for the whole program.
int main(int argc, char** argv) { return answerWritten(run({argv + 1, argv + argc})); }
