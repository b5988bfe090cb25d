/*
 * Turns text into numbers without regard to the locale, and keeps no state between calls. The
 * functions that return an optional leave a failure to the caller, while the two that return a
 * plain number throw ConvertError with the text quoted in the message. Whole numbers share one
 * hand-written parser. The two decimal parsers are separate because they accept different
 * grammars, but both check the form first and leave the arithmetic to std::from_chars.
 */
#include "Conversions.h"

#include "Exceptions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace velimora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Appended into one string: g++ 12 at -O3 reports a false overlap (-Wrestrict) in
// operator+ on a literal and a temporary.
std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '\'';
    result += text;
    result += '\'';
    return result;
}

} // namespace

std::string_view trimControls(std::string_view text) {
    // Without the cast, where char is signed, the bytes of UTF-8 letters would be negative and be
    // trimmed as controls.
    auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // A lone sign or nothing but blanks ends here, so the loop below sees at least one character.
    if (i == text.size())
        return std::nullopt;

    // Accumulate as a negative number so that the minimum of 32 bits fits.
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 - (text[i] - '0');
        // Checked at each digit, so that no length of input can overflow the 64 bits. The text
        // "2147483648" passes here as -2147483648 and is refused below, once its sign is turned;
        // "-2147483648" is kept.
        if (value < std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
    }
    if (!negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t toWholeNumber(std::string_view text) {
    if (const auto value = parseWholeNumber(text))
        return *value;
    throw ConvertError(quoted(text) + " is not a valid integer value");
}

std::optional<double> parseTypedDecimal(std::string_view text, int maxDecimals) {
    text = trimControls(text);
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    // Counts the digits on both sides of the separator, so "5," and ",5" are numbers but "," and
    // "-" are not.
    int digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        number += text[i];
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        number += '.';
        int decimals = 0;
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++decimals)
            number += text[i];
        // Counts decimals as typed, zeros included: "1,50" is refused when one decimal is allowed.
        if (maxDecimals >= 0 && decimals > maxDecimals)
            return std::nullopt;
        digits += decimals;
    }
    if (i != text.size() || digits == 0)
        return std::nullopt;

    // from_chars takes no '+'.
    std::string_view body = number;
    const bool negative = !body.empty() && body.front() == '-';
    if (!body.empty() && (body.front() == '+' || body.front() == '-'))
        body.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != body.data() + body.size())
        return std::nullopt;
    return negative ? -value : value;
}

double toDecimalNumber(std::string_view text) {
    std::string_view body = text;
    while (!body.empty() && body.front() == ' ')
        body.remove_prefix(1);
    while (!body.empty() && body.back() == ' ')
        body.remove_suffix(1);

    // from_chars takes no '+' and accepts "inf"/"nan"; neither is a number typed by a user.
    std::string_view digits = body;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    // The character set still lets through forms such as "1-2"; the comparison of end with last
    // below refuses those, since from_chars stops at the first character it can't use.
    const bool plausible = !digits.empty() && (isDigit(digits.front()) || digits.front() == '.') &&
                           digits.find_first_not_of("0123456789.eE+-") == std::string_view::npos;

    double value = 0.0;
    if (plausible) {
        const char* first = digits.data();
        const char* last = digits.data() + digits.size();
        const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (ec == std::errc() && end == last)
            return body.front() == '-' ? -value : value;
    }
    throw ConvertError(quoted(text) + " is not a valid floating point value");
}

} // namespace velimora
