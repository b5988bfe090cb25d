#pragma once

#include "MixTypes.h"
#include "Translation.h"

#include <string>

namespace velimora {

// Where the tube's body starts, in the input panel's client area.
inline constexpr int kTubeTop = 257;

// A band's place in the tube: its top row and its height, in pixels.
struct BandSpan {
    int top = 0;
    int height = 0;
    bool operator==(const BandSpan&) const = default;
};

// The colored bands of the test tube, one pixel per percentage point, stacked from the tube's
// top: nitromethane, synthetic, castor. A band for p % is p + 1 high because a shape without
// outline shows one row less than its height. No bounds are applied, beyond keeping values typed
// far out of range within 2^24 pixels of the tube.
struct TubeBands {
    BandSpan castor;
    BandSpan synthetic;
    BandSpan nitro;
    bool operator==(const TubeBands&) const = default;
};

TubeBands tubeBands(int tubeTop, const MixInputs& inputs);

// "ml <quantity>" beside the tube.
std::string quantityCaption(const MixInputs& inputs, const Translation& language = italian());

// "ml <castor + synthetic> di Olio totale" for the status line (a percentage, worded as ever).
std::string oilTotalText(const MixInputs& inputs, const Translation& language = italian());

// What the tube shows, in words, for a screen reader.
std::string tubeDescription(const MixInputs& inputs, const Translation& language = italian());

} // namespace velimora
