// The colour windows as modes of the main window: "面の色設定" and "キューブの
// 色を入れる" of the settings menu. Each opens a modal window, which keeps the
// rest of the program away while it is open, so neither locks anything.
#pragma once

#include "ui/main/ModeRegistry.h"

namespace tavio::ui {

inline constexpr ModeMenuItem kFaceColourMenuItems[]{{ModeMenu::Settings, "mnuCOLOR", QT_TRANSLATE_NOOP("core", "面の色設定")}};
void setUpFaceColourMode(ModeSetup& setup);
inline constexpr ModeDeclaration kFaceColourMode{"face colours", kFaceColourMenuItems, nullptr, &setUpFaceColourMode};

inline constexpr ModeMenuItem kColourInputMenuItems[]{{ModeMenu::Settings, "mnuMENSHITEI", QT_TRANSLATE_NOOP("core", "キューブの色を入れる")}};
void setUpColourInputMode(ModeSetup& setup);
inline constexpr ModeDeclaration kColourInputMode{"colour input", kColourInputMenuItems, nullptr,
                                                  &setUpColourInputMode};

}  // namespace tavio::ui
