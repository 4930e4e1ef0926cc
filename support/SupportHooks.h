// What the support mode asks of its windows: the support window's labels and
// pictures, the wait for the user's moves, the messages and the main window's
// captions. The window implements it; the command-line tool and the tests
// implement it with a user who performs every formula shown.
#pragma once

#include <string_view>

#include "solver/RunServices.h"
#include "text/TranslatedText.h"

namespace tavio::support {

inline constexpr std::string_view kShowInstruction = TAVIO_TEXT("core", "次の式の通り回してください。");
inline constexpr std::string_view kCongratulations = TAVIO_TEXT("core", "CONGRATULATIONS!");
inline constexpr std::string_view kWrongEntry = TAVIO_TEXT("core", "入力が違います｡もう一度回してください｡ ");
// The picture slots of the support window: no shown formula has more moves.
inline constexpr int kMovePictureSlots = 20;

// How a run ended.
enum class SupportEnding { AlreadySolved, Completed, Failed, Quit };

class SupportHooks : public solver::RunServices {
public:
    // The support window shows a new formula: the instruction in Label1, the
    // formula in lblSHIKI, an empty entry in Label4.
    virtual void showFormula(std::string_view /*formula*/) {}
    // Label4: the moves entered so far, or the formula the program performed.
    virtual void showEntered(std::string_view /*entry*/) {}
    // The twenty picture slots for a formula.
    virtual void showMovePictures(std::string_view /*formula*/) {}
    // Waits, letting events run, until the entry recorder is no longer Recording
    // (the entry is complete, "次の式", "任せる" or "やめる"). Returns false
    // when nothing can change it any more (the windows are going away); the
    // run then ends as if the user had quit.
    virtual Task<bool> waitForEntry() = 0;

    // lblKEIKA of the support window: the stage being worked on.
    virtual void stageText(std::string_view /*text*/) {}
    // lblJidou of the main window.
    virtual void modeCaption(std::string_view /*text*/) {}
    // The message dialog with the title "確認" and only an OK button.
    virtual Task<> showMessage(std::string_view /*text*/) { return {}; }
    // The end of a completed run: the clock stops, lblSHIKI is emptied and
    // Label1 shows "CONGRATULATIONS!" (the stage text is set before).
    virtual void completion() {}
    // The run has ended, whichever way: the clock stops with the time it
    // shows. Unless the user quit, the window says how the run ended (the
    // report of a failure or of a cube solved from the start, empty after a
    // completion) and its 次の式 and 任せる take nothing more.
    virtual void runEnded(SupportEnding /*ending*/, std::string_view /*report*/) {}
};

}  // namespace tavio::support
