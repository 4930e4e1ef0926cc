// The subcommands of tavio-cli beyond "apply" and "bench-turns".
#pragma once

#include <span>
#include <string_view>

namespace tavio::cli {

// A wrong call: {"error": ...} on stdout, the usage on stderr; returns 2.
int usage();
// A call refused for what it asks: {"error": MESSAGE} on stdout and the
// message on stderr, naming the command; returns 2.
int refuse(std::string_view command, std::string_view message);

// solve --method M FORMULA | solve --method M --net NET (arguments after "solve").
int solveCommand(std::span<const std::string_view> args);
// bench --method M [--count K] [--seed S] (arguments after "bench").
int benchCommand(std::span<const std::string_view> args);
// convert --to tavio TEXT | convert --to common FORMULA (arguments after "convert").
// A text the common notation refuses exits 2 with the error and its position.
int convertCommand(std::span<const std::string_view> args);
// apply --notation common|tavio TEXT (arguments after "apply"): `apply` of the
// program formula the text reads as.
int applyInNotation(std::span<const std::string_view> args, int (*apply)(std::string_view formula));
// problem N (arguments after "problem").
int problemCommand(std::span<const std::string_view> args);
// judge N FORMULA... (arguments after "judge").
int judgeCommand(std::span<const std::string_view> args);

// progress FORMULA (arguments after "progress").
int progressCommand(std::span<const std::string_view> args);
// support FORMULA | support --net NET (arguments after "support").
int supportCommand(std::span<const std::string_view> args);
// The two-phase solver and the check of a painted cube (ShortestCommands.cpp):
// shortest [--max N] FORMULA | shortest [--max N] --net NET
int shortestCommand(std::span<const std::string_view> args);
// check --net NET
int checkCommand(std::span<const std::string_view> args);
// scramble --random-state [--seed S]
int randomStateScrambleCommand(std::span<const std::string_view> args);
// bench-shortest [--max N] [--count K] [--seed S]
int benchShortestCommand(std::span<const std::string_view> args);

// The practice timer's database (TimesCommands.cpp):
// times import FILE --db DB | times export --db DB --format cstimer|csv [--session NAME]
// | times stats --db DB [--session NAME]
int timesCommand(std::span<const std::string_view> args);
// bench-times [--count N]
int benchTimesCommand(std::span<const std::string_view> args);

}  // namespace tavio::cli
