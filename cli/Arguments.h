// The arguments of tavio-cli: whole numbers written in plain digits, and
// "--name value" options mixed in any order with plain arguments.
#pragma once

#include <climits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavio::cli {

// How a whole number may be written: at most `maxDigits` digits, with a
// leading '-' only when `negativeAllowed` ("-0" then reads as 0).
struct WholeNumberRule {
    int maxDigits;
    bool negativeAllowed = false;
};

// The number `text` spells under `rule`, or nothing when it spells none
// (empty, a sign not allowed, any other character, too many digits).
std::optional<long long> readWholeNumber(std::string_view text, WholeNumberRule rule);

enum class OptionKind {
    Number,  // "--name N", N a whole number under `rule`, from `minimum` to `maximum`
    Text,    // "--name TEXT", any text (even one starting with "--")
    Flag,    // "--name" alone
};

struct OptionRule {
    std::string_view name;  // with its leading "--"
    OptionKind kind;
    WholeNumberRule rule{15};
    long long minimum = LLONG_MIN;
    long long maximum = LLONG_MAX;
};

// What a command line held: each option at most once, and the plain arguments in order.
class ReadOptions {
public:
    std::optional<long long> number(std::string_view name) const;
    std::optional<std::string_view> text(std::string_view name) const;
    bool flag(std::string_view name) const;

    std::vector<std::string_view> plain;

private:
    friend std::optional<ReadOptions> readOptions(std::span<const std::string_view>,
                                                  std::span<const OptionRule>);
    struct Given {
        std::string_view name;
        long long number = 0;
        std::string_view text;
    };
    const Given* given(std::string_view name) const;
    std::vector<Given> given_;
};

// Reads `args` against the options `accepted` lists. Anything starting with "--"
// is an option; nothing is read when an option is unknown, given twice, lacks
// its value or has a malformed number or one out of its range.
std::optional<ReadOptions> readOptions(std::span<const std::string_view> args,
                                       std::span<const OptionRule> accepted);

}  // namespace tavio::cli
