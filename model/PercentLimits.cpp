#include "PercentLimits.h"

#include <algorithm>
#include <cstdint>

namespace velimora {

namespace {

// Maxima and values typed into a focused field can be any 32-bit number: the difference is taken
// in 64 bits before it is clamped.
int fieldValue(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kHighestPercent));
}

} // namespace

LimitedResult applyLimits(const LimitedPercents& values, std::optional<LimitedField> lastChanged,
                          const MixOptions& options) {
    LimitedResult result{values};
    const std::int64_t r = values.castor;
    const std::int64_t s = values.synthetic;
    if (lastChanged && r + s > options.maxOil) {
        if (*lastChanged == LimitedField::Castor) {
            result.values.castor = fieldValue(options.maxOil - s);
            result.castorRewritten = true;
        } else {
            result.values.synthetic = fieldValue(options.maxOil - r);
            result.syntheticRewritten = true;
        }
    }

    if (values.nitromethane > options.maxNitro) {
        result.values.nitromethane = fieldValue(options.maxNitro);
        result.nitromethaneRewritten = true;
    }
    return result;
}

} // namespace velimora
