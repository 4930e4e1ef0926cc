// tavio-cli convert and apply --notation: formulas between the program's own
// notation and the common notation of the cubing world.
#include <iostream>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "engine/CommonNotation.h"

namespace tavio::cli {

namespace {

enum class Notation { Tavio, Common };

std::optional<Notation> notationNamed(std::string_view name) {
    if (name == "tavio") return Notation::Tavio;
    if (name == "common") return Notation::Common;
    return std::nullopt;
}

// The refusal of a text: what is wrong and where, then exit 2.
int refused(const std::string& japanese, std::size_t position) {
    // The message, written in Japanese, is translated through the notation message formats when
    // the run speaks English; position goes out unchanged.
    const std::string error = shownText(japanese, kNotationMessageFormats);
    std::cout << "{\"error\": " << jsonString(error) << ", \"position\": " << position << "}\n";
    std::cerr << "tavio-cli: " << error << "\n";
    return 2;
}
// A common reading carries its own error and position, so both kinds of refusal print the same
// JSON shape.
int refused(const CommonReading& reading) { return refused(reading.error, reading.position); }

}  // namespace

int convertCommand(std::span<const std::string_view> args) {
    // Exactly "--to NOTATION TEXT": readOptions is not used here, so the option cannot move or
    // appear twice.
    if (args.size() != 3 || args[0] != "--to") return usage();
    const auto to = notationNamed(args[1]);
    if (!to) return usage();
    const std::string_view text = args[2];
    // --to common writes a program formula in the common notation, while --to tavio reads common
    // text back into a program formula.
    if (*to == Notation::Common) {
        const CommonWriting writing = writeFormulaInCommon(text);
        if (!writing.ok()) return refused(writing.error, writing.position);
        std::cout << "{\"formula\": " << jsonString(writing.common) << "}\n";
        return 0;
    }
    const CommonReading reading = commonToFormula(text);
    if (!reading.ok()) return refused(reading);
    std::cout << "{\"formula\": " << jsonString(reading.formula) << "}\n";
    return 0;
}

int applyInNotation(std::span<const std::string_view> args, int (*apply)(std::string_view formula)) {
    // With tavio the text goes to apply untouched, so any error in it is apply's to report. With
    // common, a refused reading exits 2 before apply runs.
    if (args.size() != 3 || args[0] != "--notation") return usage();
    const auto notation = notationNamed(args[1]);
    if (!notation) return usage();
    if (*notation == Notation::Tavio) return apply(args[2]);
    const CommonReading reading = commonToFormula(args[2]);
    if (!reading.ok()) return refused(reading);
    return apply(reading.formula);
}

}  // namespace tavio::cli
