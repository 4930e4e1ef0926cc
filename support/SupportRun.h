// runSupportMode: guides the user through the layer method from the cube as
// it is, formula by formula. The first layer is built on top with the
// solver's first-two-layer tables, the cube is turned upside down, the middle
// layer follows with the support mode's own table, and the last layer with
// the tables of the third method. Every formula is shown and checked
// (awaitUserFormula); the program turns the cube itself only for its set-up
// rotations and the final rotation. A cube whose centres stand elsewhere than
// the first stage wants them (held otherwise, or after middle-slice turns) is
// first shown the holds that bring them there.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "support/EntryRecorder.h"
#include "support/SupportHooks.h"
#include "text/TranslatedText.h"

namespace tavio::support {

inline constexpr std::string_view kBadColours = TAVIO_TEXT("core", "面の色が正しくありません");
inline constexpr std::string_view kTopNotOneColour = TAVIO_TEXT("core", "上面の色が揃いません。");
inline constexpr std::string_view kModeCaption = TAVIO_TEXT("core", "支援モード");
inline constexpr std::string_view kAlreadySolved = TAVIO_TEXT("core", "６面がすべて揃っています。 ");
// The stage text that asks the user to turn the whole cube: why, then which
// centre goes where, the centres named by their colours (a colour neither in
// the palette nor named, by its face's letter).
inline constexpr std::string_view kHoldsText =
    TAVIO_TEXT("core", "%1まず持ち替えて、%2の中心を%3、%4の中心を%5にします。");
inline constexpr std::string_view kUnnamedColourText = TAVIO_TEXT("core", "%1面の色");
inline constexpr std::string_view kHoldsFormats[] = {kHoldsText, kUnnamedColourText};
inline constexpr std::string_view kStartQuestion = TAVIO_TEXT("core", "支援モードを開始します。\r\nこの状態から始めてよいですか？");

// Where a run began, chosen by the layer code of evaluateProgress.
enum class SupportStage {
    None,         // the cube was already solved
    TopEdges,     // the four white edges on top
    MiddleLayer,  // the middle-layer edges, white layer at the bottom
    Cross,        // the last layer's cross
};

struct SupportOutcome {
    int startLayerCode = 0;
    SupportStage startStage = SupportStage::None;
    SupportEnding ending = SupportEnding::Quit;
    std::string failure;  // the failure text when the run ended with one
};

// Runs the stages on the engine's cube until it is solved, a failure is
// reported or the user quits. The caller has set the recorder Recording and
// started the clock; at a completion the recorder is Idle again.
Task<SupportOutcome> runSupportMode(Engine& engine, EntryRecorder& recorder, SupportHooks& hooks);

}  // namespace tavio::support
