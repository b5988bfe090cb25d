#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace velimora {

namespace {

std::string padLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// A double prints in at most a few hundred characters in fixed notation.
template <class... Format> std::string toChars(double value, Format... format) {
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    if (ec != std::errc())
        return "?";
    return std::string(buffer, end);
}

} // namespace

std::string formatWhole(long long value, int width) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec; // 24 characters hold every 64-bit value
    return padLeft(std::string(buffer, end), width);
}

std::string formatFixed(double value, int decimals, int width) {
    return padLeft(toChars(value, std::chars_format::fixed, decimals), width);
}

std::string formatGeneral(double value) {
    if (value == 0.0)
        return "0";
    std::string text = toChars(value, std::chars_format::general, 15);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c == 'e' ? 'E' : c; });
    return text;
}

long long truncateToWhole(double value) {
    if (std::isnan(value))
        return 0;
    // 2^63 is exact in double; anything at or beyond it is held at the limit.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    if (value <= -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

} // namespace velimora
