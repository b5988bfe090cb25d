#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velimora {

// Removes every character with a code of 32 (blank) or less from both ends.
std::string_view trimControls(std::string_view text);

// A decimal whole number: leading blanks, an optional sign, at least one digit, nothing after;
// it must fit in 32 bits. Anything else gives no value.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// As parseWholeNumber, but a failure throws ConvertError "'<text>' is not a valid integer value".
std::int32_t toWholeNumber(std::string_view text);

// A number as a user types it into a field, in any locale: blanks around it, an optional sign,
// digits with a point or a comma before the decimals, at most `maxDecimals` of them (any number
// when negative). No exponent, no thousands separators; anything else gives no value.
std::optional<double> parseTypedDecimal(std::string_view text, int maxDecimals = -1);

// A decimal number with '.' as separator, an optional sign and exponent; blanks before and after
// are skipped. Anything else throws ConvertError "'<text>' is not a valid floating point value".
double toDecimalNumber(std::string_view text);

} // namespace velimora
