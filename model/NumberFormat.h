#pragma once

// Numbers as text by the C printf conventions, whatever the user's locale: a decimal point, no
// thousands separators. The report, the tube's label and the status line use these, never
// printf, whose output follows the C library's locale (a comma in Italy).

#include <string>

namespace velimora {

// "%*d": the value in decimal, right-aligned in `width` characters (a longer value widens it).
std::string formatWhole(long long value, int width = 0);

// "%*.*f": fixed point with `decimals` digits, the exact binary value rounded ties to even,
// right-aligned in `width` characters.
std::string formatFixed(double value, int decimals, int width = 0);

// "%.15G": up to 15 significant digits, no trailing zeros, an exponent only for very large or
// small values; a zero never shows a sign.
std::string formatGeneral(double value);

// The whole part of a value, truncated toward zero and held within 64 bits (NaN gives 0), so
// that no value a field or a file can bring makes the conversion undefined.
long long truncateToWhole(double value);

} // namespace velimora
