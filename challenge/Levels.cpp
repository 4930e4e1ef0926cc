/*
 * Maps a problem index 0..29 to the level name and number texts of the challenge window, and a
 * level reached 0..30 to its percentage text.
 */
#include "challenge/Levels.h"

#include <algorithm>

#include "challenge/ProblemCatalogue.h"
#include "text/Text.h"

namespace tavio::challenge {

std::string_view levelName(int index) {
    if (index < 10) return "初級";
    if (index < 20) return "中級";
    return "上級";
}

int numberWithinLevel(int index) {
    if (index < 10) return index + 1;
    if (index < 20) return index - 9;
    return index - 19;
}

std::string problemNumberCaption(int index) { return blankSignedNumber(numberWithinLevel(index)) + "問目"; }

std::string listEntry(int index) {
    return std::string(levelName(index)) + blankSignedNumber(numberWithinLevel(index));
}

std::string levelReachedText(int level) {
    // Each problem cleared within a level adds ten percent: level 13 gives 10 × 13 − 100 = 30, so
    // "中級", then 30, then "％"; only a level above 29 gives "マスター".
    if (level <= 10) return "初級" + blankSignedNumber(10LL * level) + "％";
    if (level <= 20) return "中級" + blankSignedNumber(10LL * level - 100) + "％";
    if (level <= 29) return "上級" + blankSignedNumber(10LL * level - 200) + "％";
    return "マスター";
}

int clampLevel(long long level) { return static_cast<int>(std::clamp<long long>(level, 0, kProblemCount)); }

}  // namespace tavio::challenge
