#pragma once

#include "MixTypes.h"
#include "PercentField.h"

namespace velimora {

// Holds castor + synthetic at or below maxOil and nitromethane at or below maxNitro by rewriting
// the fields. Only the oil field changed last is reduced. When the nitromethane field changed last
// while the oil total is above the maximum, the synthetic field is reduced, as if it had been
// edited last: writing an oil figure into the nitromethane field would be meaningless.
void applyLimits(PercentField& castor, PercentField& synthetic, PercentField& nitro,
                 PercentField* lastChanged, const MixOptions& options);

} // namespace velimora
