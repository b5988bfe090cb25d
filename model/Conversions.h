#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velimora {

// Removes every character with a code of 32 (blank) or less from both ends.
std::string_view TrimControls(std::string_view text);

// A decimal whole number: leading blanks, an optional sign, at least one digit, nothing after;
// it must fit in 32 bits. Anything else gives no value.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// As ParseInteger, but a failure throws EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// A decimal number with '.' as separator, an optional sign and exponent; blanks before and after
// are skipped. Anything else throws EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text);

} // namespace velimora
