// tavio-cli progress and support: the progress evaluation, and the support
// mode run headless with a user who performs every shown formula exactly.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Language.h"
#include "engine/Engine.h"
#include "colours/NetInput.h"
#include "support/ExactUser.h"
#include "support/Progress.h"

namespace tavio::cli {

namespace {

// Calls Shokika, then runs the formula with quietMode on. quietMode is cleared again afterwards.
void setUpQuietly(Engine& engine, std::string_view formula) {
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    engine.flags.quietMode = false;
}

// The support run's messages as the person reads them.
std::vector<std::string> shownTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    // Each message is put into the person's language through support::kHoldsFormats.
    for (const auto& text : texts) out.push_back(shownText(text, support::kHoldsFormats));
    return out;
}

}  // namespace

// Takes exactly one formula, applies it to a Shokika cube and prints evaluateProgress's two
// figures.
int progressCommand(std::span<const std::string_view> args) {
    if (args.size() != 1) return usage();
    Engine engine;
    setUpQuietly(engine, args[0]);
    const Progress progress = evaluateProgress(engine.cube);
    std::cout << "{\"completeFaceCount\": " << progress.completeFaceCount
              << ", \"layerCode\": " << progress.layerCode << "}\n";
    return 0;
}

int supportCommand(std::span<const std::string_view> args) {
    Engine engine;
    // Accepts either "--net NET" as exactly two arguments, or one argument not starting with "--".
    // For example, a lone "--net" is a usage error, not a formula.
    if (args.size() == 2 && args[0] == "--net") {
        engine.Shokika();
        const colours::NetReading reading = colours::readNetLetters(args[1], engine.faceColors);
        if (!reading.cube) return refuse("support", shownText(reading.message, colours::kNetMessageFormats));
        engine.cube = *reading.cube;
    } else if (args.size() == 1 && !args[0].starts_with("--")) {
        setUpQuietly(engine, args[0]);
    } else {
        return usage();
    }

    // The ExactUser fills `shown`, `executed`, `sequence` and `messages` during the run; each is
    // printed as an array.
    support::ExactUser user(engine);
    const support::SupportOutcome outcome = support::runWithExactUser(engine, user);
    // "failure" is printed only when the outcome ended Failed; any other ending gives null.
    const bool failed = outcome.ending == support::SupportEnding::Failed;
    std::cout << "{\"startLayerCode\": " << outcome.startLayerCode
              << ", \"shown\": " << jsonStringArray(user.shown)
              << ", \"executed\": " << jsonStringArray(user.executed)
              << ", \"sequence\": " << jsonStringArray(user.sequence)
              << ", \"messages\": " << jsonStringArray(shownTexts(user.messages))
              << ", \"failure\": " << (failed ? jsonString(shownText(outcome.failure, support::kHoldsFormats)) : "null")
              << ", \"solved\": " << (allFacesUniform(engine.cube) ? "true" : "false") << "}\n";
    return 0;
}

}  // namespace tavio::cli
