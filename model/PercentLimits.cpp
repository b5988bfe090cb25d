#include "PercentLimits.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velimora {

namespace {

// Values typed into a focused field can be any 32-bit number; keep the difference in range.
int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void applyLimits(PercentField& castor, PercentField& synthetic, PercentField& nitro,
                 PercentField* lastChanged, const MixOptions& options) {
    const std::int64_t r = castor.value();
    const std::int64_t s = synthetic.value();
    if (lastChanged && r + s > options.maxOil) {
        const bool castorLast = lastChanged == &castor;
        PercentField& reduced = castorLast ? castor : synthetic;
        PercentField& other = castorLast ? synthetic : castor;
        const std::int64_t o = other.value();
        reduced.setValue(saturate(options.maxOil - o));
        reduced.selectAll();
    }

    const int n = nitro.value();
    if (n > options.maxNitro) {
        nitro.setValue(options.maxNitro);
        nitro.selectAll();
    }
}

} // namespace velimora
