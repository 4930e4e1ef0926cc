/*
 * Maps a penalty to its name in files, and a timed solve to the result the statistics compare:
 * DNF, or the time plus any +2, truncated to 10 ms.
 */
#include "timer/Solve.h"

namespace tavio::timer {

std::string_view penaltyName(Penalty penalty) {
    switch (penalty) {
        case Penalty::PlusTwo: return "+2";
        case Penalty::Dnf: return "DNF";
        case Penalty::None: break;
    }
    return "";
}

Result singleResult(std::int64_t timeMs, Penalty penalty) {
    if (penalty == Penalty::Dnf) return kDnf;
    const std::int64_t ms = timeMs + (penalty == Penalty::PlusTwo ? kPlusTwoMs : 0);
    return ms / kResultStepMs * kResultStepMs;
}

}  // namespace tavio::timer
