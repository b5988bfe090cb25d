#pragma once

// The text forms of flags, integers and numbers in the settings file, read and written exactly as
// the classic Windows INI class does, so that existing files keep their meaning. A text that does
// not parse gives the caller's default; nothing here throws.

#include <cstdint>
#include <string>
#include <string_view>

namespace velimora {

// Blanks, then either an optional sign and decimal digits within 32 bits, or "$", "x", "X", "0x"
// or "0X" and up to 8 significant hex digits (wrapping to negative from 80000000). Nothing else
// may come before or after.
std::int32_t parseIniInteger(std::string_view text, std::int32_t def);

// An integer by the rule above, with the default 1 or 0; anything but 0 is true.
bool parseIniBool(std::string_view text, bool def);

// Blanks, an optional sign, digits with at most one decimal separator, an optional exponent,
// blanks. Empty, malformed and beyond-double texts give the default; tiny values give 0. The
// 15-digit form of the largest doubles, just beyond them, reads as the largest double.
double parseIniFloat(std::string_view text, double def, char decimalSeparator);

// As parseIniFloat, with a point or a comma as the decimal separator, whichever the text holds:
// for numbers that must read the same whatever locale wrote them (they hold no thousands
// separator).
double parseIniFloatAnySeparator(std::string_view text, double def);

// "1" or "0".
std::string formatIniBool(bool value);

std::string formatIniInteger(std::int32_t value);

// The general form: 15 significant digits, plain from 0.0001 up to 1E15 and scientific ("1,5E-7")
// outside; "0", "NAN", "INF" and "-INF" for the special values.
std::string formatIniFloat(double value, char decimalSeparator);

// Truncated toward zero, saturating at the 32-bit limits; NaN gives 0.
std::int32_t truncateToInt32(double value);

} // namespace velimora
