#pragma once

#include "MixTypes.h"

#include <optional>

namespace velimora {

// The highest value of the castor, synthetic and nitromethane fields; the lowest is 0.
inline constexpr int kHighestPercent = 99;

// The percentage fields the limits watch.
enum class LimitedField { Castor, Synthetic, Nitromethane };

// The castor, synthetic and nitromethane fields' values.
struct LimitedPercents {
    int castor = 0;
    int synthetic = 0;
    int nitromethane = 0;
    bool operator==(const LimitedPercents&) const = default;
};

// What the limits make of the fields: the values they hold afterwards, and the fields the limits
// rewrote. A rewritten field has its whole text selected, also when it was given the value it
// already held.
struct LimitedResult {
    LimitedPercents values;
    bool castorRewritten = false;
    bool syntheticRewritten = false;
    bool nitromethaneRewritten = false;
    bool operator==(const LimitedResult&) const = default;
};

// Holds castor + synthetic at or below maxOil and nitromethane at or below maxNitro. Only the oil
// field changed last is reduced, to maxOil minus the other; with no field changed yet the oil
// limit waits. When the nitromethane field changed last while the oil total is above the maximum,
// the synthetic field is reduced, as if it had been edited last: writing an oil figure into the
// nitromethane field would be meaningless. A rewritten value is clamped into 0..kHighestPercent,
// as the field clamps every value written into it.
LimitedResult applyLimits(const LimitedPercents& values, std::optional<LimitedField> lastChanged,
                          const MixOptions& options);

} // namespace velimora
