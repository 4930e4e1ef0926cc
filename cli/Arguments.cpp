/*
 * Turns command-line words into checked values: readOptions walks the arguments once, either
 * putting each word among the plain arguments or matching it to an accepted rule, and it uses
 * readWholeNumber for number options. Its ReadOptions result keeps the options in the order they
 * were met. given finds them by name, and number, text and flag all go through it. Any bad option
 * discards the whole reading.
 */
#include "cli/Arguments.h"

#include <algorithm>

namespace tavio::cli {

std::optional<long long> readWholeNumber(std::string_view text, WholeNumberRule rule) {
    const bool negative = rule.negativeAllowed && !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Example: with maxDigits 15 the largest number is 999999999999999, well inside long long. A
    // '-' that is not allowed stays in text and fails the digit test below, so "-3" then reads as
    // nothing.
    if (text.empty() || text.size() > static_cast<std::size_t>(rule.maxDigits)) return std::nullopt;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

const ReadOptions::Given* ReadOptions::given(std::string_view name) const {
    const auto it = std::find_if(given_.begin(), given_.end(), [&](const Given& g) { return g.name == name; });
    return it == given_.end() ? nullptr : &*it;
}

std::optional<long long> ReadOptions::number(std::string_view name) const {
    const Given* g = given(name);
    return g ? std::optional<long long>(g->number) : std::nullopt;
}

std::optional<std::string_view> ReadOptions::text(std::string_view name) const {
    const Given* g = given(name);
    return g ? std::optional<std::string_view>(g->text) : std::nullopt;
}

bool ReadOptions::flag(std::string_view name) const { return given(name) != nullptr; }

std::optional<ReadOptions> readOptions(std::span<const std::string_view> args,
                                       std::span<const OptionRule> accepted) {
    ReadOptions read;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const auto option = std::find_if(accepted.begin(), accepted.end(), [&](const OptionRule& s) { return s.name == a; });
        const bool known = option != accepted.end();
        // Flags are matched before the "--" test and never take the next word; a second use of the
        // same flag fails the reading.
        if (known && option->kind == OptionKind::Flag) {
            if (read.given(a)) return std::nullopt;
            read.given_.push_back({a, 0, {}});
            continue;
        }
        if (!a.starts_with("--")) {
            read.plain.push_back(a);
            continue;
        }
        // The next word is taken as the value whatever it looks like, so "--net --max" gives --net
        // the text "--max". Whether the option is known is checked only after that.
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string_view value = args[++i];
        if (!known || read.given(a)) return std::nullopt;
        if (option->kind == OptionKind::Text) {
            read.given_.push_back({a, 0, value});
            continue;
        }
        const auto number = readWholeNumber(value, option->rule);
        if (!number || *number < option->minimum || *number > option->maximum) return std::nullopt;
        read.given_.push_back({a, *number, {}});
    }
    return read;
}

}  // namespace tavio::cli
