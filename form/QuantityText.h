#pragma once

// A quantity typed in litres or gallons: a number with up to two decimals after a point or a
// comma, from 0.01 to 99.99. A text outside that is never cut to fit: it gets a message.

#include "MixTypes.h"
#include "Translation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace velimora {

// The hundredths typed, or the message that says what the field takes.
using QuantityReading = std::variant<std::int32_t, std::string>;

// `text` as the quantity of `units` to make, in hundredths.
QuantityReading readHundredths(std::string_view text, UnitSystem units,
                               const Translation& language = italian());

// The same for the correction's fuel on hand, whose message names that field.
QuantityReading readFuelHundredths(std::string_view text, UnitSystem units,
                                   const Translation& language = italian());

} // namespace velimora
