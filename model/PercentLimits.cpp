#include "PercentLimits.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velimora {

namespace {

// Values typed into a focused field can be any 32-bit number; keep the difference in range.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void ApplyLimits(PercentField& ricino, PercentField& sintetico, PercentField& nitrometano,
                 PercentField* lastChanged, const TMixOptions& options) {
    const std::int64_t r = ricino.Value();
    const std::int64_t s = sintetico.Value();
    if (lastChanged && r + s > options.MaxOlio) {
        const bool castorLast = lastChanged->Name() == "CSERicino";
        PercentField& reduced =
            castorLast ? ricino : (lastChanged == &nitrometano ? sintetico : *lastChanged);
        PercentField& other = castorLast ? sintetico : ricino;
        const std::int64_t o = other.Value();
        reduced.SetValue(Saturate(options.MaxOlio - o));
        reduced.SelectAll();
    }

    const int n = nitrometano.Value();
    if (n > options.MaxNitro) {
        nitrometano.SetValue(options.MaxNitro);
        nitrometano.SelectAll();
    }
}

} // namespace velimora
