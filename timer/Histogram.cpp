#include "timer/Histogram.h"

#include <algorithm>
#include <iterator>

namespace tavio::timer {

Histogram histogramOf(const std::vector<Result>& results, int maxBins) {
    Histogram h;
    std::int64_t fastest = kDnf, slowest = -1;
    for (Result r : results) {
        if (r == kDnf) {
            ++h.dnfs;
            continue;
        }
        fastest = std::min(fastest, r);
        slowest = std::max(slowest, r);
    }
    if (slowest < 0) return h;
    const auto binsWith = [&](std::int64_t width) { return slowest / width - fastest / width + 1; };
    maxBins = std::max(maxBins, 1);
    // Past the widest round width (times of days, from a strange file): whole
    // multiples of it, wide enough for about maxBins.
    const std::int64_t widest = *std::prev(std::end(kHistogramBinWidthsMs));
    h.binMs = (slowest / maxBins / widest + 1) * widest;
    for (std::int64_t width : kHistogramBinWidthsMs) {
        if (binsWith(width) <= maxBins) {
            h.binMs = width;
            break;
        }
    }
    h.firstMs = fastest / h.binMs * h.binMs;
    h.counts.assign(static_cast<std::size_t>(binsWith(h.binMs)), 0);
    for (Result r : results)
        if (r != kDnf) ++h.counts[static_cast<std::size_t>((r - h.firstMs) / h.binMs)];
    return h;
}

}  // namespace tavio::timer
