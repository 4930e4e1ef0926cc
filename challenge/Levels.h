// The level names and the number texts the challenge window shows. The
// problems are numbered 1..30 and kept by index 0..29; index 30 stands for
// "no problem left".
#pragma once

#include <string>
#include <string_view>

#include "text/TranslatedText.h"

namespace tavio::challenge {

inline constexpr int kMasterIndex = 30;
inline constexpr std::string_view kMasterEntry = TAVIO_TEXT("core", "マスター級");

// "初級" for index 0..9, "中級" for 10..19, "上級" from 20 on.
std::string_view levelName(int index);
// The number within the level: index + 1, index - 9 or index - 19.
int numberWithinLevel(int index);
// lblNo: " 3問目" for the third problem of a level.
std::string problemNumberCaption(int index);
// An entry of the problem list: "初級 1" .. "上級 10".
std::string listEntry(int index);
// lblLV for the level reached: "初級 30％", "中級 100％", "上級 50％", or "マスター" at 30.
std::string levelReachedText(int level);

// A level as read from the settings file, brought into 0..30.
int clampLevel(long long level);

}  // namespace tavio::challenge
