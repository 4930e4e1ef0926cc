// The challenge window's level and number texts in the language the windows
// speak. The core writes them in Japanese (challenge/Levels.h) from its level
// words and numbers; these give the same texts, byte for byte in Japanese,
// with the words translated.
#pragma once

#include <QString>

namespace tavio::ui {

// lblNo: " 3問目" ("No. 3").
QString problemNumberText(int index);
// An entry of the problem list: "初級 1" ("Beginner 1").
QString problemListEntry(int index);
// lblLV: "初級 30％" ("Beginner 30%"), "マスター" ("Master").
QString levelReachedCaption(int level);

}  // namespace tavio::ui
