// The times of a session counted in bins of a round width, for the timer's
// histogram: DNFs have no time and are only counted apart.
#pragma once

#include <cstdint>
#include <vector>

#include "timer/Solve.h"

namespace tavio::timer {

struct Histogram {
    std::int64_t firstMs = 0;  // where the first bin starts, a multiple of binMs
    std::int64_t binMs = 0;    // 0 when there is no time at all
    std::vector<std::int64_t> counts;  // bin i holds [firstMs + i·binMs, firstMs + (i+1)·binMs)
    std::int64_t dnfs = 0;
};

// The round widths a bin may have, narrowest first: the narrowest that needs
// no more than `maxBins` bins is taken.
inline constexpr std::int64_t kHistogramBinWidthsMs[]{100,   200,   250,    500,    1000,   2000,
                                                      5000,  10000, 15000,  30000,  60000,  120000,
                                                      300000, 600000, 1800000, 3600000};
inline constexpr int kHistogramMaxBins = 24;

Histogram histogramOf(const std::vector<Result>& results, int maxBins = kHistogramMaxBins);

}  // namespace tavio::timer
