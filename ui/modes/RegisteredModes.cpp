// The list of the program's modes: one line a mode, in menu order.
#include "ui/autosolve/AutoSolveMode.h"
#include "ui/challenge/ChallengeMode.h"
#include "ui/colours/ColourModes.h"
#include "ui/main/ModeRegistry.h"
#include "ui/shortest/ShortestSolveMode.h"
#include "ui/support/SupportMode.h"
#include "ui/timer/TimerMode.h"

namespace tavio::ui {

namespace {

constexpr const ModeDeclaration* kModes[]{
    &kAutoSolveMode,
    &kSupportMode,
    &kChallengeMode,
    &kShortestSolveMode,
    &kFaceColourMode,
    &kColourInputMode,
    &kTimerModeDeclaration,
};

}  // namespace

ModeList registeredModes() { return kModes; }

}  // namespace tavio::ui
