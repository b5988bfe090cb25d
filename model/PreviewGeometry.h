#pragma once

#include "MixTypes.h"

#include <string>

namespace velimora {

struct Band {
    int top = 0;
    int height = 0;
    bool operator==(const Band&) const = default;
};

// The colored bands of the test tube, one pixel per percentage point, stacked from the tube's
// top: nitromethane, synthetic, castor. A band for p % is p + 1 high because a shape without
// outline shows one row less than its height. No bounds are applied, beyond keeping values typed
// far out of range within 2^24 pixels of the tube.
struct TubeBands {
    Band castor;
    Band synthetic;
    Band nitro;
    bool operator==(const TubeBands&) const = default;
};

TubeBands tubeBands(int tubeTop, const MixInputs& inputs);

// "ml <quantity>" beside the tube.
std::string quantityCaption(const MixInputs& inputs);

// "ml <castor + synthetic> di Olio totale" for the status line (a percentage, worded as ever).
std::string oilTotalText(const MixInputs& inputs);

} // namespace velimora
